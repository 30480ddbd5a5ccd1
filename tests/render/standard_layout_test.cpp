// The log in the API layout, read back as a reader sees it: the depth labels in their own column
// between the first and the second track on every PDF page and in every HTML segment, and the
// tracks ruled in tenths and in the multiples of every decade.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "config/sheet.h"
#include "render/decimal_grid.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::PdfWord;
using test_support::track;

constexpr double POINTS_PER_INCH = 72.0;

// GR, RES and CALI every half foot from 1000 to 1400 ft: three Letter pages at 5 in / 100 ft.
LasDataSet layout_well() {
    LasDataSet well;
    well.well = {{"STRT", "ft", "1000", ""},
                 {"STOP", "ft", "1400", ""},
                 {"STEP", "ft", "0.5", ""},
                 {"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", "ft", "Depth", {}};
    LasCurve gr{"GR", "GAPI", "Gamma ray", {}};
    LasCurve res{"RES", "OHMM", "Resistivity", {}};
    LasCurve cal{"CALI", "IN", "Caliper", {}};
    for (int i = 0; i <= 800; ++i) {
        const double d = 1000.0 + 0.5 * i;
        depth.samples.push_back(d);
        gr.samples.push_back(60 + 40 * std::sin(d / 37.0));
        res.samples.push_back(std::exp(2 + std::sin(d / 53.0)));
        cal.samples.push_back(8.5 + std::cos(d / 11.0));
    }
    well.curves = {depth, gr, res, cal};
    return well;
}

PlotRequest layout_request(DepthTrack depth_track, TrackGrid grid) {
    PlotRequest request = test_support::plot_request(
        "layout.las", 1000.0, 1400.0, DepthUnit::Feet, 5,
        {track("GR", "linear", "gamma"), track("RES", "log", "res"), track("CALI")});
    request.depth_track = depth_track;
    request.grid = grid;
    return request;
}

bool is_depth_label(const std::string& text) {
    return std::regex_match(text, std::regex("1[0-4][0-9]0"));
}

class StandardLayoutLog : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    const LasDataSet well_ = layout_well();
};

TEST_F(StandardLayoutLog, DepthLabelsStandInTheirOwnColumnOnEveryPdfPage) {
    const Sheet sheet = paper_sheet(Paper{});
    for (const DepthTrack place : {DepthTrack::LeftOfFirst, DepthTrack::AfterFirst}) {
        SCOPED_TRACE(place == DepthTrack::AfterFirst ? "after first" : "left of first");
        const PlotRequest request = layout_request(place, TrackGrid::Ticks);
        const PreparedLog log = prepare_log(well_, request);
        const fs::path pdf = folder_.path() / "layout.pdf";
        write_pdf_log(well_, log, request, pdf, "strataReel");
        const int pages = test_support::pdf_page_count(pdf);
        ASSERT_EQ(pages, 3);
        const double track_left_pt = log.columns.lefts[0] * POINTS_PER_INCH;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            std::vector<PdfWord> labels;
            bool unit_above_column = false;
            for (const PdfWord& word : test_support::pdf_page_words(pdf, page)) {
                if (is_depth_label(word.text)) {
                    labels.push_back(word);
                }
                if (word.text == "Depth" && log.columns.depth_column) {
                    const double left = log.columns.depth_column->left * POINTS_PER_INCH;
                    const double right = left + log.columns.depth_column->width * POINTS_PER_INCH;
                    unit_above_column = word.x_min > left && word.x_max < right;
                }
            }
            ASSERT_GE(labels.size(), page < pages ? 8u : 1u);
            std::sort(labels.begin(), labels.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.y_min < b.y_min; });
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const PdfWord& label = labels[i];
                SCOPED_TRACE(label.text);
                if (place == DepthTrack::AfterFirst) {
                    const DepthColumn& column = *log.columns.depth_column;
                    const double centre = (column.left + column.width / 2.0) * POINTS_PER_INCH;
                    EXPECT_NEAR((label.x_min + label.x_max) / 2.0, centre, 0.5);
                    EXPECT_GT(label.x_min,
                              (log.columns.lefts[0] + log.columns.widths[0]) * POINTS_PER_INCH);
                } else {
                    EXPECT_LT(label.x_max, track_left_pt);
                }
                // 20 ft between labels, an inch at 5 in / 100 ft.
                if (i > 0) {
                    EXPECT_EQ(std::stoi(label.text) - std::stoi(labels[i - 1].text), 20);
                    EXPECT_NEAR(label.y_min - labels[i - 1].y_min, POINTS_PER_INCH, 0.2);
                }
            }
            if (page == 1) {
                // The top station's label is centred on the plot area's top edge.
                EXPECT_EQ(labels.front().text, "1000");
                EXPECT_NEAR((labels.front().y_min + labels.front().y_max) / 2.0,
                            sheet.first_top_in * POINTS_PER_INCH, 1.5);
            }
            EXPECT_EQ(unit_above_column, place == DepthTrack::AfterFirst);
        }
    }
}

