// The Section command through the window's services: the dialog's wells, order, tops table,
// datum list and what each well lacks; the PDF drawn into output_files as a job with its steps,
// status and notes; entries that keep the dialog open; the section file saved and opened again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "app/form_widgets.h"
#include "app/section_dialog.h"
#include "app_test_support.h"
#include "section/section_file.h"
#include "section/section_fixtures.h"
#include "support/pdf_readback.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

const fs::path SHIPPED_TEMPLATES = fs::path(STRATA_SOURCE_DIR) / "templates";

// Three wells picked anywhere: A in feet, B in metres without a reference elevation, C in feet.
// The tops table gives Brent to all three and Ness to A and C only, and one row for a well that
// is not in the section.
class SectionCommand : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path wells = folder / "wells";
    fs::path a = wells / "A.las";
    fs::path b = wells / "B.las";
    fs::path c = wells / "C.las";
    fs::path tops = wells / "tops.csv";
    fs::path output = folder / "output_files";
    std::unique_ptr<WindowUnderTest> window;

    void SetUp() override {
        fs::copy(SHIPPED_TEMPLATES, folder / "templates", fs::copy_options::recursive);
        fs::create_directories(wells);
        using test_support::WellText;
        testing::write_text(a, test_support::las_text(
                                   WellText{"FT", 1000, 1500, 5, " EKB.FT 100 : Kelly bushing\n"}));
        testing::write_text(b, test_support::las_text(WellText{"M", 300, 460, 1}));
        testing::write_text(c, test_support::las_text(
                                   WellText{"FT", 900, 1400, 5, " EKB.FT 50 : Kelly bushing\n"}));
        testing::write_text(tops,
                            "well,name,depth\n"
                            "A,Brent,1200\nA,Ness,1300\n"
                            "B,Brent,380\n"
                            "C,Brent,1100\nC,Ness,1180\n"
                            "Z,Brent,2000\n");
        window = std::make_unique<WindowUnderTest>(folder.path());
    }

    LogPlotApp& app() { return *window->app; }
    testing::ScriptedDesktop& desktop() { return window->desktop; }

    // The user's steps in the Section dialog, run when Section... opens it.
    void in_dialog(std::function<void(SectionDialog&)> steps) {
        desktop().dialog_steps.push_back([steps = std::move(steps)](QDialog& dialog) {
            steps(dynamic_cast<SectionDialog&>(dialog));
        });
    }
    // Adds the wells and the tops table through their file dialogs.
    void pick(SectionDialog& dialog, std::vector<fs::path> picked, bool with_tops = true) {
        desktop().files_answers.push_back(std::move(picked));
        dialog.add_button->click();
        if (with_tops) {
            desktop().file_answers.push_back(tops);
            dialog.tops_table_button->click();
        }
    }
    void run_section() {
        app().make_section();
        testing::wait_until_idle(app());
    }
    std::vector<std::string> files_written() const {
        std::vector<std::string> names;
        if (fs::exists(output)) {
            for (const auto& entry : fs::directory_iterator(output)) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }
    std::vector<std::string> pdfs_written() const {
        std::vector<std::string> names;
        if (fs::exists(output)) {
            for (const auto& entry : fs::directory_iterator(output)) {
                if (entry.path().extension() == ".pdf") {
                    names.push_back(entry.path().filename().string());
                }
            }
        }
        return names;
    }
};

std::vector<std::string> texts_of(const QStringList& list) {
    std::vector<std::string> texts;
    for (const QString& text : list) {
        texts.push_back(text.toStdString());
    }
    return texts;
}

