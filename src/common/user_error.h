#pragma once
// The one error type for failures the user must read: it carries one complete English sentence.
// Lower layers throw it; the window and the command-line tool catch it and show what().

#include <stdexcept>
#include <string>

#include "common/printable.h"

namespace strata {

class UserError : public std::runtime_error {
  public:
    // Control characters quoted from a file show as '?': a NUL would cut the sentence short.
    explicit UserError(const std::string& sentence) : std::runtime_error(printable(sentence)) {}
};

}  // namespace strata
