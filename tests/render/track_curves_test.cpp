// Tracks of several curves as a reader sees them: the PDF read back with poppler (every curve's
// header texts on the first page, a reversed track's labels, the shading polygons and how the
// pages join under a taller header) and the SVG segments of the HTML log (the same shadings),
// and the panels and header rows both outputs are drawn from.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "html_test_well.h"
#include "las/las_reader.h"
#include "config/sheet.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/plot_geometry.h"
#include "render/track_columns.h"
#include "render/track_header.h"
#include "render/track_panel.h"
#include "render/vertical_scale.h"
#include "support/pdf_readback.h"
#include "support/svg_path_reader.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

namespace fs = std::filesystem;
using html_test::read_all;
using html_test::stations;
using html_test::TestCurve;
using test_support::command_output;
using test_support::PathPoint;
using test_support::pdf_page_words;
using test_support::shell_quoted;
using Word = test_support::PdfWord;
using test_support::read_svg_path;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double PT_PER_IN = 72.0;
constexpr double IN_PER_FT = 0.05;  // 5 in / 100 ft
constexpr double TOLERANCE_IN = 0.001;

// A porosity that zigzags every 20 ft between 28 and 62 (straight between whole feet, so that
// it passes 50 half way between two stations: at 1004.5, 1015.5, 1024.5 ... ft) with no value
// from 1050 to 1052 ft; a second porosity of 0.5 throughout; neutron, density, gamma ray and
// three resistivities.
double zigzag(double d) {
    if (d >= 1050 && d <= 1052) return NaN;
    const double k = std::fmod(d - 1000.0, 20.0);
    return 50.0 + 4.0 * (std::abs(k - 10.0) - 5.5);
}

const std::vector<TestCurve> CURVES = {
    {"PHIT", "PU", zigzag},
    {"PHIE", "V/V", [](double) { return 0.5; }},
    {"NPHI", "V/V", [](double d) { return 0.15 + 0.2 * std::sin(d / 13.0); }},
    {"RHOB", "G/C3", [](double d) { return 2.45 + 0.3 * std::cos(d / 17.0); }},
    {"GR", "GAPI", [](double d) { return 75.0 + 50.0 * std::sin(d / 23.0); }},
    {"ILD", "OHMM", [](double d) { return std::exp(2.0 + std::sin(d / 41.0)); }},
    {"ILM", "OHMM", [](double d) { return std::exp(1.8 + std::sin(d / 37.0)); }},
    {"SFL", "OHMM", [](double d) { return std::exp(1.5 + std::sin(d / 31.0)); }},
};

FillSide curve_side(const std::string& name) {
    return {FillSide::Kind::Curve, name, 0.0};
}

const RgbColor SHADE{0x00, 0xaa, 0x00};

// Track 1: PHIT from 0 to 100 with PHIE from 1 to 0 over it, shaded where PHIT lies left of PHIE
// (PHIT below 50). Track 2: neutron reversed from 0.45 to -0.15 over dashed density. Track 3:
// gamma ray shaded from the left edge and from 75. Track 4: three resistivities.
PlotRequest triple_combo_request(double start, double end) {
    PlotRequest request =
        test_support::plot_request("combo.las", start, end, DepthUnit::Feet, 5,
                                   {test_support::track("PHIT"), test_support::track("NPHI"),
                                    test_support::track("GR"), test_support::track("ILD", "log")});
    TrackRequest& porosity = request.tracks[0];
    porosity.limits = CurveLimits{0, 100};
    porosity.overlays = {{"PHIE", std::nullopt, CurveLimits{1, 0}, std::nullopt, std::nullopt}};
    porosity.fills = {{curve_side("PHIT"), curve_side("PHIE"), SHADE, 0.5}};
    TrackRequest& neutron = request.tracks[1];
    neutron.limits = CurveLimits{0.45, -0.15};
    neutron.overlays = {
        {"RHOB", std::nullopt, CurveLimits{1.95, 2.95}, RgbColor{200, 0, 0}, LineDash::Dashed}};
    neutron.fills = {{curve_side("RHOB"), curve_side("NPHI"), RgbColor{255, 200, 0}, 0.4}};
    TrackRequest& gamma = request.tracks[2];
    gamma.color = RgbColor{0x11, 0x22, 0x33};
    FillSide left_edge;
    left_edge.kind = FillSide::Kind::LeftEdge;
    FillSide sand_cutoff;
    sand_cutoff.kind = FillSide::Kind::Value;
    sand_cutoff.value = 75;
    gamma.fills = {FillRequest{left_edge, curve_side("GR"), RgbColor{9, 9, 9}, 0.2},
                   FillRequest{curve_side("GR"), sand_cutoff, RgbColor{200, 200, 0}, 0.4}};
    TrackRequest& resistivity = request.tracks[3];
    resistivity.overlays = {{"ILM", std::nullopt, std::nullopt, std::nullopt, LineDash::Dashed},
                            {"SFL", std::nullopt, std::nullopt, std::nullopt, LineDash::Dotted}};
    return request;
}

