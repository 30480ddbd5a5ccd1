#pragma once
// The plot form of an open well as the window shows it (entry texts, vertical scale, six track
// rows), how it is filled from a loaded request, and how the Plot command turns it into a fresh
// request. Plain C++: the window and the command-line tool fill and read the form by the same
// rules.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/note.h"
#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata {

struct PlotForm {
    std::string depth_start;         // Depth Start entry text
    std::string depth_end;           // Depth End entry text
    int vertical_scale = 5;          // the chosen scale of the well's family (in / 100 ft or 1:N)
    int track_count = 2;             // number of rows shown, counted from the first
    std::vector<TrackRequest> rows;  // every row, shown or hidden (MAX_TRACKS when filled here)
    std::vector<FormationTop> tops;  // carried to the request as they stand
    bool well_header = false;
    Paper paper{};             // carried to the request as it stands
    bool scale_ruler = false;  // carried to the request as it stands
    std::optional<SurveySource> survey;     // carried to the request as it stands
    std::vector<DepthLabel> depth_labels;  // carried to the request as it stands
    bool page_headers = false;  // carried to the request as it stands
    bool tail = false;          // carried to the request as it stands
    DepthAxis depth_axis = DepthAxis::Md;  // carried to the request as it stands
    Notes notes{};  // what filling the form tolerated (a template's dropped slots); not a request
                    // member
    HeadingStyle heading = HeadingStyle::None;  // carried to the request as it stands
    DepthTrack depth_track = DepthTrack::LeftOfFirst;  // carried to the request as it stands
    TrackGrid grid = TrackGrid::Ticks;                 // carried to the request as it stands
};

// The form after opening a well: depths as texts that read back as the request's very doubles
// (format_exact_depth; a default interval is exactly the well's limits), the request's vertical
// scale, its tracks in the first rows and, in the rows past them, the curve at position i modulo
// the number of curves with linear and auto. `request` is a validated (or default) request.
PlotForm form_from_request(const LasInspection& well, const PlotRequest& request);

// One track row from the texts of its lists. Throws UserError "Track {n}: invalid horizontal
// scale." or "Track {n}: invalid range preset." for a text that names no choice.
TrackRequest track_row(std::size_t number, std::string curve, std::string_view horizontal_scale,
                       std::string_view preset);

// The form's own texts checked as request_from_form checks them, with no well: Depth Start, then
// Depth End as numbers ("Depth Start 'abc' is not a number."), then "Depth Start must be less
// than Depth End." for two finite depths out of order. A form that passes may still fail on the
// well.
void check_form_texts(const PlotForm& form);

// The request of one Plot: entry texts parsed as the window parses them (Depth Start first), the
// first `track_count` rows as tracks, each horizontal scale forced by its preset, the well's depth
// unit. A typed depth that equals one of the well's limits at twelve significant digits (as the
// range label and messages show them) is taken as that limit. Then, with both depths finite,
// "Depth Start must be less than Depth End." unless start < end; then the tables of its
// lithology tracks are read beside the LAS file (read_lithology_tables). Everything else, the
// well's range included, is left to validate_request.
PlotRequest request_from_form(const std::filesystem::path& las_path, const LasInspection& well,
                              const PlotForm& form);

}  // namespace strata
