// The window's template list: a log template fills the track rows (and their extras) for the open
// well, the choice is remembered in the application folder for the next well opened without a
// companion file, and with no template chosen the default tracks stay the defaults.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "app/form_widgets.h"
#include "app_test_support.h"
#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "config/template_choice.h"
#include "config/template_files.h"
#include "config/template_resolution.h"
#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

const fs::path SHIPPED = fs::path(STRATA_SOURCE_DIR) / "templates";
// Flag curves first in file order, GR holding only flags, all-null CALI, RHOB and DT.
const fs::path NORTH_SEA =
    fs::path(STRATA_TEST_DATA_DIR) / "las" / "templates" / "north_sea_flags_metres.las";

// The tracks the shipped template gives the well over its whole depth range.
std::vector<TrackRequest> template_tracks(const fs::path& las, const std::string& name) {
    const LasDataSet data = read_las(las);
    const LasInspection well = inspect_las(data);
    return resolve_template(load_log_template(name, {SHIPPED}), data, well.depth_min,
                            well.depth_max)
        .tracks;
}

class TemplateList : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path wells = folder / "wells";
    fs::path north_sea = wells / "north_sea.las";
    fs::path unmatched = wells / "unmatched.las";
    std::unique_ptr<WindowUnderTest> window;

    void SetUp() override {
        // The application folder holds the shipped templates, as beside the program.
        fs::copy(SHIPPED, folder / "templates", fs::copy_options::recursive);
        fs::create_directories(wells);
        fs::copy_file(NORTH_SEA, north_sea);
        const auto depths = testing::depth_stations(1000, 1100, 0.5);
        testing::write_las(unmatched, "FT", depths,
                           {{"TENS", "LBF", testing::curve_between(depths, 1000, 1100, 3000)},
                            {"SPD", "F/HR", testing::curve_between(depths, 1000, 1100, 1800)}});
        start_window();
    }

    // A new session of the window on the same application folder.
    void start_window() {
        window.reset();
        window = std::make_unique<WindowUnderTest>(folder.path());
    }
    LogPlotApp& app() { return *window->app; }

    void open(const fs::path& las) {
        app().load_las(las);
        testing::wait_until_idle(app());
        ASSERT_TRUE(window->desktop.errors.empty()) << window->desktop.errors[0].message;
    }
    void pick_template(const QString& name) {
        testing::user_picks(*app().widgets().template_list, name);
        testing::wait_until_idle(app());
    }
    std::vector<TrackRequest> plotted_tracks(const fs::path& las) {
        return request_from_form(las, inspect_las(las), app().form_values()).tracks;
    }
    int shown_track_count() { return list_value(*app().widgets().track_count).toInt(); }
};

TEST_F(TemplateList, TheListOffersTheShippedTemplatesAndStartsWithNone) {
    QComboBox& list = *app().widgets().template_list;
    EXPECT_EQ(list_choices(list),
              (QStringList{"No template", "gr-resistivity", "porosity", "triple-combo"}));
    EXPECT_EQ(list_value(list), "No template");
    int row = 0;
    int column = 0;
    int row_span = 0;
    int column_span = 0;
    app().widgets().body_grid->getItemPosition(
        app().widgets().body_grid->indexOf(list.parentWidget()), &row, &column, &row_span,
        &column_span);
    EXPECT_EQ(std::make_tuple(row, column, column_span), std::make_tuple(4, 4, 1));

    // No template: the well opens on its first curves in file order, as always.
    open(north_sea);
    EXPECT_EQ(window->status(), "No companion JSON found; defaults loaded (not yet saved).");
    EXPECT_EQ(shown_track_count(), 2);
    EXPECT_EQ(testing::row_values(app(), 0),
              (std::vector<std::string>{"CARB_FLAG", "linear", "auto"}));
    EXPECT_EQ(testing::row_values(app(), 1),
              (std::vector<std::string>{"COAL_FLAG", "linear", "auto"}));
    EXPECT_FALSE(fs::exists(folder / TEMPLATE_CHOICE_FILE));
}