// An affine map a b c d e f, as SVG writes it.
struct Matrix {
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};
    PathPoint apply(PathPoint p) const {
        return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
    }
};

Matrix read_matrix(const std::string& text) {
    Matrix matrix;
    std::istringstream values(std::regex_replace(text, std::regex(","), " "));
    for (double& v : matrix.m) values >> v;
    return matrix;
}

// The filled polygons of a page in page points, as poppler's cairo backend draws them, with the
// fill colour "r%,g%,b%" and opacity of each.
struct FilledPolygon {
    std::string color;
    double opacity = 1.0;
    std::vector<PathPoint> corners;
};

std::vector<FilledPolygon> pdf_fills(const fs::path& pdf, int page, const fs::path& scratch) {
    const fs::path svg = scratch / ("fills" + std::to_string(page) + ".svg");
    command_output("pdftocairo -svg -f " + std::to_string(page) + " -l " + std::to_string(page) +
                   " " + shell_quoted(pdf) + " " + shell_quoted(svg));
    const std::string text = read_all(svg);
    const std::regex path(
        "<path style=\"[^\"]*fill:rgb\\(([0-9.]+%,[0-9.]+%,[0-9.]+%)\\);fill-opacity:([0-9.]+);"
        "[^\"]*\" d=\"([^\"]*)\"(?: transform=\"matrix\\(([^)]*)\\)\")?");
    std::vector<FilledPolygon> fills;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path);
         it != std::sregex_iterator(); ++it) {
        const Matrix matrix = (*it)[4].matched ? read_matrix((*it)[4]) : Matrix{};
        for (const auto& subpath : read_svg_path((*it)[3].str())) {
            FilledPolygon polygon{(*it)[1], std::stod((*it)[2]), {}};
            for (const PathPoint& p : subpath) polygon.corners.push_back(matrix.apply(p));
            fills.push_back(std::move(polygon));
        }
    }
    return fills;
}

// The filled polygons of an SVG drawing in its pixels, with the fill colour "#rrggbb".
std::vector<FilledPolygon> svg_fills(const std::string& svg) {
    const std::regex path(
        "<path d=\"([^\"]*)\" fill=\"(#[0-9a-f]{6})\"(?: fill-opacity=\"([0-9.]+)\")?");
    std::vector<FilledPolygon> fills;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
         ++it) {
        for (const auto& subpath : read_svg_path((*it)[1].str())) {
            FilledPolygon polygon{(*it)[2], (*it)[3].matched ? std::stod((*it)[3]) : 1.0, subpath};
            fills.push_back(std::move(polygon));
        }
    }
    return fills;
}

// The depths where PHIT passes 50 between `top` and `bottom`, and the gap without it.
std::vector<double> crossings(double top, double bottom) {
    std::vector<double> depths;
    for (double d = 1004.5; d < bottom; d += 20.0) {
        if (d > top) depths.push_back(d);
        if (d + 11.0 > top && d + 11.0 < bottom) depths.push_back(d + 11.0);
    }
    return depths;
}
constexpr double GAP_TOP = 1049.0, GAP_BOTTOM = 1053.0;  // the stations either side of the gap

