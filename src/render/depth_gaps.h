#pragma once
// Where a curve is broken: two neighbouring stations further apart than GAP_STEPS times the
// index's usual step (the median of its nonzero finite steps between neighbours) are not joined
// by a line, and no fill bridges them. A well with regular steps has no gaps.

#include <cstddef>
#include <span>
#include <vector>

namespace strata {

inline constexpr double GAP_STEPS = 5.0;

// The least depth difference between neighbouring stations that counts as a gap: GAP_STEPS times
// the usual step; infinity when the index has no two finite stations at different depths.
double gap_step(std::span<const double> depth);

// The stations i in [first, last) after which a gap opens: depth[i] and depth[i + 1] both finite
// and further apart than `step` (either way round). Needs last < depth.size().
std::vector<std::size_t> gaps_between(std::span<const double> depth, std::size_t first,
                                      std::size_t last, double step);

}  // namespace strata
