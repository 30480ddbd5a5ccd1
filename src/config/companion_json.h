#pragma once
// The text of a companion file: read as UTF-8 without byte-order mark, one JSON value, member
// order kept, every fault a UserError sentence naming the file; written in one exact layout.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace strata {

using CompanionJson = nlohmann::ordered_json;

// Arrays and objects nested deeper than this are refused before parsing (a plot configuration
// nests five levels; copying or writing a value nested a million levels would exhaust the stack).
inline constexpr std::size_t MAX_JSON_NESTING = 256;

CompanionJson parse_companion_json(std::string_view bytes, const std::filesystem::path& path);

// The exact text of a companion file: four-space layout, shortest doubles with a fraction or an
// exponent, ASCII with lower-case \u escapes, one line end at the end. Throws UserError
// "The plot settings cannot be saved: one of their texts is not valid UTF-8."
std::string companion_json_text(const CompanionJson& data);

// The position of byte `offset` in `bytes` as 1-based line and column (columns count bytes).
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPosition text_position(std::string_view bytes, std::size_t offset);

}  // namespace strata