TEST_F(SectionCommand, ThreeWellsHungOnASharedTopAreDrawnIntoOutputFilesWithStepsAndNotes) {
    std::vector<std::string> datum_choices;
    std::string lacks;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        datum_choices = texts_of(list_choices(*dialog.datum_list));
        testing::user_picks(*dialog.datum_list, "Brent");
        lacks = dialog.lacks->text().toStdString();
        dialog.name->setText("brent section");
        testing::user_picks(*dialog.template_list, "gr-resistivity");
        dialog.draw_button->click();
    });
    run_section();

    ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
    EXPECT_EQ(datum_choices, (std::vector<std::string>{"Brent", "Ness", "Elevation", "Depth"}));
    EXPECT_EQ(lacks, "Every well can hang on Brent.");
    EXPECT_EQ(desktop().dialog_titles, std::vector<std::string>{"Section"});
    EXPECT_EQ(desktop().open_file_calls.at(0).initial_folder, folder / "input_files");

    const fs::path pdf = output / "brent section.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pdfs_written(), std::vector<std::string>{"brent section.pdf"});
    EXPECT_GE(test_support::pdf_page_count(pdf), 1);
    const std::string words =
        test_support::command_output("pdftotext " + test_support::shell_quoted(pdf) + " -");
    EXPECT_NE(words.find("Brent"), std::string::npos);
    EXPECT_NE(words.find("GR"), std::string::npos);  // the template's track

    EXPECT_EQ(window->status(),
              "Section PDF: brent section.pdf | HTML: brent section.html | 3 wells hung on Brent");
    EXPECT_TRUE(fs::exists(output / "brent section.html"));
    EXPECT_EQ(desktop().progress_messages,
              (std::vector<std::string>{"Section: preparing the logs of 3 wells...",
                                        "Section: writing brent section.pdf...",
                                        "Section: writing brent section.html..."}));
    EXPECT_EQ(desktop().progress_bars.back(), (testing::BarState{true, 2, 3}));
    EXPECT_FALSE(app().busy());
    // The section's notes are counted beside the status line and listed by its button: the
    // tops table row for Z names no well of the section.
    EXPECT_TRUE(desktop().notes_lists.empty());
    app().show_notes_dialog();
    ASSERT_EQ(desktop().notes_lists.size(), 1U);
    const Notes& listed = desktop().notes_lists[0].notes;
    EXPECT_EQ(desktop().notes_lists[0].title, "Notes on section brent section");
    EXPECT_TRUE(app().widgets().notes_button->isVisibleTo(window->root.get()));
    EXPECT_EQ(app().widgets().notes_button->text().toStdString(),
              std::to_string(listed.size()) + (listed.size() == 1 ? " note" : " notes"));
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const Note& note) {
        return note.subject == "Z" && note.sentence.find("No well of the section is named so") == 0;
    }));
}

TEST_F(SectionCommand, TheWellsKeepTheOrderGivenAndMoveUpAndDown) {
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b}, false);
        pick(dialog, {c}, false);
        EXPECT_EQ(dialog.shown_request().wells, (std::vector<fs::path>{a, b, c}));
        dialog.well_list->setCurrentRow(2);
        dialog.up_button->click();
        EXPECT_EQ(dialog.shown_request().wells, (std::vector<fs::path>{a, c, b}));
        dialog.up_button->click();
        dialog.up_button->click();  // already first: stays
        EXPECT_EQ(dialog.shown_request().wells, (std::vector<fs::path>{c, a, b}));
        dialog.down_button->click();
        EXPECT_EQ(dialog.shown_request().wells, (std::vector<fs::path>{a, c, b}));
        dialog.remove_button->click();  // the well moved, still the current one
        EXPECT_EQ(dialog.shown_request().wells, (std::vector<fs::path>{a, b}));
        dialog.reject();
    });
    run_section();
    EXPECT_TRUE(files_written().empty());
}

