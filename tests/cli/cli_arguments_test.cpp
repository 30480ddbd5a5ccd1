#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/plot_form.h"
#include "common/user_error.h"

namespace strata::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CliArguments, PlotTakesEveryOptionInLongAndShortForm) {
    const auto parsed = parse_arguments({"plot",
                                         "a.las",
                                         "b.las",
                                         "-o",
                                         "out",
                                         "--start",
                                         " 1.2e3 ",
                                         "--end=1500",
                                         "--scale",
                                         "10",
                                         "--track",
                                         "GR:gamma",
                                         "--track=ILD:log:res",
                                         "--config",
                                         STRATA_SOURCE_DIR "/CMakeLists.txt",
                                         "--pdf-only",
                                         "--segment-inches",
                                         "0.5",
                                         "--save-config",
                                         "-j3",
                                         "-q"},
                                        8);
    ASSERT_EQ(parsed.command, Command::Plot);
    const PlotOptions& plot = parsed.plot;
    EXPECT_EQ(plot.wells, (std::vector<std::filesystem::path>{"a.las", "b.las"}));
    EXPECT_EQ(plot.out_dir, "out");
    EXPECT_EQ(plot.depth_start, " 1.2e3 ");
    EXPECT_EQ(plot.depth_end, "1500");
    EXPECT_EQ(plot.vertical_scale, 10);
    ASSERT_EQ(plot.tracks.size(), 2u);
    EXPECT_EQ(plot.tracks[0].curve, "GR");
    EXPECT_EQ(plot.tracks[0].type, "gamma");
    EXPECT_EQ(plot.tracks[1].scale, "log");
    EXPECT_EQ(plot.tracks[1].type, "res");
    EXPECT_TRUE(plot.config_file.has_value());
    EXPECT_TRUE(plot.write_pdf);
    EXPECT_FALSE(plot.write_html);
    EXPECT_EQ(plot.segment_inches, 0.5);
    EXPECT_TRUE(plot.save_config);
    EXPECT_EQ(plot.jobs, 3);
    EXPECT_TRUE(plot.quiet);
}

TEST(CliArguments, PlotDefaultsWriteBothFilesHereWithOneJobPerCore) {
    const auto plot = parse_arguments({"plot", "well.las"}, 6).plot;
    EXPECT_EQ(plot.out_dir, ".");
    EXPECT_TRUE(plot.write_pdf);
    EXPECT_TRUE(plot.write_html);
    EXPECT_EQ(plot.jobs, 6);
    EXPECT_EQ(plot.segment_inches, 8.0);
    EXPECT_FALSE(plot.depth_start || plot.depth_end || plot.vertical_scale || plot.config_file ||
                 plot.logo || plot.header_logo);
    EXPECT_TRUE(plot.tracks.empty());
    EXPECT_FALSE(plot.save_config);
}

TEST(CliArguments, ANegativeDepthIsAValueAndDoubleDashEndsOptions) {
    const auto plot = parse_arguments({"plot", "--start", "-120", "--", "-odd.las"}, 1).plot;
    EXPECT_EQ(plot.depth_start, "-120");
    EXPECT_EQ(plot.wells, (std::vector<std::filesystem::path>{"-odd.las"}));
}

TEST(CliArguments, ConvertAndInspect) {
    const auto convert = parse_arguments({"convert", "data.csv", "-o", "x.las", "--force"}, 1);
    ASSERT_EQ(convert.command, Command::Convert);
    EXPECT_EQ(convert.convert.csv_path, "data.csv");
    EXPECT_EQ(convert.convert.las_path, std::filesystem::path("x.las"));
    EXPECT_TRUE(convert.convert.force);
    EXPECT_FALSE(parse_arguments({"convert", "data.csv"}, 1).convert.las_path.has_value());

    const auto inspect = parse_arguments({"inspect", "w.las"}, 1);
    ASSERT_EQ(inspect.command, Command::Inspect);
    EXPECT_EQ(inspect.inspect_path, "w.las");
}

