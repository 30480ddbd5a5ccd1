// The section's PDF read back with poppler: every top where its depth, its well's hanging and the
// section's scale put it, the datum top level across the columns, and every correlation line
// ending on its two tops, for a feet and a metre well hung on a top, on elevation and on depth.

#include "render/section_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "config/sheet.h"
#include "section/section_fixtures.h"
#include "support/pdf_readback.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::PdfLine;
using test_support::WellText;

constexpr double PT = 72.0;
constexpr double Y_TOLERANCE_PT = 0.001 * PT;  // a thousandth of an inch
constexpr double X_TOLERANCE_PT = 0.5;
constexpr std::array<double, 3> TOP_LINE_RGB{80.0, 0.0, 45.0};

// A feet well, a metre well lacking Ness, and a feet well: Ness's line is dashed over the middle.
SectionWell fixture_by_name(const fs::path& path) {
    const std::string name = path.filename().string();
    if (name == "A.las") {
        return test_support::fixture_well(
            name, WellText{"FT", 1000, 1500, 5, " EKB.FT 100 : Kelly bushing\n"},
            {{"Brent", 1200}, {"Ness", 1300}});
    }
    if (name == "B.las") {
        return test_support::fixture_well(
            name, WellText{"M", 300, 460, 1, " EKB.M 30 : Kelly bushing\n"}, {{"Brent", 380}});
    }
    return test_support::fixture_well(name,
                                      WellText{"FT", 900, 1400, 5, " EKB.FT 50 : Kelly bushing\n"},
                                      {{"Brent", 1100}, {"Ness", 1180}});
}

SectionRequest fixture_request(SectionDatum datum) {
    SectionRequest request;
    request.wells = {"A.las", "B.las", "C.las"};
    request.datum = std::move(datum);
    return request;
}

bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool same_rgb(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return near(a[0], b[0], 0.6) && near(a[1], b[1], 0.6) && near(a[2], b[2], 0.6);
}

std::array<double, 3> percent(const RgbColor& color) {
    return {color.red / 2.55, color.green / 2.55, color.blue / 2.55};
}

// The heights (points from the page's top) of the tops' lines drawn across a column's tracks.
std::vector<double> top_lines_in(const std::vector<PdfLine>& lines,
                                 const SectionColumnPlace& place) {
    std::vector<double> heights;
    for (const PdfLine& line : lines) {
        const auto [left, right] = std::minmax(line.x0, line.x1);
        if (same_rgb(line.rgb, TOP_LINE_RGB) && near(line.y0, line.y1, 1e-6) &&
            near(left, place.band_left_in * PT, X_TOLERANCE_PT) &&
            near(right, place.band_right_in * PT, X_TOLERANCE_PT)) {
            heights.push_back(line.y0);
        }
    }
    return heights;
}

bool has_line_near(const std::vector<double>& heights, double expected) {
    return std::any_of(heights.begin(), heights.end(),
                       [&](double y) { return near(y, expected, Y_TOLERANCE_PT); });
}

struct DrawnSection {
    PreparedSection section;
    SectionLayout layout;
    std::vector<PdfLine> lines;
    std::vector<test_support::PdfWord> words;
};

class SectionPdf : public ::testing::Test {
  protected:
    DrawnSection draw(const SectionRequest& request) {
        DrawnSection drawn{prepare_section(request, std::nullopt, fixture_by_name), {}, {}, {}};
        drawn.layout = section_layout(drawn.section);
        const fs::path pdf = folder_ / "section.pdf";
        write_section_pdf(drawn.section, SectionPaper{}, SectionTitle{"2024-05-01"}, pdf,
                          "strataReel test");
        drawn.lines = test_support::pdf_page_lines(pdf, 1, folder_.path());
        drawn.words = test_support::pdf_page_words(pdf, 1);
        return drawn;
    }
    test_support::TempFolder folder_;
};

// Inches from the page's top where the section's axis puts `well_depth` of column `c`.
double expected_pt(const DrawnSection& drawn, std::size_t c, double depth) {
    const SectionModel& model = drawn.section.model;
    const double on_axis = section_depth(model.columns[c].hanging, depth);
    return page_inches_at(drawn.layout.pages.front(), model.scale.inches_per_unit, on_axis) * PT;
}

