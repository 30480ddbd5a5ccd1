// Curves on messy wells: a curve that leaves its track is marked at the edge it passes, a gap in
// the stations breaks every curve and shading, and the plot's notes say both. Judged on the
// figure description both outputs draw, and on the PDF (poppler) and the HTML segments.

#include "render/edge_markers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "html_test_well.h"
#include "las/las_reader.h"
#include "render/log_plot.h"
#include "render/track_columns.h"
#include "render/track_header.h"
#include "render/track_preparation.h"
#include "support/pdf_readback.h"
#include "support/svg_path_reader.h"
#include "support/temp_folder.h"
#include "support/track_extras.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using html_test::read_all;
using html_test::stations;
using html_test::TestCurve;
using test_support::command_output;
using test_support::PathPoint;
using test_support::read_svg_path;
using test_support::shell_quoted;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double IN_PER_FT = 0.05;  // 5 in / 100 ft
constexpr double PT = 1.0 / 72.0;   // inches

// ---------------------------------------------------------------------------------------------
// The markers of one curve, as the figure describes them.

struct Stroke {
    double x0, y0, x1, y1;
};

// The strokes of the marker series `add_edge_markers` adds for `values` over `depths` on `map`,
// in a track one inch wide, with the width of each series.
std::vector<std::pair<double, Stroke>> markers_of(const std::vector<double>& values,
                                                  const std::vector<double>& depths,
                                                  plot::HorizontalMap map) {
    plot::Axes axes;
    add_edge_markers(axes, values, depths, map, plot::Color{}, 1.0);
    std::vector<std::pair<double, Stroke>> strokes;
    for (const plot::LineSeries& line : axes.lines) {
        EXPECT_TRUE(line.clip);
        EXPECT_GT(line.zorder, 3) << "a marker lies over the curves";
        EXPECT_EQ(line.x_map->left, 0.0);
        EXPECT_EQ(line.x_map->right, 1.0);
        for (std::size_t i = 0; i + 1 < line.x.size(); i += 3) {  // pairs between NaN breaks
            strokes.push_back(
                {line.width_pt, {line.x[i], line.y[i], line.x[i + 1], line.y[i + 1]}});
            if (i + 2 < line.x.size()) {
                EXPECT_TRUE(std::isnan(line.x[i + 2]));
            }
        }
    }
    return strokes;
}

