// The full heading on the written log, read back as a reader sees it: what the ~Well and
// ~Parameter sections state, in labelled boxes above the track headers, fields the file leaves
// empty absent; a heading taller than its band on pages of its own, the log's pages joining
// after it exactly as without it; real wells of three vendors.

#include "render/full_heading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/ascii_case.h"
#include "config/heading_fields.h"
#include "las/las_reader.h"
#include "plot/pdf_document.h"
#include "render/log_pages.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "render/track_header.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::PdfWord;

const HeadingFields FIELDS =
    load_heading_fields(fs::path(STRATA_SOURCE_DIR) / "templates/families/heading_fields.json");
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

// A LAS 2.0 well of GR from 1000 to 1300 ft with `header` after its ~Well section's index items
// (the header may open a ~Parameter section).
fs::path write_well(const fs::path& path, const std::string& header) {
    std::ofstream out(path, std::ios::binary);
    out << "~Version\n VERS. 2.0 : LAS 2.0\n WRAP. NO : One line\n~Well\n STRT.FT 1000 : Start\n"
           " STOP.FT 1300 : Stop\n STEP.FT 0.5 : Step\n NULL. -999.25 : Null\n"
        << header << "~Curve\n DEPT.FT : Depth\n GR.GAPI : Gamma ray\n~A\n";
    for (int i = 0; i <= 600; ++i) {
        const double d = 1000 + 0.5 * i;
        out << d << " " << 60 + 40 * std::sin(d / 37.0) << "\n";
    }
    return path;
}

const std::string RUN_HEADER =
    " COMP. ANADARKO EP : Company\n WELL. BATON ROUGE 18-3 : Well\n FLD . : Field\n"
    " STAT. UNKNOWN : State\n SRVC. HALLIBURTON : Service company\n CNTY. -999.25 : County\n"
    "~Parameter\n EKB .FT 6756 : Kelly bushing\n BS  .IN 8.5 : Bit size\n"
    " RMS .OHMM 3.5 : Mud resistivity\n MST .DEGF 66 : Mud sample temperature\n"
    " RMFS.OHMM 3.0 : Mud filtrate resistivity\n TDD .FT 1315 : Driller depth\n"
    " R1  . MUD CONTAINS BARITE : Remarks line 1\n";

struct WrittenLog {
    LogPages pages;
    fs::path pdf;
};

class FullHeadingTest : public ::testing::Test {
  protected:
    // The log of `las` written as a PDF, its request asking for the heading as `heading` says.
    WrittenLog write(const fs::path& las, HeadingStyle heading, bool well_header = false) {
        well_ = read_las(las);
        request_ = test_support::plot_request(las, 1000, 1300, DepthUnit::Feet, 5,
                                              {test_support::track("GR")});
        request_.heading = heading;
        request_.well_header = well_header;
        log_ = prepare_log(well_, request_);
        WrittenLog written{log_pages(well_, log_, request_, "strataReel", {}, &FIELDS),
                           dir_.path() / (las.stem().string() + ".pdf")};
        plot::PdfDocument document(written.pdf, request_.source_las, "strataReel");
        for (int page = 0; page < log_page_count(written.pages); ++page) {
            document.add_page(log_page_figure(written.pages, page));
        }
        document.close();
        return written;
    }

    test_support::TempFolder dir_;
    LasDataSet well_;
    PlotRequest request_;
    PreparedLog log_;
};

std::string page_text(const fs::path& pdf, int page) {
    std::string text;
    for (const PdfWord& word : test_support::pdf_page_words(pdf, page)) {
        text += word.text + " ";
    }
    return text;
}

double lowest_word_bottom(const fs::path& pdf, int page, const std::string& word) {
    double bottom = -1.0;
    for (const PdfWord& w : test_support::pdf_page_words(pdf, page)) {
        if (w.text == word) {
            bottom = std::max(bottom, w.y_max);
        }
    }
    return bottom;
}

double highest_word_top(const fs::path& pdf, int page, const std::string& word) {
    double top = 1e9;
    for (const PdfWord& w : test_support::pdf_page_words(pdf, page)) {
        if (w.text == word) {
            top = std::min(top, w.y_min);
        }
    }
    return top;
}

