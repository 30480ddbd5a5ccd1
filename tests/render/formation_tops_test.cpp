// Formation tops drawn on the written logs, read back as a reader sees them: each top's line at
// the depth the vertical scale puts it on every PDF page and HTML segment that holds it (a top on
// a boundary on both), its name beside it inside the track band, and nothing for tops outside the
// plotted interval.

#include "render/formation_tops.h"

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/image_ops.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"
#include "render/plot_geometry.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "render/vertical_scale.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/svg_path_reader.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::track;

using plot::POINTS_PER_INCH;
constexpr double TOLERANCE_PT = 0.001 * POINTS_PER_INCH;  // a thousandth of an inch

// A well of GR and RES beside DEPT from `start` to `end` every `step`.
fs::path write_well(const fs::path& path, const std::string& unit, double start, double end,
                    double step) {
    // Curves are filled sample by sample in step, so that all three lists end up with the same
    // length.
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", unit, "", {}}, gr{"GR", "GAPI", "", {}}, res{"RES", "OHMM", "", {}};
    // Rounded rather than truncated, so that a quotient just under a whole number does not lose
    // the last sample. 1000 to 1500 by 0.5 gives 1000 steps and, with both ends, 1001 samples.
    const long count = std::lround((end - start) / step);
    for (long i = 0; i <= count; ++i) {
        // Computed from the index each time, so rounding errors do not add up down the well.
        const double d = start + i * step;
        depth.samples.push_back(d);
        // GR swings between 20 and 100, and RES below between e and e cubed, about 2.7 and 20:
        // always positive, as a logarithmic track needs.
        gr.samples.push_back(60 + 40 * std::sin(d / 37.0));
        res.samples.push_back(std::exp(2 + std::sin(d / 53.0)));
    }
    well.curves = {depth, gr, res};
    // Opening truncates the file, so the cases of a test can write to the same path one after
    // another. The stream is closed when the function returns, before the caller reads the file.
    std::ofstream out(path, std::ios::binary);
    write_las(out, well);
    return path;
}

// Tops that fall on the same page must be listed from shallow to deep, because the test compares
// them in this order with lines sorted down the page.
struct TopsCase {
    const char* what;
    std::string unit;
    // Read according to the unit: inches per 100 ft for feet, the denominator of the ratio for
    // metres, so 200 means 1:200.
    int scale;
    double start, end;
    std::vector<FormationTop> tops;  // a depth of NaN: on the boundary of pages 1 and 2
    // At most six, the number of rows that `request_of` has to choose from.
    int tracks = 3;
};

// Between them the cases cover both units, one, three and six tracks, and a top on each kind of
// edge: the log's start, its end and a page boundary.
const std::vector<TopsCase>& tops_cases() {
    static const std::vector<TopsCase> cases = {
        {"feet at 5 in / 100 ft: tops on the log's two ends, a page boundary, inside and outside",
         "ft",
         5,
         1000,
         1500,
         {{"Viking", 1000.0},
          {"Basal Quartz", 1100.0},
          {"Colony", NAN},
          {"Mannville", 1320.25},
          {"Lea", 1500.0},
          {"Above", 900.0},
          {"Below", 1600.0}}},
        {"feet at 1 in / 100 ft, six tracks, two tops close together",
         "ft",
         1,
         1000,
         3500,
         {{"Upper", 1500.0}, {"Upperlower", 1502.0}, {"Boundary", NAN}, {"Deep", 3400.0}},
         6},
        {"metres at 1:200",
         "m",
         200,
         2000,
         2100,
         {{"Alpha", 2010.5}, {"Beta", NAN}, {"Gamma", 2080}}},
        {"metres at 1:50, one track", "m", 50, 2000, 2030, {{"Edge", NAN}, {"Inner", 2020.125}}, 1},
    };
    return cases;
}

struct Expected {
    std::string name;
    double depth;
};

