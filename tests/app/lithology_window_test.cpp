// Lithology columns in the window's track rows: the "Lithology…" entry of a row's curve list and
// its dialog (a table file kept relative to the LAS file, codes or cutoffs on a curve), what the
// row shows, the faults the dialog keeps open on, and a record's column kept through a Plot.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/file_beside_las.h"
#include "app/form_widgets.h"
#include "app/lithology_dialog.h"
#include "app/lithology_row.h"
#include "app/preview_window.h"
#include "app_test_support.h"
#include "common/user_error.h"
#include "config/companion_json.h"
#include "config/las_inspection.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

TrackRequest column_of(std::string curve, LithologySource source) {
    TrackRequest column;
    column.curve = std::move(curve);
    column.lithology = std::move(source);
    return column;
}

const TrackRequest GAMMA_CUTOFFS =
    column_of("GR", {{}, {}, {{75.0, "sandstone"}, {std::nullopt, "shale"}}, {}});
const TrackRequest LITH_CODES =
    column_of("LITH", {{}, {{1.0, "sandstone"}, {2.5, "shaly_sandstone"}}, {}, {}});
const TrackRequest TABLE = column_of("", {"tables/lith.csv", {}, {}, {}});

TEST(LithologyRow, ShowsItsSourceInTheRowAndInItsTooltip) {
    struct Case {
        const TrackRequest* column;
        const char* row_text;
        const char* tooltip;
    };
    const Case cases[] = {
        {&GAMMA_CUTOFFS, "Lithology (GR cutoffs)",
         "Lithology from cutoffs on GR:\nbelow 75: Sandstone\nabove: Shale"},
        {&LITH_CODES, "Lithology (LITH codes)",
         "Lithology from the codes of LITH:\n1: Sandstone\n2.5: Shaly sandstone"},
        {&TABLE, "Lithology lith.csv",
         "Lithology from the table tables/lith.csv beside the LAS file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lithology_row_text(*c.column), c.row_text);
        EXPECT_EQ(lithology_source_text(*c.column), c.tooltip);
    }
}

TEST(FileBesideLas, NamesAPickedFileRelativeToTheLasFile) {
    const fs::path las = fs::path("/data") / "wells" / "north.las";
    EXPECT_EQ(file_name_beside_las(fs::path("/data") / "wells" / "lith.csv", las), "lith.csv");
    EXPECT_EQ(file_name_beside_las(fs::path("/data") / "wells" / "tables" / "lith.csv", las),
              "tables/lith.csv");
    EXPECT_EQ(file_name_beside_las(fs::path("/data") / "cores" / "." / "lith.csv", las),
              "../cores/lith.csv");
    // A LAS file named relative to the working folder, as a command line may give it.
    EXPECT_EQ(file_name_beside_las(fs::absolute("wells") / "dev.csv", fs::path("wells") / "a.las"),
              "dev.csv");
}

TEST(LithologyRow, ReadsTheDialogsLinesIntoCodesAndCutoffs) {
    const std::vector<LithologyLine> lines = {
        {"", ""}, {" 1 ", "sandstone"}, {"", ""}, {"2.5", "shale"}};
    EXPECT_EQ(codes_from_lines(2, lines),
              (std::vector<LithologyCode>{{1.0, "sandstone"}, {2.5, "shale"}}));
    EXPECT_EQ(cutoffs_from_lines(2, {{"75", "sandstone"}, {"", ""}, {" ", "shale"}}),
              (std::vector<LithologyCutoff>{{75.0, "sandstone"}, {std::nullopt, "shale"}}));

    struct Fault {
        bool codes;
        std::vector<LithologyLine> lines;
        const char* sentence;
    };
    const Fault faults[] = {
        {true, {{"1", "sandstone"}, {"", "shale"}}, "Track 2 lithology code 2: give the code."},
        {true, {{"3", ""}}, "Track 2 lithology code 1: choose its lithology."},
        {true, {{"one", "shale"}}, "Track 2 lithology code 1 value 'one' is not a number."},
        {false, {{"75", ""}}, "Track 2 lithology cutoff 1: choose its lithology."},
        {false,
         {{"75", "sandstone"}, {"7 5", "shale"}},
         "Track 2 lithology cutoff 2 value '7 5' is not a number."},
    };
    for (const Fault& f : faults) {
        try {
            f.codes ? static_cast<void>(codes_from_lines(2, f.lines))
                    : static_cast<void>(cutoffs_from_lines(2, f.lines));
            ADD_FAILURE() << "no fault for " << f.sentence;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), f.sentence);
        }
    }
}

