// The Presentation button and its dialog: page headers, the tail, the depth column's place and
// the grid go into the form, the companion record and the preview, and come back with the well.

#include "app/presentation_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <tuple>

#include "app/form_widgets.h"
#include "app/preview_window.h"
#include "app_test_support.h"
#include "config/las_inspection.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

std::tuple<int, int> grid_place(const LogPlotApp& app, QWidget* widget) {
    const int index = app.widgets().body_grid->indexOf(widget->parentWidget());
    if (index < 0) {
        return {-1, -1};
    }
    int row = 0, column = 0, row_span = 0, column_span = 0;
    app.widgets().body_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
    return {row, column};
}

PresentationDialog& as_presentation(QDialog& dialog) {
    auto* shown = dynamic_cast<PresentationDialog*>(&dialog);
    if (shown == nullptr) {
        throw std::runtime_error("not the presentation dialog");
    }
    return *shown;
}

// The user's work in the dialog, then OK (or Cancel); `seen` gets what the dialog showed first.
std::function<void(QDialog&)> in_dialog(LogPresentation choose, bool ok,
                                        LogPresentation* seen = nullptr) {
    return [choose, ok, seen](QDialog& dialog) {
        PresentationDialog& presentation = as_presentation(dialog);
        if (seen != nullptr) {
            *seen = presentation.shown_presentation();
        }
        presentation.page_headers->setChecked(choose.page_headers);
        presentation.tail->setChecked(choose.tail);
        testing::user_picks(*presentation.depth_track, choose.depth_track == DepthTrack::AfterFirst
                                                           ? DEPTH_AFTER_FIRST_TEXT
                                                           : DEPTH_LEFT_TEXT);
        testing::user_picks(*presentation.grid, choose.grid == TrackGrid::Decimal
                                                    ? GRID_DECIMAL_TEXT
                                                    : GRID_TICKS_TEXT);
        (ok ? presentation.ok_button : presentation.cancel_button)->click();
    };
}

constexpr LogPresentation ALL_ON{true, true, DepthTrack::AfterFirst, TrackGrid::Decimal};

LogPresentation presentation_of(const PlotRequest& request) {
    return {request.page_headers, request.tail, request.depth_track, request.grid};
}

class Presentation : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path las = folder.path() / "wells" / "combo.las";

    void SetUp() override {
        fs::create_directories(las.parent_path());
        const auto depths = testing::depth_stations(1000, 3000, 0.5);
        testing::write_las(las, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1000, 3000, 60)},
                            {"ILD", "OHMM", testing::curve_between(depths, 1000, 3000, 20)}});
    }

    void open_well(WindowUnderTest& into) {
        into.app->load_las(las);
        testing::wait_until_idle(*into.app);
        ASSERT_TRUE(into.desktop.errors.empty()) << into.desktop.errors[0].message;
    }

    void choose(LogPresentation chosen, bool ok = true, LogPresentation* seen = nullptr) {
        window.desktop.dialog_steps.push_back(in_dialog(chosen, ok, seen));
        app.widgets().presentation_button->click();
    }

    PlotRequest request(const LogPlotApp& of) const {
        return request_from_form(las, inspect_las(las), of.form_values());
    }
};

TEST_F(Presentation, TheButtonFollowsTheFullHeadingAndWaitsForAWell) {
    EXPECT_EQ(grid_place(app, app.widgets().well_header), std::make_tuple(12, 4));
    EXPECT_EQ(grid_place(app, app.widgets().full_heading), std::make_tuple(12, 5));
    EXPECT_EQ(grid_place(app, app.widgets().presentation_button), std::make_tuple(12, 6));
    EXPECT_FALSE(app.widgets().presentation_button->isEnabled());
    app.edit_presentation();
    ASSERT_EQ(window.desktop.warnings.size(), 1u);
    EXPECT_TRUE(window.desktop.dialog_titles.empty());

    open_well(window);
    EXPECT_TRUE(app.widgets().presentation_button->isEnabled());
}

TEST_F(Presentation, OkPutsTheChoicesInTheRequestAndCancelChangesNothing) {
    open_well(window);
    const PlotRequest before = request(app);
    EXPECT_EQ(presentation_of(before), LogPresentation{});

    choose(ALL_ON, false);
    EXPECT_EQ(request(app), before);

    LogPresentation seen;
    choose(ALL_ON, true, &seen);
    EXPECT_EQ(seen, LogPresentation{});
    EXPECT_EQ(presentation_of(request(app)), ALL_ON);
    EXPECT_EQ(window.status(), "Presentation set (not yet saved).");
    EXPECT_NE(app.widgets().presentation_button->toolTip().indexOf("tail"), -1);

    // Opened again, the dialog shows what OK kept; one choice at a time can be taken back.
    choose({true, false, DepthTrack::AfterFirst, TrackGrid::Ticks}, true, &seen);
    EXPECT_EQ(seen, ALL_ON);
    EXPECT_EQ(presentation_of(request(app)),
              (LogPresentation{true, false, DepthTrack::AfterFirst, TrackGrid::Ticks}));
}

TEST_F(Presentation, PlotSavesTheChoicesAndTheWellBringsThemBack) {
    open_well(window);
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    choose(ALL_ON);
    const PlotRequest sent = request(app);
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;

    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    open_well(other);
    ASSERT_EQ(other.status(), "Companion JSON loaded.");
    EXPECT_EQ(request(*other.app), sent);
    LogPresentation seen;
    other.desktop.dialog_steps.push_back(in_dialog(ALL_ON, false, &seen));
    other.app->widgets().presentation_button->click();
    EXPECT_EQ(seen, ALL_ON);

    // Another well without a record of its own starts from the log's own layout.
    const fs::path plain = folder.path() / "wells" / "plain.las";
    const auto depths = testing::depth_stations(500, 600, 0.5);
    testing::write_las(plain, "FT", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 500, 600, 60)}});
    other.app->load_las(plain);
    testing::wait_until_idle(*other.app);
    EXPECT_EQ(
        presentation_of(request_from_form(plain, inspect_las(plain), other.app->form_values())),
        LogPresentation{});
}

TEST_F(Presentation, ThePreviewFollowsTheChoices) {
    window.root->show();
    open_well(window);
    app.show_preview();
    auto* preview = dynamic_cast<PreviewWindow*>(app.preview_window());
    ASSERT_NE(preview, nullptr);
    const auto wait = [&](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    };
    wait([&] { return !preview->reading() && preview->shown_log().has_value(); });
    ASSERT_TRUE(preview->shown_log());
    EXPECT_EQ(presentation_of(preview->shown_log()->request), LogPresentation{});

    choose(ALL_ON);
    wait([&] {
        return preview->shown_log() &&
               preview->shown_log()->request.depth_track == DepthTrack::AfterFirst;
    });
    ASSERT_TRUE(preview->shown_log());
    EXPECT_EQ(presentation_of(preview->shown_log()->request), ALL_ON);
}

}  // namespace
}  // namespace strata