TEST(EdgeMarkers, MarkEveryStretchBeyondAnEdgeFromWhereTheLineCrossesIt) {
    const plot::HorizontalMap linear{plot::AxisScale::Linear, 0.0, 100.0};
    const plot::HorizontalMap reversed{plot::AxisScale::Linear, 0.45, -0.15};
    const plot::HorizontalMap log{plot::AxisScale::Log, 0.2, 2000.0};
    const double bar = 1.0 * PT;   // a 2 pt bar centred 1 pt inside the edge
    const double tick = 5.0 * PT;  // a tick reaches 5 pt into the track
    const std::vector<double> d = {10, 11, 12, 13, 14};
    struct Case {
        const char* what;
        plot::HorizontalMap map;
        std::vector<double> values;
        std::vector<double> depths;
        std::vector<std::pair<double, Stroke>> expected;
    };
    const std::vector<Case> cases = {
        {"inside, or on an edge", linear, {0, 50, 100, 20, NaN}, d, {}},
        {"right of the edge: from crossing to crossing",
         linear,
         {50, 150, 150, 50, 50},
         d,
         {{2.0, {1 - bar, 10.5, 1 - bar, 12.5}}}},
        {"left of the edge", linear, {50, -50, 50, 50, 50}, d, {{2.0, {bar, 10.5, bar, 11.5}}}},
        {"a stretch at the ends starts or ends on its station",
         linear,
         {-10, 50, 50, 50, 300},
         d,
         {{2.0, {bar, 10, bar, 10 + 10.0 / 60}}, {2.0, {1 - bar, 13 + 50.0 / 250, 1 - bar, 14}}}},
        {"across the track in one step: both edges",
         linear,
         {-100, 200, 50, 50, 50},
         d,
         {{2.0, {bar, 10, bar, 10 + 100.0 / 300}},
          {2.0, {1 - bar, 10 + 200.0 / 300, 1 - bar, 11 + 100.0 / 150}}}},
        {"a reversed scale: small values beyond the right edge",
         reversed,
         {0.15, -0.45, 0.15, 0.75, 0.15},
         d,
         {{2.0, {1 - bar, 10.5, 1 - bar, 11.5}}, {2.0, {bar, 12.5, bar, 13.5}}}},
        {"a log scale: values <= 0 lie beyond the small values' edge",
         log,
         {20, 0, -3, 20, 20000},
         d,
         {{2.0, {bar, 10, bar, 13}}, {2.0, {1 - bar, 13 + 2.0 / 3, 1 - bar, 14}}}},
        {"a lone station without neighbours: a tick",
         linear,
         {NaN, 50, NaN, 150, NaN},
         d,
         {{1.0, {1, 13, 1 - tick, 13}}}},
        {"a broken line does not reach over the break",
         linear,
         {50, 150, NaN, 150, 50},
         {10, 11, NaN, 21, 22},
         {{2.0, {1 - bar, 10.5, 1 - bar, 11}}, {2.0, {1 - bar, 21, 1 - bar, 21.5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto strokes = markers_of(c.values, c.depths, c.map);
        ASSERT_EQ(strokes.size(), c.expected.size());
        // Bars come before ticks; within each, in depth order.
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            EXPECT_EQ(strokes[k].first, c.expected[k].first);
            EXPECT_NEAR(strokes[k].second.x0, c.expected[k].second.x0, 1e-12);
            EXPECT_NEAR(strokes[k].second.y0, c.expected[k].second.y0, 1e-9);
            EXPECT_NEAR(strokes[k].second.x1, c.expected[k].second.x1, 1e-12);
            EXPECT_NEAR(strokes[k].second.y1, c.expected[k].second.y1, 1e-9);
        }
    }
}

TEST(EdgeMarkers, CountTheStationsBeyondEachEdge) {
    const plot::HorizontalMap log{plot::AxisScale::Log, 0.2, 2000.0};
    const std::vector<double> values = {0, -1, 0.1, 0.2, 2000, 2000.5, INF, NaN, 5};
    const StationsOffTrack off = stations_off_track(values, log);
    EXPECT_EQ(off.left, 3u);
    EXPECT_EQ(off.right, 1u) << "an infinite value is no measurement";
    EXPECT_EQ(edge_passed({plot::AxisScale::Linear, 1, 0}, 1.5), TrackEdge::Left);
    EXPECT_EQ(edge_passed({plot::AxisScale::Linear, 1, 0}, -0.5), TrackEdge::Right);
}

// ---------------------------------------------------------------------------------------------
// A messy well drawn whole: DEPT every 0.5 ft from 1000 to 1040 ft and from 1060 to 1100 ft (20 ft
// of rows missing). GR rises to 250 over 1010-1015 ft, past the gamma preset's 200; NPHI, on a
// reversed scale 0.45 to -0.15, falls to -0.3 over 1070-1075 ft, past its right edge; ILD reads 0
// over 1080-1082 ft, beyond the left edge of the log resistivity preset.

constexpr RgbColor GR_COLOR{0x11, 0x22, 0x33};
constexpr RgbColor NPHI_COLOR{200, 0, 0};
constexpr RgbColor ILD_COLOR{0, 0, 200};
constexpr RgbColor SHADE{0, 170, 0};

std::vector<double> messy_depths() {
    std::vector<double> depths = stations(1000, 1040, 0.5);
    const std::vector<double> deeper = stations(1060, 1100, 0.5);
    depths.insert(depths.end(), deeper.begin(), deeper.end());
    return depths;
}

const std::vector<TestCurve> MESSY_CURVES = {
    {"GR", "GAPI",
     [](double d) { return d >= 1010 && d <= 1015 ? 250 : 100 + 30 * std::sin(d / 5); }},
    {"NPHI", "V/V", [](double d) { return d >= 1070 && d <= 1075 ? -0.3 : 0.2; }},
    {"ILD", "OHMM", [](double d) { return d >= 1080 && d <= 1082 ? 0.0 : 10.0; }},
};

PlotRequest messy_request(const fs::path& las) {
    PlotRequest request = test_support::plot_request(
        las, 1000, 1100, DepthUnit::Feet, 5,
        {test_support::track("GR", "linear", "gamma"), test_support::track("NPHI"),
         test_support::track("ILD", "log", "res")});
    request.tracks[0].color = GR_COLOR;
    request.tracks[0].fills = {test_support::fill(test_support::edge_side(FillSide::Kind::LeftEdge),
                                                  test_support::curve_side("GR"), SHADE, 0.5)};
    request.tracks[1].color = NPHI_COLOR;
    request.tracks[1].limits = CurveLimits{0.45, -0.15};
    request.tracks[2].color = ILD_COLOR;
    return request;
}

// A stroke or a shading read back from a drawing, in inches from the drawing's top-left corner.
struct DrawnPath {
    std::array<int, 3> rgb{};  // 0..255
    double width_in = 0;
    std::vector<std::vector<PathPoint>> subpaths;
};

std::array<double, 6> matrix_of(const std::string& text) {
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};
    std::istringstream values(std::regex_replace(text, std::regex(","), " "));
    for (double& v : m) values >> v;
    return m;
}

// The paths of the PDF's first page as poppler's cairo backend draws them: `stroked` ones
// (fill:none) or filled ones.
std::vector<DrawnPath> pdf_paths(const fs::path& pdf, const fs::path& scratch, bool stroked) {
    const fs::path svg = scratch / "page1.svg";
    command_output("pdftocairo -svg -f 1 -l 1 " + shell_quoted(pdf) + " " + shell_quoted(svg));
    const std::string text = read_all(svg);
    const std::regex path(
        stroked ? "<path style=\"fill:none;stroke-width:([0-9.]+);[^\"]*stroke:rgb\\(([0-9.]+)%,"
                  "([0-9.]+)%,([0-9.]+)%\\);[^\"]*\" d=\"([^\"]*)\"(?: "
                  "transform=\"matrix\\(([^)]*)\\)\")?"
                : "<path style=\"()[^\"]*fill:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\);[^\"]*\" "
                  "d=\"([^\"]*)\"(?: transform=\"matrix\\(([^)]*)\\)\")?");
    std::vector<DrawnPath> paths;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path);
         it != std::sregex_iterator(); ++it) {
        const auto m =
            (*it)[6].matched ? matrix_of((*it)[6]) : std::array<double, 6>{1, 0, 0, 1, 0, 0};
        DrawnPath drawn;
        for (int k = 0; k < 3; ++k) {
            drawn.rgb[k] = static_cast<int>(std::lround(std::stod((*it)[2 + k]) * 2.55));
        }
        if (stroked) {
            drawn.width_in =
                std::stod((*it)[1]) * std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2])) / 72;
        }
        for (const auto& subpath : read_svg_path((*it)[5].str())) {
            auto& points = drawn.subpaths.emplace_back();
            for (const PathPoint& p : subpath) {
                points.push_back(
                    {(m[0] * p.x + m[2] * p.y + m[4]) / 72, (m[1] * p.x + m[3] * p.y + m[5]) / 72});
            }
        }
        paths.push_back(std::move(drawn));
    }
    return paths;
}

