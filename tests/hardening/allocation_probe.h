#pragma once
// The largest single allocation through operator new since the last reset, for tests that must
// show a reader sizes its buffers from the data it holds, never from what a header claims.

#include <cstddef>

namespace strata::hardening {

void reset_largest_allocation();
std::size_t largest_allocation();

}  // namespace strata::hardening
