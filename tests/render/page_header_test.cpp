// The compact header atop later PDF pages, read back with poppler: every later page names its
// curves and edge values above its plot area, the plot areas start that much lower and the page
// division follows, so that pages still join exactly.

#include "render/page_header.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "render/log_pages.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "render/track_header.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

using test_support::PdfWord;
constexpr double PT = 72.0;
constexpr double IN_PER_FT = 0.05;  // 5 in / 100 ft

class PageHeaders : public ::testing::Test {
  protected:
    void SetUp() override {
        las_ = folder_.path() / "headers.las";
        const std::vector<double> depths = test_support::depth_stations(1000, 2000, 0.5);
        test_support::write_synthetic_well(
            las_, "F", depths,
            {{"GR", "GAPI", test_support::curve_between(depths, 1000, 2000, 60)},
             {"ILD", "OHMM", test_support::curve_between(depths, 1000, 2000, 20)}});
        well_ = read_las(las_);
    }
    PlotRequest request(bool page_headers) const {
        PlotRequest r = test_support::plot_request(las_, 1000, 2000, DepthUnit::Feet, 5,
                                                   {test_support::track("GR", "linear", "gamma"),
                                                    test_support::track("ILD", "log", "res")});
        r.page_headers = page_headers;
        return r;
    }
    test_support::TempFolder folder_;
    std::filesystem::path las_;
    LasDataSet well_;
};

const PdfWord* word_in(const std::vector<PdfWord>& words, const std::string& text, double top_pt,
                       double bottom_pt) {
    for (const PdfWord& word : words) {
        if (word.text == text && word.y_min >= top_pt && word.y_max <= bottom_pt) return &word;
    }
    return nullptr;
}

TEST_F(PageHeaders, LaterPagesLoseTheHeadersHeightAndStillJoinExactly) {
    const PreparedLog log = prepare_log(well_, request(true));
    const double header_in = page_header_height_in(log.tracks);
    ASSERT_GT(header_in, 0.0);
    const std::vector<PageRange> plain = log_page_ranges(log, request(false));
    const std::vector<PageRange> headed = log_page_ranges(log, request(true));

    // Without the member the division is the sheet's own, with it the first page is unchanged.
    const std::vector<PageRange> sheet_only =
        all_page_ranges(log.sheet, 1000, 2000, IN_PER_FT, first_plot_top(log.sheet, log.tracks));
    ASSERT_EQ(plain.size(), sheet_only.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].page_end, sheet_only[i].page_end);
        EXPECT_EQ(plain[i].top_margin, sheet_only[i].top_margin);
    }
    ASSERT_GE(headed.size(), plain.size());
    EXPECT_EQ(headed[0].page_end, plain[0].page_end);
    EXPECT_EQ(headed[0].top_margin, plain[0].top_margin);

    const double later_log_in = 11.0 - 0.25 - header_in - 0.25;
    for (std::size_t k = 1; k < headed.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(headed[k].page_start, headed[k - 1].page_end);
        EXPECT_DOUBLE_EQ(headed[k].top_margin, 0.25 + header_in);
        // Whole capacities from the start, as the plain division counts them.
        const double boundary =
            headed[0].page_end + static_cast<double>(k) * later_log_in / IN_PER_FT;
        EXPECT_NEAR(headed[k].page_end, std::min(2000.0, boundary), 1e-9);
    }
    EXPECT_EQ(headed.back().page_end, 2000.0);
}

TEST_F(PageHeaders, EveryLaterPageNamesItsCurvesAndEdgeValuesAboveItsPlotArea) {
    const PlotRequest headed = request(true);
    const PreparedLog log = prepare_log(well_, headed);
    const std::vector<PageRange> pages = log_page_ranges(log, headed);
    const std::filesystem::path pdf = folder_.path() / "headed.pdf";
    write_pdf_log(well_, headed, pdf, "strataReel");
    ASSERT_EQ(test_support::pdf_page_count(pdf), static_cast<int>(pages.size()));

    for (std::size_t k = 1; k < pages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const std::vector<PdfWord> words =
            test_support::pdf_page_words(pdf, static_cast<int>(k) + 1);
        const double band_top = 0.25 * PT;
        const double plot_top = pages[k].top_margin * PT;
        for (const char* text : {"GR", "(GAPI)", "0", "200", "ILD", "(OHMM)", "0.2", "2000"}) {
            EXPECT_NE(word_in(words, text, band_top, plot_top), nullptr) << text;
        }
        // The depth labels run on the page's own range: its first label at a hundred feet
        // stands where the scale puts it below the lowered top edge.
        const double first_tick = std::ceil(pages[k].page_start / 100.0) * 100.0;
        const double tick_y = plot_top + (first_tick - pages[k].page_start) * IN_PER_FT * PT;
        const PdfWord* label = word_in(words, std::to_string(static_cast<int>(first_tick)),
                                       tick_y - 8.0, tick_y + 8.0);
        ASSERT_NE(label, nullptr) << first_tick;
        EXPECT_NEAR((label->y_min + label->y_max) / 2, tick_y, 1.5);
    }
    // The first page keeps its own header and no compact one.
    const std::vector<PdfWord> first = test_support::pdf_page_words(pdf, 1);
    EXPECT_EQ(word_in(first, "GR", 0.25 * PT, 0.25 * PT + page_header_height_in(log.tracks) * PT),
              nullptr);
}

