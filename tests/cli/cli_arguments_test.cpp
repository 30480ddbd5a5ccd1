#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/user_error.h"
#include "support/track_extras.h"

namespace strata::cli {
namespace {

using Args = std::vector<std::string>;
using test_support::curve_side;
using test_support::edge_side;
using test_support::fill;
using test_support::overlay;
using test_support::value_side;

TEST(CliArguments, PlotTakesEveryOptionInLongAndShortForm) {
    // The last argument, 8, is the fallback for --jobs. The line gives -j3, so a parser that
    // ignored the option would return 8 and fail the check on jobs.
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
    // An assertion, because the plot options say nothing useful if another command was recognised.
    ASSERT_EQ(parsed.command, Command::Plot);
    const PlotOptions& plot = parsed.plot;
    EXPECT_EQ(plot.wells, (std::vector<std::filesystem::path>{"a.las", "b.las"}));
    EXPECT_EQ(plot.out_dir, "out");
    // The depth keeps its text exactly as typed, blanks included. The parser only checks that it
    // reads as a number, so "abc" is refused in the malformed cases below.
    EXPECT_EQ(plot.depth_start, " 1.2e3 ");
    EXPECT_EQ(plot.depth_end, "1500");
    EXPECT_EQ(plot.vertical_scale, 10);
    ASSERT_EQ(plot.tracks.size(), 2u);
    EXPECT_EQ(plot.tracks[0].curve, "GR");
    EXPECT_EQ(plot.tracks[0].preset, RangePreset::Gamma);
    // The text "ILD:log:res" splits into curve, scale and preset, in that order.
    EXPECT_EQ(plot.tracks[1].horizontal_scale, HorizontalScale::Log);
    EXPECT_EQ(plot.tracks[1].preset, RangePreset::Resistivity);
    // The named file is not JSON, yet parsing succeeds: at this stage the file has to exist, but
    // its content is not judged.
    EXPECT_TRUE(plot.config_file.has_value());
    EXPECT_TRUE(plot.write_pdf);
    EXPECT_FALSE(plot.write_html);
    // 0.5 is accepted here, while 0.49 is refused in the malformed cases, so the lower bound
    // itself is allowed.
    EXPECT_EQ(plot.segment_inches, 0.5);
    EXPECT_TRUE(plot.save_config);
    EXPECT_EQ(plot.jobs, 3);
    EXPECT_TRUE(plot.quiet);
}

TEST(CliArguments, PlotDefaultsWriteBothFilesHereWithOneJobPerCore) {
    // With no -j on the line, the job count must be the 6 passed in.
    const auto plot = parse_arguments({"plot", "well.las"}, 6).plot;
    EXPECT_EQ(plot.out_dir, ".");
    EXPECT_TRUE(plot.write_pdf);
    EXPECT_TRUE(plot.write_html);
    EXPECT_EQ(plot.jobs, 6);
    EXPECT_EQ(plot.segment_inches, 8.0);
    // These options are optionals, so one condition covers them all: a single one that holds a
    // value makes the test fail.
    EXPECT_FALSE(plot.depth_start || plot.depth_end || plot.vertical_scale || plot.config_file ||
                 plot.logo || plot.header_logo);
    EXPECT_TRUE(plot.tracks.empty());
    EXPECT_FALSE(plot.save_config);
}

TEST(CliArguments, ANegativeDepthIsAValueAndDoubleDashEndsOptions) {
    // A word after --start is its value even when it begins with a dash. A well name that begins
    // with a dash has no such protection and needs "--" before it.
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
    // Without -o the path stays unset rather than being filled in here. The name beside the CSV is
    // worked out later, when the conversion runs.
    EXPECT_FALSE(parse_arguments({"convert", "data.csv"}, 1).convert.las_path.has_value());

    const auto inspect = parse_arguments({"inspect", "w.las"}, 1);
    ASSERT_EQ(inspect.command, Command::Inspect);
    EXPECT_EQ(inspect.inspect_path, "w.las");
}

TEST(CliArguments, HelpAndVersion) {
    EXPECT_EQ(parse_arguments({"--help"}, 1).command, Command::Help);
    // Help wins even after a complete plot command, so nothing is plotted when -h appears among
    // the options.
    EXPECT_EQ(parse_arguments({"plot", "w.las", "-h"}, 1).command, Command::Help);
    EXPECT_EQ(parse_arguments({"--version"}, 1).command, Command::Version);
}

TEST(CliArguments, MalformedLinesAreUsageErrors) {
    // The boundary cases sit just outside the allowed values: 0 jobs, and 0.49 and 20.01 inches.
    // The "nan" case needs its own check, since comparing it with either bound is false and a
    // simple "below or above" test would accept it. A scale must be a whole number, so "5.0"
    // fails. Some options are sound for plot but wrong elsewhere, such as --jobs after convert.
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
        // Brackets around each word make an empty argument visible in the failure message as [].
        for (const auto& arg : args) line += "[" + arg + "] ";
        EXPECT_THROW(parse_arguments(args, 1), UsageError) << line;
    }
}

TEST(CliArguments, TrackOptionReadsCurveScaleAndPreset) {
    // The expected scale and preset are written as text and compared through horizontal_scale_text
    // and range_preset_text, so those two functions are checked along the way.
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
        // A repeated mnemonic as the LAS reader names it: the second GR is GR:2.
        {"GR:2", "GR:2", "linear", "auto"},
        {"ILD:12:log:res", "ILD:12", "log", "res"},
    };
    for (const auto& c : cases) {
        const TrackRequest parsed = parse_track_option(c.text);
        EXPECT_EQ(parsed.curve, c.curve) << c.text;
        EXPECT_EQ(horizontal_scale_text(parsed.horizontal_scale), c.horizontal_scale) << c.text;
        EXPECT_EQ(range_preset_text(parsed.preset), c.preset) << c.text;
    }
    // The words are case-sensitive, the scale comes before the preset, and neither may be
    // repeated. A number counts as part of the name only directly after the mnemonic: "GR:2" is a
    // curve, but in "GR:2:3" the 3 is neither scale nor preset.
    for (const std::string bad : {"GR:Log", "GR:res:log", "GR:log:log", "GR:gamma:res", "GR:",
                                  "GR:log:auto:x", "", "GR:log:2", "GR:2:3", "GR:-2", ":2"}) {
        EXPECT_THROW(parse_track_option(bad), UsageError) << bad;
    }
}

