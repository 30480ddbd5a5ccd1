#pragma once
// Small helpers for the CSV import tests: a private temporary folder per test, writing and reading
// whole files, and a file-size limit that makes writes fail as a full disk would.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace strata::testing {

namespace fs = std::filesystem;

using test_support::TempFolder;

inline void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using test_support::FileSizeLimit;

}  // namespace strata::testing
