// Select CSV: conversion beside the CSV file, the replace question, conversion failures and the
// opening of the converted LAS file under the CSV file's name.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::open_curves;
using testing::open_las_path;
using testing::TempFolder;
using testing::WindowUnderTest;

// A header, a row of units and four stations from 1000 to 1001.5 ft. The second station has no ILD
// value, so each conversion of this text also meets a gap. MD is the depth index, which is why the
// tests expect only GR and ILD as curves.
constexpr char WELL_CSV[] =
    "MD,GR,ILD\n"
    "ft,API,ohm.m\n"
    "1000,55.5,12.5\n"
    "1000.5,60.25,\n"
    "1001,71,14\n"
    "1001.5,80,15.5\n";

// The order of the members matters: window is built from the path of folder, and app refers into
// window. The CSV files go into a folder of their own, apart from input_files, so a test can tell
// where the conversion puts its result; the space in its name is covered along the way.
class CsvSelection : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path data = folder.path() / "field data";

    void SetUp() override { fs::create_directories(data); }

    // Plays one whole selection: queue the dialog's answer, open the dialog, wait for the job. An
    // answer to the replace question has to be queued before this call, or the question counts as
    // declined.
    void choose(const fs::path& path) {
        window.desktop.file_answers.push_back(path);
        app.choose_csv();
        testing::wait_until_idle(app);
    }

    // Built in full because the tests compare the message word for word, line breaks included.
    std::string replace_question(const fs::path& destination) const {
        return "The converted LAS already exists:\n" + destination.string() +
               "\n\nReplace it with a new conversion from this CSV?\n"
               "The existing JSON plot configuration will be preserved.";
    }
};

TEST_F(CsvSelection, ConvertsBesideTheCsvAndOpensTheWellUnderTheCsvName) {
    testing::write_text(data / "well.csv", WELL_CSV);
    choose(data / "well.csv");

    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    const testing::OpenFileCall& call = window.desktop.open_file_calls[0];
    EXPECT_EQ(call.title, "Select CSV file");
    EXPECT_EQ(call.initial_folder, folder.path() / "input_files");
    EXPECT_TRUE(fs::is_directory(folder.path() / "input_files"));
    ASSERT_EQ(call.filters.size(), 2u);
    EXPECT_EQ(call.filters[0].label, "CSV files");
    EXPECT_EQ(call.filters[0].pattern, "*.csv");
    EXPECT_EQ(call.filters[1].label, "All files");
    EXPECT_EQ(call.filters[1].pattern, "*.*");

    EXPECT_TRUE(window.desktop.questions.empty());
    EXPECT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_TRUE(fs::is_regular_file(data / "well.las"));
    EXPECT_EQ(open_las_path(app), data / "well.las");
    EXPECT_EQ(app.widgets().file_var->text(), "well.csv");
    EXPECT_EQ(open_curves(app), (std::vector<std::string>{"GR", "ILD"}));
    EXPECT_EQ(app.widgets().las_depth_range->text(), "1000 \u2013 1001.5 ft");
    EXPECT_EQ(window.status(), "No companion JSON found; defaults loaded (not yet saved).");
    EXPECT_FALSE(fs::exists(data / "well.json"));
}

TEST_F(CsvSelection, ChannelNamesRewrittenForLasAreCountedBesideTheStatusLineAndListed) {
    testing::write_text(data / "spaced.csv",
                        "MD,Gamma Ray,RES.DEEP\nft,API,ohm.m\n1000,55,12\n1000.5,60,13\n");
    choose(data / "spaced.csv");

    EXPECT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(open_curves(app), (std::vector<std::string>{"GAMMA_RAY", "RES_DEEP"}));
    EXPECT_EQ(app.widgets().notes_button->text(), "2 notes");
    app.widgets().notes_button->click();
    ASSERT_EQ(window.desktop.notes_lists.size(), 1u);
    const Notes& notes = window.desktop.notes_lists[0].notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].subject, "Gamma Ray");
    EXPECT_NE(notes[0].sentence.find("GAMMA_RAY"), std::string::npos) << notes[0].sentence;
    EXPECT_EQ(notes[1].subject, "RES.DEEP");
}

TEST_F(CsvSelection, CancellingTheDialogChangesNothing) {
    window.desktop.file_answers.push_back(std::nullopt);
    app.choose_csv();
    testing::wait_until_idle(app);
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
    EXPECT_FALSE(app.well().has_value());
}

TEST_F(CsvSelection, AnExistingLasIsKeptWhenTheUserDeclines) {
    testing::write_text(data / "well.csv", WELL_CSV);
    testing::write_text(data / "well.las", "earlier conversion");
    testing::write_text(data / "well.json", "{\"kept\": true}");
    window.desktop.yes_no_answers.push_back(false);
    choose(data / "well.csv");
    ASSERT_EQ(window.desktop.questions.size(), 1u);
    EXPECT_EQ(window.desktop.questions[0].title, "Replace existing LAS?");
    EXPECT_EQ(window.desktop.questions[0].message, replace_question(data / "well.las"));
    EXPECT_EQ(window.status(), "CSV conversion cancelled; existing LAS and JSON unchanged.");
    EXPECT_EQ(testing::read_text(data / "well.las"), "earlier conversion");
    EXPECT_EQ(testing::read_text(data / "well.json"), "{\"kept\": true}");
    EXPECT_FALSE(app.well().has_value());
}