// Builds the expected record for a main track. Its defaults equal what the parser must return for
// a bare curve name, and the fields not set here keep the defaults of TrackRequest, so the
// comparison also covers them.
TrackRequest main_track(std::string curve, HorizontalScale scale = HorizontalScale::Linear,
                        RangePreset preset = RangePreset::Auto,
                        std::optional<CurveLimits> limits = std::nullopt) {
    TrackRequest track;
    track.curve = std::move(curve);
    track.horizontal_scale = scale;
    track.preset = preset;
    track.limits = limits;
    return track;
}

TEST(CliArguments, TrackOptionReadsLimitsAndOverlaysJoinedByPlus) {
    using enum HorizontalScale;
    struct Case {
        std::string text;
        TrackRequest track;
    };
    // Takes the track by value, so each case gets its own copy with the overlays attached.
    const auto with_overlays = [](TrackRequest track, std::vector<OverlayRequest> overlays) {
        track.overlays = std::move(overlays);
        return track;
    };
    // A plus sign joins overlays, but it may also belong to a number. In
    // "A:+1..+2+B:log:1e+1..+1e+2" only the plus before B separates; the others are signs or
    // exponents, giving limits 1 to 2 and 10 to 100. The order of the limits is kept as typed, so
    // 140..40 stays reversed.
    const Case cases[] = {
        {"DT:140..40", main_track("DT", Linear, RangePreset::Auto, CurveLimits{140, 40})},
        {"NPHI:linear:0.45..-0.15",
         main_track("NPHI", Linear, RangePreset::Auto, CurveLimits{0.45, -0.15})},
        {"ILD:log:2e-1..2e+3", main_track("ILD", Log, RangePreset::Auto, CurveLimits{0.2, 2000})},
        {"X:-1.5E+2..+.5", main_track("X", Linear, RangePreset::Auto, CurveLimits{-150, 0.5})},
        {"X:-10..-20", main_track("X", Linear, RangePreset::Auto, CurveLimits{-10, -20})},
        {"NPHI:linear:0.45..-0.15+RHOB:linear:1.95..2.95",
         with_overlays(main_track("NPHI", Linear, RangePreset::Auto, CurveLimits{0.45, -0.15}),
                       {overlay("RHOB", Linear, CurveLimits{1.95, 2.95})})},
        {"ILD:res+ILM+SFL:log:auto",
         with_overlays(main_track("ILD", Linear, RangePreset::Resistivity),
                       {overlay("ILM"), overlay("SFL", Log)})},
        {"GR:0..150+CALI:6..16+BS:6e+0..1.6e+1",
         with_overlays(
             main_track("GR", Linear, RangePreset::Auto, CurveLimits{0, 150}),
             {overlay("CALI", {}, CurveLimits{6, 16}), overlay("BS", {}, CurveLimits{6, 16})})},
        {"A:+1..+2+B:log:1e+1..+1e+2",
         with_overlays(main_track("A", Linear, RangePreset::Auto, CurveLimits{1, 2}),
                       {overlay("B", Log, CurveLimits{10, 100})})},
        {"A+B+C+D", with_overlays(main_track("A"), {overlay("B"), overlay("C"), overlay("D")})},
        {"GR:2:0..150+GR:3:log",
         with_overlays(main_track("GR:2", Linear, RangePreset::Auto, CurveLimits{0, 150}),
                       {overlay("GR:3", Log)})},
    };
    for (const Case& c : cases) {
        // The whole record is compared, so a value that lands in the wrong field fails as well as
        // a missing one.
        EXPECT_EQ(parse_track_option(c.text), c.track) << c.text;
    }
    // These are faults of form. Equal limits such as 5..5, or a zero limit on a log scale, are not
    // in the list: they pass the parser and are refused when the plot is validated.
    const std::vector<std::string> bad = {
        "X:1...5",           // "1..+.5" or "1.+.5": two readings
        "GR:0..",            // one limit
        "GR:..150",          // one limit
        "GR:0..150..300",    // three
        "GR:a..b",           // no numbers
        "GR:nan..1",         // not finite
        "GR:0..inf",         // not finite
        "GR:0..1e999",       // out of range
        "GR:0..150:log",     // the scale comes first
        "GR:gamma:0..150",   // a preset or limits, not both
        "GR:0..150:0..150",  // limits twice
        "GR+",               // an overlay without a curve
        "+GR",               // no main curve
        "GR++ILD",           // an empty overlay
        "GR+ILD:res",        // an overlay takes no preset
        "GR+ILD:gamma",      // nor gamma
        "GR+ILD:log:log",    // the scale twice
        "A+B+C+D+E",         // four overlays
        "GR:0..150+",        // a trailing +
        "GR:0 ..150",        // blanks are no part of a number
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(parse_track_option(text), UsageError) << text;
    }
}

