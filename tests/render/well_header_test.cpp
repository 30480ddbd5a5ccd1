// The well header on the written logs, read back as a reader sees them: the identity of the ~Well
// section on the first PDF page, clear of the title, file name, caption and track titles, and in
// the HTML head, escaped; without it both logs are as before.

#include "config/sheet.h"
#include "render/well_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "render/log_plot.h"
#include "render/plot_geometry.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

namespace fs = std::filesystem;
using test_support::PdfWord;
using test_support::track;

using plot::POINTS_PER_INCH;

// A LAS 2.0 well of GR and RES from 1000 to 1300 ft in Latin-1 (a company with an accent and an
// ampersand) with `well_lines` in its ~Well section. Written by hand, not by the synthetic-well
// builder: the header's bytes (Latin-1 letters, the well lines) are what these tests judge.
fs::path write_latin1_well(const fs::path& path, const std::string& well_lines) {
    // Binary mode writes the bytes as given, including the single Latin-1 bytes of the accented
    // letters.
    std::ofstream out(path, std::ios::binary);
    // The ~Curve heading follows `well_lines` directly, so a non-empty `well_lines` must end in a
    // newline. An empty one leaves a ~Well section with only its depth range, step and null value.
    out << "~Version\n VERS. 2.0 : LAS 2.0\n WRAP. NO : One line\n~Well\n STRT.FT 1000 : Start\n"
           " STOP.FT 1300 : Stop\n STEP.FT 0.5 : Step\n NULL. -999.25 : Null\n"
        << well_lines
        << "~Curve\n DEPT.FT : Depth\n GR.GAPI : Gamma ray\n RES.OHMM : Resistivity\n~A\n";
    // Both ends are included: i = 0 gives 1000 and i = 600 gives 1000 + 300 = 1300, the STRT and
    // STOP stated above.
    for (int i = 0; i <= 600; ++i) {
        const double d = 1000 + 0.5 * i;
        // GR stays between 20 and 100, and RES between e (about 2.7) and e cubed (about 20.1), so
        // RES is positive throughout, as a log scale needs, and no sample equals the null value.
        out << d << " " << 60 + 40 * std::sin(d / 37.0) << " " << std::exp(2 + std::sin(d / 53.0))
            << "\n";
    }
    return path;
}

// A hex escape in a string literal runs on for as long as hex digits follow. Here an r, a t and a
// space end it; a letter from a to f in that place would become part of the escape. The quotes,
// ampersands and angle brackets give the escaping in both kinds of log something to do.
const std::string FULL_WELL =
    " WELL. Gullfaks S\xf8r A-12 : Well\n COMP. Soci\xe9t\xe9 A&B <Oil> : Company\n"
    " FLD . Gullfaks : Field\n LOC . 61 12' 45\" N 2 16' 30\" E : Location\n"
    " UWI . NO 34/10-A-12 : Unique well id\n SRVC. Logging & Co : Service company\n"
    " DATE. 2019-03-14 : Log date\n";

// The identity lines as the file states them (Latin-1 read as UTF-8).
const std::vector<std::string> FULL_LINES = {"Well: Gullfaks S\u00f8r A-12",
                                             "Company: Soci\u00e9t\u00e9 A&B <Oil>",
                                             "Field: Gullfaks",
                                             "Location: 61 12' 45\" N 2 16' 30\" E",
                                             "UWI: NO 34/10-A-12",
                                             "Service company: Logging & Co",
                                             "Date: 2019-03-14"};

// The footer of page 2 of the well at 5 in / 100 ft: page 1 holds 9.25 in, 185 ft.
const std::string FOOTER_OF_PAGE_2 =
    "Gullfaks S\u00f8r A-12 \u00b7 page 2 of 2 \u00b7 1185\u20131300 ft";

