// Working in the preview: the log's head held above it as the first PDF page draws it, the zoom
// through the depth unit's vertical scales, new tops picked on the log while the tops list is
// open, the well read in the background, and the automatic limits named on a track row.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "app/log_view.h"
#include "app/preview_window.h"
#include "app/tops_dialog.h"
#include "app_test_support.h"
#include "workflow/log_preview_scale.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

// Dark pixels (any channel below 128) in a rectangle of an image.
int dark_pixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::min({pixel.red(), pixel.green(), pixel.blue()}) < 128 ? 1 : 0;
        }
    }
    return count;
}

class PreviewWorkTest : public testing::OpenWellTest {
  protected:
    // GR from 6.2 at the top to 206.2 at the bottom.
    PreviewWorkTest() : OpenWellTest([](double depth) { return depth / 10.0 - 93.8; }) {}

    PreviewWindow& open_preview() {
        PreviewWindow& preview = testing::open_preview(app);
        preview.view()->viewport()->repaint();
        return preview;
    }
};

TEST_F(PreviewWorkTest, TheHeadShowsEveryTracksTitleAboveTheLogAndStaysThereAsItScrolls) {
    PreviewWindow& preview = open_preview();
    LogView& view = *preview.view();
    ASSERT_TRUE(preview.shown_log());
    const QImage head = view.head_image();
    ASSERT_GT(view.head_pixels(), 20);
    // Each track's column carries its title and scale in the head.
    const TrackColumns& columns = preview.shown_log()->log.columns;
    ASSERT_EQ(columns.lefts.size(), 2U);
    for (std::size_t i = 0; i < columns.lefts.size(); ++i) {
        const int left = static_cast<int>(columns.lefts[i] * view.pixels_per_inch()) + 2;
        const int width = static_cast<int>(columns.widths[i] * view.pixels_per_inch()) - 4;
        EXPECT_GT(dark_pixels(head, QRect(left, 0, width, head.height() - 2)), 30);
    }
    // The log starts under the head: no depth over it, the first one just below it.
    EXPECT_FALSE(view.depth_at(view.head_pixels() - 1));
    ASSERT_TRUE(view.depth_at(view.head_pixels()));
    EXPECT_DOUBLE_EQ(*view.depth_at(view.head_pixels()), 1000.0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_GT(view.top_depth(), 1000.0);
    EXPECT_EQ(view.head_image(), head);

    // The well header, when the form asks for it, joins the head above the titles.
    app.widgets().well_header->setChecked(true);
    testing::let_preview_follow();
    EXPECT_GT(view.head_pixels(), head.height());
}

TEST_F(PreviewWorkTest, ZoomStepsLandOnTheUnitsVerticalScalesAndFreeZoomLiesBetween) {
    PreviewWindow& preview = open_preview();
    LogView& view = *preview.view();
    EXPECT_EQ(preview.scale_text(), QStringLiteral("5 in / 100 ft"));
    const double actual = view.pixels_per_inch() * 0.05;  // pixels a foot at 5 in / 100 ft
    EXPECT_NEAR(*view.depth_at(view.head_pixels() + static_cast<int>(actual * 100)), 1100.0, 0.1);

    const auto wheel = [&view](QPoint angle, QPoint pixels) {
        QWheelEvent event(QPointF(50, 300), view.mapToGlobal(QPointF(50, 300)), pixels, angle,
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    wheel({0, 120}, {});  // one notch: the next row
    EXPECT_EQ(preview.scale_text(), QStringLiteral("10 in / 100 ft"));
    wheel({0, 30}, {});  // a fine wheel: between rows
    EXPECT_TRUE(preview.scale_text().startsWith(QStringLiteral("\u00d7 2.04")))
        << preview.scale_text().toStdString();
    EXPECT_TRUE(preview.scale_text().endsWith(QStringLiteral(" of 5 in / 100 ft")));
    QTest::keyClick(&view, Qt::Key_Minus);  // back to the row below
    EXPECT_EQ(preview.scale_text(), QStringLiteral("10 in / 100 ft"));
    QTest::keyClick(&view, Qt::Key_Plus);
    QTest::keyClick(&view, Qt::Key_Plus);  // past the most detailed row: it holds
    EXPECT_EQ(preview.scale_text(), QStringLiteral("20 in / 100 ft"));
    EXPECT_DOUBLE_EQ(view.shown_scale().inches_per_unit, 0.2);

    // A change of interval keeps the zoom; a change of the form's scale starts at it.
    app.widgets().depth_start->setText(QStringLiteral("1500"));
    testing::let_preview_follow();
    EXPECT_EQ(preview.scale_text(), QStringLiteral("20 in / 100 ft"));
    app.widgets().vertical_scale->setCurrentText(QStringLiteral("2"));
    testing::let_preview_follow();
    EXPECT_EQ(preview.scale_text(), QStringLiteral("2 in / 100 ft"));
}

TEST_F(PreviewWorkTest, AClickOnTheLogWhileTheTopsListIsOpenAddsATopThere) {
    PreviewWindow& preview = open_preview();
    LogView& view = *preview.view();
    const int y = view.head_pixels() + 137;
    const double under_pointer = *view.depth_at(y);
    int redraws_with_top = 0;
    window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
        auto& tops = dynamic_cast<TopsDialog&>(dialog);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(200, y));
        ASSERT_EQ(tops.table->rowCount(), 1);
        // The preview redraws with the new top while the list is still open.
        testing::let_preview_follow();
        redraws_with_top = static_cast<int>(preview.shown_log()->request.tops.size());
        tops.table->item(0, 0)->setText(QStringLiteral("Base Sand"));
        dialog.reject();
    });
    app.choose_tops();
    EXPECT_EQ(redraws_with_top, 1);
    const PlotForm form = app.form_values();
    ASSERT_EQ(form.tops.size(), 1U);
    EXPECT_EQ(form.tops[0].name, "Base Sand");
    EXPECT_DOUBLE_EQ(form.tops[0].depth, picked_top_depth(DepthUnit::Feet, under_pointer));
    EXPECT_NEAR(form.tops[0].depth, under_pointer, 0.25);

    // With the list closed a click adds nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(200, y + 40));
    EXPECT_EQ(app.form_values().tops.size(), 1U);
}

