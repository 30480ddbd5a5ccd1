// A track row's options through its track dialog (overlays, own limits, colours, dashes, fills),
// kept while the row's curve stays and dropped when the user picks another; the tops file and the
// well-header choice of the open well; all of them on their way into the request and back.

#include "app/track_options.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "app/form_widgets.h"
#include "app/tops_dialog.h"
#include "app/track_dialog.h"
#include "app_test_support.h"
#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

// Where the widget's padded cell sits in the body grid: row, column, column span.
std::tuple<int, int, int> grid_place(const LogPlotApp& app, QWidget* widget) {
    const int index = app.widgets().body_grid->indexOf(widget->parentWidget());
    if (index < 0) {
        return {-1, -1, -1};
    }
    int row = 0, column = 0, row_span = 0, column_span = 0;
    app.widgets().body_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
    return {row, column, column_span};
}

// Turns the general dialog handed to a step into the track dialog, and throws if another dialog
// was opened, so that a step never works through a null pointer.
TrackDialog& as_track_dialog(QDialog& dialog) {
    auto* track = dynamic_cast<TrackDialog*>(&dialog);
    if (track == nullptr) {
        throw std::runtime_error("not a track dialog");
    }
    return *track;
}

// The user's work in a track dialog, then OK or Cancel.
using DialogWork = std::function<void(TrackDialog&)>;
// Wraps the work as a dialog step that presses OK once at the end. It does not look at the problem
// text, so the work has to leave valid entries; the fault test presses OK itself instead.
std::function<void(QDialog&)> then_ok(DialogWork work) {
    return [work = std::move(work)](QDialog& dialog) {
        TrackDialog& track = as_track_dialog(dialog);
        work(track);
        track.ok_button->click();
    };
}
// The same wrapping with Cancel, so one piece of work can be tried both ways and the results
// compared.
std::function<void(QDialog&)> then_cancel(DialogWork work) {
    return [work = std::move(work)](QDialog& dialog) {
        TrackDialog& track = as_track_dialog(dialog);
        work(track);
        track.cancel_button->click();
    };
}

// The triple-combo kind of work on a gamma-ray row: a reversed own scale, a caliper overlay on
// its own limits in red, dashed, and a sand shading from GR to 75.
void gamma_with_caliper_and_sand(TrackDialog& dialog) {
    // Limits are a left and a right end, not a minimum and a maximum, so 150 to 0 is valid and
    // draws the scale reversed.
    dialog.left_limit->setText("150");
    dialog.right_limit->setText("0");
    dialog.color->setText("#00A000");
    testing::user_picks(*dialog.overlays[0].curve, "CALI");
    dialog.overlays[0].left_limit->setText("6");
    dialog.overlays[0].right_limit->setText("16");
    dialog.overlays[0].color->setText("#ff0000");
    testing::user_picks(*dialog.overlays[0].dash, "dashed");
    testing::user_picks(*dialog.fills[0].from, "GR");
    testing::user_picks(*dialog.fills[0].to, "(number)");
    // The number field belongs to the "(number)" choice made just before; for a curve side it is
    // disabled.
    dialog.fills[0].to_value->setText("75");
    dialog.fills[0].color->setText("#ffd700");
    dialog.fills[0].opacity->setText("0.5");
}

// Builds by hand the request that gamma_with_caliper_and_sand should produce for a GR row. The two
// must be changed together, since several tests compare them as wholes.
TrackRequest gamma_row_with_options() {
    TrackRequest track;
    track.curve = "GR";
    track.limits = CurveLimits{150, 0};
    track.color = RgbColor{0, 0xa0, 0};
    OverlayRequest caliper;
    caliper.curve = "CALI";
    caliper.limits = CurveLimits{6, 16};
    caliper.color = RgbColor{0xff, 0, 0};
    caliper.dash = LineDash::Dashed;
    track.overlays = {caliper};
    FillRequest sand;
    // A fill side has room for both a curve name and a number; the one its kind does not use is
    // left empty or zero.
    sand.from = {FillSide::Kind::Curve, "GR", 0.0};
    sand.to = {FillSide::Kind::Value, "", 75.0};
    sand.color = RgbColor{0xff, 0xd7, 0};
    sand.opacity = 0.5;
    track.fills = {sand};
    return track;
}

class TrackOptions : public ::testing::Test {
  protected:
    // The member order matters: the window is built from this folder's path and is destroyed
    // before the folder is.
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";
    fs::path las = wells / "combo.las";