TEST_F(TemplateList, PickingATemplateFillsTheRowsAndTheirExtrasForTheOpenWell) {
    open(north_sea);
    pick_template("triple-combo");

    ASSERT_TRUE(window->desktop.errors.empty()) << window->desktop.errors[0].message;
    EXPECT_EQ(window->status(), "Template triple-combo applied: 4 tracks (not yet saved).");
    EXPECT_EQ(shown_track_count(), 4);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(testing::row_shown(app(), row), row < 4) << row;
    }
    EXPECT_EQ(testing::row_values(app(), 0), (std::vector<std::string>{"GRC", "linear", "auto"}));
    EXPECT_EQ(testing::row_values(app(), 1), (std::vector<std::string>{"RT", "log", "auto"}));
    // Every member the template gives (limits, colours, overlays, fills) reaches the request.
    const std::vector<TrackRequest> expected = template_tracks(north_sea, "triple-combo");
    EXPECT_EQ(plotted_tracks(north_sea), expected);
    auto* gamma_options = qobject_cast<QToolButton*>(app().widgets().track_cells[0].options.widget);
    // The all-null caliper is dropped: bit size is the one overlay.
    EXPECT_EQ(gamma_options->toolTip().toStdString(),
              "Track options: own limits, colour, 1 overlay, 1 fill\n"
              "Main curve: limits 0 to 150, #008000, width 1.68 in\n"
              "Overlays: BS (dotted, 6 to 16, #808080)\n"
              "Fills: GRC to 75 #f2d600 at opacity 0.5");
    EXPECT_EQ(read_template_choice(folder.path()), "triple-combo");

    // Plot saves the template's tracks in the companion file, as if typed in.
    app().make_plot();
    testing::wait_until_idle(app());
    ASSERT_TRUE(window->desktop.errors.empty()) << window->desktop.errors[0].message;
    const LoadedCompanion saved = load_companion(north_sea, inspect_las(north_sea));
    ASSERT_TRUE(saved.existed);
    EXPECT_EQ(saved.request.tracks, expected);

    // Another template replaces them; the rows past its tracks keep their values, hidden.
    pick_template("gr-resistivity");
    EXPECT_EQ(window->status(), "Template gr-resistivity applied: 2 tracks (not yet saved).");
    EXPECT_EQ(plotted_tracks(north_sea), template_tracks(north_sea, "gr-resistivity"));
    EXPECT_EQ(testing::row_values(app(), 2), (std::vector<std::string>{"NPHI", "linear", "auto"}));
    EXPECT_TRUE(testing::row_hidden(app(), 2));
}

TEST_F(TemplateList, TheChoiceIsRememberedForTheNextWellWithoutACompanionFile) {
    // Chosen before any well is open: nothing to fill yet.
    pick_template("triple-combo");
    EXPECT_EQ(window->status(),
              "Template triple-combo will fill the tracks of the next well opened without a "
              "companion file.");
    EXPECT_FALSE(app().widgets().plot_button->isEnabled());

    start_window();
    EXPECT_EQ(list_value(*app().widgets().template_list), "triple-combo");
    open(north_sea);
    EXPECT_EQ(window->status(),
              "No companion JSON found; template triple-combo applied (not yet saved).");
    EXPECT_EQ(shown_track_count(), 4);
    EXPECT_EQ(plotted_tracks(north_sea), template_tracks(north_sea, "triple-combo"));

    // A well with a companion file opens on its own tracks; the choice stays for the next one.
    PlotRequest own = load_companion(north_sea, inspect_las(north_sea)).request;
    TrackRequest resistivity;
    resistivity.curve = "RT";
    own.tracks = {resistivity};
    save_companion(north_sea, own);
    open(north_sea);
    EXPECT_EQ(window->status(), "Companion JSON loaded.");
    EXPECT_EQ(shown_track_count(), 1);
    EXPECT_EQ(testing::row_values(app(), 0), (std::vector<std::string>{"RT", "linear", "auto"}));
    EXPECT_EQ(list_value(*app().widgets().template_list), "triple-combo");

    // No template: the next well gets the default tracks again.
    fs::remove(companion_path(north_sea));
    pick_template("No template");
    EXPECT_EQ(window->status(),
              "No template: a well opened without a companion file gets the default tracks.");
    EXPECT_EQ(shown_track_count(), 1);  // the rows shown are left as they are
    start_window();
    EXPECT_EQ(list_value(*app().widgets().template_list), "No template");
    open(north_sea);
    EXPECT_EQ(window->status(), "No companion JSON found; defaults loaded (not yet saved).");
    EXPECT_EQ(testing::row_values(app(), 0),
              (std::vector<std::string>{"CARB_FLAG", "linear", "auto"}));
}

TEST_F(TemplateList, ATemplateThatFindsNoCurveChangesNothingAndSaysWhy) {
    open(unmatched);
    const std::vector<TrackRequest> before = plotted_tracks(unmatched);
    pick_template("porosity");
    ASSERT_EQ(window->desktop.errors.size(), 1U);
    EXPECT_EQ(window->desktop.errors[0].title, "Template error");
    EXPECT_EQ(window->desktop.errors[0].message,
              "Template porosity finds none of its curves with values between 1000 and 1100 in "
              "this well.");
    EXPECT_EQ(plotted_tracks(unmatched), before);
    EXPECT_TRUE(app().widgets().plot_button->isEnabled());

    // Opened with that choice remembered, the well gets the default tracks and the reason.
    window->desktop.errors.clear();
    open(unmatched);
    EXPECT_EQ(window->status(),
              "No companion JSON found; defaults loaded (not yet saved). Template porosity finds "
              "none of its curves with values between 1000 and 1100 in this well.");
    EXPECT_EQ(testing::row_values(app(), 0), (std::vector<std::string>{"TENS", "linear", "auto"}));
}

TEST_F(TemplateList, ARememberedTemplateNoLongerShippedIsNoChoice) {
    write_template_choice(folder.path(), "quad-combo");
    start_window();
    EXPECT_EQ(list_value(*app().widgets().template_list), "No template");
    open(north_sea);
    EXPECT_EQ(window->status(), "No companion JSON found; defaults loaded (not yet saved).");
}

}  // namespace
}  // namespace strata