TEST_F(PreviewWorkTest, TheWellIsReadInTheBackgroundAndAWindowClosedMeanwhileGoesCleanly) {
    app.show_preview();
    QPointer<QWidget> shown = app.preview_window();
    auto* preview = dynamic_cast<PreviewWindow*>(shown.data());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->reading());
    EXPECT_EQ(preview->status_text(), QStringLiteral("Reading well.las\u2026"));
    EXPECT_FALSE(preview->shown_log());
    testing::wait_until([preview] { return !preview->reading(); });
    ASSERT_TRUE(preview->shown_log());
    EXPECT_TRUE(preview->status_text().endsWith(QStringLiteral("PDF pages")));

    // Closed during a read, the window goes at once and is deleted when the read returns.
    preview->close();
    testing::wait_until([&shown] { return shown.isNull(); });
    app.show_preview();
    QPointer<QWidget> again = app.preview_window();
    ASSERT_TRUE(again);
    again->close();
    EXPECT_FALSE(again.isNull() ? false : again->isVisible());
    testing::wait_until([&again] { return again.isNull(); });
    EXPECT_TRUE(again.isNull());
    EXPECT_TRUE(window.desktop.errors.empty());
}

TEST_F(PreviewWorkTest, AReadThatFailsShowsItsSentence) {
    fs::remove(las);
    app.show_preview();
    auto* preview = dynamic_cast<PreviewWindow*>(app.preview_window());
    ASSERT_NE(preview, nullptr);
    testing::wait_until([preview] { return !preview->reading(); });
    EXPECT_FALSE(preview->shown_log());
    EXPECT_FALSE(preview->failure_text().isEmpty());
}

TEST_F(PreviewWorkTest, AnAutomaticRangeNamesTheLimitsThePlotWillUse) {
    // Read for the tip without a preview, and from the open preview's well alike.
    const QString expected = QStringLiteral("Automatic limits: 6.2 to 206.2 GAPI");
    app.widgets().track_lists[0].preset->setCurrentText(QStringLiteral("auto"));
    EXPECT_EQ(app.range_tip(0), expected);
    open_preview();
    EXPECT_EQ(app.range_tip(0), expected);
    app.widgets().depth_end->setText(QStringLiteral("2000"));
    EXPECT_EQ(app.range_tip(0), QStringLiteral("Automatic limits: 6.2 to 106.2 GAPI"));
    // A preset's limits, a row beyond the tracks and a form that does not validate name none.
    app.widgets().track_lists[0].preset->setCurrentText(QStringLiteral("gamma"));
    EXPECT_EQ(app.range_tip(0), QString());
    EXPECT_EQ(app.range_tip(5), QString());
    app.widgets().track_lists[0].preset->setCurrentText(QStringLiteral("auto"));
    app.widgets().depth_end->setText(QStringLiteral("abc"));
    EXPECT_EQ(app.range_tip(0), QString());
}

}  // namespace
}  // namespace strata
