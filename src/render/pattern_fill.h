#pragma once
// Fill patterns as the canvas draws them: a pattern file's tile turned into points, and the
// patterns a log's fills ask for, looked up once when the log is prepared.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/fill_patterns.h"
#include "config/plot_request.h"
#include "plot/fill_pattern.h"

namespace strata {

// A pattern as a log draws it, with the title a legend gives it.
struct FillTile {
    std::shared_ptr<const plot::FillPattern> tile;
    std::string title;
};

// The tile of `pattern` in points, its line work black, on `background` (none: no background).
std::shared_ptr<plot::FillPattern> plot_pattern(const PatternDefinition& pattern,
                                                std::optional<RgbColor> background);

// Whether a fill of `track` asks for a pattern (the pattern files are then read).
bool uses_fill_patterns(const TrackRequest& track);

// The pattern of each fill of `track` (no tile for a fill without one), on the fill's colour at its
// opacity unless its pattern_background is false. Throws UserError "A fill asks for the pattern
// {key}, which no pattern file defines."
std::vector<FillTile> fill_patterns_of(const TrackRequest& track, const PatternLibrary& library);

}  // namespace strata