TEST_F(PageHeaders, ALineStandsForEveryCurveOfTheTrackWithOverlays) {
    PlotRequest headed = request(true);
    headed.tracks[0].overlays.push_back({"ILD", HorizontalScale::Log, CurveLimits{0.5, 500.0}});
    const PreparedLog log = prepare_log(well_, headed);
    const PreparedLog plain = prepare_log(well_, request(true));
    // Two lines over the first track: the header is one pitch taller than with one line.
    EXPECT_GT(page_header_height_in(log.tracks), page_header_height_in(plain.tracks));

    const std::filesystem::path pdf = folder_.path() / "overlay.pdf";
    write_pdf_log(well_, headed, pdf, "strataReel");
    const std::vector<PageRange> pages = log_page_ranges(log, headed);
    const std::vector<PdfWord> words = test_support::pdf_page_words(pdf, 2);
    const PdfWord* main = word_in(words, "200", 0.0, pages[1].top_margin * PT);
    const PdfWord* overlay = word_in(words, "500", 0.0, pages[1].top_margin * PT);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(overlay, nullptr);
    // The main curve nearest the plot area, the overlay's line above it.
    EXPECT_LT(overlay->y_max, main->y_min);
}

// In a narrow track, as the triple combo's 1.68 in, a backup's line holds a long name between
// its edge values: the name is drawn smaller or cut, and never runs into them.
TEST_F(PageHeaders, ANarrowTracksNameKeepsClearOfItsEdgeValues) {
    struct Case {
        const char* what;
        std::string curve;
        bool cut;  // the name ends in "…"
    };
    const std::vector<Case> cases{
        {"a vendor's mnemonic, drawn smaller", "GR_EDTC", false},
        {"a name longer than the track, cut", "GAMMA_RAY_EDTC_CORRECTED", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path las = folder_.path() / "narrow.las";
        const std::vector<double> depths = test_support::depth_stations(1000, 2000, 0.5);
        test_support::write_synthetic_well(
            las, "F", depths,
            {{c.curve, "GAPI", test_support::curve_between(depths, 1000, 2000, 60)}});
        const LasDataSet well = read_las(las);
        PlotRequest headed = test_support::plot_request(
            las, 1000, 2000, DepthUnit::Feet, 5, {test_support::track(c.curve, "linear", "auto")});
        headed.tracks[0].limits = CurveLimits{0, 150};
        headed.tracks[0].width_in = 1.68;
        headed.tracks[0].backup = BackupRequest{};
        headed.page_headers = true;
        const std::filesystem::path pdf = folder_.path() / "narrow.pdf";
        write_pdf_log(well, headed, pdf, "strataReel");
        const std::vector<PageRange> pages = log_page_ranges(prepare_log(well, headed), headed);
        const std::vector<PdfWord> words = test_support::pdf_page_words(pdf, 2);
        // The backup's line: its edge values stand alone as words, the name between them.
        const PdfWord* lower = word_in(words, "150", 0.0, pages[1].top_margin * PT);
        const PdfWord* upper = word_in(words, "300", 0.0, pages[1].top_margin * PT);
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        std::string name;
        for (const PdfWord& word : words) {
            const bool on_line = std::abs(word.y_max - lower->y_max) < 2.0;
            if (on_line && word.x_min > lower->x_max && word.x_max < upper->x_min) {
                EXPECT_GE(word.x_min - lower->x_max, 2.0) << word.text;
                EXPECT_GE(upper->x_min - word.x_max, 2.0) << word.text;
                name += word.text + " ";
            }
        }
        EXPECT_EQ(name.find(c.curve.substr(0, 7)), 0u) << name;
        EXPECT_EQ(name.find("\u2026") != std::string::npos, c.cut) << name;
    }
}

}  // namespace
}  // namespace strata
