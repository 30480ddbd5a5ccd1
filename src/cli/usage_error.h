#pragma once
// A malformed command line of stratareel-cli: its sentence is shown with the usage, exit status 2.

#include <stdexcept>
#include <string>

namespace strata::cli {

class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& sentence) : std::runtime_error(sentence) {}
};

}  // namespace strata::cli
