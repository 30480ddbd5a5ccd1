// PDF logs on sheets other than Letter, read back with poppler: the reader's page sizes, the
// formation tops exactly where the vertical scale puts them on every page, the pages of a roll
// joining where fanfold pages join, tracks of given widths, and the scale ruler's marks.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "config/sheet.h"
#include "las/las_reader.h"
#include "render/log_plot.h"
#include "render/scale_ruler.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

using test_support::PdfLine;
constexpr double PT = 72.0;
constexpr double IN_PER_FT = 0.05;           // 5 in / 100 ft
constexpr double TOLERANCE_PT = 0.001 * PT;  // a thousandth of an inch

// "Page size:      595 x 842 pts (A4)" -> {595, 842} for page `page`.
std::pair<double, double> page_size_pt(const std::filesystem::path& pdf, int page) {
    const std::string info =
        test_support::command_output("pdfinfo -f " + std::to_string(page) + " -l " +
                                     std::to_string(page) + " " + test_support::shell_quoted(pdf));
    const std::string key =
        "Page" + std::string(page < 10 ? "    " : "   ") + std::to_string(page) + " size: ";
    const std::size_t at = info.find(key);
    if (at == std::string::npos) return {NAN, NAN};
    double w = NAN, h = NAN;
    std::sscanf(info.c_str() + at + key.size(), "%lf x %lf", &w, &h);
    return {w, h};
}

// Horizontal lines from `left_pt` to `right_pt`: the tops' lines across the track band.
std::vector<double> band_lines_y(const std::vector<PdfLine>& lines, double left_pt,
                                 double right_pt) {
    std::vector<double> ys;
    for (const PdfLine& line : lines) {
        if (std::abs(line.y0 - line.y1) < 1e-6 &&
            std::abs(std::min(line.x0, line.x1) - left_pt) < 0.01 &&
            std::abs(std::max(line.x0, line.x1) - right_pt) < 0.01) {
            ys.push_back(line.y0);
        }
    }
    return ys;
}

bool has_near(const std::vector<double>& values, double expected) {
    for (double v : values) {
        if (std::abs(v - expected) <= TOLERANCE_PT) return true;
    }
    return false;
}

class SheetPages : public ::testing::Test {
  protected:
    // A well in feet from 1000 to `bottom` ft, every half foot, with a gamma ray.
    std::filesystem::path well(double bottom, const std::string& unit = "F") {
        const std::filesystem::path las = folder_.path() / "sheet.las";
        const std::vector<double> depths = test_support::depth_stations(1000, bottom, 0.5);
        test_support::write_synthetic_well(
            las, unit, depths,
            {{"GR", "GAPI", test_support::curve_between(depths, 1000, bottom, 60)}});
        return las;
    }
    std::filesystem::path plot(const PlotRequest& request, const std::filesystem::path& las) {
        const std::filesystem::path pdf = folder_.path() / "sheet.pdf";
        write_pdf_log(read_las(las), request, pdf, "strataReel");
        return pdf;
    }
    test_support::TempFolder folder_;
};

TEST_F(SheetPages, TopsStandWhereTheScalePutsThemOnEveryPaper) {
    struct Case {
        const char* name;
        Paper paper;
        double width_pt, height_pt;  // as the reader gives the page
    };
    const std::vector<Case> cases{
        {"Letter", Paper{}, 612, 792},
        {"A4", Paper{PaperSize::A4, 0.0}, 595, 842},
        {"Tabloid", Paper{PaperSize::Tabloid, 0.0}, 792, 1224},
    };
    const std::filesystem::path las = well(1600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotRequest request = test_support::plot_request(las, 1000, 1600, DepthUnit::Feet, 5,
                                                         {test_support::track("GR")});
        request.paper = c.paper;
        request.tops = {{"Brent", 1100}, {"Ness", 1350}};
        const Sheet sheet = paper_sheet(c.paper);
        const std::filesystem::path pdf = plot(request, las);
        EXPECT_EQ(page_size_pt(pdf, 1), std::make_pair(c.width_pt, c.height_pt));

        const double left = sheet.column_left_in * PT;
        const double right = column_right_in(sheet) * PT;
        // Page 1 holds the sheet's first capacity of log from 1000 ft; the top at 1350 ft is on
        // the page that holds it, measured from that page's top band.
        const double first_end = 1000 + (sheet.height_in - 1.5 - 0.25) / IN_PER_FT;
        const std::vector<double> page1 =
            band_lines_y(test_support::pdf_page_lines(pdf, 1, folder_.path()), left, right);
        EXPECT_TRUE(has_near(page1, (1.5 + 100 * IN_PER_FT) * PT));
        const int ness_page = 1350 < first_end ? 1 : 2;
        const double ness_y = ness_page == 1 ? (1.5 + 350 * IN_PER_FT) * PT
                                             : (0.25 + (1350 - first_end) * IN_PER_FT) * PT;
        const std::vector<double> ness_lines =
            ness_page == 1
                ? page1
                : band_lines_y(test_support::pdf_page_lines(pdf, 2, folder_.path()), left, right);
        EXPECT_TRUE(has_near(ness_lines, ness_y)) << "page " << ness_page;
    }
}

