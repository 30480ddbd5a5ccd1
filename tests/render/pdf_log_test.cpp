// The written PDF log, read back with poppler as a user's reader sees it: page size and count,
// header and titles on the first page only, depth labels where the scale puts them, callbacks,
// folders, and a failure that leaves an earlier PDF untouched.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "common/user_error.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/png_encode.h"
#include "config/sheet.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"
#include "render/plot_geometry.h"
#include "render/track_columns.h"
#include "render/vertical_scale.h"
#include "support/file_size_limit.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

namespace fs = std::filesystem;

using test_support::command_output;
using test_support::shell_quoted;
using Word = test_support::PdfWord;  // points from the page's top-left corner

// Writes small LAS wells into a temporary folder, plots them with plot_log, and judges the PDF by
// what the poppler command-line tools report: words and their boxes, page sizes, image lists, and
// drawings turned into SVG or grey pixels. Expected positions are worked out separately from the
// vertical scale, the page division and the track columns, which are in inches, and compared with
// poppler's points. The failure cases look at the folder itself, counting its entries and
// rereading the earlier PDF.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double POINTS_PER_INCH = 72.0;

// Pages count from 1 here, as poppler does, while PageRange::page counts from 0. The closing "-"
// sends the text to standard output, where command_output picks it up.
std::string page_text(const fs::path& pdf, int page) {
    return command_output("pdftotext -layout -f " + std::to_string(page) + " -l " +
                          std::to_string(page) + " " + shell_quoted(pdf) + " -");
}

// A well of `curves` beside DEPT from `start` to `end` every `step`, in feet or metres.
fs::path write_well(const fs::path& path, const std::string& unit, double start, double end,
                    double step) {
    LasDataSet well;
    well.well = {{"STRT", unit, std::to_string(start), ""},
                 {"STOP", unit, std::to_string(end), ""},
                 {"STEP", unit, std::to_string(step), ""},
                 {"NULL", "", "-999.25", ""},
                 {"WELL", "", "TEST WELL", ""}};
    LasCurve depth{"DEPT", unit, "Depth", {}};
    LasCurve gr{"GR", "GAPI", "Gamma ray", {}};
    LasCurve res{"RES", "OHMM", "Resistivity", {}};
    // The caliper has no unit on purpose: the title test relies on it to see a mnemonic printed
    // without brackets.
    LasCurve cal{"CALI", "", "Caliper", {}};
    // Counts steps, not samples, and rounds so that a quotient just under a whole number does not
    // lose the last station. From 1000 to 1500 at 0.5 gives 1000 steps, and the inclusive loop
    // writes 1001 samples.
    const long count = std::lround((end - start) / step);
    for (long i = 0; i <= count; ++i) {
        const double d = start + i * step;
        depth.samples.push_back(d);
        // Each curve is finite at every station and stays in a narrow band: GR 20 to 100, RES
        // about 2.7 to 20, CALI 7.5 to 9.5. Nothing is trimmed from the interval, so page counts
        // follow from the requested depths alone.
        gr.samples.push_back(60 + 40 * std::sin(d / 37.0));
        res.samples.push_back(std::exp(2 + std::sin(d / 53.0)));
        cal.samples.push_back(8.5 + std::cos(d / 11.0));
    }
    well.curves = {depth, gr, res, cal};
    std::ofstream out(path, std::ios::binary);
    write_las(out, well);
    return path;
}

using test_support::track;

PlotRequest settings_for(double start, double end, const std::string& unit, int scale,
                         int tracks = 3) {
    // The request takes the first `tracks` rows of this list, so `tracks` must lie between 0 and
    // 6. With 0 the request has no tracks, which some tests use as a base to add their own.
    const std::vector<TrackRequest> curves = {
        track("GR", "linear", "gamma"),  track("RES", "log", "res"),
        track("CALI", "linear", "auto"), track("GR", "linear", "auto"),
        track("RES", "log", "auto"),     track("CALI", "linear", "auto")};
    return test_support::plot_request(
        "well.las", start, end, normalize_depth_unit(unit), scale,
        std::vector<TrackRequest>(curves.begin(), curves.begin() + tracks));
}

// write_pdf_log of the well in the LAS file at `las`, under that file's name.
fs::path plot_log_of(const fs::path& las, PlotRequest request, const fs::path& out,
                     const std::string& app_title, const std::optional<fs::path>& logo = {},
                     const ProgressCallback& progress = {}, const StatusCallback& status = {}) {
    request.source_las = las.filename().string();
    return write_pdf_log(read_las(las), request, out, app_title, logo, progress, status);
}

// GoogleTest builds a new fixture for every test, so each one starts in a folder of its own and
// can count the entries it finds there.
class PdfLogTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    // Must stay below folder_: members are initialised in the order they are declared, and this
    // one reads the path of the folder made just before.
    const fs::path dir_ = folder_.path();
};