// What the dialog says of each datum before anything is drawn: the wells named in their order.
TEST_F(SectionCommand, TheDialogNamesEachWellThatLacksWhatTheDatumNeeds) {
    testing::write_text(wells / "notes.las", "This is no LAS file.\n");
    const struct {
        QString datum;
        std::string lacks;
    } cases[] = {
        {"Brent", "Every well can hang on Brent."},
        {"Ness", "B.las has no top named Ness."},
        {"Elevation", "B.las states no reference elevation (EREF, EKB, KB, EDF, EPD with APD, EGL, GL, EPD or ELEV)."},
        {"Depth", "Every well can hang on depth."},
    };
    std::vector<std::string> shown;
    std::string unreadable;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        for (const auto& each : cases) {
            testing::user_picks(*dialog.datum_list, each.datum);
            shown.push_back(dialog.lacks->text().toStdString());
        }
        pick(dialog, {wells / "notes.las"}, false);
        unreadable = dialog.lacks->text().toStdString();
        dialog.reject();
    });
    run_section();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shown.at(i), cases[i].lacks) << cases[i].datum.toStdString();
    }
    // The last datum chosen stays; the unreadable file is named by its reader's sentence.
    EXPECT_EQ(unreadable.rfind("notes.las", 0), 0U) << unreadable;
}

TEST_F(SectionCommand, DrawStaysOpenOnAWellLackingTheDatumUnlessItIsLeftOut) {
    std::string refused;
    bool accepted_at_first = true;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        testing::user_picks(*dialog.datum_list, "Ness");
        dialog.draw_button->click();
        accepted_at_first = dialog.result() == QDialog::Accepted;
        refused = dialog.message->text().toStdString();
        dialog.leave_out->setChecked(true);
        dialog.draw_button->click();
    });
    run_section();

    EXPECT_FALSE(accepted_at_first);
    EXPECT_EQ(refused, "B.las has no top named Ness.");
    ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
    EXPECT_TRUE(fs::exists(output / "section.pdf"));
    EXPECT_EQ(window->status(),
              "Section PDF: section.pdf | HTML: section.html | 2 wells hung on Ness");
    EXPECT_TRUE(desktop().notes_lists.empty());  // counted; listed only from the button
    app().show_notes_dialog();
    ASSERT_EQ(desktop().notes_lists.size(), 1U);
    const Notes& listed = desktop().notes_lists[0].notes;
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const Note& note) {
        return note.subject == "B.las" &&
               note.sentence == "Left out of the section: B.las has no top named Ness.";
    }));
}

// Entries Draw refuses with one sentence, the dialog left open and nothing written.
TEST_F(SectionCommand, DrawRefusesFaultyEntriesWithOneSentence) {
    const struct {
        std::function<void(SectionDialog&)> enter;
        std::string sentence;
    } cases[] = {
        {[](SectionDialog& d) { d.above->setText("abc"); },
         "Above the datum 'abc' is not a number."},
        {[](SectionDialog& d) { d.below->setText("-50"); },
         "Below the datum must be a finite distance of zero or more."},
        {[](SectionDialog& d) { d.gap->setText("0"); },
         "The gap between columns must be a positive number of inches."},
        {[](SectionDialog& d) {
             d.well_list->setCurrentRow(0);
             d.remove_button->click();
             d.remove_button->click();
         },
         "A section holds 2 to 20 wells; 1 given."},
    };
    for (const auto& each : cases) {
        std::string refused;
        bool accepted = true;
        in_dialog([&](SectionDialog& dialog) {
            pick(dialog, {a, b, c});
            each.enter(dialog);
            dialog.draw_button->click();
            accepted = dialog.result() == QDialog::Accepted;
            refused = dialog.message->text().toStdString();
            dialog.reject();
        });
        run_section();
        EXPECT_FALSE(accepted) << each.sentence;
        EXPECT_EQ(refused, each.sentence);
    }
    EXPECT_TRUE(files_written().empty());
    EXPECT_TRUE(desktop().errors.empty());
}

