// Runs the built stratareel-cli on small wells in temporary folders and checks what a script sees:
// files written, standard output, standard error and the exit status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "cli_process.h"
#include "support/pdf_readback.h"
#include "support/temp_folder.h"
#include "well_fixtures.h"

namespace strata::cli::testing {
namespace {

namespace fs = std::filesystem;

// Every PDF written by this test run, its pages and producer checked by a real reader.
int pdf_pages(const fs::path& pdf) {
    const std::string text = test_support::run_child({"pdfinfo", pdf.string()}).out;
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(match[1]);
}

int pdf_image_count(const fs::path& pdf) {
    const std::string text = test_support::run_child({"pdfimages", "-list", pdf.string()}).out;
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 2;  // two header lines
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// Returns names only, sorted by the set, so the order in which the folder is listed does not
// matter. A missing folder gives the same empty set as an empty one; tests that need the
// difference ask fs::exists.
std::set<std::string> files_in(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The assertion inside needs a function that returns void. When it fails it leaves only this
// function, and the calling test carries on.
void write_png(const fs::path& path) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30, 255));
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

// The well most cases use: 1000 to 1100 ft, the first four and the last two stations empty.
constexpr char TRIMMED_SUMMARY[] = "Depth 1002\u20131099 ft (trimmed 2 ft leading, 1 ft trailing)";

// GoogleTest builds a new object for each test, so every case has its own folder and its own well
// file, and nothing one test writes, such as a companion file, reaches the next.
class CliRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stations lie half a foot apart. Four empty ones at the top move the start from 1000 to
        // 1002, and two at the bottom move the end from 1100 to 1099, which are the figures in
        // TRIMMED_SUMMARY.
        well_ = write_well(dir_ / "well.las", {.leading_nulls = 4, .trailing_nulls = 2});
        // Only the path is set; the folder is not created. Its existence after a run therefore
        // shows that the program got as far as writing.
        out_ = dir_ / "out";
    }

    // Plots the standard well into out_ with the given options added. Cases that need another
    // folder, environment or terminal call run_cli themselves.
    CliRun plot(std::vector<std::string> extra) {
        std::vector<std::string> args{"plot", well_.string(), "-o", out_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_cli(args);
    }

    test_support::TempFolder folder_;
    // Must stay below folder_: members are initialised in the order of their declaration, and this
    // one reads folder_.
    const fs::path dir_ = folder_.path();
    fs::path well_;
    fs::path out_;
};

// --- help, version and usage errors -------------------------------------------------------------

TEST_F(CliRunTest, HelpAndVersionSucceed) {
    const CliRun help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"inspect",     "convert",           "plot",       "--out-dir",     "--start",
          "--end",       "--scale",           "--track",    "--config",      "--pdf-only",
          "--html-only", "--segment-inches",  "--logo",     "--header-logo", "--save-config",
          "--jobs",      "--quiet",           "--force",    "LEFT..RIGHT",   "--fill N:FROM:TO",
          "--tops",      "--well-header",     "--template", "triple-combo",  "section",
          "--datum",     "--tiles letter|a4", "--zone",     "--max-pages",   "--save SECTION"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const CliRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              "stratareel-cli 0.5.4.1 (strataReel Version 0.5.4.1)\nQuillmere Consulting LLC\n");
}

TEST_F(CliRunTest, UsageErrorsExitWithTwoAShortUsageAndNoFiles) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"draw", well_.string()},
        {"plot"},
        {"plot", well_.string(), "-o", out_.string(), "--bogus"},
        {"plot", well_.string(), "-o", out_.string(), "--start", "abc"},
        {"plot", well_.string(), "-o", out_.string(), "--jobs", "0"},
        {"plot", well_.string(), "-o", out_.string(), "--pdf-only", "--html-only"},
        {"plot", well_.string(), "-o", out_.string(), "--track", "GR:sqrt"},
        {"plot", well_.string(), "-o", out_.string(), "--track", "GR", "--track", "GR", "--track",
         "GR", "--track", "GR", "--track", "GR", "--track", "GR", "--track", "GR"},
        {"plot", well_.string(), "-o", out_.string(), "--segment-inches", "25"},
        {"plot", well_.string(), "-o", out_.string(), "--logo", (dir_ / "none.png").string()},
        {"plot", well_.string(), "-o", out_.string(), "--track", "GR:0..x"},
        {"plot", well_.string(), "-o", out_.string(), "--track", "GR+ILD:res"},
        {"plot", well_.string(), "-o", out_.string(), "--fill", "0:GR:1"},
        {"plot", well_.string(), "-o", out_.string(), "--fill", "1:GR"},
        {"plot", well_.string(), "-o", out_.string(), "--track", "GR", "--fill", "2:GR:1"},
        {"plot", well_.string(), "-o", out_.string(), "--tops", (dir_ / "none.csv").string()},
        {"plot", well_.string(), "-o", out_.string(), "--well-header=1"},
        {"plot", well_.string(), "-o", out_.string(), "--template", "triple-combo", "--track",
         "GR"},
        {"plot", well_.string(), "-o", out_.string(), "--template="},
        {"plot", well_.string(), "-o", out_.string(), "--paper", "a5"},
        {"plot", well_.string(), "-o", out_.string(), "--paper", "roll:50"},
        {"plot", well_.string(), "-o", out_.string(), "--scale-ruler=1"},
        {"inspect", well_.string(), well_.string()},
        {"convert"},
    };
    for (const auto& args : cases) {
        const CliRun run = run_cli(args);
        std::string line;
        for (const auto& arg : args) line += arg + " ";
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find("stratareel-cli: "), std::string::npos) << line;
        EXPECT_NE(run.err.find("usage: stratareel-cli"), std::string::npos) << line;
        EXPECT_EQ(run.out, "") << line;
    }
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_FALSE(fs::exists(dir_ / "well.json"));
}