// The paths of the HTML page's segments, each segment's at its place down the column (the
// segments of this well lie below one another from the top of the first one).
std::vector<DrawnPath> html_paths(const std::string& html, bool stroked) {
    const std::regex path(stroked ? "<path d=\"([^\"]*)\" fill=\"none\" stroke=\"#([0-9a-f]{6})\" "
                                    "stroke-width=\"([0-9.]+)\""
                                  : "<path d=\"([^\"]*)\" fill=\"#([0-9a-f]{6})\"()");
    std::vector<DrawnPath> paths;
    double top_in = 0;
    for (std::size_t at = html.find("class=\"segment\""); at != std::string::npos;) {
        const std::size_t end = html.find("</svg>", at);
        const std::string segment = html.substr(at, end - at);
        for (auto it = std::sregex_iterator(segment.begin(), segment.end(), path);
             it != std::sregex_iterator(); ++it) {
            DrawnPath drawn;
            const std::string hex = (*it)[2];
            for (int k = 0; k < 3; ++k) drawn.rgb[k] = std::stoi(hex.substr(2 * k, 2), nullptr, 16);
            if (stroked) drawn.width_in = std::stod((*it)[3]) / 100;
            for (const auto& subpath : read_svg_path((*it)[1].str())) {
                auto& points = drawn.subpaths.emplace_back();
                for (const PathPoint& p : subpath)
                    points.push_back({p.x / 100, top_in + p.y / 100});
            }
            paths.push_back(std::move(drawn));
        }
        const std::smatch height = [&] {
            std::smatch found;
            std::regex_search(segment, found, std::regex("viewBox=\"0 0 [0-9.]+ ([0-9.]+)\""));
            return found;
        }();
        top_in += std::stod(height[1]) / 100;
        at = html.find("class=\"segment\"", end);
    }
    return paths;
}

