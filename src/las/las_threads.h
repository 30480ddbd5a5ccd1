#pragma once
// Running one piece of work on several threads at once, for the reader's passes over large files.

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace strata {

// The threads worth starting: one per processor (at least one).
inline unsigned processor_count() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : count;
}

// Runs `work(thread_number)` on `threads` threads at once, this one (number 0) included, and
// returns when all have finished. Fewer run when the system refuses more threads, so `work` must
// share out what is to be done itself (a shared counter of pieces, say). The exception escaping
// the lowest-numbered thread, if any, is rethrown.
template <class Work>
void run_on_threads(unsigned threads, const Work& work) {
    std::vector<std::exception_ptr> errors(threads == 0 ? 1 : threads);
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(errors.size());
        for (unsigned t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back([&work, &errors, t] {
                    try {
                        work(t);
                    } catch (...) {
                        errors[t] = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                break;  // no more threads: the others take on their share
            }
        }
        try {
            work(0U);
        } catch (...) {
            errors[0] = std::current_exception();
        }
    }  // the helpers join here
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace strata
