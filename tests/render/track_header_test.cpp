// The curve rows over a log's tracks, read back from the PDF with poppler: every track in row
// form once any track has rows, and nothing in a row running into its neighbour.

#include "config/sheet.h"
#include "render/track_header.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "html_test_well.h"
#include "las/las_reader.h"
#include "plot/text_metrics.h"
#include "render/log_plot.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "support/pdf_readback.h"
#include "support/temp_folder.h"
#include "support/track_extras.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

namespace fs = std::filesystem;
using html_test::stations;
using test_support::PdfWord;

constexpr double PT_PER_IN = plot::POINTS_PER_INCH;

// Six narrow tracks: a density-corrected gamma ray whose limits are its own unrounded extremes,
// with HCGR over it; five plain tracks beside it.
class SixTrackHeader : public ::testing::Test {
  protected:
    void SetUp() override {
        las_ = folder_.path() / "six.las";
        html_test::write_las(
            las_, "FT", stations(1000, 1100, 0.5),
            {{"SGR", "GAPI", [](double d) { return 14.70621 + 60 * std::abs(std::sin(d / 9)); }},
             {"HCGR", "GAPI", [](double d) { return 10 + 50 * std::abs(std::sin(d / 7)); }},
             {"CALI", "IN", [](double d) { return 8 + std::sin(d / 5); }},
             {"DT", "US/F", [](double d) { return 90 + 10 * std::sin(d / 5); }},
             {"RHOB", "G/C3", [](double d) { return 2.4 + 0.1 * std::sin(d / 5); }},
             {"NPHI_VERY_LONG_NAME", "V/V", [](double d) { return 0.2 + 0.1 * std::sin(d / 5); }},
             {"PE", "B/E", [](double d) { return 3 + std::sin(d / 5); }}});
        request_ = test_support::plot_request(
            las_, 1000, 1100, DepthUnit::Feet, 5,
            {test_support::track("SGR"), test_support::track("CALI"), test_support::track("DT"),
             test_support::track("RHOB"), test_support::track("NPHI_VERY_LONG_NAME"),
             test_support::track("PE")});
        request_.tracks[0].overlays = {test_support::overlay("HCGR")};
        pdf_ = write_pdf_log(read_las(las_), request_, folder_.path() / "six.pdf", "strataReel");
        words_ = test_support::pdf_page_words(pdf_, 1);
    }

    test_support::TempFolder folder_;
    fs::path las_;
    fs::path pdf_;
    PlotRequest request_;
    std::vector<PdfWord> words_;
};

TEST_F(SixTrackHeader, EveryTrackShowsItsCurveInRowFormBesideTheTrackWithRows) {
    const TrackColumns columns = track_columns(6);
    // The row of each plain track: its title, and an edge value near each edge of its column.
    const std::vector<std::string> titles = {"CALI", "DT", "RHOB", "PE"};
    for (std::size_t t = 0; t < titles.size(); ++t) {
        SCOPED_TRACE(titles[t]);
        const int track = t < 3 ? static_cast<int>(t) + 1 : 5;
        const double left = columns.lefts[track] * PT_PER_IN;
        const double right = left + columns.widths[track] * PT_PER_IN;
        const PdfWord* title = nullptr;
        for (const PdfWord& w : words_) {
            if (w.text == titles[t]) title = &w;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_GT(title->x_min, left);
        // Row form: the title stands above an edge value at either end of the column, on the
        // baseline of the gamma ray's main row.
        int edges = 0;
        for (const PdfWord& w : words_) {
            if (w.y_min > title->y_max && w.y_min < title->y_max + 8 &&
                (std::abs(w.x_min - left) < 3 || std::abs(w.x_max - right) < 3)) {
                ++edges;
            }
        }
        EXPECT_EQ(edges, 2);
    }
}

TEST_F(SixTrackHeader, NoTextOfARowRunsIntoItsDashSampleOrItsNeighbours) {
    const TrackColumns columns = track_columns(6);
    const LasDataSet well = read_las(las_);
    const auto tracks =
        prepare_tracks(well.index(), look_up_track_curves(well, request_), {1000, 1100});
    // The rows stand above the top scale's labels, which reach 19 pt above the plot area.
    const double rows_bottom_pt = first_plot_top(LETTER, tracks) * PT_PER_IN - 19.0;
    for (const PdfWord& w : words_) {
        if (w.y_max > rows_bottom_pt || w.y_min < 0.9 * PT_PER_IN) continue;  // the rows only
        for (int track = 0; track < 6; ++track) {
            const double left = columns.lefts[track] * PT_PER_IN;
            const double width = columns.widths[track] * PT_PER_IN;
            if (w.x_max < left || w.x_min > left + width) continue;
            SCOPED_TRACE(w.text);
            // Inside its column, clear of the neighbouring one.
            EXPECT_GE(w.x_min, left - 0.5);
            EXPECT_LE(w.x_max, left + width + 0.5);
            // An edge value ends before the sample starts (0.3 of the column) or starts after it.
            const bool value = w.text.find_first_not_of("0123456789.-e+") == std::string::npos;
            if (value && w.x_min < left + width / 2) {
                EXPECT_LT(w.x_max, left + 0.3 * width) << "runs into the dash sample";
            } else if (value) {
                EXPECT_GT(w.x_min, left + 0.7 * width) << "runs into the dash sample";
            }
        }
    }
    // The long title is cut with an ellipsis instead.
    bool cut = false;
    for (const PdfWord& w : words_) cut = cut || w.text.ends_with("\u2026");
    EXPECT_TRUE(cut);
}

TEST(CurveHeaderTexts, EdgeValuesAndTitlesAreFittedIntoTheirRoom) {
    struct Case {
        double value;
        double room_pt;
        std::string text;
        double size_pt;
    };
    const std::vector<Case> cases = {
        {14.70621, 40, "14.7062", 6.5},  // fits as it is
        {14.70621, 18, "14.71", 6.5},    // fewer digits
        {14.70621, 13, "14.7", 6.5},
        {14.70621, 12, "14.7", 6.0},      // the least digits, then a smaller type
        {123456.7, 12, "1.23e+05", 5.0},  // down to the smallest
        {0.2, 5, "0.2", 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FittedText fitted = fitted_edge_value(c.value, c.room_pt);
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_EQ(fitted.font.size_pt, c.size_pt);
    }
    EXPECT_EQ(fitted_title("GR  (GAPI)", 200).text, "GR  (GAPI)");
    const FittedText cut = fitted_title("NPHI_VERY_LONG_NAME  (V/V)", 60);
    EXPECT_TRUE(cut.text.ends_with("\u2026"));
    EXPECT_LE(plot::liberation_sans_width_pt(cut.text, cut.font), 60);
    EXPECT_EQ(fitted_title("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 15).text.size() % 2, 1u)
        << "whole characters only, then the three bytes of the ellipsis";
}

}  // namespace
}  // namespace strata
