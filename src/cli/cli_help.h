#pragma once
// The texts stratareel-cli shows: the short usage beside a usage error and the full --help.

#include <string>

namespace strata::cli {

std::string usage_text();  // the short usage shown with a usage error
std::string help_text();   // the full --help text

}  // namespace strata::cli