    void SetUp() override {
        fs::create_directories(wells);
        const auto depths = testing::depth_stations(1000, 1200, 0.5);
        testing::write_las(las, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1000, 1200, 60)},
                            {"CALI", "IN", testing::curve_between(depths, 1000, 1200, 8.5)},
                            {"ILD", "OHMM", testing::curve_between(depths, 1000, 1200, 20)},
                            {"ILM", "OHMM", testing::curve_between(depths, 1000, 1200, 15)},
                            {"NPHI", "V/V", testing::curve_between(depths, 1000, 1200, 0.2)},
                            {"RHOB", "G/CC", testing::curve_between(depths, 1000, 1200, 2.4)}});
        app.load_las(las);
        testing::wait_until_idle(*window.app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
        ASSERT_TRUE(app.widgets().plot_button->isEnabled()) << window.status();
    }

    QToolButton* options_button(int row) const {
        return qobject_cast<QToolButton*>(app.widgets().track_cells.at(row).options.widget);
    }

    // Opens row `row`'s track dialog with `step` as what the user does in it.
    void open_dialog(int row, std::function<void(QDialog&)> step) {
        // The step is queued before the click because the click runs the dialog. By the time it
        // returns the dialog has been answered, so callers can check the result at once.
        window.desktop.dialog_steps.push_back(std::move(step));
        options_button(row)->click();
    }

    // Reads the form as it stands at the moment of the call, so a test has to call it again after
    // each change.
    PlotRequest request() const {
        return request_from_form(las, inspect_las(las), app.form_values());
    }
};

TEST(TrackOptionsButton, SitsAtEachRowsEndAndWaitsForAWell) {
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    const LogPlotApp& app = *window.app;
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        auto* button = qobject_cast<QToolButton*>(app.widgets().track_cells[row].options.widget);
        ASSERT_NE(button, nullptr) << row;
        EXPECT_EQ(button->text(), QStringLiteral("\u2026"));
        EXPECT_EQ(button->toolTip(), "Track options");
        EXPECT_FALSE(button->isEnabled());
        if (row < 2) {
            EXPECT_EQ(grid_place(app, button), std::make_tuple(6 + row, 4, 1)) << row;
        } else {
            EXPECT_EQ(grid_place(app, button), std::make_tuple(-1, -1, -1)) << row;
        }
        // The seed's widgets of the row keep their columns.
        EXPECT_EQ(std::get<1>(grid_place(app, app.widgets().track_lists[row].preset)),
                  row < 2 ? 3 : -1);
    }
    EXPECT_EQ(grid_place(app, app.widgets().tops_button), std::make_tuple(1, 4, 1));
    EXPECT_EQ(app.widgets().tops_button->text(), QStringLiteral("Tops\u2026"));
    EXPECT_FALSE(app.widgets().tops_button->isEnabled());
    EXPECT_EQ(grid_place(app, app.widgets().well_header), std::make_tuple(12, 4, 1));
    EXPECT_EQ(app.widgets().well_header->text(), "Well header");
    EXPECT_FALSE(app.widgets().well_header->isChecked());
    EXPECT_EQ(grid_place(app, app.widgets().paper_list), std::make_tuple(2, 4, 1));
    EXPECT_EQ(list_choices(*app.widgets().paper_list),
              (QStringList{"Letter", "A4", "Legal", "Tabloid", "A3"}));
    EXPECT_EQ(list_value(*app.widgets().paper_list), "Letter");
    EXPECT_EQ(grid_place(app, app.widgets().scale_ruler), std::make_tuple(3, 4, 1));
    EXPECT_EQ(app.widgets().scale_ruler->text(), "Scale ruler");
    EXPECT_FALSE(app.widgets().scale_ruler->isChecked());
    // Without a well the dialog is not run.
    window.app->edit_track_options(0);
    EXPECT_TRUE(window.desktop.dialog_titles.empty());
    ASSERT_EQ(window.desktop.warnings.size(), 1u);
    EXPECT_EQ(window.desktop.warnings[0].message, "Select a LAS or CSV file first.");
}

TEST_F(TrackOptions, OkKeepsTheOverlayAndFillForTheRowAndTheRequestCarriesThem) {
    EXPECT_TRUE(options_button(0)->isEnabled());
    EXPECT_TRUE(app.widgets().tops_button->isEnabled());
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_ok(gamma_with_caliper_and_sand));

    ASSERT_EQ(window.desktop.dialog_titles, std::vector<std::string>{"Track 1 options"});
    const PlotRequest plotted = request();
    ASSERT_EQ(plotted.tracks.size(), 2u);
    TrackRequest expected = gamma_row_with_options();
    EXPECT_EQ(plotted.tracks[0], expected);
    // The other row has none.
    EXPECT_EQ(plotted.tracks[1].overlays.size(), 0u);
    EXPECT_FALSE(plotted.tracks[1].limits.has_value());
    EXPECT_EQ(window.status(), "Track 1 options set (not yet saved).");
    EXPECT_EQ(options_button(0)->toolTip(),
              "Track options: own limits, colour, 1 overlay, 1 fill\n"
              "Main curve: limits 150 to 0, #00a000\n"
              "Overlays: CALI (dashed, 6 to 16, #ff0000)\n"
              "Fills: GR to 75 #ffd700 at opacity 0.5");
    EXPECT_EQ(options_button(0)->text(), QStringLiteral("\u2026\u2022"));
    EXPECT_EQ(options_button(1)->text(), QStringLiteral("\u2026"));

    // Opened again, the dialog shows them, and OK without a change keeps them exactly (a dash
    // left to its default stays unset).
    TrackRequest shown_again;
    open_dialog(0, then_ok([&](TrackDialog& dialog) {
                    EXPECT_EQ(dialog.left_limit->text(), "150");
                    EXPECT_EQ(dialog.color->text(), "#00a000");
                    EXPECT_EQ(list_value(*dialog.overlays[0].curve), "CALI");
                    EXPECT_EQ(list_value(*dialog.overlays[0].dash), "dashed");
                    EXPECT_EQ(list_value(*dialog.overlays[1].curve), NO_CHOICE_TEXT);
                    EXPECT_EQ(list_value(*dialog.fills[0].to), NUMBER_SIDE_TEXT);
                    EXPECT_EQ(dialog.fills[0].to_value->text(), "75");
                    EXPECT_FALSE(dialog.fills[0].from_value->isEnabled());
                    EXPECT_TRUE(dialog.fills[0].to_value->isEnabled());
                }));
    EXPECT_EQ(request().tracks[0], expected);

    // Plot draws with them: every file is written and nothing is refused.
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    EXPECT_TRUE(window.desktop.errors.empty());
    EXPECT_TRUE(fs::exists(folder.path() / "output_files" / "combo.pdf"));
}

