#pragma once
// Small helpers for the CSV import tests: a private temporary folder per test, writing and reading
// whole files, and a file-size limit that makes writes fail as a full disk would.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata::testing {

namespace fs = std::filesystem;

using test_support::TempFolder;

using test_support::read_file;
using test_support::write_file;

using test_support::FileSizeLimit;

}  // namespace strata::testing
