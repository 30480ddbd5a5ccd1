#pragma once
// Our LAS 2.0 writer: unwrapped, sections ~Version, ~Well, ~Curve, ~ASCII, UTF-8, every data value
// written with %.10f. What it writes reads back identically through read_las.

#include <filesystem>
#include <ostream>
#include <string>

#include "las/las_dataset.h"

namespace strata {

// Writes `data` as LAS 2.0 text. The ~Version section holds VERS 2.0 and WRAP NO whatever
// data.version says; ~Well holds data.well in order (STRT, STOP, STEP and NULL among them when the
// caller gives them) except a DLM item, as the rows are blank-separated; ~Curve one line per
// curve; ~ASCII one row per station.
// A NaN sample is written as the value of the NULL item; without one, ~Well ends with
// "NULL -999.25" and NaN is written as -999.25. Throws UserError for text that would not read
// back unchanged (a unit holding a space, a line break, a mnemonic with a full stop inside).
void write_las(std::ostream& out, const LasDataSet& data);

// As above, into a string.
std::string las_text(const LasDataSet& data);

}  // namespace strata
