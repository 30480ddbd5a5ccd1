#pragma once
// The application folder (the folder of the real executable, links resolved) and its two working
// folders, found anew on every call.

#include <filesystem>

namespace strata {

std::filesystem::path app_directory();
// Create the folder (with parents) when missing; throw std::filesystem::filesystem_error otherwise.
std::filesystem::path input_directory();
std::filesystem::path output_directory();

}  // namespace strata
