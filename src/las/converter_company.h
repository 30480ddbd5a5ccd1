#pragma once
// The company our CSV conversion writes as COMP in the ~Well section of the LAS files it makes.
// It names who converted the file, not who operates the well, so a well's identity leaves it out.

#include <string_view>

namespace strata {

inline constexpr std::string_view CONVERTER_COMPANY = "Quillmere Consulting LLC";

}  // namespace strata
