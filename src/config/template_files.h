#pragma once
// Where log templates are found: the "templates" folder beside the program holds the shipped
// ones as NAME.json and the curve families in families/curve_families.json. A template is named
// by NAME (a shipped one) or by the path of a template file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/log_template.h"

namespace strata {

// The folders searched for shipped templates, in order: "templates" beside the program.
std::vector<std::filesystem::path> template_folders();

// The names of the templates in `folders` (NAME of each NAME.json), sorted, each once.
std::vector<std::string> template_names(const std::vector<std::filesystem::path>& folders);

// The file `name_or_file` names: a text with a folder separator or ending in ".json" is a path;
// any other is NAME.json in the first folder that holds it. Throws UserError "There is no
// template named {name}; the shipped templates are {names}." or "Template file {path} does not
// exist."
std::filesystem::path find_template_file(std::string_view name_or_file,
                                         const std::vector<std::filesystem::path>& folders);

// The curve families of the first folder holding families/curve_families.json. Throws UserError
// "The curve families of the templates are missing: {folder}/families/curve_families.json." or
// the file's fault.
CurveFamilies load_template_families(const std::vector<std::filesystem::path>& folders);

// The template `name_or_file` names, read and checked with the families of `folders`.
LogTemplate load_log_template(std::string_view name_or_file,
                              const std::vector<std::filesystem::path>& folders);

}  // namespace strata