LithologyDialog& as_lithology_dialog(QDialog& dialog) {
    auto* lithology = dynamic_cast<LithologyDialog*>(&dialog);
    if (lithology == nullptr) {
        throw std::runtime_error("not a lithology dialog");
    }
    return *lithology;
}

using DialogWork = std::function<void(LithologyDialog&)>;

void fill_line(const LithologyLineFields& line, const QString& value, const QString& rock) {
    line.value->setText(value);
    set_list_value(*line.lithology, rock);
}

void gamma_sand_and_shale(LithologyDialog& dialog) {
    set_list_value(*dialog.source, CUTOFFS_SOURCE_TEXT);
    set_list_value(*dialog.curve, "GR");
    fill_line(dialog.cutoffs[0], "75", "Sandstone");
    fill_line(dialog.cutoffs[1], "", "Shale");
}

class LithologyWindow : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";
    fs::path las = wells / "well.las";
    fs::path table = wells / "tables" / "lith.csv";

    void SetUp() override {
        fs::create_directories(table.parent_path());
        testing::write_text(table, "Top,Base,Lithology\n1000,1080,sandstone\n1080,1150,shale\n");
        const auto depths = testing::depth_stations(1000, 1200, 0.5);
        testing::write_las(las, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1000, 1200, 60)},
                            {"LITH", "", testing::curve_between(depths, 1000, 1200, 1)}});
    }

    void open_well() {
        app.load_las(las);
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    }

    QComboBox& curve_list(int row) const { return *app.widgets().track_lists.at(row).curve; }

    // The user picks "Lithology…" in the row's curve list and does `work` in its dialog, then OK
    // (or Cancel).
    void make_lithology(int row, DialogWork work, bool ok = true) {
        window.desktop.dialog_steps.push_back([work = std::move(work), ok](QDialog& dialog) {
            LithologyDialog& lithology = as_lithology_dialog(dialog);
            work(lithology);
            (ok ? lithology.ok_button : lithology.cancel_button)->click();
        });
        testing::user_picks(curve_list(row), QString::fromUtf8(LITHOLOGY_CHOICE_TEXT.data()));
    }

    PlotRequest request() const {
        return request_from_form(las, inspect_las(las), app.form_values());
    }

    CompanionJson companion() const {
        return parse_companion_json(testing::read_text(wells / "well.json"), wells / "well.json");
    }

    void plot() {
        app.widgets().plot_button->click();
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    }
};

TEST_F(LithologyWindow, ATableFileChosenInTheDialogIsKeptRelativeToTheLasFile) {
    open_well();
    window.desktop.file_answers.push_back(table);
    make_lithology(1, [](LithologyDialog& dialog) {
        set_list_value(*dialog.source, TABLE_SOURCE_TEXT);
        EXPECT_FALSE(dialog.curve->isVisibleTo(&dialog));
        dialog.choose_table_button->click();
        EXPECT_EQ(dialog.table_file->text(), "tables/lith.csv");
    });
    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    EXPECT_EQ(window.desktop.open_file_calls[0].initial_folder, wells);
    EXPECT_EQ(list_value(curve_list(1)), "Lithology lith.csv");
    EXPECT_EQ(curve_list(1).toolTip(),
              "Lithology from the table tables/lith.csv beside the LAS file");
    EXPECT_EQ(window.status(), "Track 2: Lithology lith.csv (not yet saved).");

    const PlotRequest sent = request();
    ASSERT_EQ(sent.tracks.size(), 2u);
    ASSERT_TRUE(sent.tracks[1].lithology);
    EXPECT_EQ(sent.tracks[1].curve, "");
    EXPECT_EQ(sent.tracks[1].lithology->file, "tables/lith.csv");
    EXPECT_EQ(sent.tracks[1].lithology->intervals.size(), 2u);  // read for the Plot
    plot();
    EXPECT_EQ(companion()["tracks"][1]["lithology"], CompanionJson::parse(R"({
        "file": "tables/lith.csv"})"));
}