bool same_color(const DrawnPath& path, const RgbColor& color) {
    return std::abs(path.rgb[0] - color.red) <= 1 && std::abs(path.rgb[1] - color.green) <= 1 &&
           std::abs(path.rgb[2] - color.blue) <= 1;
}

// A drawing of the messy well: where its tracks lie and where a depth lies down the page.
struct Drawing {
    std::string name;
    std::vector<DrawnPath> strokes;
    std::vector<DrawnPath> fills;
    double top_in = 0;  // where 1000 ft lies
    double depth_of(double y_in) const { return 1000 + (y_in - top_in) / IN_PER_FT; }
};

class MessyWell : public ::testing::Test {
  protected:
    void SetUp() override {
        las_ = folder_.path() / "messy.las";
        html_test::write_las(las_, "FT", messy_depths(), MESSY_CURVES);
        well_ = read_las(las_);
        request_ = messy_request(las_);
    }

    std::vector<Drawing> drawings() {
        const fs::path pdf = write_pdf_log(well_, request_, folder_.path() / "messy.pdf", "test");
        const fs::path html =
            write_html_log(well_, request_, folder_.path() / "messy.html", "test");
        const auto curves = look_up_track_curves(well_, request_);
        const auto tracks = prepare_tracks(well_.index(), curves, {1000, 1100});
        const std::string page = read_all(html);
        return {{"PDF", pdf_paths(pdf, folder_.path(), true), pdf_paths(pdf, folder_.path(), false),
                 first_plot_top(paper_sheet(Paper{}), tracks)},
                {"HTML", html_paths(page, true), html_paths(page, false), 0.0}};
    }

    test_support::TempFolder folder_;
    fs::path las_;
    LasDataSet well_;
    PlotRequest request_;
};

TEST_F(MessyWell, CurvesAndShadingsAreNotJoinedAcrossTheGapInTheStations) {
    for (const Drawing& drawing : drawings()) {
        SCOPED_TRACE(drawing.name);
        int curve_pieces = 0;
        for (const DrawnPath& path : drawing.strokes) {
            if (!same_color(path, GR_COLOR) && !same_color(path, NPHI_COLOR) &&
                !same_color(path, ILD_COLOR)) {
                continue;
            }
            for (const auto& subpath : path.subpaths) {
                ++curve_pieces;
                for (std::size_t i = 1; i < subpath.size(); ++i) {
                    const double a = drawing.depth_of(subpath[i - 1].y);
                    const double b = drawing.depth_of(subpath[i].y);
                    EXPECT_FALSE(std::min(a, b) < 1040.1 && std::max(a, b) > 1059.9)
                        << "a line from " << a << " to " << b << " ft";
                }
            }
        }
        EXPECT_GE(curve_pieces, 6) << "each curve in two pieces, at least";
        int shadings = 0;
        for (const DrawnPath& path : drawing.fills) {
            if (!same_color(path, SHADE)) continue;
            for (const auto& polygon : path.subpaths) {
                ++shadings;
                double low = INF, high = -INF;
                for (const PathPoint& p : polygon) {
                    low = std::min(low, drawing.depth_of(p.y));
                    high = std::max(high, drawing.depth_of(p.y));
                }
                EXPECT_FALSE(low < 1040.1 && high > 1059.9)
                    << "a shading from " << low << " to " << high;
            }
        }
        EXPECT_GE(shadings, 2);
    }
}