// Checks the shading of track 1 in one drawing whose depth `d` lies at `y(d)` and whose track 1
// middle lies at `x_middle`, in the drawing's units, of which `per_inch` make an inch: a corner
// within 0.001 in of every crossing in [top, bottom], and no polygon across the gap.
void expect_crossings_and_gap(const std::vector<FilledPolygon>& fills, const std::string& color,
                              double x_middle, const std::function<double(double)>& y,
                              double per_inch, double top, double bottom) {
    std::vector<const FilledPolygon*> shading;
    for (const FilledPolygon& fill : fills) {
        if (fill.color == color) shading.push_back(&fill);
    }
    ASSERT_FALSE(shading.empty());
    for (const double depth : crossings(top, bottom)) {
        double nearest = INFINITY;
        for (const FilledPolygon* fill : shading) {
            for (const PathPoint& p : fill->corners) {
                nearest = std::min(nearest, std::hypot(p.x - x_middle, p.y - y(depth)));
            }
        }
        EXPECT_LT(nearest / per_inch, TOLERANCE_IN) << "no corner on the crossing at " << depth;
    }
    for (const FilledPolygon* fill : shading) {
        double low = INFINITY, high = -INFINITY;
        for (const PathPoint& p : fill->corners) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        EXPECT_FALSE(low < y(GAP_TOP + 0.5) && high > y(GAP_BOTTOM - 0.5))
            << "a polygon from " << low << " to " << high << " runs across the gap";
    }
}

class TrackCurvesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new html_test::TempFolder();
        las_ = folder_->path() / "combo.las";
        html_test::write_las(las_, "FT", stations(1000, 1400, 1.0), CURVES);
        pdf_ = folder_->path() / "combo.pdf";
        write_pdf_log(read_las(las_), triple_combo_request(1000, 1400), pdf_, "strataReel",
                      std::nullopt, {}, {});
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static html_test::TempFolder* folder_;
    static fs::path las_;
    static fs::path pdf_;
};
html_test::TempFolder* TrackCurvesTest::folder_ = nullptr;
fs::path TrackCurvesTest::las_;
fs::path TrackCurvesTest::pdf_;

// The first page's plot area starts lower under the three rows of the resistivity track: the
// highest row's names reach 21 + 2 x 19 + 8.5 pt and their ascent (5.43 pt) above it, below
// the page's header (0.9 in) with 2 pt to spare: 1.94 in, 1.95 in in whole steps.
constexpr double FIRST_TOP_IN = 1.95;

TEST_F(TrackCurvesTest, EveryCurvesHeaderTextsStandOverItsTrackOnTheFirstPage) {
    const std::vector<Word> words = pdf_page_words(pdf_, 1);
    const TrackColumns columns = track_columns(4);
    struct Expected {
        int track;
        int row;  // 0 nearest the scale
        std::vector<std::string> title;
        std::string left, right;
    };
    const std::vector<Expected> rows = {
        {0, 0, {"PHIT", "(PU)"}, "0", "100"},       {0, 1, {"PHIE", "(V/V)"}, "1", "0"},
        {1, 0, {"NPHI", "(V/V)"}, "0.45", "-0.15"}, {1, 1, {"RHOB", "(G/C3)"}, "1.95", "2.95"},
        {3, 0, {"ILD", "(OHMM)"}, "", ""},          {3, 1, {"ILM", "(OHMM)"}, "", ""},
        {3, 2, {"SFL", "(OHMM)"}, "", ""},          {2, 0, {"GR", "(GAPI)"}, "", ""},
    };
    const double top_pt = FIRST_TOP_IN * PT_PER_IN;
    for (const Expected& row : rows) {
        SCOPED_TRACE("track " + std::to_string(row.track + 1) + ", row " + std::to_string(row.row));
        const double left = columns.lefts[row.track] * PT_PER_IN;
        const double right = left + columns.widths[row.track] * PT_PER_IN;
        // Value baseline 21 pt above the plot area and 19 pt per row; names 8.5 pt higher.
        const double values_base = top_pt - 21.0 - 19.0 * row.row;
        const double name_base = values_base - 8.5;
        auto find = [&](const std::string& text, double base) -> const Word* {
            for (const Word& w : words) {
                if (w.text == text && w.x_min > left - 1 && w.x_max < right + 1 &&
                    w.y_max > base - 0.5 && w.y_max < base + 3.0) {
                    return &w;
                }
            }
            return nullptr;
        };
        for (const std::string& part : row.title) {
            EXPECT_NE(find(part, name_base), nullptr) << part;
        }
        if (row.left.empty()) continue;
        const Word* l = find(row.left, values_base);
        const Word* r = find(row.right, values_base);
        ASSERT_NE(l, nullptr) << row.left;
        ASSERT_NE(r, nullptr) << row.right;
        EXPECT_NEAR(l->x_min, left + 1.0, 1.0);
        EXPECT_NEAR(r->x_max, right - 1.0, 1.0);
    }
    // The header rows stay clear of the page's own header and of the scale labels.
    for (const Word& w : words) {
        if (w.text == "combo.las") {
            EXPECT_LT(w.y_max, top_pt - 21.0 - 19.0 * 2 - 8.5 - 5.4);
        }
    }
}

