// Opening a well through Select LAS and load_las, a failed opening, and Reset Depths.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

#include "app/form_widgets.h"
#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::open_curves;
using testing::open_depth_limits;
using testing::open_depth_unit;
using testing::open_las_path;
using testing::TempFolder;
using testing::WindowUnderTest;
using Row = std::vector<std::string>;

class WellOpening : public ::testing::Test {
  protected:
    TempFolder folder;
    // Members are built in the order written, so the folder must stand before the window that
    // takes its path, and the window before the reference into it. Destruction runs the other way:
    // the window goes while its folder still exists.
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";

    void SetUp() override { fs::create_directories(wells); }

    // A well with the curves A, B and C in feet, from 1000.5 to 2500.
    fs::path feet_well(const std::string& name = "north.las") {
        // The first and last station become the depth limits that other tests expect as 1000.5 and
        // 2500. Changing them here breaks those range texts and the companion file test, which
        // relies on 900 lying outside.
        const auto depths = testing::depth_stations(1000.5, 2500.0, 0.5);
        const fs::path path = wells / name;
        testing::write_las(path, "FT", depths,
                           {{"A", "GAPI", testing::curve_between(depths, 1000, 3000, 50)},
                            {"B", "OHMM", testing::curve_between(depths, 1000, 3000, 20)},
                            {"C", "G/CC", testing::curve_between(depths, 1000, 3000, 2.4)}});
        return path;
    }

    // A well in metres with GR and RT, from 450 to 1100 every 0.25 m.
    fs::path metre_well(const std::string& name = "south.las") {
        // Both limits are whole numbers, so the range reads 450 to 1100 without decimals. The
        // stored interval of the companion file test, 500.25 to 1000, must stay inside them.
        const auto depths = testing::depth_stations(450.0, 1100.0, 0.25);
        const fs::path path = wells / name;
        testing::write_las(path, "M", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 0, 2000, 60)},
                            {"RT", "OHMM", testing::curve_between(depths, 0, 2000, 8)}});
        return path;
    }

    QStringList curve_choices(int row) const {
        return list_choices(*app.widgets().track_lists[row].curve);
    }
};

TEST_F(WellOpening, AWellInFeetWithoutCompanionFileFillsTheFormWithTheDefaults) {
    const fs::path path = feet_well();
    app.load_las(path);
    testing::wait_until_idle(app);
    EXPECT_TRUE(window.desktop.errors.empty());
    EXPECT_EQ(open_las_path(app), path);
    EXPECT_EQ(open_curves(app), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(open_depth_limits(app), (std::pair{1000.5, 2500.0}));
    EXPECT_EQ(open_depth_unit(app), DepthUnit::Feet);
    EXPECT_EQ(app.widgets().las_depth_range->text(), "1000.5 \u2013 2500 ft");
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
    EXPECT_EQ(app.widgets().depth_start->text(), "1000.5");
    EXPECT_EQ(app.widgets().depth_end->text(), "2500");
    EXPECT_EQ(list_value(*app.widgets().track_count), "2");
    EXPECT_EQ(app.widgets().vertical_scale_label->text(), "Vertical Scale (in / 100 ft)");
    EXPECT_EQ(list_choices(*app.widgets().vertical_scale),
              QStringList({"1", "2", "5", "10", "20"}));
    EXPECT_EQ(list_value(*app.widgets().vertical_scale), "5");
    // Rows beyond the record take the curves in turn, linear and auto, and stay hidden.
    const std::vector<Row> rows = {{"A", "linear", "auto"}, {"B", "linear", "auto"},
                                   {"C", "linear", "auto"}, {"A", "linear", "auto"},
                                   {"B", "linear", "auto"}, {"C", "linear", "auto"}};
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_EQ(testing::row_values(app, row), rows[row]) << row;
        // The well's curves, then the entry that makes the row a lithology column.
        EXPECT_EQ(curve_choices(row), QStringList({"A", "B", "C", "Lithology\u2026"})) << row;
        EXPECT_EQ(testing::row_shown(app, row), row < 2) << row;
    }
    EXPECT_TRUE(app.widgets().plot_button->isEnabled());
    EXPECT_EQ(window.status(), "No companion JSON found; defaults loaded (not yet saved).");
    // Opening writes nothing.
    EXPECT_FALSE(fs::exists(wells / "north.json"));
}