TEST_F(MessyWell, StretchesBeyondAnEdgeAreMarkedThereInBothOutputs) {
    const TrackColumns columns = track_columns(3);
    struct Expected {
        const char* what;
        RgbColor color;
        int track;
        bool right;
        double top_from, top_to;  // where the marker starts and ends, in ft
        double bottom_from, bottom_to;
    };
    const std::vector<Expected> expected = {
        {"gamma ray past 200", GR_COLOR, 0, true, 1009.5, 1010, 1015, 1015.5},
        {"neutron past the reversed right edge", NPHI_COLOR, 1, true, 1069.84, 1069.86, 1075.14,
         1075.16},
        {"zero resistivity on the log scale", ILD_COLOR, 2, false, 1079.5, 1079.5, 1082.5, 1082.5},
    };
    for (const Drawing& drawing : drawings()) {
        SCOPED_TRACE(drawing.name);
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.what);
            const double edge = columns.lefts[e.track] + (e.right ? columns.widths[e.track] : 0.0);
            const double x = edge + (e.right ? -1 : 1) * PT;
            int found = 0;
            for (const DrawnPath& path : drawing.strokes) {
                if (!same_color(path, e.color) || std::abs(path.width_in - 2 * PT) > 0.1 * PT)
                    continue;
                for (const auto& subpath : path.subpaths) {
                    ASSERT_EQ(subpath.size(), 2u);
                    EXPECT_NEAR(subpath[0].x, x, 0.002);
                    EXPECT_NEAR(subpath[1].x, x, 0.002);
                    const double top = drawing.depth_of(std::min(subpath[0].y, subpath[1].y));
                    const double bottom = drawing.depth_of(std::max(subpath[0].y, subpath[1].y));
                    EXPECT_GE(top, e.top_from - 0.02);
                    EXPECT_LE(top, e.top_to + 0.02);
                    EXPECT_GE(bottom, e.bottom_from - 0.02);
                    EXPECT_LE(bottom, e.bottom_to + 0.02);
                    ++found;
                }
            }
            EXPECT_EQ(found, 1);
        }
    }
}

// With a backup on the gamma ray (factor 2: 200-400 API beside the preset's 0-200) and the
// neutron wrapped (-0.3 lies a quarter into the next span, -0.15 to -0.75), both are drawn where
// their scales put them, from the depths where the curves leave the track, and neither is marked.
TEST_F(MessyWell, ABackupAndAWrapAreDrawnWhereTheirScalesPutThemInBothOutputs) {
    request_.tracks[0].backup = BackupRequest{};
    request_.tracks[1].wrap = true;
    const TrackColumns columns = track_columns(3);
    const double gr_before = MESSY_CURVES[0].value(1009.5);
    const double gr_after = MESSY_CURVES[0].value(1015.5);
    const RgbColor gr_backup{136, 145, 153};  // halfway to white
    struct Expected {
        const char* what;
        RgbColor color;
        int track;
        double width_pt;
        std::vector<std::pair<double, double>> points;  // place across the track, depth
    };
    const std::vector<Expected> expected = {
        {"gamma-ray backup",
         gr_backup,
         0,
         0.8,
         {{0.0, 1009.5 + 0.5 * (200 - gr_before) / (250 - gr_before)},
          {0.25, 1010},
          {0.25, 1015},
          {0.0, 1015.5 - 0.5 * (200 - gr_after) / (250 - gr_after)}}},
        {"wrapped neutron",
         NPHI_COLOR,
         1,
         0.4,
         {{0.0, 1069.85}, {0.25, 1070}, {0.25, 1075}, {0.0, 1075.15}}},
    };
    for (const Drawing& drawing : drawings()) {
        SCOPED_TRACE(drawing.name);
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.what);
            std::vector<PathPoint> drawn;
            bool header_sample = false;  // the backup's row above the tracks
            for (const DrawnPath& path : drawing.strokes) {
                if (same_color(path, e.color) &&
                    std::abs(path.width_in - e.width_pt * PT) < 0.1 * PT) {
                    for (const auto& subpath : path.subpaths) {
                        if (drawing.depth_of(subpath.front().y) < 1000) {
                            header_sample = true;
                        } else {
                            drawn.insert(drawn.end(), subpath.begin(), subpath.end());
                        }
                    }
                }
            }
            ASSERT_FALSE(drawn.empty());
            EXPECT_EQ(header_sample, drawing.name == "PDF" && e.track == 0);
            // The first and last points and a point on the backup's scale at each expected depth.
            EXPECT_NEAR(drawing.depth_of(drawn.front().y), e.points.front().second, 0.02);
            EXPECT_NEAR(drawing.depth_of(drawn.back().y), e.points.back().second, 0.02);
            for (const auto& [place, depth] : e.points) {
                const double x = columns.lefts[e.track] + place * columns.widths[e.track];
                const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const PathPoint& p) {
                    return std::abs(p.x - x) < 0.003 &&
                           std::abs(drawing.depth_of(p.y) - depth) < 0.02;
                });
                EXPECT_TRUE(found) << "no point at " << place << " across, " << depth << " ft";
            }
            for (const PathPoint& p : drawn) {
                const double depth = drawing.depth_of(p.y);
                EXPECT_TRUE((depth > 1009 && depth < 1016) || (depth > 1069 && depth < 1076))
                    << "drawn at " << depth << " ft, where the curve is on its scale";
            }
        }
        // No marker bar: what leaves the track is drawn.
        for (const DrawnPath& path : drawing.strokes) {
            if (std::abs(path.width_in - 2 * PT) < 0.1 * PT) {
                EXPECT_FALSE(same_color(path, GR_COLOR) || same_color(path, NPHI_COLOR));
            }
        }
    }
    EXPECT_EQ(log_notes(well_, request_)[0],
              (Note{"GR",
                    "11 stations lie beyond the track's right edge (200); they are drawn on "
                    "the backup scale, 200 to 400."}));
    EXPECT_EQ(log_notes(well_, request_)[1],
              (Note{"NPHI",
                    "11 stations lie beyond the track's right edge (-0.15); they are "
                    "drawn on from the opposite edge."}));
}

