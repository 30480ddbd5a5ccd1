#pragma once
// Writing a LAS data set as the file `destination`, safely: missing folders are created with
// their parents, the text goes to a temporary file beside the destination, and only a complete
// file is renamed over it (through a symbolic link, keeping a replaced file's permission bits).
// On any failure the destination is left as it was; throws UserError.

#include <filesystem>

#include "las/las_dataset.h"

namespace strata {

void write_las_file(const std::filesystem::path& destination, const LasDataSet& data);

}  // namespace strata