TEST_F(WellOpening, AWellInMetresShowsTheRatioScales) {
    app.load_las(metre_well());
    testing::wait_until_idle(app);
    EXPECT_EQ(open_depth_unit(app), DepthUnit::Metres);
    EXPECT_EQ(app.widgets().las_depth_range->text(), "450 \u2013 1100 m");
    EXPECT_EQ(app.widgets().vertical_scale_label->text(), "Vertical Scale (1:N)");
    EXPECT_EQ(list_choices(*app.widgets().vertical_scale),
              QStringList({"1000", "500", "200", "100", "50"}));
    EXPECT_EQ(list_value(*app.widgets().vertical_scale), "200");
    EXPECT_EQ(testing::row_values(app, 0), (Row{"GR", "linear", "auto"}));
    EXPECT_EQ(testing::row_values(app, 1), (Row{"RT", "linear", "auto"}));
    EXPECT_EQ(testing::row_values(app, 2), (Row{"GR", "linear", "auto"}));

    // A well in feet afterwards turns the caption and the choices back.
    app.load_las(feet_well());
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().vertical_scale_label->text(), "Vertical Scale (in / 100 ft)");
    EXPECT_EQ(list_choices(*app.widgets().vertical_scale),
              QStringList({"1", "2", "5", "10", "20"}));
    EXPECT_EQ(list_value(*app.widgets().vertical_scale), "5");
}

TEST_F(WellOpening, ACompanionFileFillsTheFormAsStored) {
    const fs::path path = metre_well("Kettle-3.LAS");
    testing::write_text(wells / "Kettle-3.json", R"({
    "schema_version": 1,
    "source_las": "kettle-3.las",
    "depth_start": 500.25,
    "depth_end": 1000.0,
    "depth_units": "metres",
    "metric_scale": 500,
    "tracks": [
        {"curve": "rt", "scale": "log", "type": "res"},
        {"curve": "GR", "scale": "linear", "type": "gamma"},
        {"curve": "GR", "scale": "log", "type": "auto"}
    ]
}
)");
    app.load_las(path);
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    EXPECT_EQ(app.widgets().depth_start->text(), "500.25");
    EXPECT_EQ(app.widgets().depth_end->text(), "1000");
    EXPECT_EQ(list_value(*app.widgets().vertical_scale), "500");
    EXPECT_EQ(list_value(*app.widgets().track_count), "3");
    // A curve name stored in another letter case is shown as stored.
    EXPECT_EQ(testing::row_values(app, 0), (Row{"rt", "log", "res"}));
    EXPECT_EQ(testing::row_values(app, 1), (Row{"GR", "linear", "gamma"}));
    EXPECT_EQ(testing::row_values(app, 2), (Row{"GR", "log", "auto"}));
    EXPECT_EQ(testing::row_values(app, 3), (Row{"RT", "linear", "auto"}));
    EXPECT_EQ(testing::row_values(app, 5), (Row{"RT", "linear", "auto"}));
    EXPECT_TRUE(testing::row_shown(app, 2));
    EXPECT_TRUE(testing::row_hidden(app, 3));
    EXPECT_EQ(window.status(), "Companion JSON loaded.");
}

TEST_F(WellOpening, AWellWithOneCurveGivesItToEveryRow) {
    const auto depths = testing::depth_stations(100, 200, 1);
    testing::write_las(wells / "one.las", "ft", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 0, 300, 40)}});
    // Rows hidden before keep nothing of the earlier state.
    testing::user_picks(*app.widgets().track_lists[4].preset, "res");
    app.load_las(wells / "one.las");
    testing::wait_until_idle(app);
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        EXPECT_EQ(testing::row_values(app, row), (Row{"GR", "linear", "auto"})) << row;
    }
}