TEST_F(PdfLogTest, ThreePagesOfExactSizeWithHeaderAndTitlesOnTheFirstOnly) {
    const fs::path las = write_well(dir_ / "sample well.las", "ft", 1000, 1500, 0.5);
    const fs::path out = dir_ / "out" / "sample well.pdf";
    // Both callbacks write to one list, so the comparison checks their order relative to each
    // other as well as their arguments: the status comes first, then progress from 0 of 3 up to 3
    // of 3.
    std::vector<std::string> calls;
    const fs::path written = plot_log_of(
        las, settings_for(1000, 1500, "ft", 5), out, "strataReel 0.5", std::nullopt,
        [&](int done, int total) {
            calls.push_back("progress " + std::to_string(done) + "/" + std::to_string(total));
        },
        [&](double a, double b, double c, double d) {
            std::ostringstream text;
            text << "status " << a << " " << b << " " << c << " " << d;
            calls.push_back(text.str());
        });
    EXPECT_EQ(written, out);
    EXPECT_EQ(calls, (std::vector<std::string>{"status 1000 1500 1000 1500", "progress 0/3",
                                               "progress 1/3", "progress 2/3", "progress 3/3"}));
    ASSERT_EQ(test_support::pdf_page_count(out), 3);
    const std::string info = command_output("pdfinfo -f 1 -l 3 " + shell_quoted(out));
    // A letter page is 8.5 x 11 in, which at 72 points to the inch is 612 x 792.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(std::regex_search(
            info, std::regex("Page +" + std::to_string(page) + " size: +612 x 792 pts")))
            << info;
    }
    EXPECT_TRUE(std::regex_search(info, std::regex("Title: +sample well.las\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Creator: +strataReel 0.5\n"))) << info;

    const std::string first = page_text(out, 1);
    // The plotted depths end at 1500, so "2000" cannot be a depth label and has to come from a
    // track's scale. That is why its absence from the later pages shows that they carry no top
    // scale.
    for (const char* text : {"strataReel 0.5", "sample well.las", "5 in / 100 ft", "GR (GAPI)",
                             "RES (OHMM)", "CALI", "Depth (ft)", "2000", "0.2"}) {
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
    }
    EXPECT_EQ(first.find("CALI ("), std::string::npos);  // empty unit: mnemonic alone
    // Titles put two spaces between mnemonic and unit (the text extraction shows one): the gap
    // is wider than one space of 9 pt type (2.5 pt).
    const std::vector<Word> words = test_support::pdf_page_words(out, 1);
    // Counts the title pairs found; without the check for exactly one further down, the loop would
    // pass even if no title had been read.
    int gaps = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text == "GR" && words[i + 1].text == "(GAPI)") {
            ++gaps;
            // Two spaces of 2.5 pt make about 5 pt, so the bounds of 4 and 6 refuse one space as
            // well as three.
            EXPECT_GT(words[i + 1].x_min - words[i].x_max, 4.0);
            EXPECT_LT(words[i + 1].x_min - words[i].x_max, 6.0);
        }
    }
    // Later pages must lack every header and title text but keep the depth axis caption, which is
    // repeated on each page.
    for (int page = 2; page <= 3; ++page) {
        const std::string later = page_text(out, page);
        for (const char* text :
             {"strataReel", "sample well.las", "100 ft", "GAPI", "OHMM", "CALI", "2000", "0.2"}) {
            EXPECT_EQ(later.find(text), std::string::npos) << text << " on page " << page;
        }
        EXPECT_NE(later.find("Depth (ft)"), std::string::npos);
    }
    // The header's place: title top 0.264 in below the page's top, file name 0.638 in.
    EXPECT_EQ(gaps, 1);
    // Counts the three header words looked for, so that one that is missing fails the test and
    // does not merely skip its position check.
    int header_words = 0;
    for (const Word& word : words) {
        // A bare "5" could also be read elsewhere on the page, so it counts only in the top 40 pt,
        // where the scale caption stands.
        header_words += word.text == "strataReel" || word.text == "sample" ||
                        (word.text == "5" && word.y_min < 40);
        if (word.text == "strataReel") {
            // 0.264 in is about 19 pt and 0.638 in about 46 pt. The tolerance covers the
            // difference between the top of the text and the top of the word box that poppler
            // reports.
            EXPECT_NEAR(word.y_min, 0.264 * 72, 3.0);
        } else if (word.text == "sample") {
            EXPECT_NEAR(word.y_min, 0.638 * 72, 4.0);
        } else if (word.text == "5" && word.y_min < 40) {
            EXPECT_NEAR(word.x_min, 0.8925 * 72, 1.5);
        }
    }
    EXPECT_EQ(header_words, 3);
}

// Depth labels of the first track, by depth, with the vertical centre of their box in inches
// from the page's top.
std::map<double, double> depth_labels(const fs::path& pdf, int page) {
    std::map<double, double> labels;
    for (const Word& word : test_support::pdf_page_words(pdf, page)) {
        // Depth labels stand left of the first track (LETTER.column_left_in = 0.9 in) and are whole numbers.
        if (word.x_max > LETTER.column_left_in * POINTS_PER_INCH || word.x_min < 0.25 * POINTS_PER_INCH)
            continue;
        if (!std::regex_match(word.text, std::regex("-?[0-9]+"))) continue;
        labels[std::stod(word.text)] = (word.y_min + word.y_max) / 2.0 / POINTS_PER_INCH;
    }
    return labels;
}

