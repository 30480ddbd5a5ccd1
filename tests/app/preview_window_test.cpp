// The preview window beside the main window: it draws the open well's log as the form says,
// follows the form as it changes without writing a file, counts the PDF's pages, shows a bad
// form's sentence instead of the log, and reads the curves under the pointer.

#include "app/preview_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "app/log_view.h"
#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

class PreviewWindowTest : public testing::OpenWellTest {
  protected:
    PreviewWindow& open_preview() { return testing::open_preview(app); }
};

TEST_F(PreviewWindowTest, DrawsTheFormsLogAndFollowsItsChangesWithoutWritingAFile) {
    PreviewWindow& preview = open_preview();
    ASSERT_TRUE(preview.shown_log());
    EXPECT_TRUE(preview.isVisible());
    EXPECT_DOUBLE_EQ(preview.shown_log()->log.effective.start, 1000.0);
    const int drawn = preview.redraw_count();
    const std::size_t pages = preview.shown_log()->pages.size();
    EXPECT_GT(pages, 1U);
    EXPECT_EQ(preview.page_count_text(), QStringLiteral("%1 PDF pages").arg(pages));

    app.widgets().depth_start->setText(QStringLiteral("2000"));
    testing::let_preview_follow();
    ASSERT_TRUE(preview.shown_log());
    EXPECT_EQ(preview.redraw_count(), drawn + 1);
    EXPECT_DOUBLE_EQ(preview.shown_log()->log.effective.start, 2000.0);
    EXPECT_LT(preview.shown_log()->pages.size(), pages);

    // An unchanged form is not drawn again.
    testing::let_preview_follow();
    EXPECT_EQ(preview.redraw_count(), drawn + 1);

    // Nothing was written beside the well or into the output folder.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file() && entry.path().extension() != ".las" &&
            entry.path().extension() != ".json") {
            files.push_back(entry.path());
        }
    }
    EXPECT_TRUE(files.empty()) << files.front();
    EXPECT_FALSE(fs::exists(las.parent_path() / "well.json"));
}

TEST_F(PreviewWindowTest, ABadFormShowsItsSentenceInsteadOfTheLogAndRecovers) {
    PreviewWindow& preview = open_preview();
    app.widgets().depth_end->setText(QStringLiteral("abc"));
    testing::let_preview_follow();
    EXPECT_FALSE(preview.shown_log());
    EXPECT_NE(preview.failure_text().toStdString().find("Depth End"), std::string::npos)
        << preview.failure_text().toStdString();
    EXPECT_FALSE(preview.view()->isVisibleTo(&preview));

    app.widgets().depth_end->setText(QStringLiteral("2500"));
    testing::let_preview_follow();
    ASSERT_TRUE(preview.shown_log());
    EXPECT_TRUE(preview.failure_text().isEmpty());
    EXPECT_DOUBLE_EQ(preview.shown_log()->log.effective.end, 2500.0);
}

TEST_F(PreviewWindowTest, TheReadoutShowsTheDepthAndEachCurvesValueInItsUnit) {
    PreviewWindow& preview = open_preview();
    const QString text = preview.readout_text(1234.5);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Depth 1234.50 ft"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GR 234.5 GAPI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ILD 20 OHMM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("color:#"))) << text.toStdString();
}

TEST_F(PreviewWindowTest, ScrollsKeepsFewBandsAndZoomsByKeys) {
    PreviewWindow& preview = open_preview();
    LogView& view = *preview.view();
    QTest::qWait(10);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_GT(view.top_depth(), 2500.0);
    const std::optional<double> bottom = view.depth_at(view.viewport()->height() - 1);
    ASSERT_TRUE(bottom);
    EXPECT_NEAR(*bottom, 3000.0, 1.0);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(view.top_depth(), 1000.0);
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(&view, Qt::Key_PageDown);
        view.viewport()->repaint();
    }
    EXPECT_GT(view.top_depth(), 1000.0);
    // Memory does not grow with the scrolling: only bands near the screen are kept.
    EXPECT_LE(view.kept_bands(),
              static_cast<std::size_t>(view.viewport()->height() / LogView::BAND_PIXELS + 12));
    // The keys step through the unit's vertical scales: 5 in / 100 ft, then 10, then back.
    const double actual = view.shown_scale().inches_per_unit;
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(view.shown_scale().inches_per_unit, 2 * actual);
    QTest::keyClick(&view, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(view.shown_scale().inches_per_unit, actual);
}

TEST_F(PreviewWindowTest, WithoutAWellTheCommandSaysWhatToDo) {
    TempFolder other;
    WindowUnderTest empty{other.path()};
    empty.app->show_preview();
    EXPECT_EQ(empty.app->preview_window(), nullptr);
    EXPECT_NE(empty.status().find("preview"), std::string::npos) << empty.status();
}

}  // namespace
}  // namespace strata