// Gives each test its own folder for wells and plots, and turns a case into a plot request.
class FormationTopsTest : public ::testing::Test {
  protected:
    // The case's request with its boundary tops put on the end of the first page.
    PlotRequest request_of(const TopsCase& c, const fs::path& las,
                           const std::vector<PageRange>& pages) const {
        // The case takes the first `tracks` of these rows, which alternate linear and logarithmic
        // curves.
        const std::vector<TrackRequest> rows = {track("GR", "linear", "gamma"),
                                                track("RES", "log", "res"),
                                                track("GR"),
                                                track("RES", "log"),
                                                track("GR"),
                                                track("RES", "log")};
        PlotRequest request = test_support::plot_request(
            las, c.start, c.end, normalize_depth_unit(c.unit), c.scale,
            std::vector<TrackRequest>(rows.begin(), rows.begin() + c.tracks));
        request.tops = c.tops;
        // The boundary depth follows from the scale and the page height, so it cannot be written
        // in the table. The loop changes the request's own copy, and the shared cases keep their
        // NaN for the next use.
        for (FormationTop& top : request.tops) {
            // `isnan` is needed because NaN compares unequal to everything, itself included.
            if (std::isnan(top.depth)) top.depth = pages.at(0).page_end;
        }
        return request;
    }

    // Must stay declared before `dir_`, which is initialised from it: members are set up in the
    // order of their declaration.
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

// The components are compared on a scale of 0 to 100. Red 80 is the same share as hexadecimal cc,
// 204 of 255, which the HTML reader below looks for in the stroke colour.
bool is_top_colour(const test_support::PdfLine& line) {
    return std::abs(line.rgb[0] - 80) < 0.5 && line.rgb[1] < 0.5 &&
           std::abs(line.rgb[2] - 45) < 0.5;
}

TEST_F(FormationTopsTest, EachTopIsDrawnAtItsDepthOnEveryPageThatHoldsItAndNamedBesideIt) {
    for (const TopsCase& c : tops_cases()) {
        SCOPED_TRACE(c.what);
        const fs::path las = write_well(dir_ / "well.las", c.unit, c.start, c.end, 0.5);
        const LasDataSet well = read_las(las);
        const VerticalScale scale = vertical_scale_of(normalize_depth_unit(c.unit), c.scale);
        const std::vector<PageRange> pages = all_page_ranges(c.start, c.end, scale.inches_per_unit);
        ASSERT_GE(pages.size(), 2u);
        const PlotRequest request = request_of(c, las, pages);
        const fs::path pdf = write_pdf_log(well, request, dir_ / "well.pdf", "strataReel");
        ASSERT_EQ(test_support::pdf_page_count(pdf), static_cast<int>(pages.size()));

        const TrackColumns columns = track_columns(c.tracks);
        const double band_left = columns.lefts.front() * POINTS_PER_INCH;
        const double band_right = (columns.lefts.back() + columns.widths.back()) * POINTS_PER_INCH;
        for (const PageRange& page : pages) {
            SCOPED_TRACE("page " + std::to_string(page.page + 1));
            const double area_top = page.top_margin * POINTS_PER_INCH;
            const double area_bottom =
                area_top + (page.page_end - page.page_start) * scale.inches_per_unit * 72.0;
            std::vector<Expected> expected;
            for (const FormationTop& top : request.tops) {
                if (top.depth >= page.page_start && top.depth <= page.page_end) {
                    expected.push_back({top.name, top.depth});
                }
            }
            std::vector<double> drawn;
            for (const auto& line : test_support::pdf_page_lines(pdf, page.page + 1, dir_)) {
                if (!is_top_colour(line)) continue;
                EXPECT_EQ(line.y0, line.y1);
                EXPECT_NEAR(std::min(line.x0, line.x1), band_left, TOLERANCE_PT);
                EXPECT_NEAR(std::max(line.x0, line.x1), band_right, TOLERANCE_PT);
                drawn.push_back(line.y0);
            }
            std::sort(drawn.begin(), drawn.end());
            ASSERT_EQ(drawn.size(), expected.size());
            const std::vector<test_support::PdfWord> words =
                test_support::pdf_page_words(pdf, page.page + 1);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                SCOPED_TRACE(expected[k].name);
                // Where the scale puts the depth: the top margin plus the depth below the page's
                // first depth at the page's scale.
                const double y = area_top + (expected[k].depth - page.page_start) *
                                                scale.inches_per_unit * POINTS_PER_INCH;
                EXPECT_NEAR(drawn[k], y, TOLERANCE_PT);

                // The name's words, together, beside the line and inside the band.
                const std::string first = expected[k].name.substr(0, expected[k].name.find(' '));
                const std::string last = expected[k].name.substr(expected[k].name.rfind(' ') + 1);
                const auto beside = [&](const test_support::PdfWord& w) {
                    return std::min(std::abs(w.y_max - y), std::abs(w.y_min - y)) < 4.0;
                };
                const auto starts = std::find_if(words.begin(), words.end(), [&](const auto& w) {
                    return w.text == first && beside(w);
                });
                const auto ends = std::find_if(words.begin(), words.end(), [&](const auto& w) {
                    return w.text == last && beside(w);
                });
                ASSERT_NE(starts, words.end());
                ASSERT_NE(ends, words.end());
                EXPECT_GE(starts->x_min, band_left);
                EXPECT_LE(ends->x_max, band_right);
                EXPECT_GE(starts->y_min, area_top - 0.5);
                EXPECT_LE(starts->y_max, area_bottom + 0.5);
            }
        }
    }
}

