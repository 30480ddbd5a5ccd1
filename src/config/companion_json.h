#pragma once
// Reading the text of a companion file: UTF-8 without byte-order mark, one JSON value, member
// order kept. Every fault is a UserError sentence naming the file.

#include <filesystem>
#include <string_view>

#include "config/plot_settings.h"

namespace strata {

// Arrays and objects nested deeper than this are refused before parsing (a plot configuration
// nests three levels; copying or writing a value nested a million levels would exhaust the stack).
inline constexpr std::size_t MAX_JSON_NESTING = 256;

PlotSettings parse_companion_json(std::string_view bytes, const std::filesystem::path& path);

// The position of byte `offset` in `bytes` as 1-based line and column (columns count bytes).
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPosition text_position(std::string_view bytes, std::size_t offset);

}  // namespace strata
