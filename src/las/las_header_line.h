#pragma once
// One header line `MNEM.UNIT VALUE : DESCRIPTION` of a LAS section, split as the LAS standard
// defines it: the mnemonic ends at the first full stop, the unit runs from there to the first
// space or tab, the description follows the last colon (not one of a time such as 14:55:41 nor one
// inside braces such as {HH:mm:ss}), and the value lies between.

#include <string_view>

#include "las/las_dataset.h"

namespace strata {

// Splits one header line (not a comment, section title or blank line). Tolerates what real files
// write: spaces before the full stop, mnemonics holding spaces or full stops ("I. Res..OHM-M"),
// units beginning with a full stop ("DEPT ..1IN"), a leading full stop (".ILM .OHMM"), colons
// inside values such as times, tabs for spaces and missing colons. Never fails.
LasHeaderItem parse_las_header_line(std::string_view line);

// Leading and trailing spaces, tabs, carriage returns and form feeds removed.
std::string_view trim_las_text(std::string_view text);

}  // namespace strata
