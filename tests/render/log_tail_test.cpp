// The tail of a log: the end line worded from what the file states, and the block after the last
// station, read back with poppler on the last PDF page (or a page of its own) and found after the
// last segment of the HTML page.

#include "render/log_tail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/deviation_survey.h"
#include "las/las_reader.h"
#include "render/log_pages.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "render/tvd_log.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

using test_support::PdfWord;
namespace fs = std::filesystem;
constexpr double PT = 72.0;

// The heading fields the application ships, whose total-depth fields the end line reads.
const HeadingFields& shipped_fields() {
    static const HeadingFields fields =
        load_heading_fields(fs::path(STRATA_SOURCE_DIR) / "templates/families/heading_fields.json");
    return fields;
}
constexpr double IN_PER_FT = 0.05;  // 5 in / 100 ft

class LogTails : public ::testing::Test {
  protected:
    // A well in feet from 1000 to 1600 ft whose gamma ray ends at `data_end`.
    LasDataSet well(double data_end = 1600) {
        las_ = folder_.path() / "tail.las";
        const std::vector<double> depths = test_support::depth_stations(1000, 1600, 0.5);
        test_support::write_synthetic_well(
            las_, "F", depths,
            {{"GR", "GAPI", test_support::curve_between(depths, 1000, data_end, 60)}});
        return read_las(las_);
    }
    PlotRequest request(double start, double end) const {
        PlotRequest r = test_support::plot_request(las_, start, end, DepthUnit::Feet, 5,
                                                   {test_support::track("GR", "linear", "gamma")});
        r.tail = true;
        return r;
    }
    test_support::TempFolder folder_;
    std::filesystem::path las_;
};

TEST_F(LogTails, TheEndLineSaysWhatTheFileStatesAndWhereTheLogEnds) {
    struct Item {
        bool parameter;  // ~Parameter, else ~Well
        LasHeaderItem item;
    };
    struct Case {
        const char* what;
        std::vector<Item> items;
        double data_end, request_end;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"nothing stated", {}, 1600, 1600, "Last station 1600 ft"},
        {"logger's TD at the last station",
         {{true, {"TDL", "F", "1600", "Total Depth Logger"}}},
         1600,
         1600,
         "TD 1600 ft"},
        {"driller's TD below it",
         {{false, {"TDD", "FT", "1650", "TOTAL DEPTH DRILLER"}}},
         1600,
         1600,
         "TD 1650 ft \u00b7 last station 1600 ft"},
        {"the logger's before the driller's",
         {{false, {"TDD", "F", "1650", ""}}, {true, {"TDL", "F", "1600", ""}}},
         1600,
         1600,
         "TD 1600 ft"},
        {"a blank or wordy value says nothing",
         {{false, {"TD", "", "UNKNOWN", ""}}, {false, {"TDL", "", "9812'", ""}}},
         1600,
         1600,
         "Last station 1600 ft"},
        {"a mnemonic in lower case, as the heading reads it",
         {{false, {"tdl", "F", "1600", ""}}},
         1600,
         1600,
         "TD 1600 ft"},
        {"a vendor's own name for the driller's depth",
         {{true, {"DRILLED_DEPTH", "F", "1650", ""}}},
         1600,
         1600,
         "TD 1650 ft \u00b7 last station 1600 ft"},
        {"a number after a logger's depth that is not one",
         {{false, {"TDL", "", "9812'", ""}}, {false, {"TDD", "F", "1650", ""}}},
         1600,
         1600,
         "TD 1650 ft \u00b7 last station 1600 ft"},
        {"TD in another unit",
         {{false, {"TD", "M", "490", ""}}},
         1600,
         1600,
         "TD 490 m \u00b7 last station 1600 ft"},
        {"data end above the index's end",
         {{false, {"TD", "F", "1600", ""}}},
         1450,
         1600,
         "TD 1600 ft \u00b7 last station 1450 ft"},
        {"a log cut short of the data",
         {{false, {"TD", "F", "1600", ""}}},
         1600,
         1400,
         "End of log 1400 ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LasDataSet data = well(c.data_end);
        for (const Item& item : c.items) {
            (item.parameter ? data.parameters : data.well).push_back(item.item);
        }
        const PreparedLog log = prepare_log(data, request(1000, c.request_end));
        EXPECT_EQ(log_tail(data, log, shipped_fields()).end_line, c.expected);
    }
    // Under a TVD axis the depths it names are measured along the hole, and say so.
    LasDataSet data = well(1600);
    data.well.push_back({"TD", "F", "1600", ""});
    PlotRequest in_tvd = request(1000, 1600);
    in_tvd.survey = SurveySource{"survey.csv", "", ""};
    in_tvd.depth_axis = DepthAxis::Tvd;
    PreparedLog log = prepare_log(data, in_tvd);
    attach_survey(log, data, in_tvd,
                  deviation_survey(std::vector<SurveyStation>{{0, 0, 0}, {2000, 0, 0}}, {},
                                   DepthUnit::Feet, DepthUnit::Feet));
    EXPECT_EQ(log_tail(data, log, shipped_fields()).end_line, "TD 1600 ft MD");
}

