#include "config/lithology_keys.h"

#include <algorithm>
#include <vector>

#include "common/ascii_case.h"
#include "config/fill_patterns.h"

namespace strata {

namespace {

// The lithologies are the pattern files' keys: the shipped ones and the user's own, read once
// for the process and not changed after.
const PatternLibrary& lithology_patterns() {
    static const PatternLibrary library = installed_pattern_library();
    return library;
}

const std::vector<std::string_view>& keys_in_order() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const PatternDefinition& pattern : lithology_patterns().patterns) {
            all.emplace_back(pattern.key);
        }
        return all;
    }();
    return keys;
}

const PatternDefinition* pattern_of(std::string_view key) {
    const auto& patterns = lithology_patterns().patterns;
    const auto found = std::find_if(patterns.begin(), patterns.end(),
                                    [&](const PatternDefinition& p) { return p.key == key; });
    return found == patterns.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> lithology_key(std::string_view text) {
    if (const PatternDefinition* pattern = find_pattern(lithology_patterns(), text)) {
        return pattern->key;
    }
    return std::nullopt;
}

std::span<const std::string_view> lithology_keys() {
    return keys_in_order();
}

std::string lithology_key_list() {
    return pattern_keys_text(lithology_patterns());
}

RgbColor lithology_color(std::string_view key) {
    const PatternDefinition* pattern = pattern_of(key);
    return pattern != nullptr && pattern->background ? *pattern->background
                                                     : RgbColor{200, 200, 200};
}

std::string lithology_name(std::string_view key) {
    if (const PatternDefinition* pattern = pattern_of(key)) {
        return pattern->title;
    }
    std::string name(key);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty()) {
        name[0] = ascii_upper(name[0]);
    }
    return name;
}

}  // namespace strata
