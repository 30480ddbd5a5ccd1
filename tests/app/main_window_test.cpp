// The main window as it is built: its initial form, the track rows, the coupling of each row's
// scale and preset, the logo, the window's size and the Quit button.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "app/form_widgets.h"
#include "app/window_logo.h"
#include "app_test_support.h"

namespace strata {
namespace {

using testing::open_depth_limits;
using testing::open_depth_unit;
using testing::TempFolder;
using testing::WindowUnderTest;

// Gives the first label whose whole text matches, or null. Tests that use the result assert that
// it is there first.
QLabel* label_with_text(QWidget& root, const QString& text) {
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

QPushButton* button_with_text(QWidget& root, const QString& text) {
    for (QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Where the widget's padded cell sits in the body grid: row, column, column span.
std::tuple<int, int, int> grid_place(const LogPlotApp& app, QWidget* widget) {
    QWidget* frame = widget->parentWidget();
    const int index = app.widgets().body_grid->indexOf(frame);
    if (index < 0) {
        return {-1, -1, -1};
    }
    int row = 0, column = 0, row_span = 0, column_span = 0;
    app.widgets().body_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
    return {row, column, column_span};
}

QStringList choices(const QComboBox& list) {
    return list_choices(list);
}

// Lets the layout requests and the resizes that follow them run.
void settle() {
    // Handling one event can queue the next, as when a layout pass resizes the window and the
    // resize asks for another pass, so one round may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Each test gets a new temporary folder and a new window. folder is declared first because window
// is built from its path and must be gone before the folder is.
class MainWindow : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
};

TEST_F(MainWindow, StartsWithTheEmptyFormOfNoOpenWell) {
    EXPECT_EQ(window.root->windowTitle(), "strataReel Version 0.5.4.1");
    QLabel* title = label_with_text(*window.root, "strataReel Version 0.5.4.1");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSize(), 14);
    EXPECT_EQ(title->font().family(), "Helvetica");
    EXPECT_EQ(grid_place(app, title), std::make_tuple(0, 0, 4));

    EXPECT_EQ(app.widgets().file_var->text(), "No input file selected");
    EXPECT_EQ(app.widgets().las_depth_range->text(),
              "Select a LAS file to see its complete depth range.");
    EXPECT_EQ(app.widgets().depth_start->text(), "");
    EXPECT_EQ(app.widgets().depth_end->text(), "");
    EXPECT_EQ(app.widgets().vertical_scale_label->text(), "Vertical Scale (in / 100 ft)");
    EXPECT_EQ(list_value(*app.widgets().vertical_scale), "5");
    EXPECT_EQ(choices(*app.widgets().vertical_scale), QStringList({"1", "2", "5", "10", "20"}));
    EXPECT_EQ(list_value(*app.widgets().track_count), "2");
    EXPECT_EQ(choices(*app.widgets().track_count), QStringList({"1", "2", "3", "4", "5", "6"}));
    for (const char* header : {"Track", "Curve", "X Scale", "Range"}) {
        QLabel* label = label_with_text(*window.root, header);
        ASSERT_NE(label, nullptr) << header;
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pointSize(), 10);
        EXPECT_EQ(std::get<0>(grid_place(app, label)), 5);
    }
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_EQ(app.widgets().track_cells[row].label.widget->property("text").toString(),
                  QStringLiteral("Track %1").arg(row + 1));
        EXPECT_EQ(testing::row_values(app, row), (std::vector<std::string>{"", "linear", "auto"}));
        EXPECT_EQ(app.widgets().track_lists[row].curve->count(), 0);
        EXPECT_EQ(choices(*app.widgets().track_lists[row].horizontal_scale),
                  QStringList({"linear", "log"}));
        EXPECT_EQ(choices(*app.widgets().track_lists[row].preset),
                  QStringList({"auto", "res", "gamma"}));
    }
    EXPECT_TRUE(testing::row_shown(app, 0));
    EXPECT_TRUE(testing::row_shown(app, 1));
    for (int row = 2; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_TRUE(testing::row_hidden(app, row)) << row;
    }
    EXPECT_EQ(app.widgets().open_browser->text(), "Open continuous log in browser");
    EXPECT_TRUE(app.widgets().open_browser->isChecked());
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
    EXPECT_EQ(app.widgets().message->palette().color(QPalette::WindowText), QColor("darkblue"));
    EXPECT_FALSE(app.widgets().plot_button->isEnabled());
    QPushButton* quit = button_with_text(*window.root, "Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isEnabled());
    for (const char* text : {"Select LAS", "Select CSV", "Reset Depths"}) {
        ASSERT_NE(button_with_text(*window.root, text), nullptr) << text;
    }
    EXPECT_FALSE(app.well().has_value());
    EXPECT_FALSE(open_depth_limits(app).has_value());
    EXPECT_EQ(open_depth_unit(app), DepthUnit::Feet);
    EXPECT_FALSE(app.logo().has_value());
}

TEST_F(MainWindow, PlacesEveryWidgetWhereTheLayoutSays) {
    EXPECT_EQ(grid_place(app, button_with_text(*window.root, "Select LAS")),
              std::make_tuple(1, 0, 1));
    EXPECT_EQ(grid_place(app, button_with_text(*window.root, "Select CSV")),
              std::make_tuple(1, 1, 1));
    EXPECT_EQ(grid_place(app, app.widgets().file_var), std::make_tuple(1, 2, 2));
    EXPECT_EQ(grid_place(app, app.widgets().las_depth_range), std::make_tuple(2, 1, 2));
    EXPECT_EQ(grid_place(app, button_with_text(*window.root, "Reset Depths")),
              std::make_tuple(2, 3, 1));
    EXPECT_EQ(grid_place(app, app.widgets().depth_start), std::make_tuple(3, 1, 1));
    EXPECT_EQ(grid_place(app, app.widgets().depth_end), std::make_tuple(3, 3, 1));
    EXPECT_EQ(grid_place(app, app.widgets().vertical_scale_label), std::make_tuple(4, 2, 1));
    EXPECT_EQ(grid_place(app, app.widgets().vertical_scale), std::make_tuple(4, 3, 1));
    EXPECT_EQ(grid_place(app, app.widgets().track_count), std::make_tuple(4, 1, 1));
    EXPECT_EQ(grid_place(app, app.widgets().track_lists[0].curve), std::make_tuple(6, 1, 1));
    EXPECT_EQ(grid_place(app, app.widgets().track_lists[1].preset), std::make_tuple(7, 3, 1));
    EXPECT_EQ(grid_place(app, app.widgets().open_browser), std::make_tuple(12, 0, 4));
    EXPECT_EQ(grid_place(app, app.widgets().message), std::make_tuple(13, 0, 4));
    EXPECT_EQ(grid_place(app, app.widgets().plot_button), std::make_tuple(14, 1, 1));
    EXPECT_EQ(grid_place(app, button_with_text(*window.root, "Quit")), std::make_tuple(14, 2, 1));

    // Padding is the cell frame's margin around the widget: Select CSV x 6, the file label x 8,
    // the depth range label x 6 with 8 above.
    const QMargins csv =
        button_with_text(*window.root, "Select CSV")->parentWidget()->layout()->contentsMargins();
    EXPECT_EQ(csv, QMargins(6, 0, 6, 0));
    EXPECT_EQ(app.widgets().file_var->parentWidget()->layout()->contentsMargins(),
              QMargins(8, 0, 8, 0));
    EXPECT_EQ(app.widgets().las_depth_range->parentWidget()->layout()->contentsMargins(),
              QMargins(6, 8, 6, 0));
    EXPECT_EQ(app.widgets().message->parentWidget()->layout()->contentsMargins(),
              QMargins(0, 14, 0, 14));
    EXPECT_EQ(app.widgets().body_grid->contentsMargins(), QMargins(15, 15, 15, 15));
}

TEST_F(MainWindow, SizesLabelsEntriesAndListsInCharacters) {
    const int zero =
        QFontMetrics(app.widgets().file_var->font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(app.widgets().file_var->width(), 46 * zero);
    EXPECT_EQ(app.widgets().file_var->minimumWidth(), app.widgets().file_var->maximumWidth());
    // Entries and lists hold their characters of text plus their frame and arrow.
    EXPECT_GE(app.widgets().depth_start->minimumWidth(), 16 * zero);
    EXPECT_EQ(app.widgets().depth_start->minimumWidth(), app.widgets().depth_end->maximumWidth());
    EXPECT_GE(app.widgets().track_lists[0].curve->minimumWidth(), 24 * zero);
    EXPECT_GE(app.widgets().track_lists[0].horizontal_scale->minimumWidth(), 13 * zero);
    EXPECT_GE(app.widgets().vertical_scale->minimumWidth(), 8 * zero);
    EXPECT_LT(app.widgets().vertical_scale->minimumWidth(),
              app.widgets().track_lists[0].horizontal_scale->minimumWidth());
    EXPECT_LT(app.widgets().track_lists[0].horizontal_scale->minimumWidth(),
              app.widgets().track_lists[0].curve->minimumWidth());
}

TEST_F(MainWindow, TrackCountShowsAndHidesRowsWhichKeepTheirValues) {
    window.root->show();
    settle();
    const int height_with_two = window.root->height();

    testing::user_picks(*app.widgets().track_count, "6");
    settle();
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_TRUE(testing::row_shown(app, row)) << row;
    }
    EXPECT_GT(window.root->height(), height_with_two);
    testing::user_picks(*app.widgets().track_lists[4].preset, "res");
    testing::user_picks(*app.widgets().track_lists[5].horizontal_scale, "log");
    testing::user_picks(*app.widgets().track_lists[1].preset, "gamma");

    testing::user_picks(*app.widgets().track_count, "1");
    settle();
    EXPECT_TRUE(testing::row_shown(app, 0));
    for (int row = 1; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_TRUE(testing::row_hidden(app, row)) << row;
        EXPECT_FALSE(app.widgets().track_cells[row].curve.frame->isVisibleTo(window.root.get()));
    }
    EXPECT_LT(window.root->height(), height_with_two);

    testing::user_picks(*app.widgets().track_count, "6");
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_TRUE(testing::row_shown(app, row)) << row;
    }
    EXPECT_EQ(testing::row_values(app, 4), (std::vector<std::string>{"", "log", "res"}));
    EXPECT_EQ(testing::row_values(app, 5), (std::vector<std::string>{"", "log", "auto"}));
    EXPECT_EQ(testing::row_values(app, 1), (std::vector<std::string>{"", "linear", "gamma"}));
    // Each row is back in its own grid row.
    EXPECT_EQ(grid_place(app, app.widgets().track_lists[5].curve), std::make_tuple(11, 1, 1));
}

TEST_F(MainWindow, TheWindowTakesItsContentsSizeAndCannotBeResized) {
    window.root->show();
    settle();
    // Equal minimum and maximum sizes are what stops the user from dragging the window larger or
    // smaller.
    EXPECT_EQ(window.root->minimumSize(), window.root->maximumSize());
    EXPECT_EQ(window.root->size(), window.root->minimumSize());
    const QSize before = window.root->size();
    // Asks for 200 pixels more each way; Qt keeps the size within the limits, so nothing changes.
    window.root->resize(before + QSize(200, 200));
    settle();
    EXPECT_EQ(window.root->size(), before);
}

// One pick and what the row has to show after it. The steps run one after another on the same row,
// so each starts from the state the previous one left, and changing the order changes what is
// expected.
struct CouplingStep {
    const char* list;  // "scale" (the horizontal scale) or "preset"
    const char* pick;
    const char* scale_after;
    const char* preset_after;
};

TEST_F(MainWindow, UserPicksCoupleEachRowsScaleAndPreset) {
    const std::vector<CouplingStep> steps = {
        {"preset", "res", "log", "res"},
        {"scale", "linear", "linear", "auto"},
        {"preset", "gamma", "linear", "gamma"},
        // Re-picking the entry already shown is a selection too.
        {"scale", "linear", "linear", "auto"},
        {"preset", "gamma", "linear", "gamma"},
        {"scale", "log", "log", "gamma"},
        {"preset", "auto", "log", "auto"},
        {"preset", "res", "log", "res"},
        {"scale", "log", "log", "res"},
        {"preset", "gamma", "linear", "gamma"},
        {"preset", "res", "log", "res"},
    };
    const TrackLists& row = app.widgets().track_lists[1];
    for (const CouplingStep& step : steps) {
        QComboBox& list = std::string(step.list) == "scale" ? *row.horizontal_scale : *row.preset;
        testing::user_picks(list, step.pick);
        EXPECT_EQ(list_value(*row.horizontal_scale), step.scale_after)
            << step.list << " " << step.pick;
        EXPECT_EQ(list_value(*row.preset), step.preset_after) << step.list << " " << step.pick;
    }
    // The other rows are untouched.
    EXPECT_EQ(testing::row_values(app, 0), (std::vector<std::string>{"", "linear", "auto"}));
}

TEST_F(MainWindow, ValuesSetByTheProgramDoNotTriggerTheCoupling) {
    const TrackLists& row = app.widgets().track_lists[0];
    set_list_value(*row.preset, "res");
    EXPECT_EQ(list_value(*row.horizontal_scale), "linear");
    set_list_value(*row.horizontal_scale, "log");
    set_list_value(*row.preset, "gamma");
    EXPECT_EQ(list_value(*row.horizontal_scale), "log");
    row.preset->setCurrentIndex(0);
    EXPECT_EQ(list_value(*row.horizontal_scale), "log");
}

TEST(CouplingRules, FollowTheTableWithoutTheWindow) {
    // scale and preset are what the row shows right after the pick, before the rule is applied.
    // {false, "linear", "res"} is a row on linear where res was just picked, and it has to end as
    // log and res.
    struct Case {
        bool scale_picked;
        const char* scale;
        const char* preset;
        const char* scale_after;
        const char* preset_after;
    };
    const Case cases[] = {
        {true, "linear", "res", "linear", "auto"},   {true, "linear", "gamma", "linear", "auto"},
        {true, "linear", "auto", "linear", "auto"},  {true, "log", "gamma", "log", "gamma"},
        {true, "log", "res", "log", "res"},          {false, "linear", "res", "log", "res"},
        {false, "log", "gamma", "linear", "gamma"},  {false, "log", "auto", "log", "auto"},
        {false, "linear", "auto", "linear", "auto"},
    };
    for (const Case& c : cases) {
        const TrackChoices shown{c.scale, c.preset};
        // Both rules are plain functions from one pair of values to another, so they run here
        // without any window.
        const TrackChoices result = c.scale_picked ? LogPlotApp::on_horizontal_scale_picked(shown)
                                                   : LogPlotApp::on_preset_picked(shown);
        EXPECT_EQ(result.horizontal_scale, c.scale_after) << c.scale << " " << c.preset;
        EXPECT_EQ(result.preset, c.preset_after) << c.scale << " " << c.preset;
    }
}

// A wheel turned over a closed list, as when scrolling past the form, changes nothing; once the
// user has clicked or tabbed into the list, the wheel steps through its choices.
TEST_F(MainWindow, ListsTakeTheWheelOnlyWhenFocused) {
    window.root->show();
    settle();
    QComboBox& list = *app.widgets().vertical_scale;
    ASSERT_EQ(list_value(list), "5");
    const auto turn_wheel = [&list] {
        const QPointF centre(list.width() / 2.0, list.height() / 2.0);
        QWheelEvent wheel(centre, list.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&list, &wheel);
    };
    turn_wheel();
    EXPECT_EQ(list_value(list), "5");
    EXPECT_FALSE(list.hasFocus());
    EXPECT_EQ(list.focusPolicy(), Qt::StrongFocus);

    window.root->activateWindow();
    list.setFocus(Qt::MouseFocusReason);
    settle();
    if (!list.hasFocus()) {
        GTEST_SKIP() << "the platform gives no focus to an inactive window";
    }
    turn_wheel();
    EXPECT_EQ(list_value(list), "10");
}

TEST_F(MainWindow, QuitClosesTheWindow) {
    window.root->show();
    settle();
    // Without this check the test could pass on a window that was never shown.
    ASSERT_TRUE(window.root->isVisible());
    QTest::mouseClick(button_with_text(*window.root, "Quit"), Qt::LeftButton);
    EXPECT_FALSE(window.root->isVisible());
}

TEST_F(MainWindow, StatusLineWrapsAtFiveHundredThirtyPixels) {
    EXPECT_TRUE(app.widgets().message->wordWrap());
    EXPECT_LE(app.widgets().message->width(), 530);
    app.reset_depths();  // no well: nothing happens
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
}

// A logo of 1201 x 600 pixels whose every pixel tells its own position.
QImage position_image() {
    QImage image(1201, 600, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red and green hold x and y modulo 256, and blue holds which block of 256 each falls
            // in. At x = 600, y = 300 that is 88, 44 and 2 * 16 + 1 = 33. y / 256 stays below 16,
            // so the two parts of blue never mix and no two pixels are alike.
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x / 256) * 16 + y / 256, 255));
        }
    }
    return image;
}