TEST_F(TrackCurvesTest, AReversedTrackRunsItsScaleLabelsFromTheGreatestAtTheLeft) {
    const TrackColumns columns = track_columns(4);
    const double left = columns.lefts[1] * PT_PER_IN;
    const double right = left + columns.widths[1] * PT_PER_IN;
    const double top_pt = FIRST_TOP_IN * PT_PER_IN;
    std::vector<std::pair<double, double>> labels;  // centre x, value
    for (const Word& w : pdf_page_words(pdf_, 1)) {
        const double centre = (w.x_min + w.x_max) / 2;
        if (w.y_max > top_pt - 14 && w.y_max <= top_pt && centre > left && centre < right) {
            labels.emplace_back(centre, std::stod(w.text));
        }
    }
    std::sort(labels.begin(), labels.end());
    ASSERT_GE(labels.size(), 3u);
    for (std::size_t k = 1; k < labels.size(); ++k) {
        EXPECT_GT(labels[k - 1].second, labels[k].second) << "label " << k;
    }
    // Inner labels stand over their place on the reversed scale: 0.45 at the left edge.
    for (std::size_t k = 1; k + 1 < labels.size(); ++k) {
        const double expected = left + (0.45 - labels[k].second) / 0.6 * (right - left);
        EXPECT_NEAR(labels[k].first, expected, 0.5) << labels[k].second;
    }
    EXPECT_LT(labels.front().first, left + 0.2 * (right - left));
    EXPECT_GT(labels.back().first, right - 0.2 * (right - left));
}

TEST_F(TrackCurvesTest, PdfShadingEndsOnTheCrossingsAndNeverSpansAGap) {
    const TrackColumns columns = track_columns(4);
    const double x_middle = (columns.lefts[0] + columns.widths[0] / 2) * PT_PER_IN;
    const double first_end = 1000 + (LETTER.height_in - FIRST_TOP_IN - LETTER.bottom_in) / IN_PER_FT;
    const std::vector<FilledPolygon> fills = pdf_fills(pdf_, 1, folder_->path());
    for (const FilledPolygon& fill : fills) {
        if (fill.color.starts_with("0%,66.")) {
            EXPECT_NEAR(fill.opacity, 0.5, 0.01);
        }
    }
    // cairo writes the fill colour as percentages: #00aa00 is 0%, 66.67%, 0%.
    std::string green;
    for (const FilledPolygon& fill : fills) {
        if (fill.color.starts_with("0%,66.6")) green = fill.color;
    }
    ASSERT_FALSE(green.empty()) << "no shading of track 1 on page 1";
    expect_crossings_and_gap(
        fills, green, x_middle,
        [](double d) { return (FIRST_TOP_IN + (d - 1000) * IN_PER_FT) * PT_PER_IN; }, PT_PER_IN,
        1000, first_end);
}

