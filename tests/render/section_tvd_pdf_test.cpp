// A section of a vertical and a deviated well read back with poppler: the deviated well hangs by
// its TVD (TVDSS on elevation), its tops drawn where TVD, its hanging and the scale put them, the
// datum top level across both when hung on it, and its depth labels naming TVD with MD and TVDSS.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "config/deviation_survey.h"
#include "render/section_pdf.h"
#include "render/section_sheets.h"
#include "section/section_fixtures.h"
#include "section/well_tvd.h"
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
constexpr double INCHES_PER_FOOT = 0.05;  // the default 5 in / 100 ft

// Vertical to 1000 ft, built to 60 degrees by 1100 ft, then held: on the build arc TVD gains
// 100 sin(60) / (pi / 3) ft, below it half of each foot of hole.
const double BUILD_TVD = 100.0 * std::sin(std::numbers::pi / 3) / (std::numbers::pi / 3);
double deviated_tvd(double md) {
    return 1000.0 + BUILD_TVD + (md - 1100.0) / 2;
}

DeviationSurvey deviated_survey() {
    const std::vector<SurveyStation> stations{
        {0, 0, 45}, {1000, 0, 45}, {1100, 60, 45}, {2100, 60, 45}};
    return deviation_survey(stations, {}, DepthUnit::Feet, DepthUnit::Feet);
}

// A (vertical, EKB 120 ft): Alpha 1300, Beta 1350. B (deviated, EKB 100 ft): Alpha at MD 1500
// (TVD 1282.70, TVDSS 1182.70), Beta at MD 1700.
SectionWell fixture_by_name(const fs::path& path) {
    const std::string name = path.filename().string();
    if (name == "A.las") {
        return test_support::fixture_well(
            name, WellText{"FT", 1000, 1400, 5, " EKB.FT 120 : Kelly bushing\n"},
            {{"Alpha", 1300}, {"Beta", 1350}});
    }
    SectionWell well = test_support::fixture_well(
        name, WellText{"FT", 900, 1900, 5, " EKB.FT 100 : Kelly bushing\n"},
        {{"Alpha", 1500}, {"Beta", 1700}});
    EXPECT_TRUE(add_well_tvd(well, deviated_survey()).empty());
    return well;
}

struct DrawnSection {
    PreparedSection section;
    SectionLayout layout;
    std::vector<PdfLine> lines;
    std::vector<test_support::PdfWord> words;
};

