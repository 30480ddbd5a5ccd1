// plot_well end to end on a small well: what it reports and in which order, the files it writes,
// and what it leaves alone when the request does not pass or the HTML page fails.

#include "workflow/plot_workflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "render/html_test_well.h"
#include "support/plot_requests.h"
#include "support/track_extras.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using html_test::stations;
using html_test::TempFolder;
using html_test::TestCurve;
using test_support::plot_request;
using test_support::track;

// Returned by the curve functions for depths where the curve holds no data.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A well in feet indexed 1000 to 2000 whose curves hold data only from 1010.5 to 1995.
fs::path worked_example_well(const fs::path& folder) {
    // The well gets a folder of its own, apart from the output folder, so the tests can tell a
    // file written beside the well from one written with the outputs.
    const fs::path las = folder / "wells" / "well.las";
    fs::create_directories(las.parent_path());
    // Both ends are included and both lie on the 0.5 station grid. The interval with data is
    // therefore exactly 1010.5 to 1995, which trims 10.5 ft from the top and 5 ft from the bottom
    // of 1000 to 2000.
    const auto inside = [](double d) { return d >= 1010.5 && d <= 1995.0; };
    html_test::write_las(
        las, "FT", stations(1000.0, 2000.0, 0.5),
        {{"GR", "GAPI", [=](double d) { return inside(d) ? 40.0 + std::fmod(d, 60.0) : kNaN; }},
         {"ILD", "OHMM", [=](double d) { return inside(d) ? 1.0 + std::fmod(d, 30.0) : kNaN; }}});
    return las;
}

// The form the window shows on opening the well without a companion file.
PlotForm opening_form(const fs::path& las, const LasInspection& well) {
    return form_from_request(well, default_request(las, well));
}

// Collects what one plot_well call reports, as texts in the order of arrival. The callbacks
// capture this object's address, so a copy would go on recording into the original; each test
// builds one in place and passes its members on.
struct RecordedPlot {
    std::vector<std::string> events;  // in the order reported
    int folders_asked = 0;
    PlotOutputs outputs;
    PlotEvents callbacks;

    explicit RecordedPlot(const fs::path& out) {
        // The folder is created only when it is asked for. That lets a test prove that a refused
        // request never got this far, by the count and by the folder not existing.
        outputs.output_folder = [this, out] {
            ++folders_asked;
            fs::create_directories(out);
            return out;
        };
        callbacks.trimmed = [this](const std::string& text) { events.push_back(text); };
        callbacks.pdf_progress = [this](int done, int total) {
            events.push_back("page " + std::to_string(done) + "/" + std::to_string(total));
        };
        callbacks.html_progress = [this](int done, int total) {
            events.push_back("segment " + std::to_string(done) + "/" + std::to_string(total));
        };
        callbacks.wrote = [this](const fs::path& file) {
            events.push_back("wrote " + file.filename().string());
        };
    }

    // The events with the page and segment counts folded into one "page*" or "segment*" entry.
    std::vector<std::string> steps() const {
        std::vector<std::string> folded;
        for (const std::string& event : events) {
            // Strips the trailing counts, so "page 1/3" and "page 2/3" both become "page*" and the
            // tests do not depend on how many pages or segments a plot has. Texts without such an
            // ending pass unchanged.
            const std::string step = std::regex_replace(event, std::regex(" \\d+/\\d+$"), "*");
            // Only neighbours are folded: pages reported again after another step would appear as
            // a second entry and fail the order check.
            if (folded.empty() || folded.back() != step) {
                folded.push_back(step);
            }
        }
        return folded;
    }
};

