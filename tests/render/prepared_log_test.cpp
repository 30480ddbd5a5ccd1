// The log prepared once for both writers: what it holds, the order of its checks with each
// writer's sentence, and the trim told before the tracks are prepared.

#include "render/prepared_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "render/depth_gaps.h"
#include "render/log_plot.h"
#include "support/plot_requests.h"

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using test_support::plot_request;
using test_support::track;

std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& error) {
        return error.what();
    }
    return "(no error)";
}

// Stations 100..110 ft with a gap of six steps; GR has data from 101 to 109 only.
LasDataSet gapped_well(bool ascending) {
    std::vector<double> depth = {100, 101, 102, 108, 109, 110};
    std::vector<double> gr = {NaN, 60, 80, 70, 75, NaN};
    std::vector<double> sp = {NaN, NaN, NaN, NaN, NaN, NaN};
    if (!ascending) {
        std::reverse(depth.begin(), depth.end());
        std::reverse(gr.begin(), gr.end());
    }
    LasDataSet well;
    well.curves.push_back({"DEPT", "FT", "", depth});
    well.curves.push_back({"GR", "GAPI", "", gr});
    well.curves.push_back({"SP", "MV", "", sp});
    return well;
}

PlotRequest gr_request(double start = 100, double end = 110) {
    return plot_request("w.las", start, end, DepthUnit::Feet, 5, {track("GR", "linear", "gamma")});
}

TEST(PrepareLog, HoldsTheScaleBothIntervalsTheDirectionAndTheTracks) {
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "depth increasing" : "depth decreasing");
        const LasDataSet well = gapped_well(ascending);
        const PreparedLog log = prepare_log(well, gr_request());
        EXPECT_EQ(log.vertical_scale.number, 5);
        EXPECT_DOUBLE_EQ(log.vertical_scale.inches_per_unit, 5.0 / 100.0);
        EXPECT_EQ(log.requested.start, 100);
        EXPECT_EQ(log.requested.end, 110);
        EXPECT_EQ(log.effective.start, 101);
        EXPECT_EQ(log.effective.end, 109);
        EXPECT_EQ(log.depth_ascending, ascending);
        EXPECT_EQ(log.gap_step, gap_step(well.index()));
        ASSERT_EQ(log.tracks.size(), 1U);
        EXPECT_EQ(log.tracks[0].request.curve, "GR");
        EXPECT_EQ(log.tracks[0].limits, (CurveLimits{0.0, 200.0}));  // the gamma preset's
        EXPECT_EQ(log.tracks[0].samples.size(), well.index().size());
        // The notes of the prepared log are those of the request: one gap, from 102 to 108 ft.
        const Notes notes = log_notes(well, log);
        EXPECT_EQ(notes, log_notes(well, gr_request()));
        ASSERT_EQ(notes.size(), 1U);
        EXPECT_EQ(notes[0].subject, "depth 102\u2013108 ft");
    }
}

TEST(PrepareLog, ChecksInOrderWithEachWritersSentence) {
    const LasDataSet well = gapped_well(true);
    struct Case {
        const char* what;
        std::function<void(PlotRequest&)> change;
        const char* pdf;
        const char* html;  // nullptr: as the PDF
    };
    const std::vector<Case> cases = {
        {"a scale number the feet family lacks", [](PlotRequest& r) { r.vertical_scale = 3; },
         "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft.", "Unsupported imperial scale."},
        {"the scale before a reversed interval",
         [](PlotRequest& r) {
             r.vertical_scale = 3;
             r.depth_start = 200;
         },
         "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft.", "Unsupported imperial scale."},
        {"a unit that is not the well's", [](PlotRequest& r) { r.depth_unit = DepthUnit::Metres; },
         "Configuration depth unit does not match LAS depth unit.", nullptr},
        {"a reversed interval before a missing curve",
         [](PlotRequest& r) {
             r.depth_start = 110;
             r.depth_end = 100;
             r.tracks[0].curve = "NONE";
         },
         "Depth end must be greater than depth start.", nullptr},
        {"an interval without stations",
         [](PlotRequest& r) {
             r.depth_start = 103;
             r.depth_end = 105;
         },
         "No LAS samples in selected depth interval.", nullptr},
        {"a track without data", [](PlotRequest& r) { r.tracks[0].curve = "SP"; },
         "No valid measurements in the requested depth interval for the selected curves.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotRequest request = gr_request();
        c.change(request);
        EXPECT_EQ(error_of([&] { prepare_log(well, request, VerticalScaleWording::Pdf); }), c.pdf);
        EXPECT_EQ(error_of([&] { prepare_log(well, request, VerticalScaleWording::Html); }),
                  c.html != nullptr ? c.html : c.pdf);
    }
}

TEST(PrepareLog, TellsTheTrimOnceBeforeATracksRefusal) {
    const LasDataSet well = gapped_well(true);
    PlotRequest request = gr_request();
    OverlayRequest& overlay = request.tracks[0].overlays.emplace_back();
    overlay.curve = "SP";  // no values at all: its automatic limits are refused
    overlay.horizontal_scale = HorizontalScale::Log;
    std::vector<DepthInterval> told;
    const auto trimmed = [&](const DepthInterval&, const DepthInterval& effective) {
        told.push_back(effective);
    };
    EXPECT_EQ(error_of([&] { prepare_log(well, request, VerticalScaleWording::Pdf, trimmed); }),
              "Track 1 overlay 1 curve SP has no valid values in the depth interval.");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].start, 101);
    EXPECT_EQ(told[0].end, 109);

    told.clear();
    prepare_log(well, gr_request(), VerticalScaleWording::Html, trimmed);
    EXPECT_EQ(told.size(), 1U);
}

}  // namespace
}  // namespace strata
