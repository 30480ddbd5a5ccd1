#pragma once
// The members of a fill in the companion file beyond its sides, colour and opacity:
//   "pattern": "sandstone", "pattern_background": false,
//   "gradient": {"from": "#ffffc0", "to": "#8b4513"}
// Absent, a fill is read and written exactly as one without them.

#include <string>

#include "config/companion_json.h"
#include "config/fill_patterns.h"
#include "config/plot_request.h"

namespace strata {

// Reads the members into `fill`; a pattern is named by key, FGDC number or spelling of
// `library` and kept by key. Throws UserError: "{label} pattern must be one of {keys}.",
// "{label} pattern_background must be true or false.", "{label} gradient must be an object with
// the colours from and to, each written #rrggbb."
void read_fill_extras(const CompanionJson& data, const std::string& label,
                      const PatternLibrary& library, FillRequest& fill);

// Writes the members `fill` uses after its others, in the order above.
void write_fill_extras(const FillRequest& fill, CompanionJson& item);

}  // namespace strata