TEST(PlotWell, ReadsTheWellOnceAndReportsEveryStepInOrder) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    const fs::path out = folder.path() / "out";
    RecordedPlot run(out);
    int forms_asked = 0;
    const PlotOutcome outcome = plot_well(
        las,
        [&](const LasInspection& well) {
            ++forms_asked;
            EXPECT_EQ(well.curves, (std::vector<std::string>{"GR", "ILD"}));
            EXPECT_EQ(well.depth_min, 1000.0);
            EXPECT_EQ(well.depth_max, 2000.0);
            EXPECT_EQ(well.depth_unit, DepthUnit::Feet);
            return opening_form(las, well);
        },
        run.outputs, run.callbacks, "strataReel test");

    const std::string trim = "Depth 1010.5\u20131995 ft (trimmed 10.5 ft leading, 5 ft trailing)";
    EXPECT_EQ(run.steps(),
              (std::vector<std::string>{trim, "page*", "wrote well.pdf", "wrote well.json",
                                        "segment*", "wrote well.html"}));
    EXPECT_EQ(forms_asked, 1);
    EXPECT_EQ(run.folders_asked, 1);
    EXPECT_EQ(outcome.trim_summary, trim);
    EXPECT_EQ(outcome.pdf_file, out / "well.pdf");
    EXPECT_EQ(outcome.companion_file, folder.path() / "wells" / "well.json");
    EXPECT_EQ(outcome.html_file, out / "well.html");
    EXPECT_FALSE(outcome.html_failure);
    EXPECT_TRUE(html_test::read_all(out / "well.pdf").starts_with("%PDF-"));
    EXPECT_NE(html_test::read_all(out / "well.html").find("well.las"), std::string::npos);
    // The companion file holds the request the form gave.
    const LoadedCompanion saved =
        load_companion(las, {{"GR", "ILD"}, 1000.0, 2000.0, DepthUnit::Feet});
    EXPECT_TRUE(saved.existed);
    EXPECT_EQ(saved.request,
              plot_request(las, 1000.0, 2000.0, DepthUnit::Feet, 5, {track("GR"), track("ILD")}));
}

TEST(PlotWell, ARequestThatDoesNotPassWritesNothing) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    // Each row makes one change to a form that would pass, and gives the exact sentence expected.
    // Tracks, overlays, fills and tops are numbered from one in the sentences, so rows[1] is Track
    // 2. The lambdas capture nothing, which is what lets them be stored as plain function
    // pointers.
    const std::vector<std::pair<void (*)(PlotForm&), std::string>> cases = {
        {[](PlotForm& f) { f.rows[0].curve = "NPHI"; }, "Track 1 curve not found in LAS: NPHI"},
        {[](PlotForm& f) { f.depth_start = "1800", f.depth_end = "1200"; },
         "Depth Start must be less than Depth End."},
        {[](PlotForm& f) { f.depth_end = "2500"; },
         "Depth interval must be within 1000\u20132000."},
        {[](PlotForm& f) { f.vertical_scale = 200; },
         "Invalid geological vertical scale for depth units ft"},
        {[](PlotForm& f) { f.depth_start = "abc"; }, "Depth Start 'abc' is not a number."},
        {[](PlotForm& f) { f.rows[0].overlays.push_back(test_support::overlay("NPHI")); },
         "Track 1 overlay 1 curve not found in LAS: NPHI"},
        {[](PlotForm& f) {
             // The scale is set along with the limits because the rule belongs to the pair: a
             // logarithm has no value at -1.
             f.rows[1].horizontal_scale = HorizontalScale::Log;
             f.rows[1].limits = CurveLimits{-1.0, 10.0};
         },
         "Track 2 limits must be above zero on a log scale."},
        {[](PlotForm& f) {
             // GR is a curve of the well but sits in the first row; the second row plots ILD. A
             // fill may use only curves of its own track.
             f.rows[1].fills.push_back(
                 test_support::fill(test_support::curve_side("GR"),
                                    test_support::edge_side(FillSide::Kind::RightEdge)));
         },
         "Track 2 fill 1 from curve not in the track: GR"},
        {[](PlotForm& f) {
             f.tops = {{"Brent", 1500.0}, {"", 1600.0}};
         },
         "Top 2 name must be non-empty text."},
    };
    for (const auto& [change, message] : cases) {
        RecordedPlot run(folder.path() / "out");
        try {
            plot_well(
                las,
                [&](const LasInspection& well) {
                    PlotForm form = opening_form(las, well);
                    change(form);
                    return form;
                },
                run.outputs, run.callbacks, "t");
            ADD_FAILURE() << message << " was not given";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), message);
        }
        // Not even the trim summary may be reported, so the request has to be checked before the
        // first callback.
        EXPECT_TRUE(run.events.empty()) << message;
        EXPECT_EQ(run.folders_asked, 0) << message;
        EXPECT_FALSE(fs::exists(folder.path() / "out")) << message;
        // The cases share one well, so a file left by one of them would make the later ones fail
        // as well.
        EXPECT_FALSE(fs::exists(folder.path() / "wells" / "well.json")) << message;
    }
}

