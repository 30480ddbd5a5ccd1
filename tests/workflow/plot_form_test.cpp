// The plot form's rules, shared by the window and the command-line tool: how a request fills the
// form, how a track row is read from its lists and how the form becomes a fresh request.

#include "workflow/plot_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

using test_support::plot_request;
using test_support::track;

// A made-up inspection result, no file involved: three curves, depths 1000 to 2500, and the unit
// that the test chooses.
LasInspection three_curve_well(DepthUnit unit) {
    return {{"A", "B", "C"}, 1000.0, 2500.0, unit};
}

TEST(PlotForm, FilledFromARequestAsTheWindowShowsIt) {
    const PlotRequest request =
        plot_request("/wells/w.las", 1000.123456789012345, 2500.0, DepthUnit::Feet, 10,
                     {track("b", "log", "res"), track("A", "linear", "gamma")});
    const PlotForm form = form_from_request(three_curve_well(DepthUnit::Feet), request);
    // The typed literal has more digits than a double holds. The text must read back as the same
    // double, so twelve digits would not be enough here, unlike in the depth range texts.
    EXPECT_EQ(form.depth_start, "1000.1234567890124");  // every digit the stored double needs
    EXPECT_EQ(form.depth_end, "2500");
    EXPECT_EQ(form.vertical_scale, 10);
    EXPECT_EQ(form.track_count, 2);
    // The form has six rows even though the request has two tracks; track_count tells how many are
    // in use. This is an ASSERT because the rows are indexed below.
    ASSERT_EQ(form.rows.size(), 6u);
    EXPECT_EQ(form.rows[0], track("b", "log", "res"));  // as stored, letter case kept
    EXPECT_EQ(form.rows[1], track("A", "linear", "gamma"));
    // Rows past the request: the curve at position i modulo the curves, linear, auto.
    const char* expected[] = {"C", "A", "B", "C"};
    // With three curves, position 2 gives 2 % 3 = 2, which is C, and position 3 wraps to 0, which
    // is A. The request's own curves b and A do not shift this sequence.
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(form.rows[i], track(expected[i - 2], "linear", "auto"));
    }
}

TEST(PlotForm, MetricWellShowsTheMetricScale) {
    const PlotRequest request =
        plot_request("/wells/w.las", 1000.0, 2000.0, DepthUnit::Metres, 500, {track("A")});
    EXPECT_EQ(form_from_request(three_curve_well(DepthUnit::Metres), request).vertical_scale, 500);
}

TEST(PlotForm, RequestTakesTheShownRowsParsedTextsAndForcedScales) {
    PlotForm form;
    form.depth_start = " 1200 ";
    form.depth_end = "2.4e3";
    form.vertical_scale = 2;
    // Two of the three rows are in use, so the row for C must not reach the request.
    form.track_count = 2;
    // The first two rows pair each preset with the opposite scale: gamma with log and res with
    // linear. The request must come out with the scale that the preset forces, Linear for gamma
    // and Log for res, whatever the row said.
    form.rows = {test_support::track("A", "log", "gamma"),
                 test_support::track("B", "linear", "res"),
                 test_support::track("C", "log", "auto")};
    const PlotRequest request =
        request_from_form("/wells/w.las", three_curve_well(DepthUnit::Feet), form);
    // Only the file name is kept of the path, not its folder.
    EXPECT_EQ(request.source_las, "w.las");
    EXPECT_EQ(request.depth_start, 1200.0);
    EXPECT_EQ(request.depth_end, 2400.0);
    EXPECT_EQ(request.depth_unit, DepthUnit::Feet);
    EXPECT_EQ(request.vertical_scale, 2);
    ASSERT_EQ(request.tracks.size(), 2u);
    EXPECT_EQ(request.tracks[0].horizontal_scale, HorizontalScale::Linear);
    EXPECT_EQ(request.tracks[1].horizontal_scale, HorizontalScale::Log);

    // The rest of the form stays valid, so the depth text is what causes the refusal.
    form.depth_start = "abc";
    EXPECT_THROW(request_from_form("/wells/w.las", three_curve_well(DepthUnit::Feet), form),
                 UserError);
}

