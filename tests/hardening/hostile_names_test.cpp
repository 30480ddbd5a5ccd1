// Names that try to break the outputs: curve names and a file name holding markup, quotes,
// ampersands and non-ASCII letters must appear as text in the HTML (escaped, and read back as
// text by a real browser) and in the PDF (read back with pdftotext); folders and files whose
// paths hold spaces and non-ASCII letters go through the whole round of a well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "csv_import/csv_to_las.h"
#include "hardening_support.h"
#include "las/las_reader.h"
#include "render/log_plot.h"
#include "test_well.h"

namespace strata::hardening {
namespace {

// The second unit already looks like an entity: written unescaped, a browser would show it as
// "<u>". Its correct form in a page is "&amp;lt;u&gt;".
const std::vector<TestCurve> HOSTILE_CURVES = {
    {"<script>alert(1)</script>", "API"},
    {"R&D\"q'", "&lt;u>"},
    {"Résistivité", "ΩM"},
};
// Quotes, "<" and ">" are allowed in Linux file names, so this name can exist on disk as it
// stands.
const std::string HOSTILE_FILE = "Puits \"Émilie\" & 'Ørsted' <script>.las";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What a browser's DOM holds, serialised: text is escaped as &amp; &lt; &gt; and nothing else.
std::string dom_text_form(const std::string& text) {
    // Each input character is replaced once and the output is not scanned again, so "&lt;u>"
    // becomes "&amp;lt;u&gt;". Bytes of non-ASCII letters and both kinds of quote pass through
    // unchanged.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

TEST(HostileNames, MarkupQuotesAndNonAsciiLettersShowAsTextInThePdfAndTheHtml) {
    const TempFolder folder;
    const fs::path las = folder / HOSTILE_FILE;
    write_test_well(las, HOSTILE_CURVES);
    const PlotRequest settings = test_settings(las, HOSTILE_CURVES);
    const LasDataSet data = read_las(las);

    const fs::path pdf = write_pdf_log(data, settings, folder / "out/log.pdf", "strataReel");
    const std::string pdf_text = run_tool({"pdftotext", "-layout", pdf.string(), "-"});
    EXPECT_TRUE(contains(pdf_text, HOSTILE_FILE)) << pdf_text;
    for (const TestCurve& curve : HOSTILE_CURVES) {
        EXPECT_TRUE(contains(pdf_text, curve.mnemonic)) << curve.mnemonic << "\n" << pdf_text;
    }

    const fs::path html = write_html_log(data, settings, folder / "out/log.html", "strataReel");
    const std::string page = read_file(html);
    EXPECT_FALSE(contains(page, "<script")) << "markup from a name reached the page";
    EXPECT_FALSE(contains(page, "&lt;u>")) << "an entity from a unit reached the page unescaped";
    EXPECT_TRUE(contains(page, "&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(contains(page, "Résistivité"));
    EXPECT_TRUE(contains(page, "R&amp;D"));

    // A real browser reads the names and the file name as text, not as elements.
    const std::string browser = run_tool({"sh", "-c", "command -v chromium"});
    if (browser.empty()) {
        GTEST_SKIP() << "chromium is not installed; the page was checked as text only";
    }
    const fs::path plain = folder / "page.html";
    fs::copy_file(html, plain);
    const std::string dom =
        run_tool({"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + (folder / "profile").string(), "--dump-dom",
                  "file://" + plain.string()});
    ASSERT_TRUE(contains(dom, "</html>")) << dom;
    EXPECT_FALSE(contains(dom, "<script"));
    EXPECT_TRUE(contains(dom, dom_text_form(HOSTILE_FILE))) << dom.substr(0, 2000);
    for (const TestCurve& curve : HOSTILE_CURVES) {
        EXPECT_TRUE(contains(dom, dom_text_form(curve.mnemonic + " (" + curve.unit + ")")))
            << curve.mnemonic;
    }
}

TEST(HostilePaths, SpacesAndNonAsciiLettersInEveryPathMakeTheWholeRound) {
    const TempFolder folder;
    const fs::path wells = folder / "Données de puits/Forage Nº 7";
    fs::create_directories(wells);
    const fs::path csv = wells / fs::u8path("Puits Émilie n°1.csv");
    write_file(csv, "DEPTH,GR,ILD\nft,API,OHMM\n1000,50,2\n1000.5,60,3\n1001,70,4\n1001.5,80,5\n");

    const fs::path las = convert_csv_to_las(csv);
    EXPECT_EQ(las, wells / fs::u8path("Puits Émilie n°1.las"));
    const LasInspection well = inspect_las(las);
    const LoadedCompanion first = load_companion(las, well);
    EXPECT_FALSE(first.existed);
    EXPECT_EQ(save_companion(las, first.request), wells / fs::u8path("Puits Émilie n°1.json"));
    const LoadedCompanion again = load_companion(las, well);
    EXPECT_TRUE(again.existed);
    EXPECT_EQ(again.request, first.request);

    const fs::path out = folder / "sortie à Québec/résultats";
    const LasDataSet data = read_las(las);
    const fs::path pdf =
        write_pdf_log(data, again.request, out / fs::u8path("Puits Émilie n°1.pdf"), "strataReel");
    const std::string info = run_tool({"pdfinfo", pdf.string()});
    EXPECT_TRUE(contains(info, "Pages:")) << info;
    EXPECT_TRUE(contains(run_tool({"pdftotext", pdf.string(), "-"}), "Puits Émilie n°1.las"));

    const fs::path html = write_html_log(data, again.request,
                                         out / fs::u8path("Puits Émilie n°1.html"), "strataReel");
    EXPECT_TRUE(contains(read_file(html), "Puits Émilie n°1.las"));
    EXPECT_EQ(folder_names(out),
              (std::vector<std::string>{"Puits Émilie n°1.html", "Puits Émilie n°1.pdf"}));
}

}  // namespace
}  // namespace strata::hardening