TEST_F(TrackCurvesTest, PagesJoinExactlyUnderATallerFirstHeader) {
    const std::vector<PageRange> pages = all_page_ranges(1000, 1400, IN_PER_FT, FIRST_TOP_IN);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_DOUBLE_EQ(pages[0].page_end, 1176.0);  // 8.8 in of log on the first page
    EXPECT_DOUBLE_EQ(pages[1].page_start, pages[0].page_end);
    EXPECT_DOUBLE_EQ(pages[1].page_end, 1386.0);
    EXPECT_TRUE(std::regex_search(command_output("pdfinfo " + shell_quoted(pdf_)),
                                  std::regex("Pages:\\s+3\n")));

    // Every major depth line (grey 0.55) of the first two pages lies where one continuous scale
    // puts it: its depth from the page's top is a whole number of major intervals, and together
    // the two pages draw every one from 1000 to 1380 ft.
    const double major = vertical_scale_of(DepthUnit::Feet, 5).major;
    const std::regex path(
        "<path style=\"fill:none;stroke-width:([0-9.]+);[^\"]*stroke:rgb\\(54\\.[0-9]+%,"
        "54\\.[0-9]+%,54\\.[0-9]+%\\);[^\"]*\" d=\"([^\"]*)\"(?: "
        "transform=\"matrix\\(([^)]*)\\)\")?");
    std::vector<double> depths;
    for (int page = 1; page <= 2; ++page) {
        const fs::path svg = folder_->path() / ("grid" + std::to_string(page) + ".svg");
        command_output("pdftocairo -svg -f " + std::to_string(page) + " -l " +
                       std::to_string(page) + " " + shell_quoted(pdf_) + " " + shell_quoted(svg));
        const std::string text = read_all(svg);
        const double top_in = page == 1 ? FIRST_TOP_IN : LETTER.later_top_in;
        const double start = pages[page - 1].page_start;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path);
             it != std::sregex_iterator(); ++it) {
            const Matrix matrix = (*it)[3].matched ? read_matrix((*it)[3]) : Matrix{};
            for (const auto& line : read_svg_path((*it)[2].str())) {
                const PathPoint a = matrix.apply(line.front());
                const PathPoint b = matrix.apply(line.back());
                if (std::abs(a.y - b.y) > 1e-6 || std::abs(a.x - b.x) < 50) continue;
                const double depth = start + (a.y / PT_PER_IN - top_in) / IN_PER_FT;
                EXPECT_NEAR(depth, std::round(depth / major) * major, 0.02) << "page " << page;
                depths.push_back(std::round(depth));
            }
        }
    }
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    std::vector<double> expected;
    for (double d = 1000; d <= 1380; d += major) expected.push_back(d);
    EXPECT_EQ(depths, expected);
}

TEST_F(TrackCurvesTest, HtmlSegmentsShadeTheSameCrossingsAndGap) {
    const fs::path page = folder_->path() / "combo.html";
    write_html_log(read_las(las_), triple_combo_request(1000, 1400), page, "strataReel", {}, 8.0,
                   std::nullopt);
    const std::string html = read_all(page);
    const TrackColumns columns = track_columns(4);
    const double x_middle = (columns.lefts[0] + columns.widths[0] / 2) * 100.0;  // figure pixels
    const std::regex segment("<svg[^>]*class=\"segment\"[\\s\\S]*?</svg>");
    int number = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), segment);
         it != std::sregex_iterator(); ++it, ++number) {
        SCOPED_TRACE("segment " + std::to_string(number));
        const double top = 1000 + number * 8.0 / IN_PER_FT;  // 160 ft per segment
        const double bottom = std::min(1400.0, top + 8.0 / IN_PER_FT);
        const std::vector<FilledPolygon> fills = svg_fills(it->str());
        for (const FilledPolygon& fill : fills) {
            if (fill.color == "#00aa00") {
                EXPECT_DOUBLE_EQ(fill.opacity, 0.5);
            }
        }
        expect_crossings_and_gap(
            fills, "#00aa00", x_middle, [top](double d) { return (d - top) * IN_PER_FT * 100.0; },
            100.0, top, bottom);
    }
    EXPECT_EQ(number, 3);
}

TEST_F(TrackCurvesTest, TheHtmlScaleStripShowsEveryCurvesRowInItsColour) {
    const fs::path page = folder_->path() / "strip.html";
    write_html_log(read_las(las_), triple_combo_request(1000, 1400), page, "strataReel", {}, 8.0,
                   std::nullopt);
    const std::string html = read_all(page);
    std::smatch strip;
    ASSERT_TRUE(
        std::regex_search(html, strip, std::regex("<svg[^>]*class=\"x-scale\"[^]*?</svg>")));
    const std::string svg = strip.str();
    // Three rows in the resistivity track: the strip grows from 0.78 in to 1.33 in (96 px each).
    EXPECT_NE(svg.find("height=\"127.68000000px\""), std::string::npos) << svg.substr(0, 300);
    const double strip_px = 1.33 * 100, axes_top_px = strip_px - 0.32 * 0.78 * 100;
    const TrackColumns columns = track_columns(4);
    struct Row {
        int track;
        std::string text;
        std::string color;
    };
    const std::vector<Row> rows = {
        {0, "PHIT  (PU)", "#0000ff"},  {0, "PHIE  (V/V)", "#ffa500"},
        {0, "100", "#0000ff"},         {1, "NPHI  (V/V)", "#ffa500"},
        {1, "-0.15", "#ffa500"},       {1, "RHOB  (G/C3)", "#c80000"},
        {1, "2.95", "#c80000"},        {2, "GR  (GAPI)", "#112233"},
        {3, "ILD  (OHMM)", "#ff0000"}, {3, "ILM  (OHMM)", "#800080"},
        {3, "SFL  (OHMM)", "#a52a2a"},
    };
    const std::regex text(
        "<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*?(?: "
        "fill=\"(#[0-9a-f]{6})\")?>([^<]*)</text>");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const double left = columns.lefts[row.track] * 100, right = left + columns.widths[row.track] * 100;
        bool found = false;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text);
             it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            if ((*it)[4] == row.text && (*it)[3] == row.color && x >= left - 1 && x <= right + 1 &&
                y < axes_top_px - 20) {
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
}