// The window's form is known before the well is read: a fault of its own texts is named as such
// even when the file has changed or gone since the well was opened.
TEST(PlotWell, AFormKnownBeforehandHasItsTextsCheckedBeforeTheWellIsRead) {
    struct Case {
        const char* texts;
        std::string start;
        std::string end;
        std::string sentence;
    };
    const std::vector<Case> texts = {
        {"a start that is no number", "abc", "2000", "Depth Start 'abc' is not a number."},
        {"an empty end", "1000", " ", "Depth End is empty."},
        {"a reversed interval", "1800", "1200", "Depth Start must be less than Depth End."},
    };
    const std::vector<std::pair<std::string, void (*)(const fs::path&)>> changes = {
        {"the file removed", [](const fs::path& las) { fs::remove(las); }},
        {"the file now no LAS", [](const fs::path& las) { std::ofstream(las) << "not a well\n"; }},
    };
    for (const auto& [change_name, change] : changes) {
        for (const Case& c : texts) {
            TempFolder folder;
            const fs::path las = worked_example_well(folder.path());
            const LasInspection well = inspect_las(las);
            PlotForm form = opening_form(las, well);
            form.depth_start = c.start;
            form.depth_end = c.end;
            change(las);
            RecordedPlot run(folder.path() / "out");
            try {
                plot_well(las, form, run.outputs, run.callbacks, "t");
                ADD_FAILURE() << c.texts << ", " << change_name << ": nothing thrown";
            } catch (const std::exception& error) {
                EXPECT_EQ(error.what(), c.sentence) << c.texts << ", " << change_name;
            }
            EXPECT_TRUE(run.events.empty());
            EXPECT_FALSE(fs::exists(folder.path() / "out"));
        }
    }
}

// A form whose texts pass is plotted as the form of the well would be, its notes first.
TEST(PlotWell, AFormKnownBeforehandPlotsAndReportsItsNotesBeforeTheTrimSummary) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    PlotForm form = opening_form(las, inspect_las(las));
    form.notes = {{"deep resistivity", "no candidate curve in this well."},
                  {"", "A note about nothing in particular."}};
    RecordedPlot run(folder.path() / "out");
    run.callbacks.noted = [&](const Notes& notes) {
        for (const Note& note : notes) {
            run.events.push_back("note " + note_text(note));
        }
    };
    const PlotOutcome outcome = plot_well(las, form, run.outputs, run.callbacks, "t");
    // The form's notes among all of them, in their order, and every note before the trim summary.
    EXPECT_NE(std::search(outcome.notes.begin(), outcome.notes.end(), form.notes.begin(),
                          form.notes.end()),
              outcome.notes.end());
    const std::vector<std::string> steps = run.steps();
    ASSERT_GT(steps.size(), outcome.notes.size());
    for (std::size_t i = 0; i < outcome.notes.size(); ++i) {
        EXPECT_EQ(steps[i], "note " + note_text(outcome.notes[i]));
    }
    EXPECT_EQ(steps[outcome.notes.size()],
              "Depth 1010.5\u20131995 ft (trimmed 10.5 ft leading, 5 ft trailing)");
    EXPECT_TRUE(fs::exists(outcome.html_file));
}