// The x of every depth label of the HTML log's segments (in the figure's pixels), and whether
// one is right-aligned.
struct SegmentLabels {
    std::vector<double> x_px;
    bool right_aligned = false;
};

SegmentLabels segment_depth_labels(const std::string& html) {
    SegmentLabels found;
    const std::regex text("<text x=\"([-0-9.]+)\" y=\"[-0-9.]+\"([^>]*)>(1[0-4][0-9]0)</text>");
    const std::size_t first_segment = html.find("class=\"segment\"");
    for (auto it = std::sregex_iterator(html.begin() + static_cast<long>(first_segment), html.end(),
                                        text);
         it != std::sregex_iterator(); ++it) {
        found.x_px.push_back(std::stod((*it)[1]));
        found.right_aligned =
            found.right_aligned || (*it)[2].str().find("end") != std::string::npos;
    }
    return found;
}

TEST_F(StandardLayoutLog, DepthLabelsStandInTheirOwnColumnInEveryHtmlSegment) {
    for (const DepthTrack place : {DepthTrack::LeftOfFirst, DepthTrack::AfterFirst}) {
        SCOPED_TRACE(place == DepthTrack::AfterFirst ? "after first" : "left of first");
        const PlotRequest request = layout_request(place, TrackGrid::Ticks);
        const PreparedLog log = prepare_log(well_, request, VerticalScaleWording::Html);
        const fs::path out = folder_.path() / "layout.html";
        write_html_log(well_, log, request, out, "strataReel", {}, 4.0);
        const std::string html = test_support::read_file(out);
        const SegmentLabels labels = segment_depth_labels(html);
        // 400 ft at 5 in / 100 ft is 20 in of log: five segments, a label every 20 ft and
        // those on the boundaries in both segments.
        EXPECT_EQ(labels.x_px.size(), 25u);
        const std::string spacer = R"(<div class="track" style="flex:0 0 34.56000000px"></div>)";
        if (place == DepthTrack::AfterFirst) {
            const DepthColumn& column = *log.columns.depth_column;
            const double centre_px = (column.left + column.width / 2.0) * HTML_FIGURE_DPI;
            for (const double x : labels.x_px) {
                EXPECT_NEAR(x, centre_px, 0.01);
            }
            EXPECT_FALSE(labels.right_aligned);
            // The row of track headers leaves the depth column's width, less its two gaps, free.
            EXPECT_NE(html.find(spacer), std::string::npos);
        } else {
            for (const double x : labels.x_px) {
                EXPECT_LT(x, log.columns.lefts[0] * HTML_FIGURE_DPI);
            }
            EXPECT_TRUE(labels.right_aligned);
            EXPECT_EQ(html.find(spacer), std::string::npos);
        }
    }
}