// The panels both outputs draw: overlays on their own scales in their colours and dashes, the
// shadings under the curves, the title replaced by header rows.
TEST(TrackCurvesPanel, OverlaysAndShadingsFollowTheirOwnScalesColoursAndDashes) {
    html_test::TempFolder folder;
    const fs::path las = folder.path() / "combo.las";
    html_test::write_las(las, "FT", stations(1000, 1100, 1.0), CURVES);
    const LasDataSet well = read_las(las);
    const PlotRequest request = triple_combo_request(1000, 1100);
    const std::vector<TrackCurve> curves = look_up_track_curves(well, request);
    const std::vector<PreparedTrack> tracks = prepare_tracks(well.index(), curves, {1000, 1100});
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const DataWindow window{0, well.index().size() - 1};

    const plot::Axes neutron =
        track_panel(tracks[1], {1, 0.1, 0.8, 1000, 1100}, columns, well.index(), window, scale,
                    DepthUnit::Feet, PanelVariant::PdfFirstPage);
    EXPECT_EQ(neutron.xmin, 0.45);
    EXPECT_EQ(neutron.xmax, -0.15);
    EXPECT_TRUE(neutron.title.empty()) << "header rows take the title's place";
    ASSERT_EQ(neutron.lines.size(), 2u);
    EXPECT_EQ(neutron.lines[0].color, plot::Color::parse("orange"));  // the track's palette colour
    EXPECT_FALSE(neutron.lines[0].x_map);
    EXPECT_EQ(neutron.lines[1].dash, plot::Dash::Dashed);
    EXPECT_EQ(neutron.lines[1].color, (plot::Color{200 / 255.0, 0, 0, 1}));
    ASSERT_TRUE(neutron.lines[1].x_map);
    EXPECT_EQ(neutron.lines[1].x_map->left, 1.95);
    EXPECT_EQ(neutron.lines[1].x_map->right, 2.95);
    ASSERT_EQ(neutron.areas.size(), 1u);
    EXPECT_DOUBLE_EQ(neutron.areas[0].color.alpha, 0.4);

    // Overlays without a colour take the next palette colours; without limits, resistivities of
    // the main curve's unit share its scale, marked at the edges they pass.
    const plot::Axes resistivity =
        track_panel(tracks[3], {3, 0.1, 0.8, 1000, 1100}, columns, well.index(), window, scale,
                    DepthUnit::Feet, PanelVariant::HtmlSegment);
    std::vector<const plot::LineSeries*> drawn;
    for (const plot::LineSeries& line : resistivity.lines) {
        if (line.width_pt == 0.8) drawn.push_back(&line);
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_GT(resistivity.lines.size(), 3u) << "SFL runs below ILD's least value";
    EXPECT_EQ(drawn[1]->color, plot::Color::parse("purple"));
    EXPECT_EQ(drawn[2]->color, plot::Color::parse("brown"));
    EXPECT_EQ(drawn[2]->dash, plot::Dash::Dotted);
    EXPECT_EQ(drawn[1]->x_map->scale, plot::AxisScale::Log);
    EXPECT_EQ(drawn[1]->x_map->left, tracks[3].limits.left);
    EXPECT_EQ(drawn[2]->x_map->right, tracks[3].limits.right);

    // A value lies on the scale of the curve at the other side: 75 on gamma's automatic limits;
    // an edge is the track's edge.
    const plot::Axes gamma =
        track_panel(tracks[2], {2, 0.1, 0.8, 1000, 1100}, columns, well.index(), window, scale,
                    DepthUnit::Feet, PanelVariant::HtmlSegment);
    EXPECT_EQ(gamma.lines[0].color, (plot::Color{0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0, 1}));
    ASSERT_EQ(gamma.areas.size(), 2u);
    const double at_75 = (75 - gamma.xmin) / (gamma.xmax - gamma.xmin);
    bool edge_seen = false, value_seen = false;
    for (const auto& polygon : gamma.areas[0].polygons) {
        for (const plot::AreaPoint& p : polygon) edge_seen = edge_seen || p.x == 0.0;
    }
    for (const auto& polygon : gamma.areas[1].polygons) {
        for (const plot::AreaPoint& p : polygon) {
            value_seen = value_seen || std::abs(p.x - at_75) < 1e-12;
            EXPECT_LE(p.x, at_75 + 1e-12) << "gamma ray left of 75 only";
        }
    }
    EXPECT_TRUE(edge_seen);
    EXPECT_TRUE(value_seen);

    // A shading to a value far off the track keeps every corner a number, held off the edge.
    for (const double far_value :
         {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        PreparedTrack far = tracks[2];
        far.request.fills[1].to = FillSide{FillSide::Kind::Value, "", far_value};
        const plot::Axes shaded =
            track_panel(far, {2, 0.1, 0.8, 1000, 1100}, columns, well.index(), window, scale,
                        DepthUnit::Feet, PanelVariant::HtmlSegment);
        ASSERT_FALSE(shaded.areas.empty());
        for (const plot::ShadedArea& area : shaded.areas) {
            for (const auto& polygon : area.polygons) {
                for (const plot::AreaPoint& p : polygon) {
                    EXPECT_TRUE(std::isfinite(p.x) && std::abs(p.x) <= 1e6) << p.x;
                }
            }
        }
    }

    // A shading that names a curve outside its track is refused in a sentence.
    PreparedTrack wrong = tracks[2];
    wrong.request.fills[0].to.curve = "RHOB";
    try {
        track_panel(wrong, {2, 0.1, 0.8, 1000, 1100}, columns, well.index(), window, scale,
                    DepthUnit::Feet, PanelVariant::HtmlSegment);
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "A fill names the curve RHOB, which is not in the track of GR.");
    }
}

TEST(TrackHeader, RowsAndTheRoomTheyNeed) {
    PreparedTrack plain;
    plain.request.curve = "GR";
    plain.units = "GAPI";
    plain.limits = {0, 150};
    EXPECT_TRUE(curve_header_rows(plain, 0).empty());
    const std::vector<PreparedTrack> plain_log{plain, plain};
    EXPECT_EQ(curve_header_reach_pt(plain_log), 0.0);
    EXPECT_EQ(first_plot_top(LETTER, plain_log), LETTER.first_top_in);
    EXPECT_EQ(scale_strip_height_in(plain_log), 0.78);

    PreparedTrack reversed = plain;
    reversed.limits = {150, 0};
    reversed.request.limits = reversed.limits;
    const std::vector<CurveHeaderRow> rows = curve_header_rows(reversed, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "GR  (GAPI)");
    EXPECT_EQ(rows[0].left, "150");
    EXPECT_EQ(rows[0].right, "0");
    EXPECT_EQ(rows[0].color, plot::Color::parse("orange"));

    // One row fits above today's first-page plot area; each further row lowers it.
    struct Case {
        std::size_t overlays;
        double plot_top_in;
        double strip_in;
    };
    // Rows reach 34.93 pt, 53.93 pt, 72.93 pt and 91.93 pt above the tracks; the page's header
    // ends 0.9 in from its top and the strip has 0.5304 in above its axes; 2 pt to spare.
    for (const Case& c :
         {Case{0, 1.5, 0.78}, Case{1, 1.7, 1.03}, Case{2, 1.95, 1.33}, Case{3, 2.25, 1.58}}) {
        PreparedTrack track = reversed;
        PreparedOverlay overlay;
        overlay.request.curve = "X";
        overlay.limits = {0, 1};
        track.overlays.resize(c.overlays, overlay);
        const std::vector<PreparedTrack> log{plain, track};
        SCOPED_TRACE(std::to_string(c.overlays) + " overlays");
        EXPECT_NEAR(first_plot_top(LETTER, log), c.plot_top_in, 1e-12);
        EXPECT_NEAR(scale_strip_height_in(log), c.strip_in, 1e-12);
    }
}

}  // namespace
}  // namespace strata
