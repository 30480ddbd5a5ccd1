// A lithology column on the written logs, read back as a reader sees it: every interval boundary
// on every PDF page at the depth the vertical scale puts it, within a thousandth of an inch, at
// two scales; no line where an interval runs on across a page boundary; each rock's name in the
// intervals tall enough for it; the same column in the HTML segments.

#include "render/lithology_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/pattern_legend.h"
#include "render/track_columns.h"
#include "render/vertical_scale.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using plot::POINTS_PER_INCH;
constexpr double TOLERANCE_PT = 0.001 * POINTS_PER_INCH;

fs::path write_well(const fs::path& path, double start, double end) {
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", "F", "", {}}, gr{"GR", "GAPI", "", {}};
    for (double d = start; d <= end + 1e-9; d += 0.5) {
        depth.samples.push_back(d);
        gr.samples.push_back(60 + 40 * std::sin(d / 37.0));
    }
    well.curves = {depth, gr};
    std::ofstream out(path, std::ios::binary);
    write_las(out, well);
    return path;
}

// A black level line of half a point across more than an inch: the patterns' strokes, as black
// and as thin, stay within their tiles of a fraction of an inch.
bool is_boundary(const test_support::PdfLine& line) {
    return line.rgb[0] < 0.5 && line.rgb[1] < 0.5 && line.rgb[2] < 0.5 &&
           std::abs(line.width - 0.5) < 0.01 && line.y0 == line.y1 &&
           std::abs(line.x1 - line.x0) > POINTS_PER_INCH;
}

class LithologyColumnTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(LithologyColumnTest, BoundariesLieWhereTheScalePutsThemOnEveryPageAtTwoScales) {
    struct Case {
        int scale;
        double start, end;
    };
    for (const Case& c : {Case{5, 1000, 1350}, Case{2, 1000, 1900}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        const fs::path las = write_well(dir_ / "well.las", c.start, c.end);
        const LasDataSet well = read_las(las);
        const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, c.scale);
        const std::vector<PageRange> pages = all_page_ranges(c.start, c.end, scale.inches_per_unit);
        ASSERT_EQ(pages.size(), 2u);
        const double seam = pages[0].page_end;
        // A thick interval, one that runs on across the page boundary (no line at the seam), a
        // gap, a thin one too short for its name, and one that ends at the log's end.
        TrackRequest column;
        column.lithology =
            LithologySource{.intervals = {{c.start + 10.25, seam - 40.5, "sandstone", {}},
                                          {seam - 40.5, seam + 20.125, "shale", {}},
                                          {seam + 30, seam + 30.5, "coal", {}},
                                          {seam + 45.75, c.end, "limestone", {}}}};
        const PlotRequest request =
            test_support::plot_request(las, c.start, c.end, DepthUnit::Feet, c.scale,
                                       {test_support::track("GR", "linear", "gamma"), column});
        const fs::path pdf = write_pdf_log(well, request, dir_ / "well.pdf", "strataReel");
        ASSERT_EQ(test_support::pdf_page_count(pdf), 2);

        const TrackColumns columns = track_columns(2);
        const double left = columns.lefts[1] * POINTS_PER_INCH;
        const double right = (columns.lefts[1] + columns.widths[1]) * POINTS_PER_INCH;
        const std::vector<double> boundaries{
            c.start + 10.25, seam - 40.5,  seam + 20.125, seam + 30,
            seam + 30.5,     seam + 45.75, c.end};
        for (const PageRange& page : pages) {
            SCOPED_TRACE("page " + std::to_string(page.page + 1));
            const double area_top = page.top_margin * POINTS_PER_INCH;
            const auto y_of = [&](double depth) {
                return area_top +
                       (depth - page.page_start) * scale.inches_per_unit * POINTS_PER_INCH;
            };
            std::vector<double> expected;
            for (const double d : boundaries) {
                if (d >= page.page_start && d <= page.page_end) expected.push_back(y_of(d));
            }
            std::vector<double> drawn;
            for (const auto& line : test_support::pdf_page_lines(pdf, page.page + 1, dir_)) {
                if (!is_boundary(line)) continue;
                EXPECT_NEAR(std::min(line.x0, line.x1), left, TOLERANCE_PT);
                EXPECT_NEAR(std::max(line.x0, line.x1), right, TOLERANCE_PT);
                drawn.push_back(line.y0);
            }
            std::sort(drawn.begin(), drawn.end());
            ASSERT_EQ(drawn.size(), expected.size());
            for (std::size_t k = 0; k < expected.size(); ++k) {
                EXPECT_NEAR(drawn[k], expected[k], TOLERANCE_PT);
            }

            // Names centred across the column in the tall intervals, never in the thin coal (the
            // legend below the log names them too, beside its swatches).
            for (const auto& word : test_support::pdf_page_words(pdf, page.page + 1)) {
                if (word.x_min < left || word.x_max > right) continue;
                if (word.y_max > y_of(page.page_end)) continue;
                EXPECT_NE(word.text, "Coal");
                if (word.text == "Sandstone" || word.text == "Shale" || word.text == "Limestone") {
                    EXPECT_NEAR((word.x_min + word.x_max) / 2, (left + right) / 2, 1.0);
                }
            }
        }
    }
}

