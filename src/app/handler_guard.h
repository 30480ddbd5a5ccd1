#pragma once
// The last line of defence of an event handler: an error that a command did not show itself is
// written to standard error, and the window stays usable (Qt must never see an exception).

#include <exception>
#include <iostream>

namespace strata {

template <typename Handler>
void run_guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    } catch (...) {
        std::cerr << "Unexpected error in an event handler." << std::endl;
    }
}

}  // namespace strata