TEST_F(PdfLogTest, DepthLabelsSitWhereTheScalePutsThemAtEveryScale) {
    struct Case {
        const char* unit;
        int scale;
    };
    const Case cases[] = {{"ft", 1},   {"ft", 2},  {"ft", 5},  {"ft", 10}, {"ft", 20},
                          {"m", 1000}, {"m", 500}, {"m", 200}, {"m", 100}, {"m", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.scale));
        const VerticalScale scale = vertical_scale_of(normalize_depth_unit(c.unit), c.scale);
        // About two and a half pages, starting off the grid so the first page starts mid-interval.
        const double start = 1003.0;
        // Fills the first two pages (9.25 and 10.5 in) and 5 in of a third. At 5 in / 100 ft that
        // is 24.75 / 0.05 = 495 ft.
        const double span = (9.25 + 10.5 + 5.0) / scale.inches_per_unit;
        // Keeps the well to about 400 stations at every scale, but no closer than 0.25 apart. For
        // the 495 ft case the step is 495 / 400 = 1.2375 ft.
        const double step = std::max(0.25, span / 400);
        // Rounds the end down to a whole number of steps, so the last sample lies at the end of
        // the requested interval.
        const double end = start + std::floor(span / step) * step;
        const fs::path las = write_well(dir_ / "w.las", c.unit, start, end, step);
        const fs::path out = dir_ / "w.pdf";
        plot_log_of(las, settings_for(start, end, c.unit, c.scale, 2), out, "strataReel");
        const std::vector<PageRange> pages = all_page_ranges(start, end, scale.inches_per_unit);
        ASSERT_EQ(test_support::pdf_page_count(out), static_cast<int>(pages.size()));
        ASSERT_EQ(pages.size(), 3u);
        int checked = 0;
        for (const PageRange& page : pages) {
            // The page division counts from 0 and poppler from 1.
            const std::map<double, double> labels = depth_labels(out, page.page + 1);
            std::vector<double> expected;
            // Starts at the first major depth at or below the page's top edge and includes one on
            // the bottom edge; the 1e-9 keeps rounding in the page end from losing that last
            // label.
            for (double d = std::ceil(page.page_start / scale.major) * scale.major;
                 d <= page.page_end + 1e-9; d += scale.major) {
                expected.push_back(d);
            }
            ASSERT_FALSE(expected.empty());
            std::vector<double> found;
            for (const auto& [depth, centre] : labels) found.push_back(depth);
            // Compares the whole lists, so a label too many fails just as a missing one does.
            EXPECT_EQ(found, expected) << "page " << page.page;
            for (const auto& [depth, centre] : labels) {
                // Inches from the page's top: the margin plus the scaled distance from the page's
                // first depth. At 5 in / 100 ft the second page starts at 1003 + 185 = 1188, so
                // 1200 belongs at 0.25 + 12 x 0.05 = 0.85 in.
                const double from_top =
                    page.top_margin + (depth - page.page_start) * scale.inches_per_unit;
                EXPECT_NEAR(centre, from_top, 0.01) << "depth " << depth << " page " << page.page;
                ++checked;
            }
        }
        // Guards against a run that compares next to nothing: three pages must give at least two
        // labels each on average.
        EXPECT_GE(checked, 6);
    }
}

TEST_F(PdfLogTest, AMajorDepthOnAPageBoundaryIsLabelledOnBothPages) {
    // At 5 in / 100 ft from 1000 the first boundary is 1185; from 1015 it is 1200, a major depth.
    const fs::path las = write_well(dir_ / "w.las", "ft", 1015, 1400, 1);
    const fs::path out = dir_ / "w.pdf";
    plot_log_of(las, settings_for(1015, 1400, "ft", 5), out, "strataReel");
    const std::map<double, double> first = depth_labels(out, 1);
    const std::map<double, double> second = depth_labels(out, 2);
    // Stops the test before at() below, which would throw for a depth that was not read.
    ASSERT_TRUE(first.count(1200));
    ASSERT_TRUE(second.count(1200));
    // 1200 is 185 ft below the start, so it falls at 1.5 + 185 x 0.05 = 10.75 in, which is also 11
    // - 0.25.
    EXPECT_NEAR(first.at(1200), 11.0 - 0.25, 0.01);  // bottom of page 1's plot area
    EXPECT_NEAR(second.at(1200), 0.25, 0.01);        // top of page 2's
}

TEST_F(PdfLogTest, MetricWellShowsMetresAndItsCaption) {
    const fs::path las = write_well(dir_ / "m.las", "m", 2000, 2100, 0.1);
    const fs::path out = dir_ / "m.pdf";
    plot_log_of(las, settings_for(2000, 2100, "m", 200), out, "strataReel");
    // 100 m at 1:200 does not fit the first page's 46.99 m but does fit with the second page's
    // 53.34 m.
    EXPECT_EQ(test_support::pdf_page_count(out), 2);
    const std::string first = page_text(out, 1);
    EXPECT_NE(first.find("1:200"), std::string::npos);
    EXPECT_NE(first.find("Depth (m)"), std::string::npos);
    EXPECT_NE(page_text(out, 2).find("Depth (m)"), std::string::npos);
}

TEST_F(PdfLogTest, StatusReportsTheTrimmedInterval) {
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    // GR has values from 1002 to 1004 only, and the request below reaches past the well on both
    // sides. The requested and the trimmed bounds therefore differ at both ends.
    well.curves = {{"DEPT", "ft", "", {1000, 1001, 1002, 1003, 1004, 1005}},
                   {"GR", "GAPI", "", {NaN, NaN, 50, 60, 70, NaN}}};
    const fs::path las = dir_ / "t.las";
    {
        // The inner block closes the stream, so the whole file is on disk before plot_log_of reads
        // it.
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);
    }
    std::vector<double> reported;
    plot_log_of(las, settings_for(999, 1010, "ft", 5, 1), dir_ / "t.pdf", "strataReel",
                std::nullopt, {}, [&](double a, double b, double c, double d) {
                    reported = {a, b, c, d};
                });
    // The requested interval is reported first and unchanged, even where it lies outside the well;
    // the interval that holds data follows.
    EXPECT_EQ(reported, (std::vector<double>{999, 1010, 1002, 1004}));
    EXPECT_EQ(test_support::pdf_page_count(dir_ / "t.pdf"), 1);
}

TEST_F(PdfLogTest, ReplacesAnExistingPdfAndCreatesMissingFolders) {
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1100, 1);
    const fs::path out = dir_ / "a" / "b" / "w.pdf";
    fs::create_directories(out.parent_path());
    // The temporary stream is destroyed at the end of the statement, so the old content is written
    // out before the plot replaces it.
    std::ofstream(out) << "old content";
    plot_log_of(las, settings_for(1000, 1100, "ft", 5), out, "strataReel");
    // A PDF file starts with these five characters, so none of the old text can be left at the
    // front.
    EXPECT_EQ(test_support::read_file(out).substr(0, 5), "%PDF-");
    EXPECT_EQ(test_support::pdf_page_count(out), 1);
    const fs::path nested = dir_ / "x" / "y" / "z" / "w.pdf";
    plot_log_of(las, settings_for(1000, 1100, "ft", 5), nested, "strataReel");
    EXPECT_EQ(test_support::pdf_page_count(nested), 1);
    // The finished PDF is the folder's only entry, so nothing used while writing it has stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(nested.parent_path()), {}), 1);
}