TEST_F(WellOpening, AFailedOpeningShowsTheErrorAndKeepsTheWellThatWasOpen) {
    const fs::path good = feet_well();
    app.load_las(good);
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1200");
    const auto depths = testing::depth_stations(0, 10, 1);
    testing::write_las(wells / "bad.las", "s", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 0, 10, 1)}});

    for (const fs::path& failing : {wells / "bad.las", wells / "missing.las"}) {
        window.desktop.errors.clear();
        app.load_las(failing);
        testing::wait_until_idle(app);
        ASSERT_EQ(window.desktop.errors.size(), 1u);
        EXPECT_EQ(window.desktop.errors[0].title, "LAS / configuration error");
        EXPECT_FALSE(window.desktop.errors[0].message.empty());
        EXPECT_EQ(open_las_path(app), good);
        EXPECT_EQ(open_curves(app), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(app.widgets().file_var->text(), "north.las");
        EXPECT_EQ(app.widgets().las_depth_range->text(), "1000.5 \u2013 2500 ft");
        EXPECT_EQ(app.widgets().depth_start->text(), "1200");
        EXPECT_EQ(window.status(), "No companion JSON found; defaults loaded (not yet saved).");
        EXPECT_TRUE(app.widgets().plot_button->isEnabled());
    }
    app.load_las(wells / "bad.las");
    testing::wait_until_idle(app);
    EXPECT_EQ(window.desktop.errors.back().message,
              "Unsupported LAS depth unit 's'; expected ft or m.");
}

TEST_F(WellOpening, ACompanionFileThatDoesNotFitRefusesTheWell) {
    const fs::path path = feet_well();
    testing::write_text(wells / "north.json",
                        R"({"schema_version": 1, "source_las": "north.las", "depth_start": 900,
                            "depth_end": 2000, "tracks": [{"curve": "A", "scale": "linear",
                            "type": "auto"}]})");
    app.load_las(path);
    testing::wait_until_idle(app);
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].message, "Depth interval must be within 1000.5\u20132500.");
    EXPECT_FALSE(app.well().has_value());
    EXPECT_FALSE(app.widgets().plot_button->isEnabled());
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
}

TEST_F(WellOpening, SelectLasAsksForALasFileInTheInputFolder) {
    const fs::path path = feet_well();
    // The input folder was deleted while the program ran: asking for a file creates it again.
    ASSERT_FALSE(fs::exists(folder.path() / "input_files"));
    window.desktop.file_answers.push_back(std::nullopt);
    window.desktop.file_answers.push_back(path);
    app.choose_las();
    testing::wait_until_idle(app);
    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    const testing::OpenFileCall& call = window.desktop.open_file_calls[0];
    EXPECT_EQ(call.title, "Select LAS file");
    EXPECT_EQ(call.initial_folder, folder.path() / "input_files");
    EXPECT_TRUE(fs::is_directory(folder.path() / "input_files"));
    ASSERT_EQ(call.filters.size(), 2u);
    EXPECT_EQ(call.filters[0].label, "LAS files");
    EXPECT_EQ(call.filters[0].pattern, "*.las");
    EXPECT_EQ(call.filters[1].label, "All files");
    EXPECT_EQ(call.filters[1].pattern, "*.*");
    // Cancelled: nothing changes, not even the status line.
    EXPECT_FALSE(app.well().has_value());
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");

    fs::remove_all(folder.path() / "input_files");
    app.choose_las();
    testing::wait_until_idle(app);
    EXPECT_TRUE(fs::is_directory(folder.path() / "input_files"));
    EXPECT_EQ(open_las_path(app), path);
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
}

TEST_F(WellOpening, AnInputFolderThatCannotBeMadeEndsTheCommandBeforeTheDialog) {
    app.load_las(feet_well());
    testing::wait_until_idle(app);
    testing::write_text(folder.path() / "input_files", "a file, not a folder");
    for (const char* button_text : {"Select LAS", "Select CSV"}) {
        ::testing::internal::CaptureStderr();
        for (QPushButton* button : window.root->findChildren<QPushButton*>()) {
            if (button->text() == button_text) {
                button->click();
                testing::wait_until_idle(app);
            }
        }
        const std::string reported = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(reported.find("input_files"), std::string::npos) << reported;
    }
    EXPECT_TRUE(window.desktop.open_file_calls.empty());
    EXPECT_TRUE(window.desktop.errors.empty());
    // The window stays usable and the well stays open.
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
    app.reset_depths();
    EXPECT_EQ(window.status(), "Plot interval reset to complete LAS depth range (not yet saved).");
}

TEST_F(WellOpening, SelectLasFollowsSymbolicLinksToTheRealFile) {
    const fs::path path = feet_well();
    const fs::path link = folder.path() / "shortcut.las";
    fs::create_symlink(path, link);
    window.desktop.file_answers.push_back(link);
    app.choose_las();
    testing::wait_until_idle(app);
    EXPECT_EQ(open_las_path(app), fs::canonical(path));
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
}

