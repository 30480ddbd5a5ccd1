#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <limits>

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
    EXPECT_EQ(plot.tracks[0].preset, RangePreset::Gamma);
    EXPECT_EQ(plot.tracks[1].horizontal_scale, HorizontalScale::Log);
    EXPECT_EQ(plot.tracks[1].preset, RangePreset::Resistivity);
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
        std::string curve, horizontal_scale, preset;
    };
    const Case cases[] = {
        {"GR", "GR", "linear", "auto"},
        {"ILD:log", "ILD", "log", "auto"},
        {"ILD:res", "ILD", "linear", "res"},  // the preset forces log when the record is built
        {"GR:linear:gamma", "GR", "linear", "gamma"},
        {"gr:log:auto", "gr", "log", "auto"},
    };
    for (const auto& c : cases) {
        const TrackRequest parsed = parse_track_option(c.text);
        EXPECT_EQ(parsed.curve, c.curve) << c.text;
        EXPECT_EQ(horizontal_scale_text(parsed.horizontal_scale), c.horizontal_scale) << c.text;
        EXPECT_EQ(range_preset_text(parsed.preset), c.preset) << c.text;
    }
    for (const std::string bad :
         {"GR:Log", "GR:res:log", "GR:log:log", "GR:gamma:res", "GR:", "GR:log:auto:x", ""}) {
        EXPECT_THROW(parse_track_option(bad), UsageError) << bad;
    }
}

}  // namespace
}  // namespace strata::cli