TEST_F(FormationTopsTest, NamesOfTopsCloseTogetherDoNotMeet) {
    const fs::path las = write_well(dir_ / "well.las", "ft", 1000, 1200, 0.5);
    PlotRequest request =
        test_support::plot_request(las, 1000, 1200, DepthUnit::Feet, 1, {track("GR")});
    request.tops = {{"Shale", 1100.0}, {"Sand", 1100.5}, {"Lime", 1101.0}, {"Coal", 1101.5}};
    const fs::path pdf = write_pdf_log(read_las(las), request, dir_ / "close.pdf", "strataReel");
    std::vector<test_support::PdfWord> names;
    for (const auto& word : test_support::pdf_page_words(pdf, 1)) {
        for (const FormationTop& top : request.tops) {
            if (word.text == top.name) names.push_back(word);
        }
    }
    ASSERT_EQ(names.size(), 4u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const bool apart = names[i].x_max <= names[j].x_min ||
                               names[j].x_max <= names[i].x_min ||
                               names[i].y_max <= names[j].y_min || names[j].y_max <= names[i].y_min;
            EXPECT_TRUE(apart) << names[i].text << " meets " << names[j].text;
        }
    }
}

TEST_F(FormationTopsTest, ACurveCrossingANameLeavesItReadable) {
    // GR holds 97 on a 0..100 track: its line runs down the band's right side, through the names.
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", "ft", "", {}}, gr{"GR", "GAPI", "", {}};
    for (int i = 0; i <= 400; ++i) {
        depth.samples.push_back(1000 + 0.5 * i);
        gr.samples.push_back(97);
    }
    well.curves = {depth, gr};
    const fs::path las = dir_ / "well.las";
    {
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);
    }
    TrackRequest gamma = track("GR");
    gamma.limits = CurveLimits{0, 100};
    PlotRequest request = test_support::plot_request(las, 1000, 1200, DepthUnit::Feet, 5, {gamma});
    request.tops = {{"Shale", 1100.0}};
    const fs::path pdf = write_pdf_log(read_las(las), request, dir_ / "crossed.pdf", "strataReel");
    constexpr double DPI = 300.0;
    test_support::command_output("pdftoppm -r 300 -f 1 -l 1 -png " +
                                 test_support::shell_quoted(pdf) + " " +
                                 test_support::shell_quoted(dir_ / "page"));
    const plot::RgbaImage page = plot::decode_image(dir_ / "page-1.png");
    const auto pixel = [&](double x_pt, double y_pt) {
        const int x = static_cast<int>(x_pt * DPI / POINTS_PER_INCH);
        const int y = static_cast<int>(y_pt * DPI / POINTS_PER_INCH);
        const std::uint8_t* p = &page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };

    std::vector<test_support::PdfWord> names;
    for (const auto& word : test_support::pdf_page_words(pdf, 1)) {
        if (word.text == "Shale") names.push_back(word);
    }
    ASSERT_EQ(names.size(), 1u);
    const test_support::PdfWord& name = names[0];
    // The curve's own colour, where no name is: a row of the band well above the top.
    const TrackColumns columns = track_columns(1);
    const double curve_x = (columns.lefts.front() + 0.97 * columns.widths.front()) * POINTS_PER_INCH;
    const double clear_y = name.y_min - 72.0;
    std::array<int, 3> curve_colour{255, 255, 255};
    for (double dx = -3.0; dx <= 3.0; dx += 0.1) {
        const std::array<int, 3> seen = pixel(curve_x + dx, clear_y);
        if (seen[0] + seen[1] + seen[2] < curve_colour[0] + curve_colour[1] + curve_colour[2]) {
            curve_colour = seen;
        }
    }
    ASSERT_LT(curve_colour[0] + curve_colour[1] + curve_colour[2], 3 * 200) << "no curve found";
    ASSERT_GT(curve_x, name.x_min);
    ASSERT_LT(curve_x, name.x_max);
    // Inside the name's box the curve is only a faint trace: no pixel of its full colour.
    int full_colour = 0;
    for (double y = name.y_min + 0.5; y < name.y_max - 0.5; y += 0.1) {
        for (double x = name.x_min; x < name.x_max; x += 0.1) {
            const std::array<int, 3> seen = pixel(x, y);
            if (std::abs(seen[0] - curve_colour[0]) < 40 &&
                std::abs(seen[1] - curve_colour[1]) < 40 &&
                std::abs(seen[2] - curve_colour[2]) < 40) {
                ++full_colour;
            }
        }
    }
    EXPECT_EQ(full_colour, 0);
}