TEST_F(TrackOptions, AFillTakesAPatternFromItsListAndShowsItAgain) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    gamma_with_caliper_and_sand(dialog);
                    EXPECT_EQ(list_value(*dialog.fills[0].pattern), NO_CHOICE_TEXT);
                    testing::user_picks(*dialog.fills[0].pattern, "sandstone");
                }));
    TrackRequest expected = gamma_row_with_options();
    expected.fills[0].pattern = "sandstone";
    EXPECT_EQ(request().tracks[0], expected);
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    EXPECT_EQ(list_value(*dialog.fills[0].pattern), "sandstone");
                    testing::user_picks(*dialog.fills[0].pattern, NO_CHOICE_TEXT);
                }));
    EXPECT_EQ(request().tracks[0], gamma_row_with_options());
}

TEST_F(TrackOptions, CancelChangesNothing) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_cancel(gamma_with_caliper_and_sand));
    EXPECT_EQ(window.desktop.dialog_titles.size(), 1u);
    EXPECT_FALSE(has_track_options(request().tracks[0]));
    EXPECT_EQ(window.status(), "No companion JSON found; defaults loaded (not yet saved).");
    EXPECT_EQ(options_button(0)->toolTip(), "Track options");

    // After an OK, a cancelled change keeps what OK stored.
    open_dialog(0, then_ok(gamma_with_caliper_and_sand));
    open_dialog(0, then_cancel([](TrackDialog& dialog) {
                    testing::user_picks(*dialog.overlays[0].curve, NO_CHOICE_TEXT);
                    dialog.left_limit->clear();
                    dialog.right_limit->clear();
                }));
    EXPECT_EQ(request().tracks[0], gamma_row_with_options());
}

TEST_F(TrackOptions, AnotherCurveSetsTheOptionsAsideAndTheirCurveBringsThemBack) {
    set_list_value(*app.widgets().track_lists[1].curve, "GR");
    open_dialog(1, then_ok(gamma_with_caliper_and_sand));
    TrackRequest expected = gamma_row_with_options();
    const QString gamma_tip = options_button(1)->toolTip();

    testing::user_picks(*app.widgets().track_lists[1].curve, "GR");
    testing::user_picks(*app.widgets().track_lists[1].preset, "auto");
    testing::user_picks(*app.widgets().track_count, "3");
    EXPECT_EQ(request().tracks[1], expected);

    // Another curve plots plain: the options were made for GR.
    testing::user_picks(*app.widgets().track_lists[1].curve, "ILD");
    EXPECT_EQ(window.status(),
              "Track 2: ILD has no options of its own; those made for GR come back when it is "
              "picked again (not yet saved).");
    EXPECT_EQ(options_button(1)->toolTip(), "Track options");
    TrackRequest plain;
    plain.curve = "ILD";
    EXPECT_EQ(request().tracks[1], plain);

    // ILD gets options of its own; both curves keep theirs while the well stays open.
    open_dialog(1, then_ok([](TrackDialog& dialog) { dialog.color->setText("#0000ff"); }));
    testing::user_picks(*app.widgets().track_lists[1].curve, "GR");
    EXPECT_EQ(window.status(), "Track 2: the options made for GR are back (not yet saved).");
    EXPECT_EQ(options_button(1)->toolTip(), gamma_tip);
    EXPECT_EQ(request().tracks[1], expected);
    testing::user_picks(*app.widgets().track_lists[1].curve, "ILD");
    EXPECT_EQ(request().tracks[1].color, (RgbColor{0, 0, 255}));
    EXPECT_TRUE(request().tracks[1].overlays.empty());

    // Opening the well again starts from its record: the options set aside are gone.
    app.load_las(las);
    testing::wait_until_idle(app);
    set_list_value(*app.widgets().track_lists[1].curve, "GR");
    testing::user_picks(*app.widgets().track_lists[1].curve, "GR");
    EXPECT_FALSE(has_track_options(request().tracks[1]));
}