TEST_F(LogTails, ATotalDepthThatIsNotANumberIsNoted) {
    struct Case {
        const char* what;
        std::vector<LasHeaderItem> items;
        Notes expected;
    };
    const std::vector<Case> cases{
        {"numbers only", {{"TDL", "F", "1600", ""}, {"TDD", "F", "1650", ""}}, {}},
        {"nothing stated", {{"TDL", "F", "", ""}}, {}},
        {"one not a number, none after it",
         {{"TDL", "", "9812'", "LOGGERS DEPTH"}},
         {{"total depth",
           "TDL 9812' is not a number; the end line gives the last station instead."}}},
        {"two not numbers before the driller's",
         {{"TDL", "", "9812'", ""}, {"LFR1", "", "9812'", ""}, {"TDD", "F", "9815", ""}},
         {{"total depth",
           "TDL 9812' and LFR1 9812' are not numbers; the end line takes TDD instead."}}},
        {"one after the number used is not told",
         {{"TDL", "F", "1600", ""}, {"TDD", "", "9815'", ""}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LasDataSet data = well();
        data.well.insert(data.well.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(log_tail_notes(data, shipped_fields()), c.expected);
    }
}

TEST_F(LogTails, TheTailStandsBelowTheLastStationOrOnAPageOfItsOwn) {
    struct Case {
        const char* what;
        double end;
        int plain_pages, pages;
    };
    // The first page holds 185 ft: 100 ft leave room below the log, 180 ft do not.
    const std::vector<Case> cases{
        {"room on the last page", 1100, 1, 1},
        {"no room on the last page", 1180, 1, 2},
        {"room on a later page", 1300, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gamma ray ends at `end`, the log with it.
        const LasDataSet data = well(c.end);
        const PlotRequest tailed = request(1000, 1600);
        const PreparedLog log = prepare_log(data, tailed);
        const std::filesystem::path pdf = folder_.path() / "tail.pdf";
        write_pdf_log(data, tailed, pdf, "strataReel");
        PlotRequest plain = tailed;
        plain.tail = false;
        EXPECT_EQ(log_page_ranges(log, plain).size(), static_cast<std::size_t>(c.plain_pages));
        ASSERT_EQ(test_support::pdf_page_count(pdf), c.pages);

        const std::vector<PageRange> pages = log_page_ranges(log, tailed);
        const PageRange& last = pages.back();
        const double log_bottom_pt =
            (last.top_margin + (last.page_end - last.page_start) * IN_PER_FT) * PT;
        const std::vector<PdfWord> words = test_support::pdf_page_words(pdf, c.pages);
        const std::string station = std::to_string(static_cast<int>(c.end));
        bool end_line = false;
        double end_line_bottom = 0;
        for (std::size_t i = 0; i + 2 < words.size(); ++i) {
            if (words[i].text == "Last" && words[i + 1].text == "station" &&
                words[i + 2].text == station) {
                end_line = true;
                end_line_bottom = words[i].y_max;
                // Just below the frame's bottom edge at the last station, at the column's left.
                EXPECT_NEAR(words[i].y_min, log_bottom_pt + 4.0, 2.0);
                EXPECT_NEAR(words[i].x_min, 0.9 * PT, 1.0);
            }
        }
        EXPECT_TRUE(end_line);
        // The scales repeated below it: the title and the gamma ray's edge values.
        int below = 0;
        for (const PdfWord& word : words) {
            if ((word.text == "GR" || word.text == "150") && word.y_min > end_line_bottom &&
                word.y_max < 10.75 * PT) {
                ++below;
            }
        }
        EXPECT_GE(below, 2);
    }
}

TEST_F(LogTails, ARollsLastPageIsCutBelowTheTail) {
    const LasDataSet data = well();
    PlotRequest tailed = request(1000, 1600);
    tailed.paper = Paper{PaperSize::Roll, 24.0};
    const PreparedLog log = prepare_log(data, tailed);
    const std::vector<PageRange> pages = log_page_ranges(log, tailed);
    ASSERT_EQ(pages.size(), 1u);
    const double tail_in = log_tail_height_in(log.tracks);
    EXPECT_EQ(pages[0].tail_in, tail_in);
    EXPECT_NEAR(page_height_in(log.sheet, pages[0], IN_PER_FT),
                std::ceil((1.5 + 600 * IN_PER_FT + tail_in + 0.25) * PT - 1e-6) / PT, 1e-12);
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LogTails, TheHtmlPageRepeatsTheHeadersAfterItsLastSegment) {
    const LasDataSet data = well();
    const std::filesystem::path html = folder_.path() / "tail.html";
    write_html_log(data, request(1000, 1600), html, "strataReel");
    const std::string text = file_text(html);

    const std::size_t last_segment = text.rfind("class=\"segment\"");
    const std::size_t end_line = text.find("Last station 1600 ft");
    ASSERT_NE(last_segment, std::string::npos);
    ASSERT_NE(end_line, std::string::npos);
    EXPECT_GT(end_line, last_segment);
    EXPECT_LT(end_line, text.find("<footer"));
    // The track cells and the scale strip again, below the end line.
    EXPECT_NE(text.find("<div class=\"tracks\">", end_line), std::string::npos);
    EXPECT_NE(text.find("class=\"x-scale\"", end_line), std::string::npos);
    // The page's ids stay its own: the repeated strip has ids of its own.
    std::multiset<std::string> ids;
    const std::regex id(" id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator();
         ++it) {
        ids.insert((*it)[1]);
    }
    for (const std::string& one : ids) {
        EXPECT_EQ(ids.count(one), 1u) << one;
    }

    PlotRequest plain = request(1000, 1600);
    plain.tail = false;
    write_html_log(data, plain, html, "strataReel");
    EXPECT_EQ(file_text(html).find("log-end"), std::string::npos);
}

}  // namespace
}  // namespace strata
