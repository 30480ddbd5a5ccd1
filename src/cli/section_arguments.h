#pragma once
// The command line of `stratareel-cli section`: the wells and every choice of a section, or one
// section file to draw again, the output folder and the section file to save.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "section/section_request.h"

namespace strata::cli {

struct SectionOptions {
    SectionRequest request;
    std::optional<std::filesystem::path> section_file;  // drawn again: SECTION.json
    std::filesystem::path out_dir;                      // default with a section file: its folder
    std::optional<std::filesystem::path> save;          // --save SECTION.json
};

// The options of `args` (the words after "section"). Throws UsageError for an unknown option, an
// option without its value, a value that is not what the option takes, no wells, no -o without
// a section file, and a section file with wells or section options beside it. The section's
// name is the stem of the section file (saved or drawn again), else "section". A section file's
// request is read (read_section_file), so its UserErrors pass through.
SectionOptions parse_section_arguments(const std::vector<std::string>& args);

// The usage lines of the command.
std::string section_usage_text();

}  // namespace strata::cli
