#pragma once
// The wells of a section made ready to draw: each well's tracks, from the log template resolved
// on it over the part of the window it shows (or its companion file's tracks without a template),
// prepared once with their widths, and the depth grid its own depth track is ruled in.

#include <optional>
#include <vector>

#include "config/log_template.h"
#include "config/vertical_scales.h"
#include "render/log_survey.h"
#include "render/track_preparation.h"
#include "section/section_model.h"

namespace strata {

// A track's width when neither the template nor the companion file gives one.
inline constexpr double SECTION_TRACK_WIDTH_IN = 2.0;

struct SectionLog {
    std::vector<PreparedTrack> tracks;
    std::vector<double> track_widths_in;  // one per track
    // The scale of the well's unit whose paper per depth is nearest the section's: the grid and
    // labels of its depth track, in its own depths.
    VerticalScale depth_grid;
    // A well hung by its survey: its depth track in TVD, the MD and TVDSS (where the reference
    // elevation is known) of each label in lines under it (depth_labels.h).
    std::optional<LogSurvey> survey;
};

struct PreparedSection {
    SectionModel model;
    std::vector<SectionLog> logs;  // one per column
};

// The scale of `unit` nearest on paper to `section_scale` (itself in its own unit).
VerticalScale depth_grid_scale(const VerticalScale& section_scale, DepthUnit unit);

// The model of `request` (build_section) with every column's log. Throws build_section's
// sentences, then "{file}: {sentence}" for a well whose template leaves no track or whose tracks
// cannot be drawn; with request.leave_out_unhung such a well is left out (the model built again
// without it) with the note "Left out of the section: {sentence}", and "Only {n} of the wells
// can be drawn; a section needs 2." when fewer than two remain.
PreparedSection prepare_section(const SectionRequest& request,
                                const std::optional<LogTemplate>& log_template,
                                const SectionWellReader& read_well = read_section_well);

}  // namespace strata