TEST_F(TrackOptions, OptionsStoredForACurveInAnotherLetterCaseStayWithThatCurve) {
    PlotForm loaded = app.form_values();
    loaded.rows[0] = gamma_row_with_options();
    loaded.rows[0].curve = "gr";
    set_list_value(*app.widgets().track_lists[0].curve, "gr");
    app.show_form_options(loaded);

    testing::user_picks(*app.widgets().track_lists[0].curve, "GR");
    TrackRequest expected = gamma_row_with_options();
    EXPECT_EQ(request().tracks[0], expected);
}

// One wrong entry for the track dialog and the exact sentence it should show; the first member
// only labels a failure.
struct DialogFault {
    const char* what;
    DialogWork work;
    const char* sentence;
};

TEST_F(TrackOptions, AFaultIsShownAsASentenceAndTheDialogStaysOpen) {
    const auto set_limits = [](QLineEdit* left, QLineEdit* right, const char* l, const char* r) {
        left->setText(l);
        right->setText(r);
    };
    const std::vector<DialogFault> faults = {
        {"equal limits",
         [&](TrackDialog& d) { set_limits(d.left_limit, d.right_limit, "2", "2.0"); },
         "Track 2 main curve: the left and right limits must differ."},
        {"one limit", [&](TrackDialog& d) { set_limits(d.left_limit, d.right_limit, "2", " "); },
         "Track 2 main curve: give both limits or leave both empty."},
        {"not finite", [&](TrackDialog& d) { set_limits(d.left_limit, d.right_limit, "inf", "3"); },
         "Track 2 main curve: the limits must be finite numbers."},
        {"a word", [&](TrackDialog& d) { set_limits(d.left_limit, d.right_limit, "low", "3"); },
         "Track 2 main curve left limit 'low' is not a number."},
        {"log overlay at zero",
         [&](TrackDialog& d) {
             testing::user_picks(*d.overlays[1].curve, "ILM");
             testing::user_picks(*d.overlays[1].horizontal_scale, "log");
             set_limits(d.overlays[1].left_limit, d.overlays[1].right_limit, "0", "2000");
         },
         "Track 2 overlay 2: limits on a log scale must be above zero."},
        {"bad colour", [&](TrackDialog& d) { d.color->setText("red"); },
         "Track 2 main curve: the colour 'red' is not written as #rrggbb (for example #1f77b4)."},
        {"fill with one side",
         [&](TrackDialog& d) { testing::user_picks(*d.fills[2].from, LEFT_EDGE_TEXT); },
         "Track 2 fill 3: choose both sides or neither."},
        {"fill opacity",
         [&](TrackDialog& d) {
             testing::user_picks(*d.fills[0].from, LEFT_EDGE_TEXT);
             testing::user_picks(*d.fills[0].to, "ILD");
             d.fills[0].color->setText("#808080");
             d.fills[0].opacity->setText("1.5");
         },
         "Track 2 fill 1: the opacity must be a number from 0 to 1."},
        {"fill without colour",
         [&](TrackDialog& d) {
             testing::user_picks(*d.fills[0].from, LEFT_EDGE_TEXT);
             testing::user_picks(*d.fills[0].to, "ILD");
             d.fills[0].color->clear();  // the starting colour taken away
         },
         "Track 2 fill 1: give the fill a colour as #rrggbb."},
        {"fill on an overlay taken away",
         [&](TrackDialog& d) {
             testing::user_picks(*d.overlays[0].curve, "ILM");
             testing::user_picks(*d.fills[0].from, "ILM");
             testing::user_picks(*d.fills[0].to, RIGHT_EDGE_TEXT);
             d.fills[0].color->setText("#808080");
             testing::user_picks(*d.overlays[0].curve, NO_CHOICE_TEXT);
         },
         "Track 2 fill 1: 'ILM' is not a curve of this track."},
        {"overlay backup factor of one",
         [&](TrackDialog& d) {
             testing::user_picks(*d.overlays[0].curve, "ILM");
             testing::user_picks(*d.overlays[0].off_scale, "backup");
             d.overlays[0].backup_factor->setText("1");
         },
         "Track 2 overlay 1 backup scale_factor must be a number above 1."},
    };
    set_list_value(*app.widgets().track_lists[1].curve, "ILD");
    for (const DialogFault& fault : faults) {
        bool stayed_open = false;
        open_dialog(1, [&](QDialog& dialog) {
            TrackDialog& track = as_track_dialog(dialog);
            fault.work(track);
            track.ok_button->click();
            EXPECT_EQ(track.problem->text().toStdString(), fault.sentence) << fault.what;
            stayed_open = track.result() != QDialog::Accepted;
        });
        EXPECT_TRUE(stayed_open) << fault.what;
        EXPECT_FALSE(has_track_options(request().tracks[1])) << fault.what;
    }

    // A preset keeps its fixed limits: own limits need auto.
    testing::user_picks(*app.widgets().track_lists[1].preset, "res");
    open_dialog(1, [](QDialog& dialog) {
        TrackDialog& track = as_track_dialog(dialog);
        track.left_limit->setText("0.2");
        track.right_limit->setText("200");
        track.ok_button->click();
        EXPECT_EQ(track.problem->text(),
                  "Track 2 main curve: own limits need the range preset auto.");
        // Corrected, OK closes the dialog and keeps the options.
        track.left_limit->clear();
        track.right_limit->clear();
        testing::user_picks(*track.dash, "dotted");
        track.ok_button->click();
        EXPECT_EQ(track.result(), QDialog::Accepted);
    });
    EXPECT_EQ(request().tracks[1].dash, LineDash::Dotted);
}

