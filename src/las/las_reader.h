#pragma once
// Our LAS reader: LAS 1.2, 2.0 (wrapped or not) and the log sections of LAS 3.0, as real files
// write them. Faults that would misread data (a row that does not add up to the curves, no ~A
// section, no curves) throw UserError naming the fault and its line number; it never guesses.
//
// Curve names: letter case as written. A curve without a mnemonic is named "UNKNOWN". A mnemonic
// written again is kept, and the later curve is renamed "{mnemonic}:{n}", n counting that
// mnemonic's occurrences from 2: GR, GR, GR read as "GR", "GR:2", "GR:3" (a name the file itself
// uses is skipped: GR, GR, GR:2 read as "GR", "GR:3", "GR:2").
// Samples: the NULL value (compared as a number), NaN, (null), ERR, dashes, asterisks, -1.#IND and
// -1.#QNAN read as NaN; a column whose first value is text reads as NaN at every station.
// Undeclared markers: outside the index, a usual missing-value marker the file does not declare
// (-9999 where NULL is -999.25) reads as NaN where it lies far outside the curve's other values
// (see las_missing_markers.h); one that could be a measurement is kept.
// Notes (LasDataSet::notes, curve by curve in file order, subject the curve's name as read): each
// renamed mnemonic, each column read as text, each undeclared marker read as missing.
// Columns named in a comment: when every row holds more values than the curves declared, and the
// last comment line before the first row names exactly that many columns, the first of them the
// declared curves in order (DEPT and DEPTH alike, letter case aside), the extra columns are read
// as curves named by that line, with no unit. Otherwise such a row is refused.
// Sections: ~V, ~W, ~C, ~P, ~O and ~A by their first letter; LAS 3.0 ~Log_Definition, ~Log_Data
// and ~Log_Parameter; other LAS 3.0 data sets (~Tops_Data, ~Core_Definition, ...) are skipped.

#include <filesystem>
#include <string_view>

#include "las/las_data_section.h"
#include "las/las_dataset.h"

namespace strata {

// Reads the file at `path`. Throws UserError when it cannot be read (memory too short for it
// included) or is not a readable LAS file. A long unwrapped data section is read on every
// processor, with the result (and the first fault in the file) of reading it on one.
LasDataSet read_las(const std::filesystem::path& path);

// Parses LAS text already in memory (any supported encoding; see read_las). A long data section
// is read on several threads as `split` says, with the same result as on one.
LasDataSet parse_las(std::string_view bytes, const LasDataSplit& split = {});

}  // namespace strata