// Splits at whitespace, since the PDF is read back word by word: "Service company: Logging & Co"
// becomes five words, with "&" as one of them.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// pdftotext writes &, < and > as entities.
std::string as_bbox_text(std::string word) {
    // The ampersand has to go first. Replaced later, it would also hit the entities just written
    // and turn "&lt;" into "&amp;lt;". Quotes and apostrophes are replaced as well, so 12' is
    // looked for as 12&apos;. pdf_page_words leaves entities as they are, which is why the
    // expected words are escaped instead.
    word = std::regex_replace(word, std::regex("&"), "&amp;");
    word = std::regex_replace(word, std::regex("<"), "&lt;");
    word = std::regex_replace(word, std::regex(">"), "&gt;");
    word = std::regex_replace(word, std::regex("'"), "&apos;");
    return std::regex_replace(word, std::regex("\""), "&quot;");
}

// Two boxes meet only if they overlap on both axes. The comparisons are strict, so boxes that
// merely share an edge, such as x from 10 to 20 and from 20 to 30, do not count as meeting.
bool meet(const PdfWord& a, const PdfWord& b) {
    return a.x_min < b.x_max && b.x_min < a.x_max && a.y_min < b.y_max && b.y_min < a.y_max;
}

class WellHeaderTest : public ::testing::Test {
  protected:
    fs::path plot(const fs::path& las, int tracks, bool well_header, const std::string& out) {
        const std::vector<TrackRequest> rows = {track("GR", "linear", "gamma"),
                                                track("RES", "log", "res"),
                                                track("GR"),
                                                track("RES", "log"),
                                                track("GR"),
                                                track("RES", "log")};
        PlotRequest request = test_support::plot_request(
            las, 1000, 1300, DepthUnit::Feet, 5,
            std::vector<TrackRequest>(rows.begin(), rows.begin() + tracks));
        request.well_header = well_header;
        return write_pdf_log(read_las(las), request, dir_ / out, "strataReel");
    }

    test_support::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const fs::path dir_ = folder_.path();
};