TEST_F(PdfLogTest, AFailedCheckCreatesNoFolderAndCallsNothing) {
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1100, 1);
    const fs::path out = dir_ / "new" / "w.pdf";
    int calls = 0;
    // Takes any number of arguments of any type, so one lambda can stand for both the progress and
    // the status callback.
    const auto count = [&](auto...) { ++calls; };
    // Gives back the text of the error, or a marker that matches none of the expected sentences
    // when the plot goes through.
    const auto message = [&](const PlotRequest& settings) {
        try {
            plot_log_of(las, settings, out, "strataReel", std::nullopt, count, count);
        } catch (const UserError& error) {
            return std::string(error.what());
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(message(settings_for(1000, 1100, "ft", 3)),
              "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft.");
    EXPECT_EQ(message(settings_for(1100, 1000, "ft", 5)),
              "Depth end must be greater than depth start.");
    EXPECT_EQ(message(settings_for(2000, 3000, "ft", 5)),
              "No LAS samples in selected depth interval.");
    // The request is consistent in itself, metres with a metric scale, so the mismatch with the
    // well written in feet is what gets reported.
    PlotRequest metric_on_feet = settings_for(1000, 1100, "m", 200);
    EXPECT_EQ(message(metric_on_feet), "Configuration depth unit does not match LAS depth unit.");
    // The scale is resolved before the bounds are compared.
    EXPECT_EQ(message(settings_for(1100, 1000, "ft", 3)),
              "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft.");
    PlotRequest no_tracks = settings_for(1000, 1100, "ft", 5, 0);
    EXPECT_EQ(message(no_tracks),
              "No valid measurements in the requested depth interval for the selected curves.");
    // Holds for all the refused requests together: neither callback ran for any of them, and the
    // output folder was never made.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(dir_ / "new"));
}

TEST_F(PdfLogTest, ALimitsErrorComesAfterStatusButBeforeAnyFolder) {
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    // The only track will show SP on a logarithmic scale with automatic limits, and SP has no
    // positive value to take limits from. Its samples are still valid measurements, so the
    // interval passes the earlier checks and the status call is reached.
    well.curves = {{"DEPT", "ft", "", {1000, 1001, 1002}},
                   {"GR", "GAPI", "", {NaN, 1, NaN}},
                   {"SP", "MV", "", {-5, -3, -1}}};
    const fs::path las = dir_ / "t.las";
    {
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);
    }
    PlotRequest settings = settings_for(1000, 1002, "ft", 5, 0);
    settings.tracks.push_back(track("SP", "log", "auto"));
    int statuses = 0;
    EXPECT_THROW(plot_log_of(las, settings, dir_ / "new" / "t.pdf", "strataReel", std::nullopt, {},
                             [&](double, double, double, double) { ++statuses; }),
                 UserError);
    // Unlike the failed checks in the test before, this error comes late enough for the status to
    // be reported once, but still before anything is created on disk.
    EXPECT_EQ(statuses, 1);
    EXPECT_FALSE(fs::exists(dir_ / "new"));
}

TEST_F(PdfLogTest, AFailureLeavesTheEarlierPdfAndNoTemporaryFile) {
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1500, 1);
    const fs::path out = dir_ / "w.pdf";
    std::ofstream(out) << "the earlier good PDF";
    const fs::path logo = dir_ / "logo.png";
    // The file exists but does not hold an image. This differs from a logo path that is absent,
    // which is accepted.
    std::ofstream(logo) << "no image";
    std::vector<int> progress;
    EXPECT_THROW(plot_log_of(las, settings_for(1000, 1500, "ft", 5), out, "strataReel", logo,
                             [&](int done, int) { progress.push_back(done); }),
                 UserError);
    // The initial 0 is reported before the logo fails, and no page is completed after it.
    EXPECT_EQ(progress, std::vector<int>{0});
    EXPECT_EQ(test_support::read_file(out), "the earlier good PDF");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 3);  // las, pdf, logo

    // A callback that fails part-way ends the call the same way.
    EXPECT_THROW(
        plot_log_of(las, settings_for(1000, 1500, "ft", 5), out, "strataReel", std::nullopt,
                    [&](int done, int) {
                        // Stops after two of the three pages, when part of the new document has
                        // been produced, so the earlier PDF survives only if it is not touched
                        // until the new one is complete.
                        if (done == 2) throw UserError("Stopped.");
                    }),
        UserError);
    EXPECT_EQ(test_support::read_file(out), "the earlier good PDF");
    // The same three entries as before: the abandoned output must not add a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 3);
}

using test_support::FileSizeLimit;

TEST_F(PdfLogTest, AFullDiskLeavesTheEarlierPdfAndNoTemporaryFile) {
    // Has to be written before the size limit applies: its 4001 rows of four values take more than
    // 20000 bytes by themselves.
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 3000, 0.5);
    const fs::path out = dir_ / "w.pdf";
    std::ofstream(out) << "the earlier good PDF";
    {
        // Lives only in this block, so the checks after it run without the limit.
        FileSizeLimit limit(20000);
        // Accepts any exception, since what matters here is the state of the folder and not the
        // wording or type of the error.
        EXPECT_ANY_THROW(plot_log_of(las, settings_for(1000, 3000, "ft", 5), out, "strataReel"));
    }
    EXPECT_EQ(test_support::read_file(out), "the earlier good PDF");
    // The LAS file and the earlier PDF, and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
}

