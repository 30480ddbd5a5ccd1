// Print...: the open well's log printed through a real QPrinter (to a PDF file, as a print-to-file
// printer does), read back with poppler: the PDF's pages at actual size, no fit-to-page, on the
// pages the dialog chose; a cancelled dialog or a bad form prints nothing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <filesystem>

#include "app/preview_window.h"
#include "app_test_support.h"
#include "render/log_plot.h"
#include "support/pdf_readback.h"
#include "workflow/app_identity.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::pdf_page_count;
using test_support::pdf_page_lines;
using test_support::pdf_page_words;
using test_support::tool_output;
using testing::TempFolder;
using testing::WindowUnderTest;

class PrintCommandTest : public testing::OpenWellTest {
  protected:
    fs::path printed = folder.path() / "printed.pdf";

    // The user picks a print-to-file printer and, when `from` is given, a range of pages.
    void answer_print(int from = 0, int to = 0) {
        window.desktop.print_steps.push_back([this, from, to](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(printed.string()));
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            return true;
        });
    }

    // The PDF the Plot writes for the form as it stands.
    fs::path plotted_pdf() {
        const PreviewWell well = read_preview_well(las);
        const LogPreview log =
            preview_log(*well.data, well.inspection, well.las_path, app.form_values());
        const fs::path pdf = folder.path() / "plotted.pdf";
        write_pdf_log(*well.data, log.log, log.request, pdf, std::string(APP_TITLE));
        return pdf;
    }

    static std::string page_size(const fs::path& pdf, int page) {
        const std::string info = tool_output(
            {"pdfinfo", "-f", std::to_string(page), "-l", std::to_string(page), pdf.string()});
        const std::size_t at = info.find("size:");
        return at == std::string::npos ? "" : info.substr(at, info.find('\n', at) - at);
    }

    // Each word of `printed_page` lies where the same word lies on `plotted_page`.
    void expect_same_words(const fs::path& plotted, int plotted_page, int printed_page) {
        const auto expected = pdf_page_words(plotted, plotted_page);
        const auto got = pdf_page_words(printed, printed_page);
        ASSERT_EQ(got.size(), expected.size());
        ASSERT_FALSE(got.empty());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_NEAR(got[i].x_min, expected[i].x_min, 0.05) << got[i].text;
            EXPECT_NEAR(got[i].y_min, expected[i].y_min, 0.05) << got[i].text;
        }
    }
};

TEST_F(PrintCommandTest, PrintsEveryPageOfThePdfAtActualSize) {
    answer_print();
    app.print_log();
    const fs::path plotted = plotted_pdf();
    const int pages = pdf_page_count(plotted);
    ASSERT_GT(pages, 2);
    ASSERT_EQ(window.desktop.print_page_counts, std::vector<int>{pages});
    ASSERT_EQ(pdf_page_count(printed), pages);
    EXPECT_EQ(app.status_text(), "Printed " + std::to_string(pages) + " pages of the log.");
    for (int page = 1; page <= pages; page += pages - 1) {
        EXPECT_EQ(page_size(printed, page), page_size(plotted, page));
        expect_same_words(plotted, page, page);
    }

    // The depth lines of a printed page lie at the scale's exact spacing, as on the PDF's page.
    const fs::path scratch = folder.path() / "svg";
    fs::create_directories(scratch);
    std::vector<double> printed_depth_lines;
    for (const auto& line : pdf_page_lines(printed, 2, scratch)) {
        if (std::abs(line.y0 - line.y1) < 1e-6 && std::abs(line.x1 - line.x0) > 20.0) {
            printed_depth_lines.push_back(line.y0);
        }
    }
    std::vector<double> plotted_depth_lines;
    for (const auto& line : pdf_page_lines(plotted, 2, scratch)) {
        if (std::abs(line.y0 - line.y1) < 1e-6 && std::abs(line.x1 - line.x0) > 20.0) {
            plotted_depth_lines.push_back(line.y0);
        }
    }
    ASSERT_GT(printed_depth_lines.size(), 10U);
    ASSERT_EQ(printed_depth_lines.size(), plotted_depth_lines.size());
    for (std::size_t i = 0; i < printed_depth_lines.size(); ++i) {
        EXPECT_NEAR(printed_depth_lines[i], plotted_depth_lines[i], 0.01);
    }
}

TEST_F(PrintCommandTest, PrintsOnlyThePagesTheDialogChose) {
    answer_print(2, 3);
    app.print_log();
    ASSERT_EQ(pdf_page_count(printed), 2);
    EXPECT_EQ(app.status_text(), "Printed 2 pages of the log.");
    const fs::path plotted = plotted_pdf();
    expect_same_words(plotted, 2, 1);
    expect_same_words(plotted, 3, 2);
}

TEST_F(PrintCommandTest, ACancelledDialogOrABadFormPrintsNothing) {
    app.print_log();  // no answer: the dialog is cancelled
    EXPECT_EQ(window.desktop.print_page_counts.size(), 1U);
    EXPECT_FALSE(fs::exists(printed));

    answer_print();
    app.widgets().depth_end->setText(QStringLiteral("abc"));
    app.print_log();
    EXPECT_EQ(window.desktop.print_page_counts.size(), 1U);  // no dialog for a bad form
    EXPECT_NE(app.status_text().find("Depth End"), std::string::npos) << app.status_text();
    EXPECT_FALSE(fs::exists(printed));
}

TEST(PrintCommandNoWell, AsksForAWellFirst) {
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    window.app->print_log();
    EXPECT_TRUE(window.desktop.print_page_counts.empty());
    EXPECT_EQ(window.app->status_text(), "Select a LAS or CSV file to print its log.");
}

}  // namespace
}  // namespace strata