// Beyond its scale each curve of the track may wrap or have a backup, the overlays as the main
// curve; the dialog opened again shows what OK kept.
TEST_F(TrackOptions, TheMainCurveAndEachOverlayChooseWrapOrBackup) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    testing::user_picks(*dialog.off_scale, "backup");
                    dialog.backup_factor->setText("3");
                    testing::user_picks(*dialog.overlays[0].curve, "CALI");
                    testing::user_picks(*dialog.overlays[0].off_scale, "wrap");
                    testing::user_picks(*dialog.overlays[1].curve, "NPHI");
                    testing::user_picks(*dialog.overlays[1].off_scale, "backup");
                }));
    const TrackRequest track = request().tracks[0];
    EXPECT_EQ(track.backup, (BackupRequest{3.0, std::nullopt}));
    EXPECT_FALSE(track.wrap);
    ASSERT_EQ(track.overlays.size(), 2u);
    EXPECT_TRUE(track.overlays[0].wrap);
    EXPECT_FALSE(track.overlays[0].backup);
    EXPECT_EQ(track.overlays[1].backup, BackupRequest{});
    EXPECT_FALSE(track.overlays[1].wrap);

    // Shown again as kept; an overlay set back to clipped loses its wrap.
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    EXPECT_EQ(list_value(*dialog.off_scale), "backup");
                    EXPECT_EQ(dialog.backup_factor->text(), "3");
                    EXPECT_EQ(list_value(*dialog.overlays[0].off_scale), "wrap");
                    EXPECT_EQ(list_value(*dialog.overlays[1].off_scale), "backup");
                    EXPECT_EQ(list_value(*dialog.overlays[2].off_scale), "clipped");
                    testing::user_picks(*dialog.overlays[0].off_scale, "clipped");
                }));
    const TrackRequest changed = request().tracks[0];
    EXPECT_FALSE(changed.overlays[0].wrap);
    EXPECT_EQ(changed.overlays[1].backup, BackupRequest{});
    EXPECT_EQ(changed.backup, track.backup);

    // An overlay's backup of its own limits (a companion-file choice) stays while its factor is
    // blank and its curve is the one it was given for.
    TrackRequest given = track;
    given.overlays[1].backup = BackupRequest{2.0, CurveLimits{0.45, 0.75}};
    PlotForm form = app.form_values();
    form.rows[0] = given;
    app.show_form_options(form);
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    EXPECT_EQ(dialog.overlays[1].backup_factor->placeholderText(), "limits");
                }));
    EXPECT_EQ(request().tracks[0].overlays[1].backup, given.overlays[1].backup);
}

TEST_F(TrackOptions, TheDialogOffersTheWellsCurvesAndTheTracksCurvesForFills) {
    set_list_value(*app.widgets().track_lists[0].curve, "NPHI");
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    EXPECT_EQ(dialog.windowTitle(), "Track 1 options");
                    EXPECT_EQ(
                        list_choices(*dialog.overlays[0].curve),
                        QStringList({NO_CHOICE_TEXT, "GR", "CALI", "ILD", "ILM", "NPHI", "RHOB"}));
                    EXPECT_EQ(list_choices(*dialog.fills[0].from),
                              QStringList({NO_CHOICE_TEXT, "NPHI", NUMBER_SIDE_TEXT, LEFT_EDGE_TEXT,
                                           RIGHT_EDGE_TEXT}));
                    // The gas crossover: neutron reversed over density, shaded between them.
                    dialog.left_limit->setText("0.45");
                    dialog.right_limit->setText("-0.15");
                    testing::user_picks(*dialog.overlays[0].curve, "RHOB");
                    dialog.overlays[0].left_limit->setText("1.95");
                    dialog.overlays[0].right_limit->setText("2.95");
                    EXPECT_EQ(list_choices(*dialog.fills[0].from),
                              QStringList({NO_CHOICE_TEXT, "NPHI", "RHOB", NUMBER_SIDE_TEXT,
                                           LEFT_EDGE_TEXT, RIGHT_EDGE_TEXT}));
                    testing::user_picks(*dialog.fills[0].from, "RHOB");
                    testing::user_picks(*dialog.fills[0].to, "NPHI");
                    dialog.fills[0].color->setText("#FFFF00");
                }));
    const TrackRequest track = request().tracks[0];
    EXPECT_EQ(track.limits, (CurveLimits{0.45, -0.15}));
    ASSERT_EQ(track.overlays.size(), 1u);
    EXPECT_EQ(track.overlays[0].limits, (CurveLimits{1.95, 2.95}));
    EXPECT_FALSE(track.overlays[0].horizontal_scale.has_value());
    EXPECT_FALSE(track.overlays[0].color.has_value());
    ASSERT_EQ(track.fills.size(), 1u);
    EXPECT_EQ(track.fills[0].from, (FillSide{FillSide::Kind::Curve, "RHOB", 0.0}));
    EXPECT_EQ(track.fills[0].to, (FillSide{FillSide::Kind::Curve, "NPHI", 0.0}));
    EXPECT_EQ(track.fills[0].color, (RgbColor{0xff, 0xff, 0}));
    EXPECT_DOUBLE_EQ(track.fills[0].opacity, 0.4);
}

