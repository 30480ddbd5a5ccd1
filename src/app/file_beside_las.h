#pragma once
// A file the user picked for the well (a lithology table, a survey CSV) as the well's record names
// it: relative to the LAS file's folder with '/' between its parts, or absolute where no relative
// path leads to it.

#include <filesystem>
#include <string>

namespace strata {

std::string file_name_beside_las(const std::filesystem::path& chosen,
                                 const std::filesystem::path& las_path);

}  // namespace strata