TEST_F(WellHeaderTest, TheFirstPageShowsTheIdentityClearOfEveryOtherHeaderText) {
    struct Case {
        const char* what;
        std::string las_name;
        int tracks;
        bool every_word_whole;  // false: a long file name leaves room for cut lines only
    };
    const std::vector<Case> cases = {
        {"a short file name, three tracks", "well.las", 3, true},
        {"six tracks with turned scale labels", "15_9-F-11.las", 6, true},
        {"a long file name", "a-rather-long-name-of-a-north-sea-well-log.las", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path las = write_latin1_well(dir_ / c.las_name, FULL_WELL);
        const fs::path pdf = plot(las, c.tracks, true, "header.pdf");
        const std::vector<PdfWord> words = test_support::pdf_page_words(pdf, 1);

        std::vector<std::string> identity_words;
        for (const std::string& line : FULL_LINES) {
            for (const std::string& word : words_of(line)) {
                identity_words.push_back(as_bbox_text(word));
            }
        }
        // The identity lies in the top margin, above the track titles (the other words there are
        // the title, the file name and the caption).
        double titles_top = LETTER.first_top_in * POINTS_PER_INCH;
        for (const PdfWord& word : words) {
            if (word.text == "GR") titles_top = std::min(titles_top, word.y_min);
        }
        std::vector<PdfWord> identity, others;
        for (const PdfWord& word : words) {
            if (word.y_min >= titles_top) continue;
            const bool is_identity =
                std::count(identity_words.begin(), identity_words.end(), word.text) > 0 ||
                word.text.find("\u2026") != std::string::npos;
            (is_identity ? identity : others).push_back(word);
        }
        ASSERT_FALSE(identity.empty());
        const auto has = [&](const std::string& text) {
            return std::any_of(others.begin(), others.end(),
                               [&](const PdfWord& w) { return w.text == text; });
        };
        EXPECT_TRUE(has("strataReel") && has(c.las_name) && has("ft"));
        for (const PdfWord& word : identity) {
            EXPECT_LE(word.y_max, titles_top) << word.text;
            EXPECT_GE(word.x_min, LETTER.margin_in * POINTS_PER_INCH) << word.text;
            EXPECT_LE(word.x_max, (LETTER.width_in - LETTER.margin_in) * POINTS_PER_INCH + 0.01) << word.text;
            for (const PdfWord& other : others) {
                EXPECT_FALSE(meet(word, other)) << word.text << " meets " << other.text;
            }
        }
        for (const std::string& line : FULL_LINES) {
            const std::vector<std::string> line_words = words_of(line);
            const auto found = [&](const std::string& w) {
                return std::any_of(identity.begin(), identity.end(),
                                   [&](const PdfWord& p) { return p.text == as_bbox_text(w); });
            };
            EXPECT_TRUE(found(line_words.front())) << line;  // every label at least
            if (!c.every_word_whole) continue;
            for (const std::string& word : line_words) {
                EXPECT_TRUE(found(word)) << line << ": " << word;
            }
        }
        // Later pages carry no header.
        for (const PdfWord& word : test_support::pdf_page_words(pdf, 2)) {
            EXPECT_NE(word.text, "Company:");
        }
    }
}

TEST_F(WellHeaderTest, ALongValueIsCutWithAnEllipsisAndTheOtherLinesKeepTheirType) {
    const std::string long_location =
        " LOC . Sec. 17, T. 31 S., R. 2 W., 1,650 ft from the north line and 2,310 ft from the"
        " east line of the quarter section, Sumner County, Kansas : Location\n";
    std::string long_well = FULL_WELL;
    long_well.replace(long_well.find(" LOC "), long_well.find(" UWI ") - long_well.find(" LOC "),
                      long_location);
    const auto height_of = [](const std::vector<PdfWord>& words, const std::string& text) {
        for (const PdfWord& word : words) {
            if (word.text == text) return word.y_max - word.y_min;
        }
        return 0.0;
    };
    const std::vector<PdfWord> usual = test_support::pdf_page_words(
        plot(write_latin1_well(dir_ / "usual.las", FULL_WELL), 3, true, "usual.pdf"), 1);
    const std::vector<PdfWord> cut = test_support::pdf_page_words(
        plot(write_latin1_well(dir_ / "long.las", long_well), 3, true, "long.pdf"), 1);

    ASSERT_GT(height_of(usual, "Company:"), 0.0);
    EXPECT_NEAR(height_of(cut, "Company:"), height_of(usual, "Company:"), 0.01);
    EXPECT_NEAR(height_of(cut, "Location:"), height_of(usual, "Location:"), 0.01);
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(), [](const PdfWord& word) {
        return word.text.find("\u2026") != std::string::npos;
    }));
    EXPECT_FALSE(std::any_of(cut.begin(), cut.end(),
                             [](const PdfWord& word) { return word.text == "Kansas"; }));
}

TEST_F(WellHeaderTest, WithoutTheHeaderOrWithoutIdentityThePagesAreAsBefore) {
    const fs::path las = write_latin1_well(dir_ / "well.las", FULL_WELL);
    const fs::path bare = write_latin1_well(dir_ / "bare.las", "");
    const auto texts = [](const fs::path& pdf, int page) {
        std::vector<std::string> found;
        for (const PdfWord& w : test_support::pdf_page_words(pdf, page)) {
            found.push_back(w.text + "@" + std::to_string(w.x_min) + "," + std::to_string(w.y_min));
        }
        return found;
    };
    const fs::path off = plot(las, 3, false, "off.pdf");
    const fs::path on = plot(las, 3, true, "on.pdf");
    const fs::path none = plot(bare, 3, true, "none.pdf");
    ASSERT_EQ(test_support::pdf_page_count(on), 2);
    // The header only adds its words: page 1 of the plain log is page 1 of the headed one
    // without them, page 2 is the same.
    std::vector<std::string> headed = texts(on, 1);
    std::vector<std::string> plain = texts(off, 1);
    for (const std::string& word : plain) {
        EXPECT_EQ(std::count(headed.begin(), headed.end(), word), 1) << word;
    }
    std::size_t identity_words = 0;
    for (const std::string& line : FULL_LINES) identity_words += words_of(line).size();
    EXPECT_EQ(headed.size(), plain.size() + identity_words);
    // Page 2 adds only its footer (see below).
    std::vector<std::string> later = texts(on, 2);
    const std::vector<std::string> plain_later = texts(off, 2);
    for (const std::string& word : plain_later) {
        EXPECT_EQ(std::count(later.begin(), later.end(), word), 1) << word;
    }
    EXPECT_EQ(later.size(), plain_later.size() + words_of(FOOTER_OF_PAGE_2).size());
    // A well whose ~Well section names nothing draws no header.
    EXPECT_EQ(texts(none, 1), texts(plot(bare, 3, false, "bare.pdf"), 1));
}