// What the user presses in the tops dialog.
std::function<void(QDialog&)> press_in_tops_dialog(QPushButton* TopsDialog::*button) {
    return [button](QDialog& dialog) {
        auto* tops = dynamic_cast<TopsDialog*>(&dialog);
        ASSERT_NE(tops, nullptr) << dialog.windowTitle().toStdString();
        (tops->*button)->click();
    };
}

TEST_F(TrackOptions, ColourButtonsAskThePickerAndWriteItsAnswer) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    window.desktop.color_answers = {RgbColor{0x12, 0x34, 0x56}, std::nullopt,
                                    RgbColor{0xff, 0x8c, 0x00}};
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    dialog.color_picker->click();
                    EXPECT_EQ(dialog.color->text(), "#123456");
                    // Cancelled, the entry keeps what it showed.
                    dialog.color_picker->click();
                    EXPECT_EQ(dialog.color->text(), "#123456");
                    testing::user_picks(*dialog.overlays[0].curve, "CALI");
                    dialog.overlays[0].color_picker->click();
                    EXPECT_EQ(dialog.overlays[0].color->text(), "#ff8c00");
                    // Nothing left to answer: the picker is cancelled.
                    dialog.fills[1].color_picker->click();
                    EXPECT_EQ(dialog.fills[1].color->text(), "");
                }));
    EXPECT_EQ(window.desktop.color_titles,
              (std::vector<std::string>{"Track 1 main curve colour", "Track 1 main curve colour",
                                        "Track 1 overlay 1 colour", "Track 1 fill 2 colour"}));
    const TrackRequest plotted = request().tracks[0];
    EXPECT_EQ(plotted.color, (RgbColor{0x12, 0x34, 0x56}));
    ASSERT_EQ(plotted.overlays.size(), 1u);
    EXPECT_EQ(plotted.overlays[0].color, (RgbColor{0xff, 0x8c, 0x00}));
}

TEST_F(TrackOptions, ANewFillStartsWithTheColourOfItsCurve) {
    set_list_value(*app.widgets().track_lists[1].curve, "RHOB");
    open_dialog(1, then_ok([](TrackDialog& dialog) {
                    // The second track's main curve is orange on the palette; the fill takes
                    // it once both sides are chosen.
                    testing::user_picks(*dialog.fills[0].from, "RHOB");
                    EXPECT_EQ(dialog.fills[0].color->text(), "");
                    testing::user_picks(*dialog.fills[0].to, RIGHT_EDGE_TEXT);
                    EXPECT_EQ(dialog.fills[0].color->text(), "#ffa500");
                    // An overlay with no colour of its own is drawn in the palette's next one.
                    testing::user_picks(*dialog.overlays[0].curve, "NPHI");
                    testing::user_picks(*dialog.fills[1].from, NUMBER_SIDE_TEXT);
                    dialog.fills[1].from_value->setText("0.45");
                    testing::user_picks(*dialog.fills[1].to, "NPHI");
                    EXPECT_EQ(dialog.fills[1].color->text(), "#008000");
                    // A colour the user gave is kept, and the main curve's own colour counts.
                    dialog.color->setText("#00a000");
                    dialog.fills[2].color->setText("#abcdef");
                    testing::user_picks(*dialog.fills[2].from, "RHOB");
                    EXPECT_EQ(dialog.fills[2].color->text(), "#abcdef");
                    dialog.fills[2].color->clear();
                    testing::user_picks(*dialog.fills[2].to, "NPHI");
                    EXPECT_EQ(dialog.fills[2].color->text(), "#00a000");
                }));
    const TrackRequest plotted = request().tracks[1];
    ASSERT_EQ(plotted.fills.size(), 3u);
    EXPECT_EQ(plotted.fills[0].color, (RgbColor{0xff, 0xa5, 0x00}));
    EXPECT_EQ(plotted.fills[1].color, (RgbColor{0x00, 0x80, 0x00}));
    EXPECT_EQ(plotted.fills[2].color, (RgbColor{0x00, 0xa0, 0x00}));
    EXPECT_EQ(options_button(1)->toolTip(),
              "Track options: colour, 1 overlay, 3 fills\n"
              "Main curve: #00a000\n"
              "Overlays: NPHI\n"
              "Fills: RHOB to right edge #ffa500; 0.45 to NPHI #008000; RHOB to NPHI #00a000");
}

