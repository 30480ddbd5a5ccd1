#pragma once
// LAS bytes as UTF-8 text: real files come as UTF-8 (with or without a byte-order mark), UTF-16
// with a byte-order mark (or, unmarked, recognised by its zero bytes), or a single-byte Windows
// code page. Bytes that are not valid UTF-8 mean single-byte text, read as cp1252.

#include <string>
#include <string_view>

namespace strata {

// The text of `bytes` as UTF-8 without a byte-order mark. When no conversion is needed the result
// views `bytes` itself (no copy); otherwise it views `storage`, which receives the converted text.
std::string_view las_utf8_text(std::string_view bytes, std::string& storage);

// is_valid_utf8 for the whole text of a LAS file: a large one is checked in stretches of some
// megabytes on every processor.
bool is_las_text_utf8(std::string_view bytes);

}  // namespace strata