TEST_F(CsvSelection, AnExistingLasIsReplacedWhenTheUserAgreesAndItsCompanionFileIsKept) {
    testing::write_text(data / "well.csv", WELL_CSV);
    testing::write_text(data / "well.las", "earlier conversion");
    const std::string companion = R"({
    "schema_version": 1,
    "source_las": "well.las",
    "depth_start": 1000.5,
    "depth_end": 1001.5,
    "depth_units": "ft",
    "vertical_scale": 10,
    "tracks": [
        {
            "curve": "ILD",
            "scale": "log",
            "type": "res"
        }
    ]
}
)";
    testing::write_text(data / "well.json", companion);
    window.desktop.yes_no_answers.push_back(true);
    choose(data / "well.csv");
    ASSERT_EQ(window.desktop.questions.size(), 1u);
    EXPECT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_NE(testing::read_text(data / "well.las"), "earlier conversion");
    EXPECT_EQ(testing::read_text(data / "well.json"), companion);
    EXPECT_EQ(window.status(), "Companion JSON loaded.");
    EXPECT_EQ(app.widgets().depth_start->text(), "1000.5");
    EXPECT_EQ(testing::row_values(app, 0), (std::vector<std::string>{"ILD", "log", "res"}));
}

TEST_F(CsvSelection, AFailingCsvIsReportedAndLeavesTheLasAndTheOpenWell) {
    // A good well first.
    testing::write_text(data / "good.csv", WELL_CSV);
    choose(data / "good.csv");
    ASSERT_EQ(open_las_path(app), data / "good.las");

    testing::write_text(data / "short.csv", "MD,GR\nft,API\n1000,50\n");
    testing::write_text(data / "short.las", "kept as it was");
    window.desktop.yes_no_answers.push_back(true);
    choose(data / "short.csv");
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "CSV conversion error");
    EXPECT_EQ(window.desktop.errors[0].message, "CSV requires at least two depth stations.");
    EXPECT_EQ(window.status(), "CSV conversion failed: CSV requires at least two depth stations.");
    EXPECT_EQ(testing::read_text(data / "short.las"), "kept as it was");
    EXPECT_EQ(open_las_path(app), data / "good.las");
    EXPECT_EQ(app.widgets().file_var->text(), "good.csv");
}

TEST_F(CsvSelection, AChosenPathThatCannotBeResolvedIsAConversionError) {
    testing::write_text(data / "good.csv", WELL_CSV);
    choose(data / "good.csv");
    const fs::path loop = data / "loop.csv";
    fs::create_symlink(loop, loop);  // a link to itself: the path never resolves
    window.desktop.file_answers.push_back(loop);
    ::testing::internal::CaptureStderr();
    for (QPushButton* button : window.root->findChildren<QPushButton*>()) {
        if (button->text() == "Select CSV") {
            button->click();
            testing::wait_until_idle(app);
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::string error =
        "Could not resolve the path " + loop.string() + ": Too many levels of symbolic links.";
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "CSV conversion error");
    EXPECT_EQ(window.desktop.errors[0].message, error);
    EXPECT_EQ(window.status(), "CSV conversion failed: " + error);
    EXPECT_TRUE(window.desktop.questions.empty());
    EXPECT_FALSE(fs::exists(data / "loop.las"));
    EXPECT_EQ(open_las_path(app), data / "good.las");
}

TEST_F(CsvSelection, ALasFileChosenAsCsvIsNeverOverwritten) {
    testing::write_text(data / "well.csv", WELL_CSV);
    choose(data / "well.csv");
    const std::string converted = testing::read_text(data / "well.las");
    window.desktop.yes_no_answers.push_back(true);
    // The destination for "well.las" is "well.las" itself. It exists, so the question is asked
    // first, and even a yes must not let the conversion write over its own input.
    choose(data / "well.las");
    // The first selection found no LAS file and asked nothing, so this one question belongs to the
    // second.
    ASSERT_EQ(window.desktop.questions.size(), 1u);
    EXPECT_EQ(window.desktop.questions[0].message, replace_question(data / "well.las"));
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "CSV conversion error");
    EXPECT_EQ(window.desktop.errors[0].message, "CSV and LAS output paths must be different.");
    EXPECT_EQ(testing::read_text(data / "well.las"), converted);
}

TEST_F(CsvSelection, AnOpeningFailureAfterConversionKeepsTheNewLasAndThePreviousWell) {
    testing::write_text(data / "good.csv", WELL_CSV);
    choose(data / "good.csv");
    const std::string status = window.status();

    // A kept companion file that names a curve the new conversion no longer has.
    testing::write_text(data / "other.csv", "DEPTH,SP\nm,mV\n10,1\n11,2\n12,3\n");
    testing::write_text(data / "other.json",
                        R"({"schema_version": 1, "source_las": "other.las", "depth_start": 10,
                            "depth_end": 12, "tracks": [{"curve": "GR", "scale": "linear",
                            "type": "auto"}]})");
    choose(data / "other.csv");
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "LAS / configuration error");
    EXPECT_EQ(window.desktop.errors[0].message, "Track 1 curve not found in LAS: GR");
    EXPECT_TRUE(fs::is_regular_file(data / "other.las"));
    EXPECT_EQ(window.status(), status);
    EXPECT_EQ(open_las_path(app), data / "good.las");
}

TEST_F(CsvSelection, AFileWithoutExtensionGetsLasAdded) {
    testing::write_text(data / "WELL-7", WELL_CSV);
    choose(data / "WELL-7");
    EXPECT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_TRUE(fs::is_regular_file(data / "WELL-7.las"));
    EXPECT_EQ(app.widgets().file_var->text(), "WELL-7");
}

}  // namespace
}  // namespace strata