TEST_F(PdfLogTest, AbsentLogoGivesPagesWithoutWatermarkAndAPresentOneIsStoredOnce) {
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1500, 1);
    // A logo path that does not exist is no error: the plot goes through and simply holds no
    // image.
    plot_log_of(las, settings_for(1000, 1500, "ft", 5), dir_ / "plain.pdf", "strataReel",
                dir_ / "missing.png");
    // pdfimages prints two heading lines before its rows; tail drops them, so a count of 0 means
    // that there are no images.
    EXPECT_EQ(command_output("pdfimages -list " + shell_quoted(dir_ / "plain.pdf") +
                             " | tail -n +3 | wc -l"),
              "0\n");
    // Every byte is 128, alpha included, so the image is partly transparent and needs a soft mask
    // in the PDF beside its colours.
    const plot::RgbaImage image{1200, 600, std::vector<std::uint8_t>(1200 * 600 * 4, 128)};
    std::ofstream(dir_ / "logo.png", std::ios::binary) << plot::encode_png(image);
    plot_log_of(las, settings_for(1000, 1500, "ft", 5), dir_ / "logo.pdf", "strataReel",
                dir_ / "logo.png");
    const std::string list = command_output("pdfimages -list " + shell_quoted(dir_ / "logo.pdf"));
    // One image (and its soft mask) per page, all referring to the same object.
    std::set<std::string> objects;
    std::istringstream lines(list);
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id;
        // Reads a row up to the object number and skips the two heading lines, which start with
        // "page" and with dashes.
        if (!(fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >>
              interp >> object >> id) ||
            page == "page" || page.front() == '-')
            continue;
        ++rows;
        // Soft masks have rows of their own with another type and object number, so only the image
        // rows may enter the set.
        if (type == "image") {
            // The 1200 x 600 px logo is stored at a third of its size, 400 x 200 px, with its
            // proportions kept.
            EXPECT_EQ(width, "400");
            EXPECT_EQ(height, "200");
            objects.insert(object);
        }
    }
    // Counts the rows for the three pages; without it an empty list would only show up as a wrong
    // number of objects.
    EXPECT_GE(rows, 3);
    // The set drops repeats, so one entry means that every page draws the same stored image and
    // the file does not grow by a copy per page.
    EXPECT_EQ(objects.size(), 1u) << list;
}

TEST_F(PdfLogTest, AVeryTallLogoIsStoredAsThePartAPageCanShow) {
    // 1 x 2000 px at 4 in wide would be 400 x 800,000 px: beyond what a JPEG stream holds, it was
    // stored as an empty image after gigabytes of resampling.
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1500, 1);
    const plot::RgbaImage image{1, 2000, std::vector<std::uint8_t>(2000 * 4, 128)};
    std::ofstream(dir_ / "tall.png", std::ios::binary) << plot::encode_png(image);
    plot_log_of(las, settings_for(1000, 1500, "ft", 5), dir_ / "tall.pdf", "strataReel",
                dir_ / "tall.png");
    const std::string list = command_output("pdfimages -list " + shell_quoted(dir_ / "tall.pdf"));
    std::istringstream lines(list);
    std::string line;
    int images = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        // The size column comes after the object and resolution columns, so this test has to read
        // further along each row than the one above.
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id, xppi,
            yppi, size;
        if (!(fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >>
              interp >> object >> id >> xppi >> yppi >> size) ||
            type != "image") {
            continue;
        }
        ++images;
        EXPECT_EQ(width, "400") << line;
        // Far below the 800,000 rows of a full enlargement: the height is cut while the width
        // stays at 400.
        EXPECT_LE(std::stoi(height), 2207) << line;
        // An image that could not be stored would still be listed, but with no bytes.
        EXPECT_NE(size, "0B") << line;
    }
    EXPECT_GE(images, 2) << list;
    // Every page reads without a complaint from the reader.
    EXPECT_EQ(command_output("pdftoppm -r 20 -png " + shell_quoted(dir_ / "tall.pdf") + " " +
                             shell_quoted(dir_ / "page") + " 2>&1"),
              "");
}

TEST_F(PdfLogTest, AnIntervalTooShortForAPageStillGivesAReadableDocument) {
    // Two stations 5e-9 ft apart hold data: a valid interval, but no page in the division.
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    well.curves = {{"DEPT", "ft", "", {1000, 1000.000000005}}, {"GR", "GAPI", "", {10, 20}}};
    const fs::path las = dir_ / "t.las";
    {
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);
    }
    std::vector<int> totals;
    // The request reaches 1 ft past the stations on either side, so the tiny interval comes from
    // trimming to the data and not from the request.
    PlotRequest settings = settings_for(999, 1001, "ft", 5, 1);
    settings.tracks[0].preset = RangePreset::Auto;
    const fs::path out = dir_ / "t.pdf";
    // Packs both arguments into one number, so the single 0 expected below means one call with 0
    // of 0; a call with 0 of 1 would give 1.
    plot_log_of(las, settings, out, "strataReel", std::nullopt,
                [&](int done, int total) { totals.push_back(done * 100 + total); });
    EXPECT_EQ(totals, std::vector<int>{0});
    // The document holds one blank page: still a valid PDF of the right size.
    EXPECT_EQ(test_support::pdf_page_count(out), 1);
    EXPECT_NE(command_output("pdfinfo " + shell_quoted(out)).find("612 x 792 pts"),
              std::string::npos);
}

TEST_F(PdfLogTest, FolderAndReplacementFailuresAreNamedInASentence) {
    const fs::path las = write_well(dir_ / "w.las", "ft", 1000, 1100, 1);
    // A plain file stands where a folder is needed, so creating the output folder has to fail.
    std::ofstream(dir_ / "plain file") << "x";
    try {
        plot_log_of(las, settings_for(1000, 1100, "ft", 5), dir_ / "plain file" / "w.pdf",
                    "strataReel");
        // Reached only if nothing was thrown; without it the test would pass when the error does
        // not come.
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        // rfind with position 0 looks only at the start of the text, so this checks the sentence's
        // opening and leaves the path and cause after it free.
        EXPECT_EQ(std::string(error.what()).rfind("Could not create the folder ", 0), 0u)
            << error.what();
    }
    // A folder where the PDF should go cannot be replaced; nothing is left beside it.
    fs::create_directories(dir_ / "out" / "w.pdf");
    try {
        plot_log_of(las, settings_for(1000, 1100, "ft", 5), dir_ / "out" / "w.pdf", "strataReel");
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Could not write the PDF ", 0), 0u)
            << error.what();
    }
    // The one entry is the w.pdf folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), {}), 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "out" / "w.pdf"));
}