TEST(CliArguments, FillOptionReadsTrackSidesAndColour) {
    using Kind = FillSide::Kind;
    struct Case {
        std::string text;
        TrackFill fill;
    };
    const Case cases[] = {
        {"1:GR:75", {1, fill(curve_side("GR"), value_side(75.0))}},
        {"3:RHOB:NPHI:#FF0000", {3, fill(curve_side("RHOB"), curve_side("NPHI"), {255, 0, 0})}},
        {"6:left:GR:#ffd700",
         {6, fill(edge_side(Kind::LeftEdge), curve_side("GR"), {0xff, 0xd7, 0x00})}},
        {"2:-0.15:right", {2, fill(value_side(-0.15), edge_side(Kind::RightEdge))}},
        {"2:1e-1:.5", {2, fill(value_side(0.1), value_side(0.5))}},
        {"2:2ND_GR:Left", {2, fill(curve_side("2ND_GR"), curve_side("Left"))}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_fill_option(c.text), c.fill) << c.text;
    }
    // A pattern by key, FGDC number or spelling, after the colour or without one.
    for (const auto& [text, key] :
         {std::pair{"1:GR:75:#ffd700:sandstone", "sandstone"}, std::pair{"1:75:GR:620", "shale"},
          std::pair{"1:left:GR:Lime", "limestone"}}) {
        const TrackFill parsed = parse_fill_option(text);
        EXPECT_EQ(parsed.fill.pattern, std::optional<std::string>(key)) << text;
    }
    EXPECT_EQ(parse_fill_option("1:GR:75:#ffd700:sst").fill.color, (RgbColor{0xff, 0xd7, 0x00}));
    const std::vector<std::string> bad = {
        "",
        "1",
        "1:GR",
        "1:GR:75:#ff0000:x",
        "0:GR:75",
        "7:GR:75",
        "x:GR:75",
        "1.0:GR:75",
        "-1:GR:75",
        "1::75",
        "1:GR:",
        "1:GR:1e999",
        "1:GR:-",
        "1:GR:75:red",
        "1:GR:75:#f00",
        "1:GR:75:",
        " 1:GR:75",
        "1:GR:75:sandstone:#ff0000",
        "1:GR:75:#ff0000:shale:x",
        "1:GR:75:granit",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(parse_fill_option(text), UsageError) << "[" << text << "]";
    }
}