// The words of page `page` that lie in the bottom margin, in reading order, joined by spaces.
std::string bottom_margin_text(const fs::path& pdf, int page) {
    std::string text;
    for (const PdfWord& w : test_support::pdf_page_words(pdf, page)) {
        if (w.y_min >= (LETTER.height_in - LETTER.bottom_in) * POINTS_PER_INCH) {
            EXPECT_LE(w.y_max, LETTER.height_in * POINTS_PER_INCH) << w.text;
            text += (text.empty() ? "" : " ") + w.text;
        }
    }
    return text;
}

TEST_F(WellHeaderTest, LaterPagesOfAHeadedLogNameTheWellThePageAndItsDepthSpan) {
    const fs::path las = write_latin1_well(dir_ / "well.las", FULL_WELL);
    const fs::path bare = write_latin1_well(dir_ / "bare.las", "");
    const fs::path on = plot(las, 3, true, "on.pdf");
    ASSERT_EQ(test_support::pdf_page_count(on), 2);
    EXPECT_EQ(bottom_margin_text(on, 1), "");
    EXPECT_EQ(bottom_margin_text(on, 2), FOOTER_OF_PAGE_2);
    // Without a well name in the file, the file's name stands for the well.
    EXPECT_EQ(bottom_margin_text(plot(bare, 3, true, "bare.pdf"), 2),
              "bare.las \u00b7 page 2 of 2 \u00b7 1185\u20131300 ft");
    // Without the header, no footer.
    EXPECT_EQ(bottom_margin_text(plot(las, 3, false, "off.pdf"), 2), "");
}

TEST_F(WellHeaderTest, TheHtmlHeadShowsTheIdentityEscapedAndOnlyWhenAskedFor) {
    const fs::path las = write_latin1_well(dir_ / "well.las", FULL_WELL);
    const auto page = [&](bool well_header) {
        PlotRequest request = test_support::plot_request(las, 1000, 1300, DepthUnit::Feet, 5,
                                                         {track("GR", "linear", "gamma")});
        request.well_header = well_header;
        const fs::path html =
            write_html_log(read_las(las), request, dir_ / "well.html", "strataReel");
        std::ifstream in(html, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    const std::string on = page(true);
    const std::string off = page(false);
    const std::string identity =
        "<div class=\"meta\">Well: Gullfaks S\u00f8r A-12 \u00b7 Company: Soci\u00e9t\u00e9 "
        "A&amp;B &lt;Oil&gt; \u00b7 Field: Gullfaks \u00b7 Location: 61 12&#39; 45&quot; N 2 "
        "16&#39; "
        "30&quot; E \u00b7 UWI: NO 34/10-A-12 \u00b7 Service company: Logging &amp; Co \u00b7 "
        "Date: 2019-03-14</div>";
    const std::size_t at = on.find(identity);
    ASSERT_NE(at, std::string::npos) << on.substr(0, 3000);
    // Inside the header's text block, after the depth line; nothing else differs.
    EXPECT_LT(on.find("(not print-calibrated)</div>"), at);
    EXPECT_LT(at, on.find("</header>"));
    EXPECT_EQ(std::string(on).erase(at, identity.size()), off);
}

}  // namespace
}  // namespace strata