TEST_F(LithologyWindow, CutoffsTypedInTheDialogAreKeptAndComeBackWithTheWell) {
    open_well();
    make_lithology(0, gamma_sand_and_shale);
    EXPECT_EQ(list_value(curve_list(0)), "Lithology (GR cutoffs)");
    EXPECT_EQ(curve_list(0).toolTip(),
              "Lithology from cutoffs on GR:\nbelow 75: Sandstone\nabove: Shale");
    EXPECT_EQ(app.form_values().rows[0], GAMMA_CUTOFFS);
    plot();
    EXPECT_EQ(companion()["tracks"][0], CompanionJson::parse(R"({"kind": "lithology",
        "lithology": {"curve": "GR", "cutoffs": [{"below": 75.0, "lithology": "sandstone"},
                                                 {"lithology": "shale"}]}})"));

    // The "…" button of the row opens its column again, as kept.
    window.desktop.dialog_steps.push_back([](QDialog& dialog) {
        LithologyDialog& lithology = as_lithology_dialog(dialog);
        EXPECT_EQ(list_value(*lithology.source), CUTOFFS_SOURCE_TEXT);
        EXPECT_EQ(lithology.cutoffs[0].value->text(), "75");
        EXPECT_EQ(list_value(*lithology.cutoffs[1].lithology), "Shale");
        lithology.cancel_button->click();
    });
    qobject_cast<QToolButton*>(app.widgets().track_cells[0].options.widget)->click();
    EXPECT_EQ(window.desktop.dialog_titles.back(), "Track 1 lithology");
    EXPECT_EQ(list_value(curve_list(0)), "Lithology (GR cutoffs)");

    TempFolder other_folder;
    WindowUnderTest other{other_folder.path()};
    other.app->load_las(las);
    testing::wait_until_idle(*other.app);
    ASSERT_EQ(other.status(), "Companion JSON loaded.");
    EXPECT_EQ(list_value(*other.app->widgets().track_lists[0].curve), "Lithology (GR cutoffs)");
    EXPECT_EQ(other.app->form_values().rows[0], GAMMA_CUTOFFS);
}

