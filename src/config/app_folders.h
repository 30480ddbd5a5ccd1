#pragma once
// The application folder (the folder of the real executable, links resolved) and its two working
// folders, found anew on every call.

#include <filesystem>

namespace strata {

std::filesystem::path app_directory();
// Create the folder (with parents) when missing; throw std::filesystem::filesystem_error otherwise.
std::filesystem::path input_directory();
std::filesystem::path output_directory();
// The same working folders inside a given application folder (the window's tests use their own).
std::filesystem::path input_directory_in(const std::filesystem::path& app_folder);
std::filesystem::path output_directory_in(const std::filesystem::path& app_folder);

}  // namespace strata