struct HangingCase {
    const char* name;
    SectionDatum datum;
    std::optional<double> above;
    std::optional<double> below;
    // The section's depth (feet) of each well's Brent: its depth shifted by the hanging.
    std::array<double, 3> brent_on_axis;
};

class SectionPdfHanging : public SectionPdf, public ::testing::WithParamInterface<HangingCase> {};

TEST_P(SectionPdfHanging, DrawsEveryTopWhereItsDepthItsShiftAndTheScalePutIt) {
    const HangingCase& hanging = GetParam();
    SectionRequest request = fixture_request(hanging.datum);
    request.above = hanging.above;
    request.below = hanging.below;
    const DrawnSection drawn = draw(request);
    const SectionModel& model = drawn.section.model;
    ASSERT_EQ(model.columns.size(), 3u);
    ASSERT_EQ(model.scale.inches_per_unit, 0.05);  // 5 in / 100 ft, the first well's unit
    ASSERT_EQ(drawn.layout.pages.size(), 1u);
    for (std::size_t c = 0; c < 3; ++c) {
        const SectionColumn& column = model.columns[c];
        const std::vector<double> heights = top_lines_in(drawn.lines, drawn.layout.columns[c]);
        EXPECT_EQ(heights.size(), column.well.tops.size()) << column.well.file_name;
        EXPECT_NEAR(section_depth(column.hanging, column.well.tops.front().depth),
                    hanging.brent_on_axis[c], 1e-9)
            << column.well.file_name;
        for (const FormationTop& top : column.well.tops) {
            const double y =
                (drawn.layout.first_plot_top_in +
                 (section_depth(column.hanging, top.depth) - model.window.top) * 0.05) *
                PT;
            EXPECT_TRUE(has_line_near(heights, y))
                << column.well.file_name << " " << top.name << " expected at " << y << " pt";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FeetAndMetreWells, SectionPdfHanging,
    ::testing::Values(
        // Flattened: every Brent at zero.
        HangingCase{"OnATop", {DatumKind::Top, "Brent"}, 250.0, 250.0, {0.0, 0.0, 0.0}},
        // Structural: the depth less the reference elevation, 380 m and 30 m in feet for B.
        HangingCase{"OnElevation",
                    {DatumKind::Elevation, {}},
                    std::nullopt,
                    std::nullopt,
                    {1100.0, 350.0 / 0.3048, 1050.0}},
        // On depth: each top at its own depth, B's converted exactly.
        HangingCase{"OnDepth",
                    {DatumKind::Depth, {}},
                    std::nullopt,
                    std::nullopt,
                    {1200.0, 380.0 / 0.3048, 1100.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionPdf, HangsTheDatumTopAtOneHeightInEveryColumn) {
    const DrawnSection drawn = draw(fixture_request({DatumKind::Top, "Brent"}));
    std::vector<double> datum_heights;
    for (std::size_t c = 0; c < 3; ++c) {
        const std::vector<double> heights = top_lines_in(drawn.lines, drawn.layout.columns[c]);
        ASSERT_FALSE(heights.empty());
        const double brent =
            expected_pt(drawn, c, drawn.section.model.columns[c].well.tops[0].depth);
        ASSERT_TRUE(has_line_near(heights, brent));
        datum_heights.push_back(brent);
    }
    EXPECT_NEAR(datum_heights[0], datum_heights[1], Y_TOLERANCE_PT);
    EXPECT_NEAR(datum_heights[1], datum_heights[2], Y_TOLERANCE_PT);
    // Ness lies 100 ft below Brent in A and 80 ft in C, at 0.05 in per foot.
    const auto a = top_lines_in(drawn.lines, drawn.layout.columns[0]);
    EXPECT_TRUE(has_line_near(a, datum_heights[0] + 100 * 0.05 * PT));
    const auto c = top_lines_in(drawn.lines, drawn.layout.columns[2]);
    EXPECT_TRUE(has_line_near(c, datum_heights[2] + 80 * 0.05 * PT));
}

TEST_F(SectionPdf, EndsEveryCorrelationLineOnItsTwoTops) {
    for (const DatumKind kind : {DatumKind::Top, DatumKind::Elevation, DatumKind::Depth}) {
        const DrawnSection drawn =
            draw(fixture_request({kind, kind == DatumKind::Top ? "Brent" : ""}));
        const SectionModel& model = drawn.section.model;
        // Brent A-B and B-C solid; Ness A-C dashed over B.
        ASSERT_EQ(model.lines.size(), 3u);
        for (const CorrelationLine& line : model.lines) {
            const double x0 = drawn.layout.columns[line.left].band_right_in * PT;
            const double x1 = drawn.layout.columns[line.right].band_left_in * PT;
            const double y0 = page_inches_at(drawn.layout.pages[0], 0.05, line.left_depth) * PT;
            const double y1 = page_inches_at(drawn.layout.pages[0], 0.05, line.right_depth) * PT;
            // The line's ends are its tops' lines at the edges of the two tracks bands.
            EXPECT_TRUE(
                has_line_near(top_lines_in(drawn.lines, drawn.layout.columns[line.left]), y0));
            EXPECT_TRUE(
                has_line_near(top_lines_in(drawn.lines, drawn.layout.columns[line.right]), y1));
            const bool drawn_so =
                std::any_of(drawn.lines.begin(), drawn.lines.end(), [&](const PdfLine& l) {
                    return same_rgb(l.rgb, percent(line.color)) && near(l.x0, x0, X_TOLERANCE_PT) &&
                           near(l.y0, y0, Y_TOLERANCE_PT) && near(l.x1, x1, X_TOLERANCE_PT) &&
                           near(l.y1, y1, Y_TOLERANCE_PT);
                });
            EXPECT_TRUE(drawn_so) << line.top << " from column " << line.left << " to "
                                  << line.right << " in datum " << datum_kind_text(kind);
        }
    }
}

TEST_F(SectionPdf, NamesTheWellsTheirHangingAndTheirTopsInTheHeadingsAndTitleBlock) {
    const DrawnSection drawn = draw(fixture_request({DatumKind::Top, "Brent"}));
    std::map<std::string, int> counts;
    for (const auto& word : drawn.words) {
        ++counts[word.text];
    }
    EXPECT_EQ(counts["Brent"], 3 + 3 + 1);  // a name over each column's line, each heading, datum
    EXPECT_EQ(counts["Ness"], 2);
    EXPECT_EQ(counts["Hung"], 3);
    EXPECT_EQ(counts["EKB"], 3);
    // Its heading (no WELL item) and the title block's list of wells.
    EXPECT_EQ(counts["A.las"] + counts["A.las,"], 2);
    EXPECT_EQ(counts["2024-05-01"], 1);
    EXPECT_EQ(counts["Depth"], 3);  // each column's depth track, labelled in its own unit
    EXPECT_EQ(counts["(m)"], 1);
    EXPECT_EQ(counts["(ft)"], 2);
}

TEST(SectionLayout, CutsALongSectionIntoPagesOfAtMostTheLongestJoinedExactly) {
    // 0 to 5000 ft at 5 in / 100 ft: 250 in of log.
    const auto long_well = [](const fs::path& path) {
        return test_support::fixture_well(path.filename().string(), WellText{"FT", 0, 5000, 10});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las"};
    const PreparedSection section = prepare_section(request, std::nullopt, long_well);
    const SectionLayout layout = section_layout(section);
    ASSERT_EQ(layout.pages.size(), 2u);
    const SectionPage& first = layout.pages[0];
    const SectionPage& second = layout.pages[1];
    EXPECT_DOUBLE_EQ(first.height_in, LONGEST_PAGE_IN);
    EXPECT_EQ(second.top_depth, first.bottom_depth);
    EXPECT_EQ(second.bottom_depth, 5000.0);
    EXPECT_NEAR(first.plot_height_in + second.plot_height_in, 250.0, 1e-9);
    EXPECT_NEAR(second.height_in, second.plot_height_in + 2 * SECTION_MARGIN_IN, 1e-9);
    // Two columns of a depth track and two 2 in tracks, 1 in apart, between the margins.
    EXPECT_NEAR(layout.width_in,
                2 * SECTION_MARGIN_IN + 2 * (SECTION_DEPTH_TRACK_IN + 4.0 + 0.12) + 1.0, 1e-9);
}

}  // namespace
}  // namespace strata