class SectionTvdPdf : public ::testing::Test {
  protected:
    DrawnSection draw(SectionDatum datum) {
        SectionRequest request;
        request.wells = {"A.las", "B.las"};
        request.datum = std::move(datum);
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

// The heights (points from the page's top) of the level lines drawn across a column's tracks.
std::vector<double> top_lines_in(const std::vector<PdfLine>& lines,
                                 const SectionColumnPlace& place) {
    std::vector<double> heights;
    for (const PdfLine& line : lines) {
        const auto [left, right] = std::minmax(line.x0, line.x1);
        if (std::abs(line.y0 - line.y1) < 1e-6 &&
            std::abs(left - place.band_left_in * PT) <= X_TOLERANCE_PT &&
            std::abs(right - place.band_right_in * PT) <= X_TOLERANCE_PT) {
            heights.push_back(line.y0);
        }
    }
    return heights;
}

// Points from the page's top where the section puts `on_axis`.
double page_pt(const DrawnSection& drawn, double on_axis) {
    return page_inches_at(drawn.layout.pages.front(), INCHES_PER_FOOT, on_axis) * PT;
}

bool has_line_near(const std::vector<double>& heights, double expected) {
    return std::any_of(heights.begin(), heights.end(),
                       [&](double y) { return std::abs(y - expected) <= Y_TOLERANCE_PT; });
}

TEST_F(SectionTvdPdf, HungOnElevationDrawsTheDeviatedWellsTopsAtTheirTvdss) {
    const DrawnSection drawn = draw({DatumKind::Elevation, {}});
    ASSERT_EQ(drawn.layout.pages.size(), 1u);
    // Subsea depths worked by hand: A's tops less 120 ft; B's TVD less 100 ft.
    const std::array<std::pair<std::size_t, std::vector<double>>, 2> expected{
        {{0, {1180.0, 1230.0}}, {1, {deviated_tvd(1500) - 100, deviated_tvd(1700) - 100}}}};
    for (const auto& [column, subsea] : expected) {
        const std::vector<double> heights = top_lines_in(drawn.lines, drawn.layout.columns[column]);
        for (const double depth : subsea) {
            EXPECT_TRUE(has_line_near(heights, page_pt(drawn, depth)))
                << "column " << column << " top at TVDSS " << depth;
        }
    }
    // Alpha's correlation line runs from A's 1180 to B's 1182.70, not to B's MD 1400 below sea.
    const CorrelationLine& alpha = drawn.section.model.lines.front();
    EXPECT_EQ(alpha.top, "Alpha");
    EXPECT_NEAR(alpha.right_depth, deviated_tvd(1500) - 100, 1e-9);
}

TEST_F(SectionTvdPdf, HungOnATopDrawsBothTopsOnOneLineAndTheNextAtItsTvdBelow) {
    const DrawnSection drawn = draw({DatumKind::Top, "Alpha"});
    const double datum = page_pt(drawn, 0.0);
    const std::vector<double> a = top_lines_in(drawn.lines, drawn.layout.columns[0]);
    const std::vector<double> b = top_lines_in(drawn.lines, drawn.layout.columns[1]);
    EXPECT_TRUE(has_line_near(a, datum));
    EXPECT_TRUE(has_line_near(b, datum));
    // Beta 50 ft below Alpha in A; 200 ft of hole at 60 degrees below it in B: 100 ft of TVD.
    EXPECT_TRUE(has_line_near(a, page_pt(drawn, 50.0)));
    EXPECT_TRUE(has_line_near(b, page_pt(drawn, 100.0)));
    EXPECT_FALSE(has_line_near(b, page_pt(drawn, 200.0)));
}

TEST_F(SectionTvdPdf, NamesTheDeviatedWellsDepthsTvdWithMdAndTvdssUnderItsLabels) {
    const DrawnSection drawn = draw({DatumKind::Elevation, {}});
    std::map<std::string, int> counts;
    for (const auto& word : drawn.words) {
        ++counts[word.text];
    }
    EXPECT_EQ(counts["TVD,"], 1);  // "Depth (ft): TVD, MD, TVDSS" on B's depth track alone
    EXPECT_EQ(counts["TVDSS"], 1);
    EXPECT_EQ(counts["TVD"], 1);  // B's heading: "Hung on sea level at 100 ft TVD"
    // Under B's label 1280 (TVD): its MD and its TVDSS, small lines just below it.
    const double column_left = drawn.layout.columns[1].left_in * PT;
    const auto at = [&](const std::string& text) {
        return std::find_if(drawn.words.begin(), drawn.words.end(), [&](const auto& word) {
            return word.text == text && word.x_min >= column_left;
        });
    };
    const double md = 1100 + (1280 - 1000 - BUILD_TVD) * 2;
    char md_text[16];
    std::snprintf(md_text, sizeof md_text, "%.1f", md);
    const auto label = at("1280");
    const auto md_line = at(md_text);
    const auto tvdss_line = at("1180.0");
    ASSERT_NE(label, drawn.words.end());
    ASSERT_NE(md_line, drawn.words.end()) << md_text;
    ASSERT_NE(tvdss_line, drawn.words.end());
    EXPECT_GT(md_line->y_min, label->y_min);
    EXPECT_GT(tvdss_line->y_min, md_line->y_min);
    EXPECT_LT(tvdss_line->y_min - label->y_min, 0.25 * PT);
}

}  // namespace
}  // namespace strata