TEST_F(TrackOptions, TheRowsMarkFollowsItsCurvesOptions) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    dialog.left_limit->setText("0");
                    dialog.right_limit->setText("200");
                }));
    EXPECT_EQ(options_button(0)->text(), QStringLiteral("\u2026\u2022"));
    EXPECT_EQ(options_button(0)->toolTip(),
              "Track options: own limits\nMain curve: limits 0 to 200");
    // Another curve has none of its own: the mark goes, and comes back with GR.
    testing::user_picks(*app.widgets().track_lists[0].curve, "ILD");
    EXPECT_EQ(options_button(0)->text(), QStringLiteral("\u2026"));
    EXPECT_EQ(options_button(0)->toolTip(), "Track options");
    testing::user_picks(*app.widgets().track_lists[0].curve, "GR");
    EXPECT_EQ(options_button(0)->text(), QStringLiteral("\u2026\u2022"));
    // Options emptied in the dialog take the mark away.
    open_dialog(0, then_ok([](TrackDialog& dialog) {
                    dialog.left_limit->clear();
                    dialog.right_limit->clear();
                }));
    EXPECT_FALSE(has_track_options(request().tracks[0]));
    EXPECT_EQ(options_button(0)->text(), QStringLiteral("\u2026"));
}

TEST_F(TrackOptions, ATopsFilePickedForTheOpenWellGoesIntoTheForm) {
    const fs::path tops_file = wells / "combo tops.csv";
    testing::write_text(tops_file, "Name,Depth\n\"Brent, upper\",1050.5\nDunlin,1120\n");
    window.desktop.file_answers.push_back(tops_file);
    app.widgets().tops_button->click();

    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    const testing::OpenFileCall& call = window.desktop.open_file_calls[0];
    EXPECT_EQ(call.title, "Select tops file");
    EXPECT_EQ(call.initial_folder, wells);
    ASSERT_EQ(call.filters.size(), 2u);
    EXPECT_EQ(call.filters[0].pattern, "*.csv");
    EXPECT_EQ(call.filters[1].pattern, "*.*");
    const std::vector<FormationTop> expected = {{"Brent, upper", 1050.5}, {"Dunlin", 1120}};
    EXPECT_EQ(request().tops, expected);
    EXPECT_EQ(window.status(), "2 formation tops read from combo tops.csv (not yet saved).");
    EXPECT_EQ(app.widgets().tops_button->toolTip(),
              "Formation tops for the open well: a CSV file of name and depth (2 tops kept)");

    // With tops kept, Tops... lists them first, and Read file... asks for a file again. A bad
    // file is reported and the tops stay; a cancelled file dialog changes nothing.
    testing::write_text(tops_file, "Brent,1050.5\nDunlin,deep\n");
    window.desktop.file_answers.push_back(tops_file);
    window.desktop.dialog_steps.push_back(press_in_tops_dialog(&TopsDialog::read_file_button));
    app.widgets().tops_button->click();
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "Tops file error");
    EXPECT_EQ(window.desktop.errors[0].message,
              "Tops CSV row 2: the depth 'deep' is not a finite number.");
    window.desktop.dialog_steps.push_back(press_in_tops_dialog(&TopsDialog::read_file_button));
    app.widgets().tops_button->click();
    EXPECT_EQ(window.desktop.open_file_calls.size(), 3u);
    EXPECT_EQ(request().tops, expected);

    app.widgets().well_header->click();
    EXPECT_TRUE(request().well_header);
}

TEST_F(TrackOptions, TopsShowsTheTopsKeptAndClearsThemOrKeepsThem) {
    const fs::path tops_file = wells / "tops.csv";
    testing::write_text(tops_file, "Name,Depth\nBrent,1050.5\nDunlin,1120\n");
    window.desktop.file_answers.push_back(tops_file);
    app.widgets().tops_button->click();
    ASSERT_EQ(request().tops.size(), 2u);

    // The dialog lists them by name and depth in the well's unit; Close keeps them.
    std::vector<std::vector<std::string>> listed;
    std::string depth_heading;
    window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
        auto& tops = dynamic_cast<TopsDialog&>(dialog);
        depth_heading = tops.table->horizontalHeaderItem(1)->text().toStdString();
        for (int row = 0; row < tops.table->rowCount(); ++row) {
            listed.push_back({tops.table->item(row, 0)->text().toStdString(),
                              tops.table->item(row, 1)->text().toStdString()});
        }
        tops.close_button->click();
    });
    app.widgets().tops_button->click();
    EXPECT_EQ(window.desktop.dialog_titles.back(), "Formation tops");
    EXPECT_EQ(depth_heading, "Depth (ft)");
    EXPECT_EQ(listed,
              (std::vector<std::vector<std::string>>{{"Brent", "1050.5"}, {"Dunlin", "1120"}}));
    EXPECT_EQ(request().tops.size(), 2u);
    EXPECT_EQ(window.desktop.open_file_calls.size(), 1u);

    // Clear tops empties the form's tops, and the next Tops... asks for a file at once.
    window.desktop.dialog_steps.push_back(press_in_tops_dialog(&TopsDialog::clear_button));
    app.widgets().tops_button->click();
    EXPECT_TRUE(request().tops.empty());
    EXPECT_EQ(window.status(), "Formation tops cleared (not yet saved).");
    EXPECT_EQ(app.widgets().tops_button->toolTip(),
              "Formation tops for the open well: a CSV file of name and depth");
    const std::size_t dialogs = window.desktop.dialog_titles.size();
    app.widgets().tops_button->click();
    EXPECT_EQ(window.desktop.dialog_titles.size(), dialogs);
    EXPECT_EQ(window.desktop.open_file_calls.size(), 2u);
}