TEST_F(FormationTopsTest, TopsOutsideThePageAddNothingToItsDrawing) {
    const fs::path las = write_well(dir_ / "well.las", "ft", 1000, 1500, 0.5);
    const LasDataSet well = read_las(las);
    const std::vector<double>& depth = well.index();
    const std::vector<PreparedTrack> tracks = {{TrackRequest{"GR", HorizontalScale::Linear,
                                                             RangePreset::Gamma},
                                                well.curve("GR").samples,
                                                HorizontalScale::Linear,
                                                {0, 200},
                                                "GAPI"}};
    const std::vector<FormationTop> outside = {{"Above", 999.0}, {"Below", 1185.5}};
    PdfLogContent content{depth,        true,       tracks, vertical_scale_of(DepthUnit::Feet, 5),
                          "strataReel", "well.las", nullptr};
    const PageRange page{0, 1000.0, 1185.0, paper_sheet(Paper{}).first_top_in};
    const plot::Figure plain = pdf_page_figure(content, page);
    content.tops = outside;
    const plot::Figure with_tops = pdf_page_figure(content, page);
    EXPECT_EQ(with_tops.axes.size(), plain.axes.size());
    EXPECT_EQ(with_tops.texts.size(), plain.texts.size());

    const SegmentRange segment{0, 1000.0, 1185.0, 9.25, false};
    const TrackColumns columns = track_columns(1);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    EXPECT_EQ(segment_svg(depth, tracks, segment, scale, columns, true, outside),
              segment_svg(depth, tracks, segment, scale, columns, true));
}

// One HTML segment's top lines (their y in figure pixels, 100 per inch) and texts, read with an
// XML parser.
struct SegmentTops {
    std::vector<double> line_ys;
    std::vector<std::string> texts;
};