// --- inspect ---------------------------------------------------------------------------------

TEST_F(CliRunTest, InspectPrintsTheWellAsOneJsonObject) {
    const CliRun run = run_cli({"inspect", well_.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(count_of(run.out, "\n"), 1u);
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(json.dump(), R"({"curves":["GR","ILD","NPHI"],"depth_min":1000.0,"depth_max":1100.0,)"
                           R"("depth_unit":"ft","notes":[]})");

    const fs::path metric =
        write_well(dir_ / "metric.las", {.depth_unit = "M", .start = 500.25, .step = 0.25});
    const CliRun metric_run = run_cli({"inspect", metric.string()});
    ASSERT_EQ(metric_run.status, 0) << metric_run.err;
    const auto metric_json = nlohmann::json::parse(metric_run.out);
    EXPECT_EQ(metric_json["depth_unit"], "m");
    EXPECT_EQ(metric_json["depth_min"], 500.25);
    EXPECT_EQ(metric_json["depth_max"], 550.25);
}

TEST_F(CliRunTest, InspectOfABadFileNamesTheFileAndFails) {
    write_text(dir_ / "bad.las", "this is not a log\n");
    const CliRun run = run_cli({"inspect", (dir_ / "bad.las").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the file's path.
    EXPECT_EQ(run.err.rfind((dir_ / "bad.las").string() + ": ", 0), 0u) << run.err;
}

// --- convert ---------------------------------------------------------------------------------

TEST_F(CliRunTest, ConvertWritesBesideTheCsvAndRefusesToReplaceWithoutForce) {
    const fs::path csv = dir_ / "data.csv";
    write_text(csv, "DEPT,GR\nft,gAPI\n100,50\n100.5,55\n101,60\n");
    const CliRun first = run_cli({"convert", csv.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, (dir_ / "data.las").string() + "\n");
    const std::string converted = read_file(dir_ / "data.las");
    EXPECT_NE(converted.find("~A"), std::string::npos);

    write_text(dir_ / "data.las", "kept\n");
    const CliRun refused = run_cli({"convert", csv.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(csv.string() + ": The converted LAS already exists: "),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos);
    EXPECT_EQ(read_file(dir_ / "data.las"), "kept\n");

    const CliRun forced = run_cli({"convert", csv.string(), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(read_file(dir_ / "data.las"), converted);

    // -o names the LAS file; the written well then plots like any other.
    const CliRun named = run_cli({"convert", csv.string(), "-o", (dir_ / "named.las").string()});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, (dir_ / "named.las").string() + "\n");
    EXPECT_EQ(run_cli({"inspect", (dir_ / "named.las").string()}).status, 0);
}

TEST_F(CliRunTest, ConvertTellsEachChannelNameRewrittenForLasOnStandardError) {
    const fs::path csv = dir_ / "spaced.csv";
    write_text(csv, "DEPT,Gamma Ray\nft,gAPI\n100,50\n100.5,55\n");
    const CliRun run = run_cli({"convert", csv.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, (dir_ / "spaced.las").string() + "\n");
    EXPECT_EQ(run.err.rfind(csv.string() + ": note: Gamma Ray: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("GAMMA_RAY"), std::string::npos) << run.err;
}

TEST_F(CliRunTest, ConvertOfABadCsvFailsAndWritesNothing) {
    const fs::path csv = dir_ / "bad.csv";
    // The header and units are in order and only the value "fifty" is not a number, so the failure
    // arises while the data rows are read. No partly written LAS file may remain.
    write_text(csv, "DEPT,GR\nft,gAPI\n100,fifty\n");
    const CliRun run = run_cli({"convert", csv.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(csv.string() + ": ", 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "bad.las"));
}

// --- plot --------------------------------------------------------------------------------------

TEST_F(CliRunTest, PlotWritesPdfAndHtmlAndPrintsTheTrimSummary) {
    const CliRun run = plot({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.pdf", "well.html"}));
    EXPECT_EQ(pdf_pages(out_ / "well.pdf"), 1);
    const std::string html = read_file(out_ / "well.html");
    EXPECT_NE(html.find("(not print-calibrated)"), std::string::npos);
    EXPECT_EQ(html.find("data:image/png"), std::string::npos);  // no logo by default
    EXPECT_EQ(pdf_image_count(out_ / "well.pdf"), 0);           // no watermark by default
    // Not a terminal: one plain line per written file, and no companion file unless asked.
    EXPECT_EQ(run.err, well_.string() + ": wrote " + (out_ / "well.pdf").string() + "\n" +
                           well_.string() + ": wrote " + (out_ / "well.html").string() + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "well.json"));
}

TEST_F(CliRunTest, PlotWritesIntoTheCurrentFolderByDefault) {
    // The well is given by a relative name and found through the child's working folder, which is
    // also where the output goes when -o is absent.
    const CliRun run = run_cli({"plot", "well.las", "-q"}, {.cwd = dir_});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");  // quiet: no lines for written files
    // Quiet silences only the progress on standard error. The trim summary is the command's result
    // on standard output and stays.
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    EXPECT_TRUE(fs::exists(dir_ / "well.pdf"));
    EXPECT_TRUE(fs::exists(dir_ / "well.html"));
}

TEST_F(CliRunTest, PlotStartsQtOffscreenWithoutDisplayOrPlatformSet) {
    // nullopt removes a variable in the child, so success cannot come from a display or a Qt
    // platform that happens to be set where the tests run.
    const CliRun run = run_cli({"plot", well_.string(), "-o", out_.string(), "-q"},
                               {.env = {{"QT_QPA_PLATFORM", std::nullopt},
                                        {"DISPLAY", std::nullopt},
                                        {"WAYLAND_DISPLAY", std::nullopt}}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.pdf", "well.html"}));
}

TEST_F(CliRunTest, OptionsReplaceTheFormAndSaveConfigWritesTheRecordAfterThePdf) {
    const CliRun run =
        plot({"--start", "1010", "--end", "1050.5", "--scale", "2", "--track", "GR:log:gamma",
              "--track", "ILD:res", "--track", "nphi", "--save-config"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Depth 1010\u20131050.5 ft (trimmed 0 ft leading, 0 ft trailing)\n");
    const auto saved = nlohmann::ordered_json::parse(read_file(dir_ / "well.json"));
    std::vector<std::string> keys;
    for (const auto& item : saved.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "vertical_scale", "tracks"}));
    EXPECT_EQ(saved["source_las"], "well.las");
    EXPECT_EQ(saved["depth_start"], 1010.0);
    EXPECT_EQ(saved["depth_end"], 1050.5);
    EXPECT_EQ(saved["vertical_scale"], 2);
    EXPECT_EQ(saved["tracks"], nlohmann::ordered_json::parse(
                                   R"([{"curve":"GR","scale":"linear","type":"gamma"},
                                       {"curve":"ILD","scale":"log","type":"res"},
                                       {"curve":"nphi","scale":"linear","type":"auto"}])"));
    // The companion file is listed after the PDF and before the HTML.
    const auto pdf_at = run.err.find("well.pdf");
    const auto json_at = run.err.find("well.json");
    const auto html_at = run.err.find("well.html");
    EXPECT_LT(pdf_at, json_at);
    EXPECT_LT(json_at, html_at);

    // The next plot starts from the saved companion file: same interval, no options needed.
    const CliRun again = plot({"-q"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, run.out);
}

TEST_F(CliRunTest, WellsWhoseLimitsNeedMoreThanTwelveDigitsArePlottedWhole) {
    // A CSV in feet converted from metres, and a LAS file in metres converted from feet (stations
    // 1.5239999999996, 1.6763999999996, ... 4.5719999999996): twelve digits round their limits.
    std::string csv = "DEPT,GR\nft,API\n";
    std::string las =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n";
    // Each well gets 21 stations. The first depth in feet is 1000 / 0.3048 = 3280.8398950131...,
    // and the first in metres is 0.3048 * 5 - 4e-13 = 1.5239999999996. Seventeen significant
    // digits let the reader recover exactly the same doubles.
    for (int i = 0; i <= 20; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "%.17g,%d\n", (1000.0 + 0.5 * i) / 0.3048, 40 + i);
        csv += row;
        std::snprintf(row, sizeof row, "%.17g %d\n", 0.3048 * (5.0 + 0.5 * i) - 4e-13, 40 + i);
        las += row;
    }
    write_text(dir_ / "feet.csv", csv);
    write_text(dir_ / "metres.las", las);
    ASSERT_EQ(run_cli({"convert", (dir_ / "feet.csv").string()}).status, 0);

    // Twelve digits give 3280.83989501, which lies just before the first station, so a strict
    // check against the well's range would refuse it. In metres the start rounds up to 1.524, just
    // after the first station, which a strict cut would drop. In both wells nothing may be refused
    // or trimmed.
    const std::string feet_summary =
        "Depth 3280.83989501\u20133313.64829396 ft (trimmed 0 ft leading, 0 ft trailing)\n";
    const std::string metres_summary =
        "Depth 1.524\u20134.572 m (trimmed 0 m leading, 0 m trailing)\n";
    const CliRun run = run_cli({"plot", (dir_ / "feet.las").string(),
                                (dir_ / "metres.las").string(), "-o", out_.string(), "-q"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, feet_summary + metres_summary);

    // The limits typed as the depth range and the messages show them.
    const CliRun typed = run_cli({"plot", (dir_ / "metres.las").string(), "-o", out_.string(), "-q",
                                  "--start", "1.524", "--end", "4.572"});
    // The typed 4.572 lies a hair beyond the last station at 4.5719999999996 and must still count
    // as inside the well.
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.out, metres_summary);
}

TEST_F(CliRunTest, ARepeatedMnemonicIsPlottedByTheNameInspectGivesIt) {
    // Two gamma-ray runs under one mnemonic: the reader names the second GR:2.
    write_text(dir_ / "repeat.las",
               "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n"
               "~C\n DEPT.FT :\n GR.GAPI : run 1\n GR.GAPI : run 2\n"
               "~A\n1000 40 140\n1000.5 50 150\n1001 60 160\n1001.5 70 170\n");
    const CliRun inspect = run_cli({"inspect", (dir_ / "repeat.las").string()});
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    EXPECT_NE(inspect.out.find(R"("GR:2")"), std::string::npos) << inspect.out;

    const CliRun run = run_cli({"plot", (dir_ / "repeat.las").string(), "-o", out_.string(), "-q",
                                "--track", "GR:2:100..200+GR:0..100", "--save-config"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto saved = nlohmann::ordered_json::parse(read_file(dir_ / "repeat.json"));
    EXPECT_EQ(saved["tracks"][0]["curve"], "GR:2");
    EXPECT_EQ(saved["tracks"][0]["overlays"][0]["curve"], "GR");
    const auto words = test_support::pdf_page_words(out_ / "repeat.pdf", 1);
    EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                            [](const test_support::PdfWord& word) { return word.text == "GR:2"; }));
}

TEST_F(CliRunTest, CompanionFileFillsTheFormAndAMetricScaleComesFromItsFamily) {
    const fs::path metric = write_well(dir_ / "metric.las", {.depth_unit = "M"});
    write_text(dir_ / "metric.json", R"({"schema_version": 1, "source_las": "METRIC.LAS",
        "depth_start": 1020, "depth_end": 1080, "vertical_scale": 5,
        "tracks": [{"curve": "ild", "scale": "log", "type": "res"}]})");
    const CliRun run = run_cli({"plot", metric.string(), "-o", out_.string(), "--pdf-only",
                                "--scale", "500", "--save-config"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Depth 1020\u20131080 m (trimmed 0 m leading, 0 m trailing)\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"metric.pdf"}));
    const auto saved = nlohmann::ordered_json::parse(read_file(dir_ / "metric.json"));
    EXPECT_EQ(saved["metric_scale"], 500);
    EXPECT_FALSE(saved.contains("vertical_scale"));
    EXPECT_EQ(saved["tracks"][0]["curve"], "ild");  // as stored, letter case kept
    EXPECT_EQ(saved["source_las"], "metric.las");
}

TEST_F(CliRunTest, ConfigOptionReplacesTheCompanionFileAndIsValidatedAgainstTheWell) {
    write_text(dir_ / "well.json", "{ this companion file is broken");
    const fs::path config = dir_ / "settings.json";
    write_text(config, R"({"schema_version": 1, "source_las": "well.las", "depth_start": 1030,
        "depth_end": 1060, "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"}]})");
    const CliRun run = plot({"--config", config.string(), "--html-only"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Depth 1030\u20131060 ft (trimmed 0 ft leading, 0 ft trailing)\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.html"}));
    EXPECT_NE(read_file(out_ / "well.html").find("Depth 1030\u20131060 ft"), std::string::npos);

    write_text(config, R"({"schema_version": 1, "source_las": "other.las", "depth_start": 1030,
        "depth_end": 1060, "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"}]})");
    fs::remove_all(out_);
    const CliRun foreign = plot({"--config", config.string()});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.err,
              well_.string() + ": The configuration belongs to a different LAS file.\n");
    EXPECT_FALSE(fs::exists(out_));

    // Without --config the broken companion file is an error, never silently replaced.
    const CliRun broken = plot({});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err.rfind(well_.string() + ": ", 0), 0u) << broken.err;
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(CliRunTest, ValidationErrorsWriteNoFile) {
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    const std::string bad_tops = (dir_ / "bad-tops.csv").string();
    // The header counts as row 1, so the unreadable depth "10x0" is in row 3, as the expected
    // message says.
    write_text(bad_tops, "Name,Depth\nBrent,1020\nNess,10x0\n");
    // Each of these lines passes the parser and fails only once the well is known. Without --track
    // the form for this well has two tracks, so a fill on track 3 is refused here. "inf" reads as
    // a number but lies outside 1000 to 1100. An interval of no length, 1050 to 1050, is refused
    // with the same sentence as a reversed one.
    const Case cases[] = {
        {{"--track", "GR+RHOB"}, "Track 1 overlay 1 curve not found in LAS: RHOB"},
        {{"--track", "GR:5..5"}, "Track 1 limits must be two different finite numbers."},
        {{"--track", "GR", "--track", "ILD:log:0..10"},
         "Track 2 limits must be above zero on a log scale."},
        {{"--track", "GR", "--fill", "1:ILD:right"},
         "Track 1 fill 1 from curve not in the track: ILD"},
        {{"--fill", "3:GR:1"}, "--fill names track 3, but the plot has 2 tracks."},
        {{"--tops", bad_tops}, "Tops CSV row 3: the depth '10x0' is not a finite number."},
        {{"--start", "900"}, "Depth interval must be within 1000\u20131100."},
        {{"--start", "1050", "--end", "1050"}, "Depth Start must be less than Depth End."},
        {{"--start", "1080", "--end", "1020"}, "Depth Start must be less than Depth End."},
        {{"--end", "inf"}, "Depth interval must be within 1000\u20131100."},
        {{"--scale", "3"}, "Invalid geological vertical scale for depth units ft"},
        {{"--scale", "200"}, "Invalid geological vertical scale for depth units ft"},
        {{"--track", "DEPT"}, "Track 1 curve not found in LAS: DEPT"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options = c.options;
        // Asking for the companion file in every case gives the check on well.json its meaning:
        // the file would appear if validation came after saving.
        options.push_back("--save-config");
        const CliRun run = plot(options);
        EXPECT_EQ(run.status, 1) << c.message;
        // The full text is compared, so a failing well produces exactly one line and no usage
        // text.
        EXPECT_EQ(run.err, well_.string() + ": " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(out_)) << c.message;
        EXPECT_FALSE(fs::exists(dir_ / "well.json")) << c.message;
    }
}

TEST_F(CliRunTest, OverlaysFillsTopsAndTheWellHeaderArePlottedAndSavedInTheCompanionFile) {
    const fs::path tops = dir_ / "tops.csv";
    write_text(tops, "Formation,Depth\n\"Brent, upper\",1010.5\nNess,1200\n");
    const CliRun run = plot({"--track", "NPHI:linear:0.45..-0.15+GR:linear:0..2e+2", "--track",
                             "ILD:log:2e-1..2000+gr:log", "--fill", "1:NPHI:GR:#FFD700", "--fill",
                             "1:left:0.3", "--fill", "2:ILD:right", "--tops", tops.string(),
                             "--well-header", "--save-config", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.pdf", "well.html"}));
    EXPECT_EQ(pdf_pages(out_ / "well.pdf"), 1);

    const std::string first_record = read_file(dir_ / "well.json");
    const auto saved = nlohmann::ordered_json::parse(first_record);
    EXPECT_EQ(saved["tracks"], nlohmann::ordered_json::parse(R"([
        {"curve": "NPHI", "scale": "linear", "type": "auto", "limits": [0.45, -0.15],
         "overlays": [{"curve": "GR", "scale": "linear", "limits": [0.0, 200.0]}],
         "fills": [{"from": {"curve": "NPHI"}, "to": {"curve": "GR"}, "color": "#ffd700",
                    "opacity": 0.4},
                   {"from": {"edge": "left"}, "to": {"value": 0.3}, "color": "#000000",
                    "opacity": 0.4}]},
        {"curve": "ILD", "scale": "log", "type": "auto", "limits": [0.2, 2000.0],
         "overlays": [{"curve": "gr", "scale": "log"}],
         "fills": [{"from": {"curve": "ILD"}, "to": {"edge": "right"}, "color": "#000000",
                    "opacity": 0.4}]}])"));
    EXPECT_EQ(saved["tops"], nlohmann::ordered_json::parse(
                                 R"([{"name": "Brent, upper", "depth": 1010.5},
                                     {"name": "Ness", "depth": 1200.0}])"));
    EXPECT_EQ(saved["well_header"], true);

    // The next plot starts from the record with all of it; a --fill replaces the fills of the
    // track it names and leaves the others.
    const CliRun again = plot({"--fill", "2:0.2:ILD:#0000ff", "--save-config", "-q"});
    ASSERT_EQ(again.status, 0) << again.err;
    auto expected = saved;
    expected["tracks"][1]["fills"] = nlohmann::ordered_json::parse(
        R"([{"from": {"value": 0.2}, "to": {"curve": "ILD"}, "color": "#0000ff",
             "opacity": 0.4}])");
    EXPECT_EQ(nlohmann::ordered_json::parse(read_file(dir_ / "well.json")), expected);

    // A plot without options writes the record it read, byte for byte.
    const std::string second_record = read_file(dir_ / "well.json");
    ASSERT_EQ(plot({"--save-config", "-q"}).status, 0);
    EXPECT_EQ(read_file(dir_ / "well.json"), second_record);
}

TEST_F(CliRunTest, ACompanionFileWithABadOverlayOrTopIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* track_or_tops;
        std::string message;
    };
    const Case cases[] = {
        {R"("tracks": [{"curve": "GR", "scale": "linear", "type": "auto",
                        "overlays": [{"curve": "RHOB"}]}])",
         "Track 1 overlay 1 curve not found in LAS: RHOB"},
        {R"("tracks": [{"curve": "GR", "scale": "linear", "type": "auto",
                        "fills": [{"from": {"curve": "GR"}, "to": {"value": 75},
                                   "opacity": 40}]}])",
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {R"("tracks": [{"curve": "GR", "scale": "linear", "type": "auto"}],
            "tops": [{"name": "Brent", "depth": 1020}, {"name": "", "depth": 1030}])",
         "Top 2 name must be non-empty text."},
    };
    for (const Case& c : cases) {
        const std::string record =
            std::string(R"({"schema_version": 1, "source_las": "well.las", "depth_start": 1010,
                "depth_end": 1050, )") +
            c.track_or_tops + "}";
        write_text(dir_ / "well.json", record);
        const CliRun run = plot({"--save-config"});
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, well_.string() + ": " + c.message + "\n");
        EXPECT_FALSE(fs::exists(out_)) << c.message;
        EXPECT_EQ(read_file(dir_ / "well.json"), record) << c.message;
    }
}