TEST(WindowLogo, ShowsEveryTwelfthPixelOfEveryTwelfthRow) {
    TempFolder folder;
    const QImage source = position_image();
    ASSERT_TRUE(source.save(QString::fromStdString((folder.path() / "quillmere-logo.png").string()),
                            "PNG"));
    WindowUnderTest window(folder.path());
    const LogPlotApp& app = *window.app;
    ASSERT_TRUE(app.logo().has_value());
    EXPECT_EQ(app.logo()->size(), QSize(101, 50));
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {100, 49}, {37, 21}, {64, 3}}) {
        EXPECT_EQ(app.logo()->pixel(x, y), source.pixel(12 * x, 12 * y)) << x << "," << y;
    }
    ASSERT_NE(app.widgets().logo_label, nullptr);
    EXPECT_EQ(app.widgets().logo_label->pixmap().size(), QSize(101, 50));
    EXPECT_EQ(grid_place(app, app.widgets().logo_label), std::make_tuple(15, 0, 4));
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
}

TEST(WindowLogo, WithoutALogoFileThereIsNoLogoRowAndNoMessage) {
    TempFolder folder;
    WindowUnderTest window(folder.path());
    EXPECT_FALSE(window.app->logo().has_value());
    EXPECT_EQ(window.app->widgets().logo_label, nullptr);
    EXPECT_EQ(window.app->widgets().body_grid->itemAtPosition(15, 0), nullptr);
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
}