TEST_F(SectionCommand, AWindowOfDepthWithoutDataIsOneErrorAndWritesNothing) {
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        testing::user_picks(*dialog.datum_list, "Depth");
        dialog.above->setText("10");
        dialog.below->setText("10");
        dialog.draw_button->click();
    });
    run_section();
    ASSERT_EQ(desktop().errors.size(), 1U);
    EXPECT_EQ(desktop().errors[0].title, "Section error");
    EXPECT_NE(desktop().errors[0].message.find("holds no data of any well"), std::string::npos)
        << desktop().errors[0].message;
    EXPECT_EQ(window->status(), "Error: " + desktop().errors[0].message);
    EXPECT_TRUE(files_written().empty());
    EXPECT_FALSE(app().busy());
}

TEST_F(SectionCommand, ASavedSectionFileOpensBackIntoTheDialog) {
    const fs::path saved = folder / "sections" / "north.json";
    fs::create_directories(saved.parent_path());
    SectionRequest filled;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        dialog.name->setText("north");
        testing::user_picks(*dialog.datum_list, "Ness");
        dialog.above->setText("150");
        dialog.below->setText("250.5");
        testing::user_picks(*dialog.template_list, "triple-combo");
        testing::user_picks(*dialog.spacing_list, PROPORTIONAL_TEXT);
        dialog.gap->setText("1.5");
        dialog.leave_out->setChecked(true);
        filled = dialog.shown_request();
        desktop().save_answers.push_back(saved);
        dialog.save_button->click();
        EXPECT_EQ(dialog.message->text().toStdString(), "Saved north.json.");
        dialog.reject();
    });
    run_section();
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(desktop().save_file_calls.at(0).initial_folder, output / "north.json");
    EXPECT_EQ(read_section_file(saved), filled);

    // A new session opens the file into a fresh dialog: every field as it was saved.
    window = std::make_unique<WindowUnderTest>(folder.path());
    SectionRequest reopened;
    std::string reopened_lacks;
    QString reopened_datum;
    in_dialog([&](SectionDialog& dialog) {
        desktop().file_answers.push_back(saved);
        dialog.open_button->click();
        reopened = dialog.shown_request();
        reopened_datum = list_value(*dialog.datum_list);
        reopened_lacks = dialog.lacks->text().toStdString();
        dialog.reject();
    });
    run_section();
    EXPECT_EQ(reopened, filled);
    EXPECT_EQ(reopened_datum, "Ness");
    EXPECT_EQ(reopened_lacks, "B.las has no top named Ness.");
    EXPECT_TRUE(desktop().errors.empty());
}

TEST_F(SectionCommand, EachPaperOfTheDialogIsKeptInTheSectionFileAndShownAgain) {
    struct Case {
        QString choice;
        QString roll_width;
        SectionSheet sheet;
        std::optional<double> width;
        TilePaper tiles;
    };
    const std::vector<Case> cases{
        {SIZED_SHEET_TEXT, "", SectionSheet::Roll, std::nullopt, TilePaper::Letter},
        {ROLL_WIDTH_TEXT, "36", SectionSheet::Roll, 36.0, TilePaper::Letter},
        {TABLOID_TEXT, "", SectionSheet::Tabloid, std::nullopt, TilePaper::Letter},
        {A3_TEXT, "", SectionSheet::A3, std::nullopt, TilePaper::Letter},
        {LETTER_TILES_TEXT, "", SectionSheet::Tiles, std::nullopt, TilePaper::Letter},
        {A4_TILES_TEXT, "", SectionSheet::Tiles, std::nullopt, TilePaper::A4},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& paper = cases[i];
        const fs::path saved = folder / ("paper" + std::to_string(i) + ".json");
        window = std::make_unique<WindowUnderTest>(folder.path());
        QString shown;
        SectionRequest reopened;
        in_dialog([&](SectionDialog& dialog) {
            pick(dialog, {a, c}, false);
            testing::user_picks(*dialog.paper_list, paper.choice);
            dialog.roll_width->setText(paper.roll_width);
            desktop().save_answers.push_back(saved);
            dialog.save_button->click();
            desktop().file_answers.push_back(saved);
            testing::user_picks(*dialog.paper_list, SIZED_SHEET_TEXT);
            dialog.open_button->click();
            shown = list_value(*dialog.paper_list);
            reopened = dialog.shown_request();
            dialog.reject();
        });
        run_section();
        ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
        const SectionPaper kept = read_section_file(saved).paper;
        EXPECT_EQ(kept.sheet, paper.sheet) << paper.choice.toStdString();
        EXPECT_EQ(kept.roll_width_inches, paper.width) << paper.choice.toStdString();
        EXPECT_EQ(kept.tiles, paper.tiles) << paper.choice.toStdString();
        EXPECT_EQ(shown, paper.choice);
        EXPECT_EQ(reopened.paper, kept) << paper.choice.toStdString();
    }
}