TEST_F(LithologyColumnTest, ACutoffColumnShowsItsCurveInTheHeaderAndItsRocksInTheHtml) {
    const fs::path las = write_well(dir_ / "well.las", 1000, 1100);
    const LasDataSet well = read_las(las);
    TrackRequest column;
    column.curve = "GR";
    column.lithology = LithologySource{.cutoffs = {{60.0, "sandstone"}, {std::nullopt, "shale"}}};
    const PlotRequest request =
        test_support::plot_request(las, 1000, 1100, DepthUnit::Feet, 5,
                                   {test_support::track("GR", "linear", "gamma"), column});
    const fs::path pdf = write_pdf_log(well, request, dir_ / "well.pdf", "strataReel");
    std::string text;
    for (const auto& word : test_support::pdf_page_words(pdf, 1)) text += word.text + " ";
    EXPECT_NE(text.find("Lithology (GR)"), std::string::npos) << text;
    EXPECT_NE(text.find("Sandstone"), std::string::npos);
    EXPECT_NE(text.find("Shale"), std::string::npos);

    const fs::path html = write_html_log(well, request, dir_ / "well.html", "strataReel");
    std::ifstream in(html);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<strong>Lithology (GR)</strong>"), std::string::npos);
    EXPECT_NE(page.find(">Sandstone<"), std::string::npos);
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// A table column of sandstone over shale over sandstone, as a track preparation gets it.
TrackCurve table_column(bool pattern_background) {
    TrackCurve column;
    LithologySource source;
    source.intervals = {
        {1000, 1010, "sandstone", ""}, {1010, 1030, "shale", ""}, {1030, 1040, "sandstone", ""}};
    source.pattern_background = pattern_background;
    column.track.lithology = source;
    return column;
}

TEST(LithologyPatterns, EachRockIsDrawnInItsPatternOnItsColourOrAloneAndNamedInTheLegend) {
    const PatternLibrary patterns = shipped_pattern_library();
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "on its colour" : "line work alone");
        const PreparedTrack track =
            prepared_lithology_track(std::vector<double>{}, table_column(background), patterns);
        ASSERT_EQ(track.lithology_patterns.size(), 2u);  // each rock once, in the order named
        EXPECT_EQ(track.lithology_patterns[0].title, "Sandstone");
        EXPECT_EQ(track.lithology_patterns[1].title, "Shale");
        for (const FillTile& rock : track.lithology_patterns) {
            ASSERT_NE(rock.tile, nullptr);
            EXPECT_FALSE(rock.tile->strokes.empty() && rock.tile->dots.empty());
            EXPECT_EQ(rock.tile->background.has_value(), background);
        }

        plot::Axes axes;
        add_lithology_column(axes, track, {1, 0.0, 1.0, 1000.0, 1040.0});
        ASSERT_EQ(axes.areas.size(), 3u);
        EXPECT_EQ(axes.areas[0].pattern, track.lithology_patterns[0].tile);
        EXPECT_EQ(axes.areas[1].pattern, track.lithology_patterns[1].tile);
        EXPECT_EQ(axes.areas[2].pattern, track.lithology_patterns[0].tile);

        const std::vector<PreparedTrack> tracks{track};
        const std::vector<LegendEntry> legend = fill_legend_entries(tracks);
        ASSERT_EQ(legend.size(), 2u);
        EXPECT_EQ(legend[0].title, "Sandstone");
        EXPECT_EQ(legend[1].title, "Shale");
    }
}

}  // namespace
}  // namespace strata
