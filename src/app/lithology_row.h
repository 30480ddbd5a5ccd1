#pragma once
// A track row that shows a lithology column in place of a curve: the text its curve list shows,
// the tooltip naming where the intervals come from, and the code and cutoff lines of its dialog
// read into the source. Plain C++; failures are UserError sentences naming the track and the line
// ("Track 2 lithology cutoff 1 ...").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// The entry of a row's curve list that makes the row a lithology column.
inline constexpr std::string_view LITHOLOGY_CHOICE_TEXT = "Lithology\u2026";

// What the row shows for `column` (a track whose `lithology` is set): "Lithology (GR cutoffs)",
// "Lithology (LITH codes)" or "Lithology lith.csv" (the table file's name alone).
std::string lithology_row_text(const TrackRequest& column);

// Where the intervals come from, a line for each part: "Lithology from the table lith.csv
// beside the LAS file", "Lithology from cutoffs on GR:" then "below 75: Sandstone" ...
// "above: Shale", or "Lithology from the codes of LITH:" then "1: Sandstone" ...
std::string lithology_source_text(const TrackRequest& column);

// A track row's lithology column in the window: the column (kept while the row shows a curve, so
// that its dialog offers it again) and what the row's curve list showed before "Lithology…" was
// picked, shown again when the dialog is cancelled.
struct LithologyRowState {
    std::optional<TrackRequest> column;
    std::string shown_before;
};

// One line of the dialog: its value text and lithology key (empty: none chosen).
struct LithologyLine {
    std::string value;
    std::string lithology;
};

// The lines with a value or a lithology as codes; lines with neither are skipped. Throws
// UserError "Track {n} lithology code {k}: give the code." for a line without a value,
// "Track {n} lithology code {k}: choose its lithology." for one without a lithology, and
// "Track {n} lithology code {k} value 'x' is not a number." (k counts the lines from 1).
std::vector<LithologyCode> codes_from_lines(std::size_t number,
                                            const std::vector<LithologyLine>& lines);

// The lines with a value or a lithology as cutoffs; a blank value is a cutoff without below.
// Throws UserError "Track {n} lithology cutoff {k}: choose its lithology." or "Track {n}
// lithology cutoff {k} value 'x' is not a number."; their order is check_lithology_cutoffs's.
std::vector<LithologyCutoff> cutoffs_from_lines(std::size_t number,
                                                const std::vector<LithologyLine>& lines);

}  // namespace strata
