#pragma once
// Helpers of the hardening tests: a private temporary folder per test, whole-file reads and
// writes, the shared file-size limit that makes writes fail as a full disk does, and tools run
// without a shell.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_error.h"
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
// error is discarded.
inline std::string run_tool(const std::vector<std::string>& argv) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        return "";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);  // the tools' own chatter
        ::dup2(quiet, STDERR_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    std::string output;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return output;
}

}  // namespace strata::hardening