TEST_F(SheetPages, ARollsPagesAreAsLongAsTheyMayBeAndJoinLikeFanfoldPages) {
    // 5000 ft at 5 in / 100 ft: 250 in of log, more than one 200 in page holds.
    const std::filesystem::path las = well(6000);
    PlotRequest request = test_support::plot_request(las, 1000, 6000, DepthUnit::Feet, 5,
                                                     {test_support::track("GR")});
    request.paper = Paper{PaperSize::Roll, 24.0};
    const double boundary = 1000 + (200 - 1.5 - 0.25) / IN_PER_FT;  // 4965 ft
    request.tops = {{"Join", boundary}, {"Deep", 5500}};
    const std::filesystem::path pdf = plot(request, las);

    ASSERT_EQ(test_support::pdf_page_count(pdf), 2);
    EXPECT_EQ(page_size_pt(pdf, 1), std::make_pair(24.0 * PT, 200.0 * PT));
    // The last page is cut where the log ends: its bands and (6000 - 4965) ft of log.
    const double last_in = 0.25 + (6000 - boundary) * IN_PER_FT + 0.25;
    EXPECT_EQ(page_size_pt(pdf, 2), std::make_pair(24.0 * PT, std::ceil(last_in * PT - 1e-6)));

    const double left = 0.9 * PT, right = (24.0 - 0.25) * PT;
    const std::vector<double> page1 =
        band_lines_y(test_support::pdf_page_lines(pdf, 1, folder_.path()), left, right);
    const std::vector<double> page2 =
        band_lines_y(test_support::pdf_page_lines(pdf, 2, folder_.path()), left, right);
    // The top on the boundary closes the first page's plot area and opens the second's.
    EXPECT_TRUE(has_near(page1, (200 - 0.25) * PT));
    EXPECT_TRUE(has_near(page2, 0.25 * PT));
    EXPECT_TRUE(has_near(page2, (0.25 + (5500 - boundary) * IN_PER_FT) * PT));
}

TEST_F(SheetPages, TracksOfGivenWidthsStandAtTheColumnsLeftEdge) {
    const std::filesystem::path las = well(1200);
    PlotRequest request =
        test_support::plot_request(las, 1000, 1200, DepthUnit::Feet, 5,
                                   {test_support::track("GR"), test_support::track("GR")});
    request.paper = Paper{PaperSize::A4, 0.0};
    request.tracks[0].width_in = 2.4;
    request.tracks[1].width_in = 2.4;
    request.tops = {{"Brent", 1100}};
    const std::filesystem::path pdf = plot(request, las);
    // The tops' band spans the two tracks and the gap between, not the whole column.
    const double left = 0.9 * PT, right = (0.9 + 2.4 + 0.12 + 2.4) * PT;
    EXPECT_TRUE(
        has_near(band_lines_y(test_support::pdf_page_lines(pdf, 1, folder_.path()), left, right),
                 (1.5 + 100 * IN_PER_FT) * PT));
}

TEST(ScaleRuler, CaptionsTheDepthOneUnitSpans) {
    struct Case {
        DepthUnit unit;
        int number;
        const char* caption;
    };
    const std::vector<Case> cases{
        {DepthUnit::Feet, 5, "1 in = 20 ft"},   {DepthUnit::Feet, 2, "1 in = 50 ft"},
        {DepthUnit::Feet, 1, "1 in = 100 ft"},  {DepthUnit::Metres, 200, "1 cm = 2 m"},
        {DepthUnit::Metres, 500, "1 cm = 5 m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler_caption(vertical_scale_of(c.unit, c.number)), c.caption);
    }
}

TEST_F(SheetPages, TheScaleRulersMarksStandOneInchOrOneCentimetreApartOnThePage) {
    struct Case {
        const char* unit;
        DepthUnit depth_unit;
        int scale;
        Paper paper;
        double pitch_pt;
        std::string caption;
    };
    const std::vector<Case> cases{
        {"F", DepthUnit::Feet, 5, Paper{}, 72.0, "1 in = 20 ft"},
        {"M", DepthUnit::Metres, 200, Paper{PaperSize::A4, 0.0}, 72.0 / 2.54, "1 cm = 2 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::filesystem::path las = well(1100, c.unit);
        PlotRequest request = test_support::plot_request(las, 1000, 1100, c.depth_unit, c.scale,
                                                         {test_support::track("GR")});
        request.paper = c.paper;
        request.scale_ruler = true;
        const std::filesystem::path pdf = plot(request, las);
        const double page_h = page_size_pt(pdf, 1).second;

        // Vertical strokes in the bottom band at the column's left edge and to its right.
        std::vector<double> marks;
        for (const PdfLine& line : test_support::pdf_page_lines(pdf, 1, folder_.path())) {
            if (std::abs(line.x0 - line.x1) < 1e-6 && std::min(line.y0, line.y1) > page_h - 18 &&
                line.x0 >= 0.9 * PT - 0.01) {
                marks.push_back(line.x0);
            }
        }
        std::sort(marks.begin(), marks.end());
        ASSERT_GE(marks.size(), 3u);
        EXPECT_NEAR(marks.front(), 0.9 * PT, 0.01);
        for (std::size_t k = 1; k < marks.size(); ++k) {
            EXPECT_NEAR(marks[k] - marks[k - 1], c.pitch_pt, 0.01);
        }
        std::string bottom_words;
        for (const test_support::PdfWord& word : test_support::pdf_page_words(pdf, 1)) {
            if (word.y_min > page_h - 18)
                bottom_words += (bottom_words.empty() ? "" : " ") + word.text;
        }
        EXPECT_EQ(bottom_words, c.caption);
    }
}

TEST_F(SheetPages, APlainRequestDrawsNoRuler) {
    const std::filesystem::path las = well(1100);
    const PlotRequest request = test_support::plot_request(las, 1000, 1100, DepthUnit::Feet, 5,
                                                           {test_support::track("GR")});
    const std::filesystem::path pdf = plot(request, las);
    for (const test_support::PdfWord& word : test_support::pdf_page_words(pdf, 1)) {
        EXPECT_LT(word.y_min, 792 - 18) << word.text;
    }
}

}  // namespace
}  // namespace strata
