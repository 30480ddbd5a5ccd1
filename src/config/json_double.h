#pragma once
// How a companion file writes a double: the shortest decimal that reads back as the same double,
// always with a fraction or an exponent (1000.0, 0.0001, 1e-05, 1e+16, 1.5e+16).

#include <string>

namespace strata {

// Plain decimal from 1e-4 up to (not including) 1e16, an exponent outside it. NaN and the
// infinities have no JSON form and are written as null.
std::string json_double_text(double value);

}  // namespace strata
