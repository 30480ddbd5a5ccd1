#pragma once
// Helpers of the hardening tests: a private temporary folder per test, whole-file reads and
// writes, the shared file-size limit that makes writes fail as a full disk does, and tools run
// without a shell.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata::hardening {

namespace fs = std::filesystem;

using test_support::TempFolder;

using test_support::read_file;
using test_support::write_file;

// The names in `folder` (not recursive), sorted.
inline std::vector<std::string> folder_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The UserError sentence `action` throws, or "" (with a test failure) when it throws none.
template <typename Action>
std::string user_error_of(Action&& action) {
    try {
        action();
    } catch (const UserError& error) {
        return error.what();
    }
    ADD_FAILURE() << "expected a UserError";
    return "";
}

// Every write past a limit fails with EFBIG, as on a full disk, while one lives.
using test_support::FileSizeLimit;

// Permission bits do not stop the superuser from writing.
inline bool running_as_root() {
    return ::geteuid() == 0;
}

// Runs `argv` (no shell, so any file name is safe) and returns its standard output; its standard
// error (the tools' own chatter) is left out.
inline std::string run_tool(const std::vector<std::string>& argv) {
    return test_support::run_child(argv).out;
}

}  // namespace strata::hardening