// Runs the event loop until `done` or ten seconds have passed.
void wait_for(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST_F(LithologyWindow, ThePreviewFollowsTheRowIntoALithologyColumn) {
    open_well();
    window.root->show();
    app.show_preview();
    auto* preview = dynamic_cast<PreviewWindow*>(app.preview_window());
    ASSERT_NE(preview, nullptr);
    wait_for([&] { return !preview->reading() && preview->shown_log().has_value(); });
    ASSERT_TRUE(preview->shown_log()) << preview->failure_text().toStdString();
    EXPECT_FALSE(preview->shown_log()->request.tracks[1].lithology);

    window.desktop.file_answers.push_back(table);
    make_lithology(1, [](LithologyDialog& dialog) {
        set_list_value(*dialog.source, TABLE_SOURCE_TEXT);
        dialog.choose_table_button->click();
    });
    wait_for(
        [&] { return preview->shown_log() && preview->shown_log()->request.tracks[1].lithology; });
    ASSERT_TRUE(preview->shown_log()) << preview->failure_text().toStdString();
    const TrackRequest& drawn = preview->shown_log()->request.tracks[1];
    ASSERT_TRUE(drawn.lithology);
    EXPECT_EQ(drawn.lithology->intervals.size(), 2u);
}

TEST_F(LithologyWindow, ARecordsLithologyTracksAreKeptThroughAPlot) {
    const std::string tracks = R"([
        {"kind": "lithology", "lithology": {"file": "tables/lith.csv"}, "width_in": 1.25},
        {"curve": "GR", "scale": "linear", "type": "gamma"},
        {"kind": "lithology", "lithology": {"curve": "LITH", "codes": {"1": "sandstone",
                                                                      "2": "shale"}}}
    ])";
    testing::write_text(wells / "well.json", R"({"schema_version": 1, "source_las": "well.las",
        "depth_start": 1000.0, "depth_end": 1200.0, "depth_units": "feet",
        "tracks": )" + tracks + "}");
    open_well();
    ASSERT_EQ(window.status(), "Companion JSON loaded.");
    EXPECT_EQ(list_value(curve_list(0)), "Lithology lith.csv");
    EXPECT_EQ(list_value(curve_list(1)), "GR");
    EXPECT_EQ(list_value(curve_list(2)), "Lithology (LITH codes)");
    EXPECT_EQ(curve_list(2).toolTip(), "Lithology from the codes of LITH:\n1: Sandstone\n2: Shale");
    const auto lists_idle = [this](int row) {
        const TrackLists& lists = app.widgets().track_lists.at(row);
        return !lists.horizontal_scale->isEnabled() && !lists.preset->isEnabled();
    };
    EXPECT_TRUE(lists_idle(0));
    EXPECT_FALSE(lists_idle(1));
    EXPECT_TRUE(lists_idle(2));
    plot();
    EXPECT_EQ(companion()["tracks"], CompanionJson::parse(tracks));

    // Picking a curve makes the row a curve track again.
    testing::user_picks(curve_list(0), "LITH");
    EXPECT_FALSE(app.form_values().rows[0].lithology);
    EXPECT_EQ(curve_list(0).toolTip(), "");
    EXPECT_FALSE(lists_idle(0));
}

TEST_F(LithologyWindow, AFaultKeepsTheDialogOpenWithItsSentenceAndCancelChangesNothing) {
    open_well();
    struct Case {
        const char* what;
        DialogWork work;
        std::string sentence;
    };
    const Case cases[] = {
        {"falling cutoffs",
         [](LithologyDialog& dialog) {
             fill_line(dialog.cutoffs[0], "75", "Sandstone");
             fill_line(dialog.cutoffs[1], "60", "Shale");
         },
         "Track 1 lithology cutoffs must rise: each below a finite value above the one before, "
         "only the last without below."},
        {"a cutoff without below before the last",
         [](LithologyDialog& dialog) {
             fill_line(dialog.cutoffs[0], "", "Sandstone");
             fill_line(dialog.cutoffs[1], "90", "Shale");
         },
         "Track 1 lithology cutoffs must rise: each below a finite value above the one before, "
         "only the last without below."},
        {"a cutoff that is not a number",
         [](LithologyDialog& dialog) { fill_line(dialog.cutoffs[0], "75 API", "Sandstone"); },
         "Track 1 lithology cutoff 1 value '75 API' is not a number."},
        {"no cutoff at all", [](LithologyDialog&) {},
         "Track 1 lithology takes one source: a file, codes or cutoffs."},
        {"no table file",
         [](LithologyDialog& dialog) { set_list_value(*dialog.source, TABLE_SOURCE_TEXT); },
         "Track 1 lithology: choose its table file."},
        {"a table whose base lies above its top",
         [this](LithologyDialog& dialog) {
             testing::write_text(wells / "bad.csv", "Top,Base,Lithology\n1000,990,shale\n");
             set_list_value(*dialog.source, TABLE_SOURCE_TEXT);
             dialog.table_file->setText("bad.csv");
         },
         "Row 2 of bad.csv: the base 990 lies above the top 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlotForm before = app.form_values();
        make_lithology(
            0,
            [&c](LithologyDialog& dialog) {
                c.work(dialog);
                dialog.ok_button->click();
                EXPECT_EQ(dialog.problem->text().toStdString(), c.sentence);
                EXPECT_NE(dialog.result(), QDialog::Accepted);
            },
            false);
        EXPECT_EQ(list_value(curve_list(0)), "GR");
        EXPECT_EQ(app.form_values().rows, before.rows);
    }
}

}  // namespace
}  // namespace strata