// Vertical grid lines of page 2 within [left, right] points of the given grey (percent) and
// width, as their x.
std::vector<double> grid_lines(const std::vector<test_support::PdfLine>& lines, double left,
                               double right, double grey, double width) {
    std::vector<double> xs;
    for (const test_support::PdfLine& line : lines) {
        if (line.x0 == line.x1 && std::abs(line.y1 - line.y0) > 50 && line.x0 > left + 0.1 &&
            line.x0 < right - 0.1 && std::abs(line.rgb[0] - grey) < 0.5 &&
            std::abs(line.width - width) < 1e-3) {
            xs.push_back(line.x0);
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(StandardLayoutLog, DecimalGridRulesTenthsAndDecadesUnderTheCurves) {
    const PlotRequest request = layout_request(DepthTrack::AfterFirst, TrackGrid::Decimal);
    const PreparedLog log = prepare_log(well_, request);
    const fs::path pdf = folder_.path() / "grid.pdf";
    write_pdf_log(well_, log, request, pdf, "strataReel");
    const std::vector<test_support::PdfLine> lines =
        test_support::pdf_page_lines(pdf, 2, folder_.path());
    const auto span = [&](std::size_t i) {
        return std::pair{log.columns.lefts[i] * POINTS_PER_INCH,
                         (log.columns.lefts[i] + log.columns.widths[i]) * POINTS_PER_INCH};
    };
    struct Case {
        const char* what;
        std::size_t track;
        std::vector<double> light;  // fractions of the track's width
        std::vector<double> heavy;
    };
    std::vector<double> decades_light;
    for (const double decade : {0.1, 1.0, 10.0, 100.0}) {
        for (int m = 2; m <= 9; ++m) {
            const double value = m * decade;
            if (value > 0.2 && value < 2000) {
                decades_light.push_back(std::log10(value / 0.2) / 4.0);
            }
        }
    }
    const std::vector<double> decades_heavy{std::log10(5.0) / 4.0, std::log10(50.0) / 4.0,
                                            std::log10(500.0) / 4.0, std::log10(5000.0) / 4.0};
    const Case cases[] = {
        {"gamma 0 to 200 in tenths", 0, {0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9}, {0.5}},
        {"resistivity 0.2 to 2000 at 1..9 of each decade", 1, decades_light, decades_heavy},
        // The caliper's limits follow its data: it keeps the grid of its ticks.
        {"caliper of automatic limits", 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [left, right] = span(c.track);
        const double width = right - left;
        const std::vector<double> light = grid_lines(lines, left, right, 84, 0.3);
        const std::vector<double> heavy = grid_lines(lines, left, right, 60, 0.5);
        ASSERT_EQ(light.size(), c.light.size());
        ASSERT_EQ(heavy.size(), c.heavy.size());
        for (std::size_t i = 0; i < light.size(); ++i) {
            EXPECT_NEAR(light[i], left + c.light[i] * width, 0.05) << "light line " << i;
        }
        for (std::size_t i = 0; i < heavy.size(); ++i) {
            EXPECT_NEAR(heavy[i], left + c.heavy[i] * width, 0.05) << "heavy line " << i;
        }
    }
    // Today's grid stands in the caliper track: its ticks' lines.
    const auto [left, right] = span(2);
    EXPECT_GE(grid_lines(lines, left, right, 84, 0.4).size(), 2u);
}

TEST(DecimalTicks, DivideTheTrackAndLabelWhatStaysLegible) {
    struct Case {
        const char* what;
        plot::AxisScale scale;
        double lo, hi, length_in;
        std::vector<double> major;
        std::vector<std::string> labels;
        std::size_t minors;
    };
    const Case cases[] = {
        {"linear 0 to 150",
         plot::AxisScale::Linear,
         0,
         150,
         2.0,
         {0, 75, 150},
         {"0", "75", "150"},
         8},
        {"linear across zero",
         plot::AxisScale::Linear,
         -0.15,
         0.45,
         2.0,
         {-0.15, 0.15, 0.45},
         {"-0.15", "0.15", "0.45"},
         8},
        {"a narrow track keeps its edges' labels",
         plot::AxisScale::Linear,
         1950,
         2250,
         0.5,
         {1950, 2100, 2250},
         {"1950", "", "2250"},
         8},
        {"log 1 to 1000",
         plot::AxisScale::Log,
         1,
         1000,
         2.0,
         {1, 10, 100, 1000},
         {"1", "10", "100", "1000"},
         24},
        {"log 0.2 to 2000: 1000 gives way to the edge",
         plot::AxisScale::Log,
         0.2,
         2000,
         2.0,
         {0.2, 1, 10, 100, 1000, 2000},
         {"0.2", "1", "10", "100", "", "2000"},
         31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plot::LabelRoom room{c.length_in * POINTS_PER_INCH, plot::Font{6.0, false}, 0.0};
        const plot::AxisTicks ticks = decimal_ticks(c.scale, c.lo, c.hi, room);
        ASSERT_EQ(ticks.major.size(), c.major.size());
        for (std::size_t i = 0; i < c.major.size(); ++i) {
            EXPECT_NEAR(ticks.major[i], c.major[i], 1e-12 * std::abs(c.major[i]) + 1e-15);
        }
        EXPECT_EQ(ticks.major_labels, c.labels);
        EXPECT_EQ(ticks.minor.size(), c.minors);
    }
}

TEST(DecimalTicks, RuleOnlyLogTracksAndLinearTracksOfFixedLimits) {
    struct Case {
        const char* what;
        TrackRequest request;
        HorizontalScale scale;
        TrackGrid grid;
        bool ruled;
    };
    TrackRequest own = track("RHOB");
    own.limits = CurveLimits{1.95, 2.95};
    const Case cases[] = {
        {"the log's ticks", track("GR", "linear", "gamma"), HorizontalScale::Linear,
         TrackGrid::Ticks, false},
        {"linear of automatic limits", track("CALI"), HorizontalScale::Linear, TrackGrid::Decimal,
         false},
        {"linear of own limits", own, HorizontalScale::Linear, TrackGrid::Decimal, true},
        {"gamma preset", track("GR", "linear", "gamma"), HorizontalScale::Linear,
         TrackGrid::Decimal, true},
        {"log of automatic limits", track("RES", "log"), HorizontalScale::Log, TrackGrid::Decimal,
         true},
    };
    for (const Case& c : cases) {
        PreparedTrack prepared;
        prepared.request = c.request;
        prepared.horizontal_scale = c.scale;
        prepared.grid = c.grid;
        EXPECT_EQ(has_decimal_grid(prepared), c.ruled) << c.what;
    }
}

}  // namespace
}  // namespace strata
