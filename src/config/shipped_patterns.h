#pragma once
// The pattern files shipped in templates/patterns, built into the program so that the shipped
// patterns draw wherever it runs (the build writes the list from the folder).

#include <span>
#include <string_view>

namespace strata {

struct ShippedPatternFile {
    std::string_view name;  // "sandstone.json"
    std::string_view text;
};

std::span<const ShippedPatternFile> shipped_pattern_files();

}  // namespace strata
