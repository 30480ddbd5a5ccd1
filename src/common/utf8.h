#pragma once
// UTF-8 as every layer reads and writes it: strict decoding (no overlong forms, no surrogates,
// nothing beyond U+10FFFF), validation and encoding. Other encodings are converted elsewhere.

#include <optional>
#include <string>
#include <string_view>

namespace strata {

// Decodes the character that starts at text[at] and moves `at` past it. A malformed, truncated,
// overlong or surrogate sequence, or one beyond U+10FFFF, gives nullopt and leaves `at` as it was.
// "\xC3\xA9" -> U+00E9; "\xC0\xAF" (an overlong '/') -> nullopt.
std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& at);

// True when the whole of `bytes` is well-formed UTF-8 in the sense of decode_utf8.
bool is_valid_utf8(std::string_view bytes);

// Appends the UTF-8 form of `code` (at most U+10FFFF) to `out`.
void append_utf8(std::string& out, char32_t code);

}  // namespace strata
