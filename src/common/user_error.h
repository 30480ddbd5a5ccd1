#pragma once
// The one error type for failures the user must read: it carries one complete English sentence.
// Lower layers throw it; the window and the command-line tool catch it and show what().

#include <stdexcept>
#include <string>

namespace strata {

class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& sentence) : std::runtime_error(sentence) {}
};

}  // namespace strata