// The horizontal scales of a log, read back from its pages: every track's vertical grid lines on
// each page and, on the first page, the major tick marks of its top scale and the scale labels.

// A well whose curves cover what tracks show: gamma ray 20 to 140 (the automatic ticks of a
// linear track), a resistivity of 0.3 to 300, one of 2.7 to 20 (less than two decades on a
// logarithmic track), density, neutron porosity and caliper.
fs::path write_scale_well(const fs::path& path) {
    LasDataSet well;
    well.well = {{"NULL", "", "-999.25", ""}};
    LasCurve depth{"DEPT", "ft", "", {}}, gr{"GR", "GAPI", "", {}}, rt{"RT", "OHMM", "", {}},
        res{"RES", "OHMM", "", {}}, rhob{"RHOB", "G/C3", "", {}}, nphi{"NPHI", "V/V", "", {}},
        cali{"CALI", "IN", "", {}};
    // 1001 samples from 1000 to 1500 ft, the interval that scale_settings requests.
    for (int i = 0; i <= 1000; ++i) {
        const double d = 1000 + 0.5 * i;
        depth.samples.push_back(d);
        // The first two samples pin the extremes at 20 and 140, which a sine sampled every half
        // foot might just miss; the rest stay between 25 and 135.
        gr.samples.push_back(i == 0 ? 20 : i == 1 ? 140 : 80 + 55 * std::sin(d / 37.0));
        // The exponent swings between -1 and 2, so the curve covers three decades, and the factor
        // 0.95 moves its extremes off the exact powers of ten.
        rt.samples.push_back(std::pow(10.0, 0.5 + 1.5 * std::sin(d / 53.0)) * 0.95);
        // Pinned like GR: 2.7 and 20 are the extremes and the other samples lie between 3 and 13,
        // so the automatic limits rest on known values.
        res.samples.push_back(i == 0 ? 2.7 : i == 1 ? 20 : 8 + 5 * std::sin(d / 29.0));
        rhob.samples.push_back(2.45 + 0.5 * std::sin(d / 23.0));
        nphi.samples.push_back(0.25 + 0.2 * std::cos(d / 17.0));
        cali.samples.push_back(9 + 3 * std::cos(d / 11.0));
    }
    well.curves = {depth, gr, rt, res, rhob, nphi, cali};
    std::ofstream out(path, std::ios::binary);
    write_las(out, well);
    return path;
}

// Two orders of the presets, so that each kind of track stands at several positions and beside
// several others (a gamma track beside a resistivity track among them).
using TrackRow = std::array<const char*, 3>;
// Each row holds mnemonic, scale kind and preset in the order track() takes them. A layout needs
// at least six rows, because the tests plot its first 1 to 6 and index it without a bounds check.
const std::vector<std::vector<TrackRow>> kScaleLayouts = {
    {{"GR", "linear", "gamma"},
     {"RT", "log", "res"},
     {"GR", "linear", "auto"},
     {"RES", "log", "auto"},
     {"RHOB", "linear", "auto"},
     {"NPHI", "linear", "auto"}},
    {{"RT", "log", "res"},
     {"RHOB", "linear", "auto"},
     {"GR", "linear", "gamma"},
     {"CALI", "linear", "auto"},
     {"RT", "log", "auto"},
     {"GR", "linear", "gamma"}},
};

PlotRequest scale_settings(const std::vector<TrackRow>& layout, int count) {
    // Starts without tracks and adds the layout's first `count` rows, so a larger count extends
    // the same log to the right.
    PlotRequest settings = settings_for(1000, 1500, "ft", 5, 0);
    for (int i = 0; i < count; ++i) {
        settings.tracks.push_back(track(layout[i][0], layout[i][1], layout[i][2]));
    }
    return settings;
}

// A segment after its transform, in page points with y growing downward. The ends keep the order
// in which they were drawn, and the filters below rely on that when they test a signed length.
struct Line {
    double x0, y0, x1, y1;
    double width;
    double grey;  // stroke grey level in percent; -1 for a colour
};

// The stroked straight lines of a page, as poppler's cairo backend draws them, in page points:
// a path drawn under a transform of its own is mapped through it.
std::vector<Line> page_lines(const fs::path& pdf, int page, const fs::path& scratch) {
    // Named by page alone, so each new plot overwrites the SVG files of the one before.
    const fs::path svg = scratch / ("page" + std::to_string(page) + ".svg");
    command_output("pdftocairo -svg -f " + std::to_string(page) + " -l " + std::to_string(page) +
                   " " + shell_quoted(pdf) + " " + shell_quoted(svg));
    const std::string text = test_support::read_file(svg);
    // Matches unfilled, stroked paths only. The groups are the width, the three colour channels in
    // percent, the path data and, where there is one, the transform's six numbers.
    const std::regex path(
        "<path style=\"fill:none;stroke-width:([0-9.]+);[^\"]*stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,"
        "([0-9.]+)%\\);[^\"]*\" d=\"([^\"]*)\"(?: transform=\"matrix\\(([^)]*)\\)\")?");
    // Takes a move followed by a single line, and only if another move or the end comes next. A
    // curve drawn as one path of many segments is thereby left out, while several separate lines
    // in one path are all found.
    const std::regex move_line("M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+) (?=M|$)");
    std::vector<Line> lines;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path);
         it != std::sregex_iterator(); ++it) {
        const double r = std::stod((*it)[2]), g = std::stod((*it)[3]), b = std::stod((*it)[4]);
        const double grey = r == g && g == b ? r : -1;
        // The identity, so a path without a transform passes through the same arithmetic
        // unchanged.
        std::array<double, 6> m = {1, 0, 0, 1, 0, 0};  // a b c d e f
        if ((*it)[6].matched) {
            // Commas become spaces so that the stream can read the numbers whichever way they are
            // separated.
            std::istringstream values(std::regex_replace((*it)[6].str(), std::regex(","), " "));
            for (double& v : m) values >> v;
        }
        // The square root of the determinant is the transform's mean scale, and abs allows for a
        // flipped axis. With a scale of 0.1 across and -0.1 down, a stroke of 8 becomes 8 x
        // sqrt(0.01) = 0.8 pt.
        const double width = std::stod((*it)[1]) * std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
        const std::string d = (*it)[5];
        for (auto k = std::sregex_iterator(d.begin(), d.end(), move_line);
             k != std::sregex_iterator(); ++k) {
            const double x0 = std::stod((*k)[1]), y0 = std::stod((*k)[2]);
            const double x1 = std::stod((*k)[3]), y1 = std::stod((*k)[4]);
            // x' = a x + c y + e and y' = b x + d y + f, applied to both ends.
            lines.push_back({m[0] * x0 + m[2] * y0 + m[4], m[1] * x0 + m[3] * y0 + m[5],
                             m[0] * x1 + m[2] * y1 + m[4], m[1] * x1 + m[3] * y1 + m[5], width,
                             grey});
        }
    }
    return lines;
}