TEST(WindowLogo, AnUndecodableLogoIsReportedAndEveryControlStillWorks) {
    for (const bool folder_of_that_name : {false, true}) {
        TempFolder folder;
        const auto logo = folder.path() / "quillmere-logo.png";
        if (folder_of_that_name) {
            std::filesystem::create_directory(logo);
        } else {
            testing::write_text(logo, "\x89PNG\r\n\x1a\n but then nothing of an image");
        }
        WindowUnderTest window(folder.path());
        EXPECT_FALSE(window.app->logo().has_value());
        EXPECT_EQ(window.app->widgets().logo_label, nullptr);
        EXPECT_EQ(window.status(), "Logo could not be displayed; plotting remains available.");
        testing::user_picks(*window.app->widgets().track_count, "4");
        EXPECT_TRUE(testing::row_shown(*window.app, 3));
        testing::user_picks(*window.app->widgets().track_lists[0].preset, "res");
        EXPECT_EQ(list_value(*window.app->widgets().track_lists[0].horizontal_scale), "log");
    }
}

TEST(Subsample, KeepsTheFirstPixelOfEachBlockAndRoundsTheSizeUp) {
    const QImage source = position_image().copy(0, 0, 25, 24);
    const QImage small = subsample(source, 12);
    // 25 columns make blocks starting at 0, 12 and 24, and 24 rows make blocks starting at 0 and
    // 12, hence 3 by 2. The last pixel, (2, 1), is the start of its block at (24, 12), although
    // that block is only one column wide.
    EXPECT_EQ(small.size(), QSize(3, 2));
    EXPECT_EQ(small.pixel(2, 1), source.pixel(24, 12));
}

}  // namespace
}  // namespace strata