// A total depth the file writes as no number is told among the notes of a log with a tail.
TEST(PlotWell, ATailTellsOfATotalDepthItCannotRead) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    std::string text;
    {
        std::ifstream in(las);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const std::size_t well_section = text.find("~W");
    ASSERT_NE(well_section, std::string::npos);
    text.insert(text.find('\n', well_section) + 1, " TDL .  9812' : LOGGERS DEPTH\n");
    std::ofstream(las, std::ios::trunc) << text;
    const Note unreadable{
        "total depth", "TDL 9812' is not a number; the end line gives the last station instead."};
    for (const bool tail : {false, true}) {
        SCOPED_TRACE(tail ? "with a tail" : "without");
        PlotForm form = opening_form(las, inspect_las(las));
        form.tail = tail;
        RecordedPlot run(folder.path() / "out");
        const PlotOutcome outcome = plot_well(las, form, run.outputs, run.callbacks, "t");
        EXPECT_EQ(std::count(outcome.notes.begin(), outcome.notes.end(), unreadable), tail ? 1 : 0);
    }
}

TEST(PlotWell, AnHtmlFailureComesBackAndLeavesThePdfAndTheCompanionFile) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    const fs::path logo = folder.path() / "logo.png";
    // The file is named as a PNG but its bytes are not one, which makes the HTML page fail while
    // the PDF can still be written.
    std::ofstream(logo) << "GIF89a not a png";
    RecordedPlot run(folder.path() / "out");
    run.outputs.header_logo = logo;
    const PlotOutcome outcome = plot_well(
        las, [&](const LasInspection& well) { return opening_form(las, well); }, run.outputs,
        run.callbacks, "t");
    // Stops the test here when there is no failure, because rethrowing a null exception pointer is
    // undefined.
    ASSERT_TRUE(outcome.html_failure);
    try {
        std::rethrow_exception(outcome.html_failure);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "CVN header logo must be a PNG image.");
    }
    EXPECT_TRUE(outcome.html_file.empty());
    EXPECT_TRUE(fs::exists(outcome.pdf_file));
    EXPECT_TRUE(fs::exists(outcome.companion_file));
    EXPECT_FALSE(fs::exists(folder.path() / "out" / "well.html"));
    const std::vector<std::string> steps = run.steps();
    // Skips the first entry, the trim summary. Segments are reported but "wrote well.html" is not:
    // the failure comes after drawing has begun and before the page counts as written.
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.end()),
              (std::vector<std::string>{"page*", "wrote well.pdf", "wrote well.json", "segment*"}));
}

TEST(PlotWell, WithoutThePdfThereIsNoCompanionFileButStillATrimSummary) {
    TempFolder folder;
    const fs::path las = worked_example_well(folder.path());
    RecordedPlot run(folder.path() / "out");
    run.outputs.write_pdf = false;
    const PlotOutcome outcome = plot_well(
        las, [&](const LasInspection& well) { return opening_form(las, well); }, run.outputs,
        run.callbacks, "t");
    const std::string trim =
        "Depth 1010.5\u2013"
        "1995 ft (trimmed 10.5 ft leading, 5 ft trailing)";
    EXPECT_EQ(run.steps(), (std::vector<std::string>{trim, "segment*", "wrote well.html"}));
    EXPECT_EQ(outcome.trim_summary, trim);
    EXPECT_TRUE(outcome.companion_file.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "wells" / "well.json"));

    RecordedPlot pdf_only(folder.path() / "pdf");
    pdf_only.outputs.write_html = false;
    pdf_only.outputs.save_companion = false;
    plot_well(
        las, [&](const LasInspection& well) { return opening_form(las, well); }, pdf_only.outputs,
        pdf_only.callbacks, "t");
    EXPECT_EQ(pdf_only.steps().back(), "wrote well.pdf");
    EXPECT_FALSE(fs::exists(folder.path() / "wells" / "well.json"));
}

}  // namespace
}  // namespace strata
