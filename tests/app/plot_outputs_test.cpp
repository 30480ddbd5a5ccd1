// The outputs at hand: the buttons that open a Plot's files, the status line's tip, the question
// before a very long plot, the folder Select LAS opens in, and the keeper that lets a cancelled
// Plot put the earlier files back.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/previous_outputs.h"
#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

std::string uri_of(const fs::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

class PlotOutputs : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";
    fs::path outputs = folder.path() / "output_files";

    void SetUp() override { fs::create_directories(wells); }

    fs::path open_well(double start, double end, double step) {
        const auto depths = testing::depth_stations(start, end, step);
        const fs::path path = wells / "well.las";
        testing::write_las(path, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, start, end, 80)}});
        app.load_las(path);
        testing::wait_until_idle(app);
        return path;
    }
    void press_plot() {
        app.widgets().plot_button->click();
        testing::wait_until_idle(app);
    }
};

TEST_F(PlotOutputs, AfterAPlotItsFilesAndFolderOpenAndTheTipGivesTheirFullPaths) {
    window.desktop.browser = [](const std::string&) { return true; };
    const WindowWidgets& widgets = app.widgets();
    EXPECT_FALSE(widgets.open_pdf_button->isEnabled());
    EXPECT_FALSE(widgets.open_html_button->isEnabled());
    EXPECT_FALSE(widgets.show_folder_button->isEnabled());
    open_well(1000, 1100, 0.5);
    press_plot();
    ASSERT_TRUE(fs::exists(outputs / "well.pdf")) << window.status();
    const fs::path pdf = fs::canonical(outputs / "well.pdf");
    const fs::path html = fs::canonical(outputs / "well.html");
    ASSERT_TRUE(widgets.open_pdf_button->isEnabled());
    ASSERT_TRUE(widgets.open_html_button->isEnabled());
    ASSERT_TRUE(widgets.show_folder_button->isEnabled());

    window.desktop.opened_uris.clear();
    widgets.open_pdf_button->click();
    widgets.open_html_button->click();
    widgets.show_folder_button->click();
    EXPECT_EQ(window.desktop.opened_uris,
              (std::vector<std::string>{uri_of(pdf), uri_of(html), uri_of(pdf.parent_path())}));

    const std::string tip = widgets.message->toolTip().toStdString();
    EXPECT_NE(tip.find(pdf.string()), std::string::npos) << tip;
    EXPECT_NE(tip.find(html.string()), std::string::npos) << tip;
}

TEST_F(PlotOutputs, AViewerThatDoesNotStartIsNamedWithTheFilesFullPath) {
    open_well(1000, 1100, 0.5);
    press_plot();
    window.desktop.browser = [](const std::string&) { return false; };
    app.widgets().open_pdf_button->click();
    EXPECT_NE(window.status().find(fs::canonical(outputs / "well.pdf").string()), std::string::npos)
        << window.status();
}

// A million feet run to thousands of pages at the default scale.
TEST_F(PlotOutputs, AVeryLongPlotAsksFirstAndANoWritesNothing) {
    open_well(0, 1000000, 1000);
    window.desktop.yes_no_answers.push_back(false);
    press_plot();
    ASSERT_EQ(window.desktop.questions.size(), 1u) << window.status();
    EXPECT_EQ(window.desktop.questions[0].title, "Large plot");
    const std::string& question = window.desktop.questions[0].message;
    EXPECT_NE(question.find(" pages; its PDF will take about "), std::string::npos) << question;
    EXPECT_NE(question.find(" MB"), std::string::npos) << question;
    EXPECT_FALSE(fs::exists(outputs / "well.pdf"));
    EXPECT_FALSE(fs::exists(outputs / "well.html"));
    EXPECT_FALSE(fs::exists(wells / "well.json"));
}

TEST_F(PlotOutputs, AShortPlotDoesNotAsk) {
    open_well(1000, 1100, 0.5);
    press_plot();
    EXPECT_TRUE(window.desktop.questions.empty());
    EXPECT_TRUE(fs::exists(outputs / "well.pdf"));
}

TEST_F(PlotOutputs, SelectLasOpensInTheFolderItLastFoundAFileIn) {
    const fs::path other = folder.path() / "elsewhere";
    fs::create_directories(other);
    const auto depths = testing::depth_stations(1000, 1010, 0.5);
    testing::write_las(other / "a.las", "FT", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 1000, 1010, 80)}});
    window.desktop.file_answers.push_back(other / "a.las");
    app.choose_las();
    testing::wait_until_idle(app);
    window.desktop.file_answers.push_back(std::nullopt);
    app.choose_las();
    ASSERT_EQ(window.desktop.open_file_calls.size(), 2u);
    EXPECT_NE(window.desktop.open_file_calls[0].initial_folder, other);
    EXPECT_EQ(window.desktop.open_file_calls[1].initial_folder, other);
}

TEST(PreviousOutputsKeeper, RestorePutsBackEachFileAndRemovesNewOnesLeavingNoKeptNames) {
    TempFolder folder;
    const fs::path old_file = folder.path() / "well.pdf";
    const fs::path new_file = folder.path() / "well.html";
    testing::write_text(old_file, "earlier log");
    {
        PreviousOutputs kept({old_file, new_file});
        testing::write_text(old_file.string() + ".tmp", "replacement");
        fs::rename(old_file.string() + ".tmp", old_file);  // as an atomic write replaces it
        testing::write_text(new_file, "new page");
        kept.restore();
    }
    EXPECT_EQ(testing::read_text(old_file), "earlier log");
    EXPECT_FALSE(fs::exists(new_file));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(PreviousOutputsKeeper, WithoutRestoreTheNewFilesStayAndNoKeptNamesRemain) {
    TempFolder folder;
    const fs::path file = folder.path() / "well.pdf";
    testing::write_text(file, "earlier log");
    {
        PreviousOutputs kept({file});
        testing::write_text(file.string() + ".tmp", "replacement");
        fs::rename(file.string() + ".tmp", file);
    }
    EXPECT_EQ(testing::read_text(file), "replacement");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace strata
