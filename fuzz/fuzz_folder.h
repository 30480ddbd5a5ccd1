#pragma once
// A private temporary folder for the file-based fuzz targets: one per process, removed at exit.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace strata::fuzz {

// The folder, created on first use.
const std::filesystem::path& fuzz_folder();

// Writes `size` bytes as the whole content of `path`.
void write_bytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

}  // namespace strata::fuzz