TEST(CliArguments, PlotTakesFillsTopsAndTheWellHeader) {
    // Both spellings of --fill are used, with the tracks named out of order: the fill for track 2
    // comes first.
    const auto plot =
        parse_arguments({"plot", "w.las", "--track", "GR", "--track", "NPHI+RHOB", "--fill",
                         "2:RHOB:NPHI", "--fill=1:left:GR:#00ff00", "--tops",
                         STRATA_SOURCE_DIR "/CMakeLists.txt", "--well-header"},
                        1)
            .plot;
    ASSERT_EQ(plot.fills.size(), 2u);
    // Fills stay in the order given and keep track numbers that count from 1, without being sorted
    // or attached to their track yet.
    EXPECT_EQ(plot.fills[0].track, 2u);
    EXPECT_EQ(plot.fills[1].track, 1u);
    EXPECT_EQ(plot.fills[1].fill.color, (RgbColor{0, 255, 0}));
    EXPECT_EQ(plot.tops_file, std::filesystem::path(STRATA_SOURCE_DIR "/CMakeLists.txt"));
    EXPECT_TRUE(plot.well_header);

    // Without --track a fill names a track of the form, checked when the well's form is known.
    EXPECT_EQ(parse_arguments({"plot", "w.las", "--fill", "6:GR:1"}, 1).plot.fills[0].track, 6u);
    const auto defaults = parse_arguments({"plot", "w.las"}, 1).plot;
    EXPECT_TRUE(defaults.fills.empty());
    EXPECT_FALSE(defaults.tops_file || defaults.well_header);

    // In the first case one --track is given and the fill names track 2. That contradiction is
    // visible from the command line alone, so it is a usage error here and needs no well.
    const std::vector<Args> bad = {
        {"plot", "w.las", "--track", "GR", "--fill", "2:GR:1"},
        {"plot", "w.las", "--fill", "1:GR"},
        {"plot", "w.las", "--fill"},
        {"plot", "w.las", "--tops", "no-such-tops.csv"},
        {"plot", "w.las", "--tops"},
        {"plot", "w.las", "--well-header=yes"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& arg : args) line += "[" + arg + "] ";
        EXPECT_THROW(parse_arguments(args, 1), UsageError) << line;
    }
}