TEST_F(FullHeadingTest, StatesTheFileFieldsAboveTheTrackHeadersAndLeavesEmptyOnesOut) {
    const WrittenLog log =
        write(write_well(dir_.path() / "run.las", RUN_HEADER), HeadingStyle::Full);
    ASSERT_EQ(log.pages.content.full_heading.own_pages, 0);
    ASSERT_EQ(test_support::pdf_page_count(log.pdf), log_page_count(log.pages));
    const std::string text = page_text(log.pdf, 1);
    for (const char* stated :
         {"Company ANADARKO EP", "Well BATON ROUGE 18-3", "Service company HALLIBURTON",
          "KB 6756 FT", "Bit size 8.5 IN", "Rm 3.5 OHMM @ 66 DEGF", "Rmf 3.0 OHMM",
          "Total depth, driller 1315 FT", "Data interval 1000 FT to 1300 FT", "MUD CONTAINS BARITE",
          "Well Elevations Run Mud Remarks"}) {
        // Labels and values are read row by row; each stated text's words are found in order.
        std::size_t at = 0;
        bool found = true;
        std::string remaining = stated;
        while (!remaining.empty()) {
            const std::size_t space = remaining.find(' ');
            const std::string word = remaining.substr(0, space);
            remaining = space == std::string::npos ? "" : remaining.substr(space + 1);
            at = text.find(word + " ", at);
            if (at == std::string::npos) {
                found = false;
                break;
            }
        }
        EXPECT_TRUE(found) << stated << " in: " << text;
    }
    // Blank, UNKNOWN and the file's NULL say nothing: no box for the field, the state, the county.
    for (const char* absent : {"Field", "State", "UNKNOWN", "County", "-999.25", "Mud type"}) {
        EXPECT_EQ(text.find(std::string(absent) + " "), std::string::npos) << absent;
    }
    // The plot area starts lower by the heading's band; the track title stays below the heading.
    const LogPages& pages = log.pages;
    EXPECT_DOUBLE_EQ(pages.pages.front().top_margin,
                     first_plot_top(log_.sheet, log_.tracks) + pages.content.full_heading.band_in);
    EXPECT_GT(highest_word_top(log.pdf, 1, "GR"), lowest_word_bottom(log.pdf, 1, "BARITE"));
}

TEST_F(FullHeadingTest, TallerThanItsBandTakesPagesOfItsOwnAndTheLogPagesJoinAsWithout) {
    std::string header = RUN_HEADER;
    for (int line = 2; line <= 20; ++line) {
        header += " R" + std::to_string(line) + " . REMARK LINE NUMBER " + std::to_string(line) +
                  " OF THE RUN : Remarks\n";
    }
    const fs::path las = write_well(dir_.path() / "long.las", header);
    const WrittenLog without = write(las, HeadingStyle::None, true);
    const WrittenLog with = write(las, HeadingStyle::Full, true);
    const int own = with.pages.content.full_heading.own_pages;
    ASSERT_EQ(own, 1);
    EXPECT_DOUBLE_EQ(with.pages.content.full_heading.band_in, 0.0);
    // The log's division is untouched: it starts on a page with its track headers and its pages
    // join exactly where they joined without the heading.
    ASSERT_EQ(with.pages.pages.size(), without.pages.pages.size());
    for (std::size_t i = 0; i < with.pages.pages.size(); ++i) {
        EXPECT_EQ(with.pages.pages[i].page_start, without.pages.pages[i].page_start) << i;
        EXPECT_EQ(with.pages.pages[i].page_end, without.pages.pages[i].page_end) << i;
        EXPECT_EQ(with.pages.pages[i].top_margin, without.pages.pages[i].top_margin) << i;
        if (i > 0) {
            EXPECT_EQ(with.pages.pages[i].page_start, with.pages.pages[i - 1].page_end) << i;
        }
    }
    ASSERT_EQ(test_support::pdf_page_count(with.pdf),
              static_cast<int>(without.pages.pages.size()) + own);
    const std::string heading_page = page_text(with.pdf, 1);
    EXPECT_NE(heading_page.find("NUMBER 20 "), std::string::npos) << heading_page;
    EXPECT_EQ(heading_page.find("GR "), std::string::npos) << "no track on the heading's page";
    EXPECT_NE(page_text(with.pdf, own + 1).find("GR "), std::string::npos);
    // Later pages count the heading's page: the log's second page is the third printed.
    const int total = log_page_count(with.pages);
    EXPECT_NE(page_text(with.pdf, own + 2).find("page 3 of " + std::to_string(total)),
              std::string::npos)
        << page_text(with.pdf, own + 2);
}