TEST_F(WellOpening, AChosenPathThatCannotBeResolvedIsShownInTheErrorDialog) {
    app.load_las(feet_well());
    testing::wait_until_idle(app);
    const fs::path loop = folder.path() / "loop.las";
    fs::create_symlink(loop, loop);  // a link to itself: the path never resolves
    window.desktop.file_answers.push_back(loop);
    ::testing::internal::CaptureStderr();
    for (QPushButton* button : window.root->findChildren<QPushButton*>()) {
        if (button->text() == "Select LAS") {
            button->click();
            testing::wait_until_idle(app);
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "LAS / configuration error");
    EXPECT_EQ(window.desktop.errors[0].message, "Could not resolve the path " + loop.string() +
                                                    ": Too many levels of symbolic links.");
    // As for any failed opening, the well that was open stays open.
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
    EXPECT_EQ(window.status(), "No companion JSON found; defaults loaded (not yet saved).");
}

TEST_F(WellOpening, SelectLasThroughTheButton) {
    window.desktop.file_answers.push_back(feet_well());
    for (QPushButton* button : window.root->findChildren<QPushButton*>()) {
        if (button->text() == "Select LAS") {
            button->click();
            testing::wait_until_idle(app);
        }
    }
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
}

TEST_F(WellOpening, ADisplayNameTakesThePlaceOfTheFileName) {
    const fs::path path = feet_well();
    app.load_las(path, "north.csv");
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().file_var->text(), "north.csv");
    EXPECT_EQ(open_las_path(app), path);
    app.load_las(path, "");
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().file_var->text(), "north.las");
}

TEST_F(WellOpening, ResetDepthsRestoresTheFullRangeOfTheOpenWell) {
    app.reset_depths();
    EXPECT_EQ(app.widgets().depth_start->text(), "");
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");

    app.load_las(feet_well());
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1500");
    app.widgets().depth_end->setText("abc");
    testing::user_picks(*app.widgets().track_count, "4");
    app.reset_depths();
    EXPECT_EQ(app.widgets().depth_start->text(), "1000.5");
    EXPECT_EQ(app.widgets().depth_end->text(), "2500");
    EXPECT_EQ(list_value(*app.widgets().track_count), "4");
    EXPECT_EQ(window.status(), "Plot interval reset to complete LAS depth range (not yet saved).");
    EXPECT_FALSE(fs::exists(wells / "north.json"));
}

TEST_F(WellOpening, DepthEntriesReadBackAsTheWellsOwnLimits) {
    // Stations of a well in feet converted from metres: twelve digits round both limits.
    const std::vector<double> depths = {1000.0 / 0.3048, 1000.5 / 0.3048, 1001.0 / 0.3048};
    std::string text =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n~C\n DEPT.FT :\n GR.GAPI :\n~A\n";
    for (const double depth : depths) {
        char row[64];
        std::snprintf(row, sizeof row, "%.17g 50\n", depth);
        text += row;
    }
    testing::write_text(wells / "converted.las", text);
    app.load_las(wells / "converted.las");
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().las_depth_range->text(), "3280.83989501 \u2013 3284.12073491 ft");
    EXPECT_EQ(app.widgets().depth_start->text(), "3280.839895013123");
    EXPECT_EQ(app.widgets().depth_end->text(), "3284.1207349081365");
    app.widgets().depth_start->setText("3281");
    app.reset_depths();
    EXPECT_EQ(app.widgets().depth_start->text(), "3280.839895013123");
    EXPECT_EQ(app.widgets().depth_end->text(), "3284.1207349081365");
}

TEST_F(WellOpening, ReopeningAWellDiscardsUnsavedEditsOfTheForm) {
    const fs::path path = feet_well();
    app.load_las(path);
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1700");
    testing::user_picks(*app.widgets().track_lists[0].preset, "gamma");
    testing::user_picks(*app.widgets().track_count, "5");
    app.load_las(path);
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().depth_start->text(), "1000.5");
    EXPECT_EQ(testing::row_values(app, 0), (Row{"A", "linear", "auto"}));
    EXPECT_EQ(list_value(*app.widgets().track_count), "2");
    EXPECT_TRUE(testing::row_hidden(app, 2));
}

}  // namespace
}  // namespace strata
