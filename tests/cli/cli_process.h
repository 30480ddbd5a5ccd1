#pragma once
// Runs the built stratareel-cli as a child process and collects what it prints, as a script or a
// terminal user would see it.

#include <string>
#include <vector>

#include "support/child_process.h"

namespace strata::cli::testing {

using CliRun = test_support::ChildRun;
using RunSettings = test_support::ChildSettings;

inline CliRun run_cli(const std::vector<std::string>& args, const RunSettings& settings = {}) {
    std::vector<std::string> argv{STRATA_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_support::run_child(argv, settings);
}

}  // namespace strata::cli::testing