// Track i's horizontal extent in points.
std::pair<double, double> track_span_pt(const TrackColumns& columns, std::size_t i) {
    return {columns.lefts[i] * POINTS_PER_INCH,
            (columns.lefts[i] + columns.widths[i]) * POINTS_PER_INCH};
}

// x of the vertical grid lines (grey 0.84 across the plot area) of each track.
std::vector<std::vector<double>> grid_xs(const std::vector<Line>& lines,
                                         const TrackColumns& columns) {
    std::vector<std::vector<double>> xs(columns.lefts.size());
    for (const Line& line : lines) {
        // Colour alone would also let horizontal grid lines through, so the line must be exactly
        // vertical and run at least 50 pt down the page.
        if (std::abs(line.grey - 84) > 0.1 || line.x0 != line.x1 || line.y1 - line.y0 < 50)
            continue;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const auto [left, right] = track_span_pt(columns, i);
            // The 0.1 pt of slack keeps grid lines that lie on a track's edge.
            if (line.x0 >= left - 0.1 && line.x0 <= right + 0.1) xs[i].push_back(line.x0);
        }
    }
    // The lines come in drawing order; sorting lets them be compared with the ticks one by one
    // from left to right.
    for (auto& track : xs) std::sort(track.begin(), track.end());
    return xs;
}

// x of the major tick marks (black, 0.8 pt, 3.5 pt long) standing on the top edge at `top_pt`.
std::vector<std::vector<double>> top_major_ticks(const std::vector<Line>& lines,
                                                 const TrackColumns& columns, double top_pt) {
    std::vector<std::vector<double>> xs(columns.lefts.size());
    for (const Line& line : lines) {
        if (line.grey != 0 || std::abs(line.width - 0.8) > 1e-6 || line.x0 != line.x1) continue;
        // The tick starts on the edge and ends 3.5 pt above it. The difference is signed, so marks
        // that point down into the plot do not count.
        if (std::abs(line.y0 - top_pt) > 0.01 || std::abs(line.y0 - line.y1 - 3.5) > 0.01) continue;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const auto [left, right] = track_span_pt(columns, i);
            if (line.x0 >= left - 0.1 && line.x0 <= right + 0.1) xs[i].push_back(line.x0);
        }
    }
    for (auto& track : xs) std::sort(track.begin(), track.end());
    return xs;
}

void expect_same_positions(const std::vector<double>& found, const std::vector<double>& expected,
                           const std::string& what) {
    // A failed ASSERT leaves this helper only, which keeps the loop below from indexing past the
    // shorter list; the calling test goes on to its next comparison.
    ASSERT_EQ(found.size(), expected.size()) << what << ": " << ::testing::PrintToString(found)
                                             << " against " << ::testing::PrintToString(expected);
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_NEAR(found[k], expected[k], 0.02) << what << ", line " << k;
    }
}

// The words of the first page's top scale: between the track titles and the plot area, right of
// the depth labels.
std::vector<Word> top_scale_words(const fs::path& pdf) {
    std::vector<Word> words;
    for (const Word& word : test_support::pdf_page_words(pdf, 1)) {
        if (word.y_min > 84 && word.y_max <= LETTER.first_top_in * POINTS_PER_INCH &&
            word.x_max > LETTER.column_left_in * POINTS_PER_INCH) {
            words.push_back(word);
        }
    }
    return words;
}

TEST_F(PdfLogTest, VerticalGridLinesAreTheSameOnEveryPageAndSitUnderTheFirstPagesScale) {
    const fs::path las = write_scale_well(dir_ / "scales.las");
    for (std::size_t layout = 0; layout < kScaleLayouts.size(); ++layout) {
        for (int count = 1; count <= 6; ++count) {
            const std::string name =
                "layout " + std::to_string(layout) + ", " + std::to_string(count) + " tracks";
            SCOPED_TRACE(name);
            const fs::path out = dir_ / "scales.pdf";
            plot_log_of(las, scale_settings(kScaleLayouts[layout], count), out, "strataReel");
            ASSERT_EQ(test_support::pdf_page_count(out), 3);
            const TrackColumns columns = track_columns(count);
            const auto ticks = top_major_ticks(page_lines(out, 1, dir_), columns,
                                               LETTER.first_top_in * POINTS_PER_INCH);
            std::vector<std::vector<std::vector<double>>> grids;
            for (int page = 1; page <= 3; ++page) {
                grids.push_back(grid_xs(page_lines(out, page, dir_), columns));
            }
            // Upright labels are read whole: one per major tick.
            std::vector<int> labels(count, 0);
            for (const Word& word : top_scale_words(out)) {
                for (int i = 0; i < count; ++i) {
                    const auto [left, right] = track_span_pt(columns, i);
                    const double centre = (word.x_min + word.x_max) / 2;
                    labels[i] += centre > left - 4 && centre < right + 4;
                }
            }
            for (int i = 0; i < count; ++i) {
                const std::string track = "track " + std::to_string(i + 1);
                EXPECT_GE(ticks[i].size(), 2u) << track;
                if (columns.label_rotation_deg == 0.0) {
                    EXPECT_EQ(labels[i], static_cast<int>(ticks[i].size())) << track;
                }
                for (int page = 1; page <= 3; ++page) {
                    expect_same_positions(
                        grids[page - 1][i], ticks[i],
                        track + ", page " + std::to_string(page) + " grid against page 1 ticks");
                }
            }
        }
    }
}