TEST_F(SectionCommand, ARollOfAWidthNeedsAPositiveWidth) {
    std::string refused;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, c}, false);
        testing::user_picks(*dialog.paper_list, ROLL_WIDTH_TEXT);
        dialog.roll_width->setText("");
        dialog.draw_button->click();
        refused = dialog.message->text().toStdString();
        dialog.reject();
    });
    run_section();
    EXPECT_EQ(refused, "The roll's width must be a positive number of inches.");
    EXPECT_TRUE(files_written().empty());
}

TEST_F(SectionCommand, ADialogChoiceOfA4TilesWritesTheSectionOnLabelledA4Pages) {
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        testing::user_picks(*dialog.datum_list, "Brent");
        testing::user_picks(*dialog.template_list, "gr-resistivity");
        testing::user_picks(*dialog.paper_list, A4_TILES_TEXT);
        dialog.draw_button->click();
    });
    run_section();
    ASSERT_TRUE(desktop().errors.empty()) << desktop().errors[0].message;
    const fs::path pdf = output / "section.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = test_support::tool_output({"pdfinfo", pdf.string()});
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const int pages = test_support::pdf_page_count(pdf);
    ASSERT_GE(pages, 2);  // three columns of about 5 in do not fit one A4 width
    const std::vector<test_support::PdfWord> first = test_support::pdf_page_words(pdf, 1);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [](const auto& word) { return word.text == "A1"; }));
}

TEST_F(SectionCommand, AFaultySectionFileIsOneErrorAndLeavesTheDialogAsItWas) {
    const fs::path faulty = folder / "faulty.json";
    testing::write_text(faulty, R"({"name": "x", "wels": ["A.las", "B.las"], "datum": "depth"})");
    std::vector<fs::path> kept;
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b}, false);
        desktop().file_answers.push_back(faulty);
        dialog.open_button->click();
        kept = dialog.shown_request().wells;
        dialog.reject();
    });
    run_section();
    ASSERT_EQ(desktop().errors.size(), 1U);
    EXPECT_EQ(desktop().errors[0].title, "Section file error");
    EXPECT_EQ(desktop().errors[0].message,
              "Section file faulty.json: the member wels is not one of a section's.");
    EXPECT_EQ(kept, (std::vector<fs::path>{a, b}));
}

TEST_F(SectionCommand, TheDialogOpensOnTheSectionLastDrawn) {
    in_dialog([&](SectionDialog& dialog) {
        pick(dialog, {a, b, c});
        testing::user_picks(*dialog.datum_list, "Brent");
        dialog.draw_button->click();
    });
    run_section();
    ASSERT_TRUE(fs::exists(output / "section.pdf"));
    SectionRequest second;
    in_dialog([&](SectionDialog& dialog) {
        second = dialog.shown_request();
        dialog.reject();
    });
    run_section();
    EXPECT_EQ(second.wells, (std::vector<fs::path>{a, b, c}));
    EXPECT_EQ(second.datum, (SectionDatum{DatumKind::Top, "Brent"}));
    EXPECT_EQ(second.tops_table, tops);
}

}  // namespace
}  // namespace strata