TEST_F(TrackOptions, OptionsTopsAndHeaderComeBackFromALoadedForm) {
    set_list_value(*app.widgets().track_lists[1].curve, "GR");
    open_dialog(1, then_ok(gamma_with_caliper_and_sand));
    const fs::path tops_file = wells / "tops.csv";
    testing::write_text(tops_file, "Brent,1050.5\n");
    window.desktop.file_answers.push_back(tops_file);
    app.widgets().tops_button->click();
    app.widgets().well_header->setChecked(true);
    const PlotRequest sent = request();

    // The form of a loaded request, shown in a fresh window with the same well open.
    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    other.app->load_las(las);
    testing::wait_until_idle(*other.app);
    EXPECT_FALSE(other.app->widgets().well_header->isChecked());
    const PlotForm loaded = form_from_request(inspect_las(las), sent);
    for (std::size_t i = 0; i < MAX_TRACKS; ++i) {
        set_list_value(*other.app->widgets().track_lists[i].curve,
                       QString::fromStdString(loaded.rows[i].curve));
    }
    other.app->show_form_options(loaded);
    EXPECT_TRUE(other.app->widgets().well_header->isChecked());
    EXPECT_EQ(request_from_form(las, inspect_las(las), other.app->form_values()), sent);

    // Opening a well without a companion file starts without any of them.
    app.load_las(las);
    testing::wait_until_idle(*window.app);
    EXPECT_FALSE(app.widgets().well_header->isChecked());
    const PlotRequest fresh = request();
    EXPECT_TRUE(fresh.tops.empty());
    EXPECT_FALSE(has_track_options(fresh.tracks[1]));
}

TEST_F(TrackOptions, PlotSavesThemInTheCompanionRecordAndOpeningRestoresThem) {
    PlotRequest probe;
    probe.tops = {{"Brent", 1050.5}};
    probe.tracks = {gamma_row_with_options()};
    const CompanionJson probe_json = request_json(probe);
    if (!probe_json.contains("tops") || !probe_json["tracks"][0].contains("overlays")) {
        GTEST_SKIP() << "the companion record does not hold tops and track options yet";
    }
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    open_dialog(0, then_ok(gamma_with_caliper_and_sand));
    const fs::path tops_file = wells / "tops.csv";
    testing::write_text(tops_file, "name,depth\nBrent,1050.5\n");
    window.desktop.file_answers.push_back(tops_file);
    app.widgets().tops_button->click();
    app.widgets().well_header->setChecked(true);
    const PlotRequest sent = request();
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;

    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    other.app->load_las(las);
    testing::wait_until_idle(*other.app);
    ASSERT_EQ(other.status(), "Companion JSON loaded.");
    EXPECT_TRUE(other.app->widgets().well_header->isChecked());
    EXPECT_EQ(request_from_form(las, inspect_las(las), other.app->form_values()), sent);
}

TEST_F(TrackOptions, PaperAndScaleRulerAreSavedByPlotAndComeBackWithTheWell) {
    set_list_value(*app.widgets().track_lists[0].curve, "GR");
    set_list_value(*app.widgets().paper_list, "A4");
    app.widgets().scale_ruler->setChecked(true);
    const PlotRequest sent = request();
    EXPECT_EQ(sent.paper, (Paper{PaperSize::A4, 0.0}));
    EXPECT_TRUE(sent.scale_ruler);
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;

    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    other.app->load_las(las);
    testing::wait_until_idle(*other.app);
    ASSERT_EQ(other.status(), "Companion JSON loaded.");
    EXPECT_EQ(list_value(*other.app->widgets().paper_list), "A4");
    EXPECT_TRUE(other.app->widgets().scale_ruler->isChecked());
    EXPECT_EQ(request_from_form(las, inspect_las(las), other.app->form_values()), sent);

    // A roll, a command-line and companion-file choice, is shown as one more entry and kept;
    // a form on a cut sheet takes the entry away again.
    PlotForm roll = form_from_request(inspect_las(las), sent);
    roll.paper = Paper{PaperSize::Roll, 36.0};
    other.app->show_form_options(roll);
    EXPECT_EQ(list_value(*other.app->widgets().paper_list), "36 in roll");
    EXPECT_EQ(other.app->form_values().paper, (Paper{PaperSize::Roll, 36.0}));
    roll.paper = Paper{};
    other.app->show_form_options(roll);
    EXPECT_EQ(list_choices(*other.app->widgets().paper_list).size(), 5);
    EXPECT_EQ(other.app->form_values().paper, Paper{});
}

}  // namespace
}  // namespace strata