// The first page rendered in grey between `top_pt` and `bottom_pt` at `dots_per_point`, its
// full width: one byte per pixel, rows from the top.
struct GreyBand {
    int width = 0, height = 0;
    std::string pixels;
    // char may be signed, in which case white (255) would read as -1 and be taken for ink; the
    // cast gives 0 to 255.
    int at(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]); }
};

GreyBand first_page_band(const fs::path& pdf, double top_pt, double bottom_pt, int dots_per_point,
                         const fs::path& scratch) {
    const int top = static_cast<int>(std::lround(top_pt * dots_per_point));
    const int height = static_cast<int>(std::lround((bottom_pt - top_pt) * dots_per_point));
    const int width = static_cast<int>(std::lround(LETTER.width_in * POINTS_PER_INCH * dots_per_point));
    const fs::path stem = scratch / "band";
    command_output("pdftoppm -f 1 -l 1 -gray -r " + std::to_string(72 * dots_per_point) +
                   " -x 0 -y " + std::to_string(top) + " -W " + std::to_string(width) + " -H " +
                   std::to_string(height) + " " + shell_quoted(pdf) + " " + shell_quoted(stem));
    const std::string pgm = test_support::read_file(scratch / "band-1.pgm");
    GreyBand band;
    std::istringstream header(pgm);
    std::string magic;
    int max = 0;
    header >> magic >> band.width >> band.height >> max;
    if (magic != "P5" || band.width != width || band.height != height) return {};
    band.pixels = pgm.substr(pgm.size() - static_cast<std::size_t>(width) * height);
    return band;
}

TEST_F(PdfLogTest, TopScaleLabelsStayInsideTheirTrackAndClearOfEachOther) {
    const fs::path las = write_scale_well(dir_ / "scales.las");
    constexpr int kDotsPerPoint = 4;
    for (std::size_t layout = 0; layout < kScaleLayouts.size(); ++layout) {
        // Starts at two tracks because a single one has no gap beside it.
        for (int count = 2; count <= 6; ++count) {
            const std::string name =
                "layout " + std::to_string(layout) + ", " + std::to_string(count) + " tracks";
            SCOPED_TRACE(name);
            const fs::path out = dir_ / "scales.pdf";
            plot_log_of(las, scale_settings(kScaleLayouts[layout], count), out, "strataReel");
            const TrackColumns columns = track_columns(count);

            // No ink in the gaps between the tracks, from below the titles to the tick marks:
            // no label reaches across into its neighbour.
            const GreyBand band = first_page_band(out, 84, 103, kDotsPerPoint, dir_);
            ASSERT_GT(band.width, 0);
            for (int i = 0; i + 1 < count; ++i) {
                // Moving in 0.75 pt from both tracks keeps the strokes of their frames out of the
                // count.
                const double from = track_span_pt(columns, i).second + 0.75;
                const double to = track_span_pt(columns, i + 1).first - 0.75;
                int ink = 0;
                for (int x = static_cast<int>(std::ceil(from * kDotsPerPoint));
                     x <= static_cast<int>(std::floor(to * kDotsPerPoint)); ++x) {
                    // White paper is 255, so the limit of 200 ignores the faint rim of smoothed
                    // edges and counts pixels that are clearly dark.
                    for (int y = 0; y < band.height; ++y) ink += band.at(x, y) < 200;
                }
                EXPECT_EQ(ink, 0) << "dark pixels between tracks " << i + 1 << " and " << i + 2;
            }

            // Upright labels read back whole: each inside its track, none over another.
            if (columns.label_rotation_deg != 0.0) continue;
            const std::vector<Word> words = top_scale_words(out);
            // Two labels per track at least, so the checks below cannot pass on an empty list.
            ASSERT_GE(words.size(), static_cast<std::size_t>(2 * count));
            for (const Word& word : words) {
                bool inside = false;
                for (int i = 0; i < count; ++i) {
                    const auto [left, right] = track_span_pt(columns, i);
                    // One track that holds the whole word is enough; a label that straddles an
                    // edge fits in none and fails.
                    inside |= word.x_min >= left - 0.1 && word.x_max <= right + 0.1;
                }
                EXPECT_TRUE(inside) << "\"" << word.text << "\" from " << word.x_min << " to "
                                    << word.x_max << " pt crosses a track's edge";
            }
            for (std::size_t a = 0; a < words.size(); ++a) {
                // Starting at a + 1 looks at each pair once and never compares a word with itself.
                for (std::size_t b = a + 1; b < words.size(); ++b) {
                    const Word& p = words[a];
                    const Word& q = words[b];
                    // Boxes overlap only if they do so both across and down. The strict
                    // comparisons let two boxes touch along an edge.
                    const bool overlap = p.x_min < q.x_max && q.x_min < p.x_max &&
                                         p.y_min < q.y_max && q.y_min < p.y_max;
                    EXPECT_FALSE(overlap) << "\"" << p.text << "\" and \"" << q.text << "\"";
                }
            }
        }
    }
}

}  // namespace
}  // namespace strata
