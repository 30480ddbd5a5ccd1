#pragma once
// The full heading's member of a plot record: "heading": "full", written only when chosen, so
// that a record without it keeps its bytes.

#include "config/companion_json.h"
#include "config/plot_request.h"

namespace strata {

// The heading style of `data`: None when "heading" is absent. Throws UserError "Configuration
// member heading must be \"full\" or \"none\"." for anything else.
HeadingStyle heading_member(const CompanionJson& data);

// Adds "heading": "full" to `record` for the full heading; nothing for None.
void write_heading_member(HeadingStyle heading, CompanionJson& record);

// The words of the record and the command line: "full", "none".
const char* heading_style_text(HeadingStyle heading);

}  // namespace strata