TEST(PlotForm, ATrackRowIsReadFromTheTextsOfItsLists) {
    EXPECT_EQ(track_row(1, "GR", "log", "res"), track("GR", "log", "res"));
    // Gives the refusal's sentence, or "accepted" when the row is read without an error, so that a
    // missing refusal shows up as a plain text mismatch.
    const auto refusal = [](std::string_view scale, std::string_view preset) {
        try {
            track_row(3, "GR", scale, preset);
        } catch (const UserError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    // The scale must match letter for letter, as "log" is accepted above and "Log" is not. The
    // number in the sentence is the one passed in, not an index from zero.
    EXPECT_EQ(refusal("Log", "auto"), "Track 3: invalid horizontal scale.");
    EXPECT_EQ(refusal("log", "GR"), "Track 3: invalid range preset.");
}

TEST(PlotForm, ADepthTypedAsAWellLimitShowsIsThatLimit) {
    // Limits that twelve digits round: 1.5239999999996 shows as 1.524, 4.5719999999996 as 4.572.
    const LasInspection well{{"GR"}, 1.5239999999996, 4.5719999999996, DepthUnit::Metres};
    struct Case {
        const char* start;
        const char* end;
        double record_start;
        double record_end;
    };
    // A typed depth is taken as a well limit when it equals the limit as shown with twelve digits,
    // however it is written. So "1.524" and "4.572e0" become the stored limits, while 1.5240000001
    // still differs within twelve digits and is kept. The last row shows that Depth Start can
    // match the upper limit too, and that infinity passes through.
    const Case cases[] = {
        {"1.524", "4.572", well.depth_min, well.depth_max},
        {" 1.52400000000 ", "4.572e0", well.depth_min, well.depth_max},
        {"1.5239999999996", "4.5719999999996", well.depth_min, well.depth_max},
        {"2", "3", 2.0, 3.0},
        {"1.5240000001", "4.5719999", 1.5240000001, 4.5719999},  // other depths stay as typed
        {"1", "5", 1.0, 5.0},  // outside: left to validation, which names the range
        {"4.572", "inf", well.depth_max, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        // Each case starts from a new form; its depths of 2 and 3 are placeholders that the case
        // overwrites.
        PlotForm form = form_from_request(
            well, plot_request("/w/w.las", 2, 3, DepthUnit::Metres, 200, {track("GR")}));
        form.depth_start = c.start;
        form.depth_end = c.end;
        const PlotRequest request = request_from_form("/w/w.las", well, form);
        EXPECT_EQ(request.depth_start, c.record_start) << c.start;
        EXPECT_EQ(request.depth_end, c.record_end) << c.end;
    }
}

TEST(PlotForm, AReversedOrEmptyIntervalHasItsOwnSentence) {
    const LasInspection well{{"GR"}, 1.5239999999996, 4.5719999999996, DepthUnit::Metres};
    // The order is judged after matching to the well limits. "4.572" and "4.5719999999996" both
    // become the lower end's and upper end's same value, the stored maximum, so that interval is
    // empty, as are "3" and "3.0".
    const std::pair<const char*, const char*> cases[] = {
        {"1800", "1200"},   {"3", "3"}, {"3", "3.0"}, {"4.572", "4.5719999999996"},
        {"1.524", "1.524"},
    };
    for (const auto& [start, end] : cases) {
        PlotForm form = form_from_request(
            well, plot_request("/w/w.las", 2, 3, DepthUnit::Metres, 200, {track("GR")}));
        form.depth_start = start;
        form.depth_end = end;
        try {
            request_from_form("/w/w.las", well, form);
            ADD_FAILURE() << start << " " << end;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), "Depth Start must be less than Depth End.") << start;
        }
    }
    // A depth text that does not parse is reported first, Depth Start before Depth End.
    PlotForm form = form_from_request(
        well, plot_request("/w/w.las", 2, 3, DepthUnit::Metres, 200, {track("GR")}));
    // Depth Start parses, so the sentence must be about Depth End. The unreadable text has to be
    // reported before the two depths are compared.
    form.depth_start = "3";
    form.depth_end = "x";
    try {
        request_from_form("/w/w.las", well, form);
        ADD_FAILURE() << "accepted Depth End 'x'";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Depth End 'x' is not a number.");
    }
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// A LAS 3.0 well with a plain tops data set, opened without a companion file: its tops are the
// default request's and so the form's, and the Plot command's request carries them.
TEST(PlotForm, AFreshLas30WellTakesItsOwnTopsAsItsDefaultTops) {
    const test_support::TempFolder folder;
    const std::filesystem::path las = folder.path() / "well.las";
    std::ofstream(las, std::ios::binary)
        << "~Version\n VERS. 3.0 : LAS\n WRAP. NO : One line\n DLM . COMMA : Delimiter\n"
           "~Well\n NULL. -999.25 : Null\n~Log_Definition\n DEPT.M : Depth {F}\n"
           " GR.API : Gamma {F}\n~Log_Data | Log_Definition\n 540,50\n 620,60\n"
           "~Tops_Definition\n TOPT.M : Top {F}\n TOPB.M : Base {F}\n TOPN. : Name {S}\n"
           "~Tops_Data | Tops_Definition\n 545.50,602.00,Viking\n 602.00,615.00,Basal Quartz\n";
    const std::vector<FormationTop> tops = {{"Viking", 545.5}, {"Basal Quartz", 602.0}};

    const LasInspection well = inspect_las(las);
    const LoadedCompanion loaded = load_companion(las, well);
    EXPECT_FALSE(loaded.existed);
    EXPECT_EQ(loaded.request.tops, tops);
    const PlotForm form = form_from_request(well, loaded.request);
    EXPECT_EQ(form.tops, tops);
    EXPECT_EQ(request_from_form(las, well, form).tops, tops);
}

}  // namespace
}  // namespace strata
