#include "render/html_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/markup_escape.h"
#include "common/user_error.h"
#include "html_test_well.h"

namespace strata {
namespace {

using html_test::read_all;
using html_test::TempFolder;
namespace fs = std::filesystem;

// Eight bytes. The tests below use it whole as the start of an accepted file and cut to seven
// bytes as a refused one.
const std::string kPngSignature{"\x89PNG\r\n\x1a\n", 8};

TEST(HtmlText, EscapesTheFiveMarkupCharactersAndNothingElse) {
    // Escaping happens once per input character: `<` becomes `&lt;`, and the ampersand of that
    // entity is not escaped again.
    EXPECT_EQ(html_escape("A&B <c> \"d\" 'e'"), "A&amp;B &lt;c&gt; &quot;d&quot; &#39;e&#39;");
    // Characters outside ASCII stay as they are instead of becoming entities, which works because
    // the page head declares UTF-8.
    EXPECT_EQ(html_escape("1000\u20131330 ft \u00b7 \u2014 \u00e9"),
              "1000\u20131330 ft \u00b7 \u2014 \u00e9");
    EXPECT_EQ(html_escape(""), "");
}

// Each pair holds the number of leading spaces and the text of one line. The 856px breakpoint is
// the 816px column plus the 20px body padding on both sides, so these widths must change together.
TEST(HtmlText, StylesheetIsTheTwentyThreeLinesByteForByte) {
    const std::vector<std::pair<int, std::string>> lines = {
        {0, "<style>"},
        {0, "body { margin: 0; padding: 20px; background: #e9ecef; color: #20242a;"},
        {7, "font-family: Arial, sans-serif; }"},
        {0, ".log { width: 816px; background: white; margin: 0 auto; }"},
        {0, ".head { padding: 14px 16px 10px; border-bottom: 1px solid #aaa; }"},
        {0, ".head h1 { margin: 4px 0; font-size: 19px; }"},
        {0, ".head .meta { font-size: 12px; }"},
        {0,
         ".head-top { display: flex; justify-content: space-between; align-items: flex-start; "
         "gap: 14px; }"},
        {0, ".head-copy { min-width: 0; }"},
        {0,
         ".cvn-logo { display: block; max-width: 145px; max-height: 72px; width: auto; "
         "height: auto; object-fit: contain; }"},
        {0, ".attribution { margin-top: 8px; font-size: 11px; color: #4a5260; }"},
        {0, ".footer-attribution { border-top: 1px solid #aaa; padding: 12px 16px 16px;"},
        {22, "text-align: center; font-size: 11px; color: #4a5260; }"},
        {0, ".tracks { display: flex; box-sizing: border-box; align-items: stretch;"},
        {10, "padding-left: var(--left); padding-right: var(--right);"},
        {10, "gap: var(--gap); border-bottom: 1px solid #bbb; }"},
        {0, ".track { flex: 1 1 0; min-width: 0; text-align: center; padding: 9px 0;"},
        {9, "font-size: 12px; overflow-wrap: anywhere; }"},
        {0, ".track small { display: block; font-size: 10px; margin-top: 4px; }"},
        {0, ".x-scale { display: block; width: 816px; padding: 0; margin: 0; }"},
        {0, ".segment { display: block; width: 816px; padding: 0; margin: 0; }"},
        {0, "@media(max-width: 856px) { body { padding: 0; } .log { margin: 0; } }"},
        {0, "</style></head><body>"},
    };
    ASSERT_EQ(lines.size(), 23u);
    std::string expected;
    for (const auto& [spaces, text] : lines) {
        // Every line ends in a newline, the last one included. That last line also closes the head
        // and opens the body, so whatever follows the stylesheet is already body content.
        expected += std::string(static_cast<std::size_t>(spaces), ' ') + text + "\n";
    }
    EXPECT_EQ(std::string(HTML_STYLESHEET), expected);
}

TEST(HtmlText, TrackTitleHasOneSpaceBeforeTheUnit) {
    EXPECT_EQ(header_track_title("GR", "API"), "GR (API)");
    // An empty unit drops the space and the parentheses too.
    EXPECT_EQ(header_track_title("CALI", ""), "CALI");
}

TEST(HtmlText, TrackRangeShowsTheLimitsWithSixSignificantDigitsAndAnEnDash) {
    EXPECT_EQ(header_track_range(0.2, 2000.0, "log"), "0.2 \u2013 2000 (log)");
    EXPECT_EQ(header_track_range(0.0, 200.0, "linear"), "0 \u2013 200 (linear)");
    EXPECT_EQ(header_track_range(12.3456789, 150.0, "linear"), "12.3457 \u2013 150 (linear)");
    // The minus signs stay plain hyphens; only the separator is an en dash.
    EXPECT_EQ(header_track_range(-4.2, -3.8, "linear"), "-4.2 \u2013 -3.8 (linear)");
    // Six digits cannot hold 1234567 in full, so it is rounded and shown with an exponent.
    EXPECT_EQ(header_track_range(1234567.0, 1e-7, "linear"), "1.23457e+06 \u2013 1e-07 (linear)");
}

TEST(HtmlText, TrackCellEscapesTitleAndRange) {
    EXPECT_EQ(track_header_cell("GR", "API", 0.0, 200.0, "linear"),
              "<div class=\"track\"><strong>GR (API)</strong><small>0 \u2013 200 "
              "(linear)</small></div>");
    // The unit is escaped inside its parentheses, so markup characters in a curve's unit cannot
    // break the cell.
    EXPECT_EQ(track_header_cell("A&B", "<ohm'm>", 0.2, 2000.0, "log"),
              "<div class=\"track\"><strong>A&amp;B (&lt;ohm&#39;m&gt;)</strong><small>0.2 "
              "\u2013 2000 (log)</small></div>");
}

TEST(HtmlText, DocumentRowsReadExactly) {
    EXPECT_EQ(document_head("A&B.las"),
              "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n"
              "<title>A&amp;B.las \u2014 Continuous log</title>\n" +
                  std::string(HTML_STYLESHEET));
    EXPECT_EQ(log_column_open(86.4, 24.0, 11.52, 816.0),
              "<div class=\"log\" style=\"--left:86.40000000px;--right:24.00000000px;"
              "--gap:11.52000000px\">\n");
    // Another sheet's width reaches the column, its strip and its segments.
    EXPECT_EQ(log_column_open(86.4, 24.0, 11.52, 2304.0),
              "<style>.log, .x-scale, .segment { width: 2304.00000000px; }</style>\n"
              "<div class=\"log\" style=\"--left:86.40000000px;--right:24.00000000px;"
              "--gap:11.52000000px\">\n");
    EXPECT_EQ(fixed_width_cell("<div class=\"track\"><strong>GR</strong></div>", 230.4),
              "<div class=\"track\" style=\"flex:0 0 230.40000000px\"><strong>GR</strong></div>");
    EXPECT_EQ(track_header_row("<div class=\"track\">x</div>"),
              "<div class=\"tracks\"><div class=\"track\">x</div></div>\n");
    EXPECT_EQ(document_tail(),
              "<footer class=\"footer-attribution\"></footer>\n</div></body></html>\n");
}

TEST(HtmlText, HeaderShowsTitleFileIntervalScaleAndLogo) {
    HtmlHeader header;
    header.app_title = "Quillmere <Log> Plotter";
    header.file_name = "A&B.las";
    header.depth_start = 1010.5;
    header.depth_end = 1995.0;
    header.depth_unit = "ft";
    header.vertical_scale_caption = "5 in / 100 ft";
    EXPECT_EQ(header_block(header),
              "<header class=\"head\"><div class=\"head-top\"><div class=\"head-copy\">"
              "<div class=\"meta\">Quillmere &lt;Log&gt; Plotter</div><h1>A&amp;B.las</h1>"
              "<div class=\"meta\">Depth 1010.5\u20131995 ft \u00b7 Display scale: 5 in / 100 ft "
              "(not print-calibrated)</div></div></div><div class=\"attribution\"></div>"
              "</header>\n");

    // Depths lose trailing zeros (1995.0 reads 1995) and long fractions are rounded, here to
    // 1000.12345679. The last field is inserted as markup, unlike the escaped title and file name.
    const HtmlHeader metric{
        "Quillmere <Log> Plotter", "A&B.las", 1000.123456789012345, 1040.64, "m", "1:200",
        "<img class=\"cvn-logo\">"};
    EXPECT_EQ(header_block(metric),
              "<header class=\"head\"><div class=\"head-top\"><div class=\"head-copy\">"
              "<div class=\"meta\">Quillmere &lt;Log&gt; Plotter</div><h1>A&amp;B.las</h1>"
              "<div class=\"meta\">Depth 1000.12345679\u20131040.64 m \u00b7 Display scale: 1:200 "
              "(not print-calibrated)</div></div><img class=\"cvn-logo\"></div>"
              "<div class=\"attribution\"></div></header>\n");
}

TEST(HtmlLogo, AbsentMissingOrFolderGivesNoLogo) {
    TempFolder folder;
    // Makes a folder whose name looks like an image, so the path exists but is not a file.
    fs::create_directories(folder.path() / "cvn-logo.png");
    EXPECT_EQ(header_logo_html(std::nullopt), "");
    EXPECT_EQ(header_logo_html(folder.path() / "missing.png"), "");
    EXPECT_EQ(header_logo_html(folder.path() / "cvn-logo.png"), "");
}

TEST(HtmlLogo, APngIsEmbeddedWholeAndUnchanged) {
    TempFolder folder;
    // Only the signature is examined: a damaged PNG is embedded as it is.
    const std::string bytes = kPngSignature + std::string("damaged\0rest", 12);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back. Binary mode keeps the signature's line-ending bytes unchanged.
    std::ofstream(folder.path() / "logo.png", std::ios::binary) << bytes;
    // The 20 bytes give 28 base64 characters with one `=` of padding. The zero byte in the middle
    // and the text after it survive.
    EXPECT_EQ(header_logo_html(folder.path() / "logo.png"),
              "<img class=\"cvn-logo\" alt=\"Corvane logo\" "
              "src=\"data:image/png;base64,iVBORw0KGgpkYW1hZ2VkAHJlc3Q=\">");
}

TEST(HtmlLogo, AnythingButAPngIsRefused) {
    TempFolder folder;
    // The names all end in `.png`, so only the content can decide. The first entry needs its
    // explicit length of 10 because it contains a zero byte. An empty file is an error, unlike a
    // missing one, which just gives no logo.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"jpeg.png", std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10)},
        {"empty.png", ""},
        {"short.png", kPngSignature.substr(0, 7)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
        try {
            header_logo_html(folder.path() / name);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // files are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), "CVN header logo must be a PNG image.");
        }
    }
}

}  // namespace
}  // namespace strata