// The short identity columns repeat the heading's boxes: where the heading stands on the first
// page they are left out, and the title, the file name and the scale caption stay.
TEST_F(FullHeadingTest, OnTheFirstPageItTakesThePlaceOfTheShortIdentityColumns) {
    const fs::path las = write_well(dir_.path() / "run.las", RUN_HEADER);
    std::string long_header = RUN_HEADER;
    for (int line = 2; line <= 20; ++line) {
        long_header += " R" + std::to_string(line) + " . REMARK LINE " + std::to_string(line) +
                       " OF THE RUN : Remarks\n";
    }
    const fs::path long_las = write_well(dir_.path() / "long.las", long_header);
    struct Case {
        const char* what;
        fs::path las;
        HeadingStyle heading;
        bool columns;  // the short columns' "Company:" on the log's first page
    };
    const std::vector<Case> cases{
        {"short header alone", las, HeadingStyle::None, true},
        {"heading on the first page", las, HeadingStyle::Full, false},
        {"heading on a page of its own", long_las, HeadingStyle::Full, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WrittenLog log = write(c.las, c.heading, true);
        const std::string text = page_text(log.pdf, log.pages.content.full_heading.own_pages + 1);
        EXPECT_EQ(text.find("Company: ") != std::string::npos, c.columns) << text;
        EXPECT_EQ(text.find("Well: ") != std::string::npos, c.columns) << text;
        // The HTML page's header follows the same rule.
        const fs::path html = write_html_log(well_, request_, dir_.path() / "log.html", "t");
        std::ifstream in(html);
        const std::string page((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(page.find("Company: ") != std::string::npos, c.heading == HeadingStyle::None);
        for (const std::string& kept : std::vector<std::string>{
                 "strataReel ", c.las.filename().string() + " ", "5 in / 100 ft "}) {
            EXPECT_NE(text.find(kept), std::string::npos) << kept << " in: " << text;
        }
    }
}

TEST_F(FullHeadingTest, WithoutItThePagesAreAsBefore) {
    const fs::path las = write_well(dir_.path() / "plain.las", RUN_HEADER);
    const WrittenLog log = write(las, HeadingStyle::None);
    EXPECT_TRUE(log.pages.content.full_heading.rows.empty());
    EXPECT_EQ(log_page_count(log.pages), static_cast<int>(log.pages.pages.size()));
    EXPECT_EQ(log.pages.pages.front().top_margin, first_plot_top(log_.sheet, log_.tracks));
    EXPECT_EQ(page_text(log.pdf, 1).find("HALLIBURTON"), std::string::npos);
}

// Real wells of three vendors: what their headers state is printed, what they leave blank is not.
struct CorpusWell {
    const char* file;
    const char* curve;
    double depth_start;
    std::vector<std::string> stated;
    std::vector<std::string> absent;
};

TEST_F(FullHeadingTest, HeadsRealWellsOfThreeVendors) {
    if (!fs::is_directory(CORPUS / "wild")) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    const std::vector<CorpusWell> wells = {
        {"wild/Philliec459__Open-Source-Petrophysics/Bakken_Merged_las_sent_to_GitHub/Bakken/"
         "AIG-CND.las",
         "GR_EDTC",
         9000,
         {"Schlumberger", "N. DAKOTA", "GROUND LEVEL", "KELLY BUSHING", "2111.000000", "ONE"},
         {"Company", "County", "Country", "Remarks"}},
        {"wild/FRI-Energy-Analytics__alaska/alaska/data/722319B.las",
         "GR",
         5000,
         {"ANADARKO", "LOUDERMILK", "9815&apos;", "GEL/CHEM", "7.875&quot;", "BARITE,",
          "6756&apos;"},
         {"Country"}},
        {"wild/iGeophysix__gamma/test_data/ProjectData/100_LAS1.las",
         "LLD",
         3100,
         {"\u0423\u0440\u0435\u043d\u0433\u043e\u0439\u0441\u043a\u0430\u044f",
          "\u042f\u041d\u0410\u041e", "Russia", "4556EWWf33", "137.7"},
         {"Company", "Mud", "Remarks"}},
    };
    for (const CorpusWell& corpus : wells) {
        SCOPED_TRACE(corpus.file);
        const fs::path las = CORPUS / corpus.file;
        LasDataSet well = read_las(las);
        const DepthUnit unit =
            ascii_lower(well.curves.front().unit) == "m" ? DepthUnit::Metres : DepthUnit::Feet;
        PlotRequest request = test_support::plot_request(
            las, corpus.depth_start, corpus.depth_start + 50.0, unit,
            unit == DepthUnit::Metres ? 200 : 5, {test_support::track(corpus.curve, "log")});
        request.heading = HeadingStyle::Full;
        const PreparedLog log = prepare_log(well, request);
        const LogPages pages = log_pages(well, log, request, "strataReel", {}, &FIELDS);
        const fs::path pdf = dir_.path() / (las.stem().string() + ".pdf");
        {
            plot::PdfDocument document(pdf, request.source_las, "strataReel");
            document.add_page(log_page_figure(pages, 0));
            document.close();
        }
        const std::string text = page_text(pdf, 1);
        for (const std::string& word : corpus.stated) {
            EXPECT_NE(text.find(word), std::string::npos) << word << " in: " << text;
        }
        for (const std::string& word : corpus.absent) {
            EXPECT_EQ(text.find(word + " "), std::string::npos) << word << " in: " << text;
        }
    }
}

}  // namespace
}  // namespace strata