TEST_F(CliRunTest, TheDepthTrackAndTheGridReachTheCompanionFileAndStayUntilReplaced) {
    ASSERT_EQ(
        plot({"--depth-track", "after_first", "--grid", "decimal", "--save-config", "-q"}).status,
        0);
    const auto saved = nlohmann::ordered_json::parse(read_file(dir_ / "well.json"));
    EXPECT_EQ(saved["depth_track"], "after_first");
    EXPECT_EQ(saved["grid"], "decimal");

    // Read back from the companion file; --grid ticks replaces the grid and is not written.
    ASSERT_EQ(plot({"--grid", "ticks", "--save-config", "-q"}).status, 0);
    const auto replaced = nlohmann::ordered_json::parse(read_file(dir_ / "well.json"));
    EXPECT_EQ(replaced["depth_track"], "after_first");
    EXPECT_FALSE(replaced.contains("grid"));
}

TEST_F(CliRunTest, ThePaperAndTheScaleRulerReachTheCompanionFileAndStayUntilReplaced) {
    const CliRun run = plot({"--paper", "roll:36", "--scale-ruler", "--save-config", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto saved = nlohmann::ordered_json::parse(read_file(dir_ / "well.json"));
    EXPECT_EQ(saved["paper"], nlohmann::ordered_json::parse(R"({"roll_width_in": 36.0})"));
    EXPECT_EQ(saved["scale_ruler"], true);

    // Read back from the companion file; --paper replaces it, the ruler stays on.
    ASSERT_EQ(plot({"--paper", "a4", "--save-config", "-q"}).status, 0);
    const auto replaced = nlohmann::ordered_json::parse(read_file(dir_ / "well.json"));
    EXPECT_EQ(replaced["paper"], "a4");
    EXPECT_EQ(replaced["scale_ruler"], true);

    // Widths that do not fit the paper fail the well with the track's sentence, nothing written.
    const std::string record = read_file(dir_ / "well.json");
    fs::remove_all(out_);
    const CliRun narrow = plot({"--paper", "a4", "--template", "gr-resistivity", "-q"});
    ASSERT_EQ(narrow.status, 0) << "two 2.4 in tracks fit A4: " << narrow.err;
    fs::remove_all(out_);
    auto too_wide = nlohmann::ordered_json::parse(record);
    too_wide["tracks"][0]["width_in"] = 7.0;
    write_text(dir_ / "well.json", too_wide.dump());
    const CliRun refused = plot({"-q"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, well_.string() +
                               ": Track 2 does not fit the 7.118 in log column of A4 paper: the "
                               "tracks up to it need 7.62 in with their gaps.\n");
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(CliRunTest, ATemplatePicksTheWellsCurvesAndItsTracksReplaceTheForms) {
    // The shipped triple combo on a well of GR (GAPI), ILD (OHMM) and NPHI (V/V): no caliper,
    // medium or shallow resistivity, density or sonic, so those are left out.
    const CliRun run = plot({"--template", "triple-combo", "--save-config", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.pdf", "well.html"}));
    EXPECT_EQ(nlohmann::ordered_json::parse(read_file(dir_ / "well.json"))["tracks"],
              nlohmann::ordered_json::parse(R"([
        {"curve": "GR", "scale": "linear", "type": "auto", "limits": [0.0, 150.0],
         "color": "#008000",
         "fills": [{"from": {"curve": "GR"}, "to": {"value": 75.0}, "color": "#f2d600",
                    "opacity": 0.5}], "width_in": 1.68, "backup": {"scale_factor": 2.0}},
        {"curve": "ILD", "scale": "log", "type": "auto", "limits": [0.2, 2000.0],
         "color": "#d62728", "width_in": 1.68, "wrap": true},
        {"curve": "NPHI", "scale": "linear", "type": "auto", "limits": [0.45, -0.15],
         "color": "#1f4fd6", "dash": "dashed", "width_in": 1.68}])"));

    // A template file of one's own. Its candidates are judged over the interval plotted: the
    // well's first stations hold no value, so over them the template finds no curve.
    const fs::path mine = dir_ / "mine.json";
    write_text(mine, R"({"tracks": [{"curve": ["GR", "ILD"], "scale": "log"},
                                     {"curve": ["RHOB", "NPHI"], "limits": [0.6, 0]}]})");
    const CliRun own =
        plot({"--template", mine.string(), "--start", "1000", "--end", "1001.5", "-q"});
    EXPECT_EQ(own.status, 1);
    EXPECT_EQ(own.err, well_.string() + ": Template " + mine.string() +
                           " finds none of its curves with values between 1000 and 1001.5 in "
                           "this well.\n");
    const CliRun kept = plot({"--template", mine.string(), "--save-config", "-q"});
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(read_file(dir_ / "well.json"))["tracks"],
              nlohmann::ordered_json::parse(R"([
        {"curve": "GR", "scale": "log", "type": "auto", "limits": [20.0, 200.0]},
        {"curve": "NPHI", "scale": "linear", "type": "auto", "limits": [0.6, 0.0]}])"))
        << "automatic limits of a template's track are rounded outward around the curve";

    // An unknown name fails the well with a sentence naming the shipped templates.
    const std::string record = read_file(dir_ / "well.json");
    fs::remove_all(out_);
    const CliRun unknown = plot({"--template", "quad-combo", "--save-config", "-q"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, well_.string() +
                               ": There is no template named quad-combo; the shipped templates "
                               "are gr-resistivity, porosity, triple-combo.\n");
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(read_file(dir_ / "well.json"), record);
}

TEST_F(CliRunTest, LogosGoWhereAsked) {
    const fs::path logo = dir_ / "logo.png";
    write_png(logo);
    const CliRun run =
        plot({"--logo", logo.string(), "--header-logo", logo.string(), "--segment-inches", "0.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(pdf_image_count(out_ / "well.pdf"), 1);
    const std::string html = read_file(out_ / "well.html");
    EXPECT_NE(html.find("data:image/png;base64,"), std::string::npos);

    // Segments of half an inch instead of eight: the same log in many more SVG pieces.
    const CliRun coarse = run_cli({"plot", well_.string(), "-o", (dir_ / "coarse").string()});
    ASSERT_EQ(coarse.status, 0) << coarse.err;
    EXPECT_GT(count_of(html, "<svg"), count_of(read_file(dir_ / "coarse" / "well.html"), "<svg"));
}

TEST_F(CliRunTest, AnHtmlFailureKeepsThePdfAndTheCompanionFileAndFails) {
    const fs::path not_png = dir_ / "logo.png";
    // The command line only needs the file to exist, so this one gets past the parser. Its content
    // is judged when the HTML is made, after the PDF and the companion file have been written.
    write_text(not_png, "GIF89a not a png");
    const CliRun run = plot({"--header-logo", not_png.string(), "--save-config"});
    EXPECT_EQ(run.status, 1);
    // The summary belongs to the finished PDF and is printed even though the run as a whole fails.
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    // A search instead of a full comparison, because the lines for the files that were written
    // also appear on standard error.
    EXPECT_NE(run.err.find(well_.string() + ": CVN header logo must be a PNG image.\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(out_ / "well.pdf"));
    EXPECT_TRUE(fs::exists(dir_ / "well.json"));
    EXPECT_FALSE(fs::exists(out_ / "well.html"));
}

TEST_F(CliRunTest, AFailingWellAmongGoodOnesFailsAloneAndTheOthersArePlotted) {
    const fs::path first =
        write_well(dir_ / "a" / "first.las", {.leading_nulls = 4, .trailing_nulls = 2});
    const fs::path bad = dir_ / "a" / "bad.las";
    write_text(bad, "~Version\n VERS. 2.0 : broken\n");
    // All 201 stations are empty, so the file reads correctly but leaves no depth interval to
    // plot. It is a different failure from the broken file above.
    const fs::path empty = write_well(dir_ / "a" / "empty.las", {.leading_nulls = 201});
    const fs::path last =
        write_well(dir_ / "a" / "last.las", {.leading_nulls = 4, .trailing_nulls = 2});
    const CliRun run = run_cli({"plot", first.string(), bad.string(), empty.string(), last.string(),
                                "-o", out_.string(), "-j", "2"});
    EXPECT_EQ(run.status, 1);
    // Two summaries for four wells: a failing well adds nothing to standard output, so the number
    // of lines there equals the number of plotted wells.
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n" + TRIMMED_SUMMARY + "\n");
    EXPECT_NE(run.err.find(bad.string() + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(empty.string() + ": "), std::string::npos) << run.err;
    EXPECT_EQ(files_in(out_),
              (std::set<std::string>{"first.pdf", "first.html", "last.pdf", "last.html"}));
}

TEST_F(CliRunTest, AnEmptyWellNameFailsAloneWithASentence) {
    const CliRun run = run_cli({"plot", "", well_.string(), "-o", out_.string(), "-q"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind(": ", 0), 0u) << run.err;  // "{file}: {message}" with the name empty
    EXPECT_TRUE(fs::exists(out_ / "well.pdf"));
}

TEST_F(CliRunTest, WellsWritingTheSameOutputNamesArePlottedOnce) {
    // The file name is the same but the folder and the curve values differ. Both wells would write
    // well.pdf and well.html into one output folder, and the second would overwrite the first.
    const fs::path other = write_well(dir_ / "b" / "well.las", {.phase = 1.0});
    const CliRun run = run_cli({"plot", well_.string(), other.string(), "-o", out_.string()});
    EXPECT_EQ(run.status, 1);
    // The first well on the command line keeps the name, and the message for the later one names
    // the well it collides with.
    EXPECT_NE(run.err.find(other.string() + ": Not plotted: " + well_.string()), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    EXPECT_EQ(files_in(out_), (std::set<std::string>{"well.pdf", "well.html"}));
}

TEST_F(CliRunTest, ParallelRunWritesExactlyWhatASequentialRunWrites) {
    std::vector<std::string> wells;
    for (int i = 0; i < 6; ++i) {
        WellShape shape{.stations = 201 + 300 * i, .leading_nulls = i, .phase = 0.7 * i};
        if (i % 3 == 2) shape.depth_unit = "M";
        const std::string number = std::to_string(i);
        wells.push_back(write_well(dir_ / "wells" / ("w" + number + ".las"), shape).string());
    }
    const auto run_with = [&](const std::string& jobs, const fs::path& out) {
        std::vector<std::string> args{"plot"};
        args.insert(args.end(), wells.begin(), wells.end());
        args.insert(args.end(), {"-o", out.string(), "-j", jobs});
        return run_cli(args);
    };
    const CliRun sequential = run_with("1", dir_ / "seq");
    const CliRun parallel = run_with("4", dir_ / "par");
    ASSERT_EQ(sequential.status, 0) << sequential.err;
    ASSERT_EQ(parallel.status, 0) << parallel.err;
    EXPECT_EQ(parallel.out, sequential.out);  // trim summaries in the order of the wells
    EXPECT_EQ(count_of(sequential.out, "\n"), wells.size());
    const auto names = files_in(dir_ / "seq");
    EXPECT_EQ(names.size(), 2 * wells.size());
    EXPECT_EQ(files_in(dir_ / "par"), names);
    // The PDF writer stamps the time of writing; everything else must match byte for byte.
    const auto undated = [](const fs::path& file) {
        return std::regex_replace(read_file(file), std::regex("/CreationDate \\([^)]*\\)"), "");
    };
    for (const auto& name : names) {
        EXPECT_TRUE(undated(dir_ / "seq" / name) == undated(dir_ / "par" / name)) << name;
    }
    EXPECT_GT(pdf_pages(dir_ / "par" / "w5.pdf"), 1);
}

TEST_F(CliRunTest, SampleWellsAndSampleCsvGoThroughEveryCommand) {
    const fs::path examples = fs::path(STRATA_SOURCE_DIR) / "examples";
    const std::string feet = (examples / "quillmere_demo_7-12_ft.las").string();
    const std::string metres = (examples / "quillmere_demo_3-40_m.las").string();

    const CliRun inspect = run_cli({"inspect", metres});
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    EXPECT_EQ(nlohmann::json::parse(inspect.out)["depth_unit"], "m");

    const CliRun plotted = run_cli({"plot", feet, metres, "-o", out_.string(), "-q"});
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    // The lines follow the order of the wells on the command line, each in the unit of its own
    // well.
    EXPECT_EQ(plotted.out,
              "Depth 1000\u20132500 ft (trimmed 0 ft leading, 0 ft trailing)\n"
              "Depth 450\u20131100 m (trimmed 0 m leading, 0 m trailing)\n");
    EXPECT_GT(pdf_pages(out_ / "quillmere_demo_7-12_ft.pdf"), 1);
    EXPECT_GT(pdf_pages(out_ / "quillmere_demo_3-40_m.pdf"), 1);
    EXPECT_TRUE(fs::exists(out_ / "quillmere_demo_3-40_m.html"));

    const fs::path csv = dir_ / "east_flank_2_curves.csv";
    // The conversion writes its LAS file beside the CSV, so working on a copy keeps the source
    // folder unchanged.
    fs::copy_file(examples / "east_flank_2_curves.csv", csv);
    const CliRun converted = run_cli({"convert", csv.string()});
    ASSERT_EQ(converted.status, 0) << converted.err;
    const fs::path las = dir_ / "east_flank_2_curves.las";
    EXPECT_EQ(converted.out, las.string() + "\n");
    const CliRun from_csv = run_cli({"plot", las.string(), "-o", out_.string(), "-q", "--track",
                                     "GR:gamma", "--track", "ILD:res"});
    ASSERT_EQ(from_csv.status, 0) << from_csv.err;
    // Only the start of the summary is checked, so the sample data may change its depth range
    // without breaking this test.
    EXPECT_EQ(from_csv.out.rfind("Depth ", 0), 0u);
    EXPECT_TRUE(fs::exists(out_ / "east_flank_2_curves.pdf"));
}

TEST_F(CliRunTest, ATerminalGetsProgressBarsForPagesThenSegments) {
    // Only standard error is connected to the terminal. Standard output remains a pipe, so the
    // summary still arrives there without any progress text mixed in.
    const CliRun run = run_cli({"plot", well_.string(), "-o", out_.string()}, {.terminal = true});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(TRIMMED_SUMMARY) + "\n");
    const auto pages = run.err.find(" PDF  [");
    const auto segments = run.err.find(" HTML [");
    ASSERT_NE(pages, std::string::npos) << run.err;
    ASSERT_NE(segments, std::string::npos) << run.err;
    // The first bar of each kind is located, so this checks that pages are drawn before segments
    // begin.
    EXPECT_LT(pages, segments);
    EXPECT_NE(run.err.find("1/1 pages"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("wrote " + (out_ / "well.html").string()), std::string::npos);
    // No drawn line reaches the last column, so none wraps.
    const std::string shown = std::regex_replace(run.err, std::regex("\x1b\\[[0-9]*[AJ]"), "");
    // The escape sequences that move the cursor or clear the line take up no columns, so they are
    // removed before the length is measured.
    for (const std::string& piece : {std::string(" PDF  ["), std::string(" HTML [")}) {
        const auto at = shown.find(piece);
        // A bar is redrawn after a carriage return, so that character starts a line just as a line
        // break does. If neither comes before the piece, the search returns npos, and adding 1
        // wraps to 0, the start of the text.
        const auto line_start = shown.find_last_of("\r\n", at) + 1;
        const auto line_end = shown.find_first_of("\r\n", at);
        // The terminal has 100 columns, so a line may be at most 99 long. The length is in bytes,
        // which is never less than the number of characters, so the check errs on the strict side.
        EXPECT_LT(line_end - line_start, 100u) << shown.substr(line_start, line_end - line_start);
    }
}

}  // namespace
}  // namespace strata::cli::testing