TEST(CliArguments, PlotTakesThePaperAndTheScaleRuler) {
    struct Case {
        const char* text;
        Paper paper;
    };
    const Case cases[] = {
        {"letter", {}},
        {"a4", {PaperSize::A4}},
        {"legal", {PaperSize::Legal}},
        {"tabloid", {PaperSize::Tabloid}},
        {"a3", {PaperSize::A3}},
        {"roll:36", {PaperSize::Roll, 36.0}},
        {"roll:8.5", {PaperSize::Roll, 8.5}},
        {"roll:44", {PaperSize::Roll, 44.0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_arguments({"plot", "w.las", "--paper", c.text}, 1).plot.paper, c.paper)
            << c.text;
    }
    const auto plot = parse_arguments({"plot", "w.las", "--paper=a3", "--scale-ruler"}, 1).plot;
    EXPECT_EQ(plot.paper, (Paper{PaperSize::A3}));
    EXPECT_TRUE(plot.scale_ruler);
    // Without them the form's paper and ruler stand.
    const auto defaults = parse_arguments({"plot", "w.las"}, 1).plot;
    EXPECT_FALSE(defaults.paper || defaults.scale_ruler);

    for (const char* text : {"A4", "a5", "", "roll", "roll:", "roll:8.4", "roll:44.5", "roll:36in",
                             "roll:nan", "roll:inf", "roll:+36", "36", "letter:36"}) {
        try {
            parse_arguments({"plot", "w.las", "--paper", text}, 1);
            ADD_FAILURE() << text;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "--paper takes letter, a4, legal, tabloid, a3 or roll:W with W from 8.5 "
                      "to 44 inches, not '" +
                          std::string(text) + "'");
        }
    }
    EXPECT_THROW(parse_arguments({"plot", "w.las", "--scale-ruler=yes"}, 1), UsageError);
    // The full heading: chosen, turned off, or left to the form.
    EXPECT_EQ(parse_arguments({"plot", "w.las", "--heading", "full"}, 1).plot.heading,
              HeadingStyle::Full);
    EXPECT_EQ(parse_arguments({"plot", "w.las", "--heading=none"}, 1).plot.heading,
              HeadingStyle::None);
    EXPECT_FALSE(defaults.heading);
    try {
        parse_arguments({"plot", "w.las", "--heading", "short"}, 1);
        ADD_FAILURE();
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "--heading takes full or none, not 'short'");
    }
    EXPECT_THROW(parse_arguments({"plot", "w.las", "--paper"}, 1), UsageError);
}

TEST(CliArguments, DepthTrackAndGridTakeTheirWordsAndNothingElse) {
    const auto plot =
        parse_arguments({"plot", "w.las", "--depth-track", "after_first", "--grid=decimal"}, 1)
            .plot;
    EXPECT_EQ(plot.depth_track, DepthTrack::AfterFirst);
    EXPECT_EQ(plot.grid, TrackGrid::Decimal);
    const auto named_defaults =
        parse_arguments({"plot", "w.las", "--depth-track=left_of_first", "--grid", "ticks"}, 1)
            .plot;
    EXPECT_EQ(named_defaults.depth_track, DepthTrack::LeftOfFirst);
    EXPECT_EQ(named_defaults.grid, TrackGrid::Ticks);
    // Without them the form's choices stand.
    const auto defaults = parse_arguments({"plot", "w.las"}, 1).plot;
    EXPECT_FALSE(defaults.depth_track || defaults.grid);

    const struct {
        const char* option;
        const char* text;
        const char* sentence;
    } refused[] = {
        {"--depth-track", "After_First",
         "--depth-track takes left_of_first or after_first, not 'After_First'"},
        {"--depth-track", "", "--depth-track takes left_of_first or after_first, not ''"},
        {"--grid", "tenths", "--grid takes ticks or decimal, not 'tenths'"},
    };
    for (const auto& c : refused) {
        try {
            parse_arguments({"plot", "w.las", c.option, c.text}, 1);
            ADD_FAILURE() << c.option << " " << c.text;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.sentence);
        }
    }
    EXPECT_THROW(parse_arguments({"plot", "w.las", "--grid"}, 1), UsageError);
}

}  // namespace
}  // namespace strata::cli
