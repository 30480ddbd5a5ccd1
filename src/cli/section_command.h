#pragma once
// `stratareel-cli section`: draws a correlation section to {name}.pdf and {name}.html in the
// output folder, prints the section's notes on standard error ("{well}: note: {sentence}") and
// the written files on standard output, and saves the section file when asked.

#include <string>
#include <vector>

namespace strata::cli {

// Exit status: 0 written, 1 a failure (its one sentence on standard error, nothing written),
// 2 a usage error (its sentence and the usage on standard error).
int run_section_command(const std::vector<std::string>& args);

}  // namespace strata::cli
