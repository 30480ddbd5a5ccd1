#pragma once
// Runs the built stratareel-cli as a child process and collects what it prints, as a script or a
// terminal user would see it.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace strata::cli::testing {

struct CliRun {
    int status = -1;  // exit status; -1 when the process did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error (the terminal's text when run on a terminal)
};

struct RunSettings {
    std::filesystem::path cwd{};  // empty: the test's own folder
    // Environment changes: a value sets the variable, nullopt removes it.
    std::vector<std::pair<std::string, std::optional<std::string>>> env{};
    bool terminal = false;  // standard error is a pseudo-terminal of 100 columns
};

CliRun run_cli(const std::vector<std::string>& args, const RunSettings& settings = {});

}  // namespace strata::cli::testing