TEST_F(MessyWell, NotesNameEveryCurveOffItsTrackAndEveryGap) {
    const Notes expected = {
        {"GR", "11 stations lie beyond the track's right edge (200); they are marked there."},
        {"NPHI", "11 stations lie beyond the track's right edge (-0.15); they are marked there."},
        {"ILD", "5 stations lie beyond the track's left edge (0.2); they are marked there."},
        {"depth 1040\u20131060 ft",
         "no stations over 20 ft; curves are not joined across the gap."},
    };
    EXPECT_EQ(log_notes(well_, request_), expected);
    // Over an interval inside the first stretch only the gamma ray is left to note.
    request_.depth_end = 1012;
    EXPECT_EQ(
        log_notes(well_, request_),
        (Notes{
            {"GR", "5 stations lie beyond the track's right edge (200); they are marked there."}}));
}

TEST(LogNotes, AWellOfRegularStepsInsideItsLimitsLeavesNothingToSay) {
    test_support::TempFolder folder;
    const fs::path las = folder.path() / "plain.las";
    html_test::write_las(las, "FT", stations(1000, 1100, 0.5),
                         {{"GR", "GAPI", [](double d) { return 100 + 30 * std::sin(d / 5); }},
                          {"ILD", "OHMM", [](double d) { return 1 + d / 100; }}});
    const PlotRequest request = test_support::plot_request(
        las, 1000, 1100, DepthUnit::Feet, 5,
        {test_support::track("GR", "linear", "gamma"), test_support::track("ILD", "log", "res")});
    EXPECT_TRUE(log_notes(read_las(las), request).empty());
}

TEST(LogNotes, BothEdgesAndASingleStationAreSaidInFewWords) {
    test_support::TempFolder folder;
    const fs::path las = folder.path() / "both.las";
    html_test::write_las(
        las, "FT", stations(1000, 1010, 1),
        {{"PHI", "V/V", [](double d) { return d < 1002   ? -0.1
                                              : d > 1008 ? 0.9
                                                         : 0.2; }},
         {"SW", "V/V", [](double d) { return d == 1005 ? 2.0 : 0.5; }}});
    PlotRequest request = test_support::plot_request(las, 1000, 1010, DepthUnit::Feet, 5,
                                                     {test_support::track("PHI")});
    request.tracks[0].limits = CurveLimits{0, 0.5};
    request.tracks[0].overlays = {test_support::overlay("SW", std::nullopt, CurveLimits{0, 1})};
    EXPECT_EQ(
        log_notes(read_las(las), request),
        (Notes{{"PHI",
                "4 stations lie beyond the track's edges (2 left of 0, 2 right of "
                "0.5); they are marked there."},
               {"SW", "1 station lies beyond the track's right edge (1); it is marked there."}}));
}

}  // namespace
}  // namespace strata