// Walks the elements in document order, so lines and texts come back in the order in which they
// were written.
SegmentTops segment_tops(const std::string& svg) {
    SegmentTops found;
    QXmlStreamReader xml(QString::fromStdString(svg));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Matching the start of the colour fixes red at cc and green at 00 and leaves the blue
        // part open.
        if (xml.name() == QStringLiteral("path") &&
            xml.attributes().value("stroke").toString().startsWith("#cc00")) {
            const auto subpaths =
                test_support::read_svg_path(xml.attributes().value("d").toString().toStdString());
            // One path may hold the lines of several tops, each a subpath of two points at the
            // same height.
            for (const auto& subpath : subpaths) {
                EXPECT_EQ(subpath.size(), 2u);
                EXPECT_EQ(subpath.front().y, subpath.back().y);
                found.line_ys.push_back(subpath.front().y);
            }
        } else if (xml.name() == QStringLiteral("text")) {
            // Reading the text moves the parser on to the closing tag. A child element inside
            // would raise an error, reported after the loop.
            found.texts.push_back(xml.readElementText().toStdString());
        }
    }
    // A parse error also ends the loop, so without this check a broken segment would look like one
    // with fewer tops.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

TEST_F(FormationTopsTest, EachTopIsDrawnInEveryHtmlSegmentThatHoldsItAndNamedOnce) {
    struct Case {
        const char* what;
        std::string unit;
        int scale;
        double start, end, segment_inches;
    };
    const std::vector<Case> cases = {{"feet at 5 in / 100 ft", "ft", 5, 1000, 1330, 8.0},
                                     {"metres at 1:500", "m", 500, 2000, 2250, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path las = write_well(dir_ / "well.las", c.unit, c.start, c.end, 0.5);
        const VerticalScale scale = vertical_scale_of(normalize_depth_unit(c.unit), c.scale);
        const std::vector<SegmentRange> segments =
            segment_ranges(c.start, c.end, scale.inches_per_unit, c.segment_inches);
        ASSERT_GE(segments.size(), 3u);
        PlotRequest request = test_support::plot_request(
            las, c.start, c.end, normalize_depth_unit(c.unit), c.scale,
            {track("GR", "linear", "gamma"), track("RES", "log", "res")});
        const double middle = (segments[1].segment_start + segments[1].segment_end) / 2;
        request.tops = {{"Viking", c.start},
                        {"Colony", segments[1].segment_start},
                        {"Mannville", middle},
                        {"Lea", c.end},
                        {"Below", c.end + 50}};
        const fs::path html = write_html_log(read_las(las), request, dir_ / "well.html",
                                             "strataReel", {}, c.segment_inches);
        std::ifstream in(html, std::ios::binary);
        const std::string page{std::istreambuf_iterator<char>(in), {}};

        std::size_t at = 0;
        for (const SegmentRange& segment : segments) {
            SCOPED_TRACE("segment " + std::to_string(segment.number));
            at = page.find("class=\"segment\"", at);
            ASSERT_NE(at, std::string::npos);
            const std::size_t open = page.rfind("<svg ", at);
            const std::size_t close = page.find("</svg>", at) + 6;
            const SegmentTops drawn = segment_tops(page.substr(open, close - open));
            at = close;

            std::vector<double> expected_ys;
            std::vector<std::string> expected_names;
            for (const FormationTop& top : request.tops) {
                if (top.depth < segment.segment_start || top.depth > segment.segment_end) continue;
                expected_ys.push_back((top.depth - segment.segment_start) * scale.inches_per_unit *
                                      100.0);
                // A top on the boundary of two segments is named in the lower one only.
                if (top.depth < segment.segment_end || segment.last) {
                    expected_names.push_back(top.name);
                }
            }
            ASSERT_EQ(drawn.line_ys.size(), expected_ys.size());
            for (std::size_t k = 0; k < expected_ys.size(); ++k) {
                EXPECT_NEAR(drawn.line_ys[k], expected_ys[k], 0.001 * 100.0);
            }
            for (const std::string name : {"Viking", "Colony", "Mannville", "Lea", "Below"}) {
                const bool named = std::count(drawn.texts.begin(), drawn.texts.end(), name) > 0;
                const bool expected =
                    std::count(expected_names.begin(), expected_names.end(), name) > 0;
                EXPECT_EQ(named, expected) << name;
            }
        }
    }
}

}  // namespace
}  // namespace strata