TEST(CliArguments, HelpAndVersion) {
    EXPECT_EQ(parse_arguments({"--help"}, 1).command, Command::Help);
    EXPECT_EQ(parse_arguments({"plot", "w.las", "-h"}, 1).command, Command::Help);
    EXPECT_EQ(parse_arguments({"--version"}, 1).command, Command::Version);
}

TEST(CliArguments, MalformedLinesAreUsageErrors) {
    const std::vector<Args> cases = {
        {},
        {"draw", "w.las"},
        {"--frobnicate"},
        {"plot"},
        {"plot", "w.las", "--bogus"},
        {"plot", "w.las", "--start"},
        {"plot", "w.las", "--start", "abc"},
        {"plot", "w.las", "--end", ""},
        {"plot", "w.las", "--scale", "5.0"},
        {"plot", "w.las", "--jobs", "0"},
        {"plot", "w.las", "-j", "two"},
        {"plot", "w.las", "--segment-inches", "0.49"},
        {"plot", "w.las", "--segment-inches", "20.01"},
        {"plot", "w.las", "--segment-inches", "nan"},
        {"plot", "w.las", "--pdf-only", "--html-only"},
        {"plot", "w.las", "--html-only", "--save-config"},
        {"plot", "w.las", "--logo", "no-such-logo.png"},
        {"plot", "w.las", "--header-logo", "no-such-logo.png"},
        {"plot", "w.las", "--config", "no-such-config.json"},
        {"plot", "w.las", "--quiet=yes"},
        {"plot", "w.las", "--track", ":log"},
        {"plot", "w.las", "--track", "A", "--track", "A", "--track", "A", "--track", "A", "--track",
         "A", "--track", "A", "--track", "A"},
        {"plot", "w.las", "-o", ""},
        {"convert"},
        {"convert", "a.csv", "b.csv"},
        {"convert", "a.csv", "--jobs", "2"},
        {"inspect"},
        {"inspect", "a.las", "b.las"},
        {"inspect", "a.las", "-o", "x"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& arg : args) line += "[" + arg + "] ";
        EXPECT_THROW(parse_arguments(args, 1), UsageError) << line;
    }
}

TEST(CliArguments, TrackOptionReadsCurveScaleAndPreset) {
    struct Case {
        std::string text;
        std::string curve, scale, type;
    };
    const Case cases[] = {
        {"GR", "GR", "linear", "auto"},
        {"ILD:log", "ILD", "log", "auto"},
        {"ILD:res", "ILD", "linear", "res"},  // the preset forces log when the record is built
        {"GR:linear:gamma", "GR", "linear", "gamma"},
        {"gr:log:auto", "gr", "log", "auto"},
    };
    for (const auto& c : cases) {
        const TrackSetting track = parse_track_option(c.text);
        EXPECT_EQ(track.curve, c.curve) << c.text;
        EXPECT_EQ(track.scale, c.scale) << c.text;
        EXPECT_EQ(track.type, c.type) << c.text;
    }
    for (const std::string bad :
         {"GR:Log", "GR:res:log", "GR:log:log", "GR:gamma:res", "GR:", "GR:log:auto:x", ""}) {
        EXPECT_THROW(parse_track_option(bad), UsageError) << bad;
    }
}

LasInspection three_curve_well(const std::string& unit) {
    return {{"A", "B", "C"}, 1000.0, 2500.0, unit};
}

TEST(PlotForm, FilledFromARecordAsTheWindowShowsIt) {
    PlotSettings record = make_plot_settings("/wells/w.las", 1000.123456789012345, 2500.0, "ft", 10,
                                             {{"b", "log", "res"}, {"A", "linear", "gamma"}});
    const PlotForm form = form_from_config(three_curve_well("ft"), record);
    EXPECT_EQ(form.depth_start, "1000.1234567890124");  // every digit the stored double needs
    EXPECT_EQ(form.depth_end, "2500");
    EXPECT_EQ(form.vertical_scale, 10);
    EXPECT_EQ(form.track_count, 2);
    ASSERT_EQ(form.rows.size(), 6u);
    EXPECT_EQ(form.rows[0].curve, "b");  // as stored, letter case kept
    EXPECT_EQ(form.rows[0].scale, "log");
    EXPECT_EQ(form.rows[1].type, "gamma");
    // Rows past the record: the curve at position i modulo the curves, linear, auto.
    const char* expected[] = {"C", "A", "B", "C"};
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(form.rows[i].curve, expected[i - 2]);
        EXPECT_EQ(form.rows[i].scale, "linear");
        EXPECT_EQ(form.rows[i].type, "auto");
    }
}

