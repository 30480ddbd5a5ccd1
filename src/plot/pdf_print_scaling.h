#pragma once
// Asking PDF readers to print at actual size. Many readers shrink or fit pages to the paper unless
// the document's catalog says otherwise (/ViewerPreferences << /PrintScaling /None >>), which
// would print a true-scale log a few percent small. The preference is added to a finished file as
// an incremental update: the catalog again with the preference, a cross-reference section for it
// and a trailer pointing back to the file's own. Every byte before the update stays as it was.

#include <cstdint>
#include <functional>
#include <string>

namespace strata::plot {

// Up to `length` bytes of the finished file from `offset`.
using PdfBytes = std::function<std::string(std::uint64_t offset, std::size_t length)>;

// The bytes to append to a complete PDF of `size` bytes that ends with a classic cross-reference
// table and trailer (as Qt's writer makes it). Throws std::logic_error when the file is not of that
// form or its catalog already has viewer preferences: the writer no longer makes what we expect.
std::string actual_size_printing_update(const PdfBytes& read, std::uint64_t size);

}  // namespace strata::plot