TEST(PlotForm, MetricWellShowsTheMetricScale) {
    PlotSettings record = make_plot_settings("/wells/w.las", 1000.0, 2000.0, "m", 500, {{"A"}});
    EXPECT_EQ(form_from_config(three_curve_well("m"), record).vertical_scale, 500);
}

TEST(PlotForm, RecordTakesTheShownRowsParsedTextsAndForcedScales) {
    PlotForm form;
    form.depth_start = " 1200 ";
    form.depth_end = "2.4e3";
    form.vertical_scale = 2;
    form.track_count = 2;
    form.rows = {{"A", "log", "gamma"}, {"B", "linear", "res"}, {"C", "log", "auto"}};
    const PlotSettings record = settings_from_form("/wells/w.las", three_curve_well("ft"), form);
    EXPECT_EQ(record.at("depth_start").get<double>(), 1200.0);
    EXPECT_EQ(record.at("depth_end").get<double>(), 2400.0);
    EXPECT_EQ(record.at("vertical_scale").get<int>(), 2);
    ASSERT_EQ(record.at("tracks").size(), 2u);
    EXPECT_EQ(record.at("tracks")[0].at("scale"), "linear");
    EXPECT_EQ(record.at("tracks")[1].at("scale"), "log");

    form.depth_start = "abc";
    EXPECT_THROW(settings_from_form("/wells/w.las", three_curve_well("ft"), form), UserError);
}

TEST(PlotForm, ADepthTypedAsAWellLimitShowsIsThatLimit) {
    // Limits that twelve digits round: 1.5239999999996 shows as 1.524, 4.5719999999996 as 4.572.
    const LasInspection well{{"GR"}, 1.5239999999996, 4.5719999999996, "m"};
    struct Case {
        const char* start;
        const char* end;
        double record_start;
        double record_end;
    };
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
        PlotForm form =
            form_from_config(well, make_plot_settings("/w/w.las", 2, 3, "m", 200, {{"GR"}}));
        form.depth_start = c.start;
        form.depth_end = c.end;
        const PlotSettings record = settings_from_form("/w/w.las", well, form);
        EXPECT_EQ(record.at("depth_start").get<double>(), c.record_start) << c.start;
        EXPECT_EQ(record.at("depth_end").get<double>(), c.record_end) << c.end;
    }
}

TEST(PlotForm, AReversedOrEmptyIntervalHasItsOwnSentence) {
    const LasInspection well{{"GR"}, 1.5239999999996, 4.5719999999996, "m"};
    const std::pair<const char*, const char*> cases[] = {
        {"1800", "1200"},   {"3", "3"}, {"3", "3.0"}, {"4.572", "4.5719999999996"},
        {"1.524", "1.524"},
    };
    for (const auto& [start, end] : cases) {
        PlotForm form =
            form_from_config(well, make_plot_settings("/w/w.las", 2, 3, "m", 200, {{"GR"}}));
        form.depth_start = start;
        form.depth_end = end;
        try {
            settings_from_form("/w/w.las", well, form);
            ADD_FAILURE() << start << " " << end;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), "Depth Start must be less than Depth End.") << start;
        }
    }
    // A depth text that does not parse is reported first, Depth Start before Depth End.
    PlotForm form =
        form_from_config(well, make_plot_settings("/w/w.las", 2, 3, "m", 200, {{"GR"}}));
    form.depth_start = "3";
    form.depth_end = "x";
    try {
        settings_from_form("/w/w.las", well, form);
        ADD_FAILURE() << "accepted Depth End 'x'";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Depth End 'x' is not a number.");
    }
}

}  // namespace
}  // namespace strata::cli
