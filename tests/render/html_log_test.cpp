#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/user_error.h"
#include "html_test_well.h"
#include "render/html_document.h"
#include "render/log_plot.h"
#include "support/file_size_limit.h"

namespace strata {
namespace {

using html_test::plot_html_of;
using html_test::plot_request;
using html_test::read_all;
using html_test::stations;
using html_test::TempFolder;
using html_test::TestCurve;
using html_test::track;
using html_test::write_las;
namespace fs = std::filesystem;

// Returned by the curve functions at depths without data, and also passed as a segment height to
// show that the range check refuses it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The eight bytes a PNG file starts with. The last test puts them in front of plain text, so the
// logo is accepted by its signature and not because it can be decoded as an image.
const std::string kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// A well in feet from 1000 to 2000 ft every 0.5 ft whose curves hold data only from 1010.5 to
// 1995 ft, so the page shows the trimmed interval. A&B has no unit and its extremes are 12.3456789
// and 150.
std::vector<TestCurve> four_curves() {
    // Both bounds belong to the interval, so 1010.5 and 1995 are the first and last depths with
    // data and become the limits in the page header.
    auto inside = [](double d) { return d >= 1010.5 && d <= 1995.0; };
    return {
        {"GR", "API", [=](double d) { return inside(d) ? 40.0 + std::fmod(d, 60.0) : kNaN; }},
        {"RES", "OHMM", [=](double d) { return inside(d) ? 1.0 + std::fmod(d, 30.0) : kNaN; }},
        {"A&B", "",
         [=](double d) {
             // The interval test comes first so that no value stands outside it. The exact
             // comparisons below work because multiples of 0.5 are held exactly in a double.
             if (!inside(d)) return kNaN;
             if (d == 1100.0) return 150.0;
             if (d == 1200.0) return 12.3456789;
             return 60.0;
         }},
        {"CALI", "IN", [=](double d) { return inside(d) ? 8.0 + std::fmod(d, 3.0) : kNaN; }},
    };
}

// Two tracks with preset limits and two with automatic ones. The automatic limits come from the
// data: CALI is 8 plus the remainder of the depth by 3, in steps of 0.5, so it runs from 8 to
// 10.5.
const std::vector<TrackRequest> kFourTracks = {
    track("GR", "linear", "gamma"), track("RES", "log", "res"), track("A&B", "linear", "auto"),
    track("CALI", "log", "auto")};

// A LAS file together with a request for it. A test that needs a variation copies the settings and
// changes the copy.
struct Written {
    fs::path las;
    PlotRequest settings;
};

// The default name holds an ampersand, so the title and the heading have to escape it. Tests that
// do not look at escaping pass a plain name.
Written write_four_track_well(const fs::path& folder, const std::string& name = "A&B.las") {
    const fs::path las = folder / name;
    write_las(las, "FT", stations(1000.0, 2000.0, 0.5), four_curves());
    return {las, plot_request(las, 1000.0, 2000.0, DepthUnit::Feet, 5, kFourTracks)};
}

// The page split into its text rows: everything before the strip, the SVG elements (each ended
// by a line break) and everything after them.
struct Page {
    std::string before;
    std::vector<std::string> svgs;
    std::string after;
};

// Cuts the page at the first "<svg" and then takes elements as long as they follow each other
// directly. Without any "<svg" the whole text becomes `before`, and the other two parts stay
// empty.
Page split_page(const std::string& text) {
    Page page;
    std::size_t at = text.find("<svg");
    page.before = text.substr(0, at);
    // The next element must start exactly where the last one ended. Any text between two elements
    // ends the loop and goes into `after`, where the comparisons with the expected footer and
    // element count would show it.
    while (at != std::string::npos && text.compare(at, 4, "<svg") == 0) {
        const std::size_t end = text.find("</svg>\n", at);
        // An element without its closing tag and line break is not counted; it stays at the front
        // of `after`.
        if (end == std::string::npos) break;
        // "</svg>" has 6 characters, so the stored text ends with the closing tag. The next search
        // position is one further on, past the line break.
        page.svgs.push_back(text.substr(at, end + 6 - at));
        at = end + 7;
    }
    // substr would throw if it were given npos as its start, which is the position left by a page
    // without an SVG element.
    page.after = at == std::string::npos ? "" : text.substr(at);
    return page;
}

std::string attribute(const std::string& svg, const std::string& name) {
    const std::string open = svg.substr(0, svg.find('>'));
    // The space in front of the name keeps "width" from matching the end of "stroke-width".
    const std::regex pattern(" " + name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(open, match, pattern) ? match[1].str() : std::string("<none>");
}

// The names in `folder`, sorted.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the message of a std::exception, or a marker text when the call succeeds, so that an
// unexpected success fails the comparison of messages. Exceptions of other types pass through.
template <typename Call>
std::string error_of(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "<no error>";
}

TEST(HtmlLog, WritesTheDocumentRowByRow) {
    TempFolder folder;
    const Written well = write_four_track_well(folder.path());
    // Neither "output_files" nor "nested" exists yet, so the call has to create two levels of
    // folders.
    const fs::path out = folder.path() / "output_files" / "nested" / "A&B.html";

    std::vector<std::pair<int, int>> calls;
    bool folder_absent_at_start = false;
    // Starts true and is combined with each later call, so one bad observation keeps it false. The
    // call for segment 7 counts too: the target may appear only after the last progress call.
    bool temp_without_target_while_drawing = true;
    const ProgressCallback progress = [&](int done, int total) {
        if (done == 0) {
            // The call with 0 done comes before the output folder is created.
            folder_absent_at_start = !fs::exists(out.parent_path());
        } else {
            // One temporary file, and no target yet.
            temp_without_target_while_drawing &=
                entries(out.parent_path()).size() == 1 && !fs::exists(out);
        }
        calls.emplace_back(done, total);
    };

    // The function returns the path it wrote. The title holds angle brackets, which must come out
    // as entities in the header.
    EXPECT_EQ(plot_html_of(well.las, well.settings, out, "strataReel <test>", progress), out);

    // 1010.5 to 1995 ft at 0.05 in per ft is 49.225 in: six 8-inch segments and one of 1.225 in.
    const std::vector<std::pair<int, int>> expected_calls = {{0, 7}, {1, 7}, {2, 7}, {3, 7},
                                                             {4, 7}, {5, 7}, {6, 7}, {7, 7}};
    EXPECT_EQ(calls, expected_calls);
    EXPECT_TRUE(folder_absent_at_start);
    EXPECT_TRUE(temp_without_target_while_drawing);
    EXPECT_EQ(entries(out.parent_path()), std::vector<std::string>{"A&B.html"});

    const Page page = split_page(read_all(out));
    // The rows are compared character by character, with the stylesheet taken from its constant so
    // that a change of style does not break the test. A&B has no unit and therefore no
    // parentheses, and its lower limit 12.3456789 is shown with six significant digits as 12.3457.
    EXPECT_EQ(page.before,
              "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n"
              "<title>A&amp;B.las \u2014 Continuous log</title>\n" +
                  std::string(HTML_STYLESHEET) +
                  "<div class=\"log\" style=\"--left:86.40000000px;--right:24.00000000px;"
                  "--gap:11.52000000px\">\n"
                  "<header class=\"head\"><div class=\"head-top\"><div class=\"head-copy\">"
                  "<div class=\"meta\">strataReel &lt;test&gt;</div><h1>A&amp;B.las</h1>"
                  "<div class=\"meta\">Depth 1010.5\u20131995 ft \u00b7 Display scale: "
                  "5 in / 100 ft (not print-calibrated)</div></div></div>"
                  "<div class=\"attribution\"></div></header>\n"
                  "<div class=\"tracks\">"
                  "<div class=\"track\"><strong>GR (API)</strong>"
                  "<small>0 \u2013 200 (linear)</small></div>"
                  "<div class=\"track\"><strong>RES (OHMM)</strong>"
                  "<small>0.2 \u2013 2000 (log)</small></div>"
                  "<div class=\"track\"><strong>A&amp;B</strong>"
                  "<small>12.3457 \u2013 150 (linear)</small></div>"
                  "<div class=\"track\"><strong>CALI (IN)</strong>"
                  "<small>8 \u2013 10.5 (log)</small></div>"
                  "</div>\n");

    // One strip and seven segments. This has to stop the test on failure because the lines below
    // index into the list.
    ASSERT_EQ(page.svgs.size(), 8u);
    EXPECT_EQ(attribute(page.svgs[0], "class"), "x-scale");
    EXPECT_EQ(attribute(page.svgs[0], "height"), "74.88000000px");
    for (std::size_t k = 1; k < page.svgs.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(attribute(page.svgs[k], "class"), "segment");
        EXPECT_EQ(attribute(page.svgs[k], "width"), "816.00000000px");
        // CSS counts 96 px to the inch: 8.5 in of width are 816 px, a full 8-inch segment is 768
        // px high, and the last one with its 1.225 in is 117.6 px.
        EXPECT_EQ(attribute(page.svgs[k], "height"), k < 7 ? "768.00000000px" : "117.60000000px");
    }
    // The footer follows the last segment with nothing in between, otherwise the extra text would
    // stand at the front of `after`.
    EXPECT_EQ(page.after, "<footer class=\"footer-attribution\"></footer>\n</div></body></html>\n");
}

TEST(HtmlLog, TrackGapFollowsTheNumberOfTracks) {
    TempFolder folder;
    const Written well = write_four_track_well(folder.path(), "well.las");
    std::vector<TrackRequest> five = kFourTracks;
    // The fifth track repeats the curve of the first with automatic limits; one curve may fill
    // several tracks.
    five.push_back(track("GR", "linear", "auto"));
    const std::vector<std::pair<std::vector<TrackRequest>, std::string>> cases = {
        {{kFourTracks[0]}, "--gap:11.52000000"},
        {kFourTracks, "--gap:11.52000000"},
        {five, "--gap:8.16000000"},
    };
    for (const auto& [tracks, gap] : cases) {
        SCOPED_TRACE(tracks.size());
        const PlotRequest settings = plot_request(well.las, 1000, 2000, DepthUnit::Feet, 5, tracks);
        // Each round writes over the same page, so the text read back belongs to the latest number
        // of tracks.
        const fs::path out = folder.path() / "well.html";
        plot_html_of(well.las, settings, out, "t");
        EXPECT_NE(read_all(out).find("<div class=\"log\" style=\"--left:86.40000000px;"
                                     "--right:24.00000000px;" +
                                     gap + "px\">\n"),
                  std::string::npos);
    }
}

TEST(HtmlLog, AMetricWellShowsItsRatioAndUnit) {
    TempFolder folder;
    const fs::path las = folder.path() / "metric.las";
    // The depth range is chosen to fill the paper exactly: 40.64 m divided by 200 is 0.2032 m, or
    // 8 times 0.0254 m.
    write_las(las, "M", stations(1000.0, 1040.64, 0.02),
              {{"GR", "API", [](double d) { return d; }}});
    const PlotRequest settings =
        plot_request(las, 1000.0, 1040.64, DepthUnit::Metres, 200, {track("GR", "linear", "auto")});
    std::vector<std::pair<int, int>> calls;
    const fs::path out = folder.path() / "metric.html";
    plot_html_of(las, settings, out, "t",
                 [&](int done, int total) { calls.emplace_back(done, total); });
    const std::string text = read_all(out);
    // A metric scale is written as a ratio, where a well in feet shows inches per 100 ft. Depths
    // carry no needless zeros: 1000 but 1040.64.
    EXPECT_NE(text.find("<div class=\"meta\">Depth 1000\u20131040.64 m \u00b7 Display scale: "
                        "1:200 (not print-calibrated)</div>"),
              std::string::npos);
    // 40.64 m at 1:200 is one full 8-inch segment; the quotient just above 1 adds no empty one.
    const std::vector<std::pair<int, int>> one = {{0, 1}, {1, 1}};
    EXPECT_EQ(calls, one);
    const Page page = split_page(text);
    // The strip and a single segment. An empty second segment would make three.
    ASSERT_EQ(page.svgs.size(), 2u);
    EXPECT_EQ(attribute(page.svgs[1], "height"), "768.00000000px");
}

TEST(HtmlLog, SegmentHeightIsCheckedBeforeAnythingElse) {
    TempFolder folder;
    // A request the well cannot draw: the segment height is refused before it is looked at.
    const PlotRequest settings =
        plot_request(folder.path() / "missing.las", 1000, 2000, DepthUnit::Feet, 3,
                     {track("NONE", "linear", "gamma")});
    for (const double inches : {0.49, 20.01, kNaN, -1.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(inches);
        bool progressed = false;
        EXPECT_EQ(error_of([&] {
                      write_html_log(
                          LasDataSet{}, settings, folder.path() / "out" / "x.html", "t",
                          [&](int, int) { progressed = true; }, inches);
                  }),
                  "segment_inches must be between 0.5 and 20.");
        EXPECT_FALSE(progressed);
        EXPECT_FALSE(fs::exists(folder.path() / "out"));
    }

    const Written well = write_four_track_well(folder.path(), "well.las");
    for (const double inches : {0.5, 20.0}) {
        SCOPED_TRACE(inches);
        int total = -1;
        plot_html_of(
            well.las, well.settings, folder.path() / "well.html", "t",
            [&](int, int n) { total = n; }, inches);
        // 49.225 in of log.
        EXPECT_EQ(total, static_cast<int>(std::ceil(49.225 / inches)));
    }
}

// Each case spoils one or two settings of a request that otherwise works. The message shows which
// check stopped it, and neither a progress call nor an output folder may result.
TEST(HtmlLog, PreparationFailuresTouchNothing) {
    TempFolder folder;
    const Written feet = write_four_track_well(folder.path(), "well.las");
    const fs::path metric_las = folder.path() / "metric.las";
    write_las(metric_las, "M", stations(100.0, 200.0, 0.5),
              {{"GR", "API", [](double d) { return d; }}});
    const PlotRequest metric =
        plot_request(metric_las, 100, 200, DepthUnit::Metres, 200, {track("GR", "linear", "auto")});

    struct Case {
        const char* name;
        fs::path las;
        PlotRequest settings;
        std::string message;  // empty: any error
    };
    std::vector<Case> cases;
    {
        PlotRequest s = feet.settings;
        s.vertical_scale = 3;
        cases.push_back({"imperial scale 3", feet.las, s, "Unsupported imperial scale."});
        // The HTML log resolves the scale before it checks the requested depths.
        s.depth_start = s.depth_end;
        cases.push_back({"scale before depths", feet.las, s, "Unsupported imperial scale."});
    }
    {
        PlotRequest s = metric;
        s.vertical_scale = 250;
        cases.push_back({"metric scale 250", metric_las, s, "Unsupported metric scale."});
        // The supported scale is put back first, because the scale is checked before the depths
        // and would hide the message about equal bounds.
        s.vertical_scale = 200;
        s.depth_end = 100;
        cases.push_back(
            {"equal bounds", metric_las, s, "Depth end must be greater than depth start."});
    }
    {
        PlotRequest s = feet.settings;
        s.depth_unit = DepthUnit::Metres;
        // A metric scale goes with the metric unit, so the request passes the scale check and is
        // stopped by the unit of the LAS file.
        s.vertical_scale = 200;
        cases.push_back({"unit mismatch", feet.las, s,
                         "Configuration depth unit does not match LAS depth unit."});
        s = feet.settings;
        s.depth_start = 3000;
        s.depth_end = 4000;
        cases.push_back({"no samples", feet.las, s, "No LAS samples in selected depth interval."});
        s = feet.settings;
        // There are stations between 1000 and 1005 ft, but the curves begin at 1010.5. This
        // differs from the case above, where the interval lies outside the well and holds no
        // stations.
        s.depth_start = 1000;
        s.depth_end = 1005;
        cases.push_back({"only null stations", feet.las, s,
                         "No valid measurements in the requested depth interval for the "
                         "selected curves."});
        s = feet.settings;
        // Without tracks there is no measurement to find, so the message is the same as for an
        // interval of nulls.
        s.tracks.clear();
        cases.push_back({"no tracks", feet.las, s,
                         "No valid measurements in the requested depth interval for the "
                         "selected curves."});
        s = feet.settings;
        s.tracks[0].curve = "NOPE";
        cases.push_back({"unknown curve", feet.las, s, "Curve NOPE not found in LAS file."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = folder.path() / "out" / "well.html";
        bool progressed = false;
        const std::string message = error_of([&] {
            plot_html_of(c.las, c.settings, out, "t", [&](int, int) { progressed = true; });
        });
        if (c.message.empty()) {
            EXPECT_NE(message, "<no error>");
        } else {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_FALSE(progressed);
        // The cases share this folder, so it must still be absent after each one for the next
        // check to mean anything.
        EXPECT_FALSE(fs::exists(folder.path() / "out"));
    }
}

// Starts each failure test with a finished page in the output folder. A run that fails must leave
// this page with its old content and nothing beside it.
class HtmlLogFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        well_ = write_four_track_well(folder_.path(), "well.las");
        fs::create_directories(out_.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the test body runs.
        std::ofstream(out_) << "previous page";
    }
    void expect_nothing_left() {
        EXPECT_EQ(read_all(out_), "previous page");
        EXPECT_EQ(entries(out_.parent_path()), std::vector<std::string>{"well.html"});
    }
    TempFolder folder_;
    Written well_;
    // Built from folder_, which must therefore stay declared above it: members are initialised in
    // the order of their declaration.
    fs::path out_ = folder_.path() / "output_files" / "well.html";
};

TEST_F(HtmlLogFailure, AJpegLogoIsRefusedAfterTheFolderAndBeforeTheTemporaryFile) {
    // Removes the folder made by SetUp, so that finding it at the end proves that the call created
    // it.
    fs::remove_all(out_.parent_path());
    const fs::path logo = folder_.path() / "cvn-logo.png";
    // The content is a JPEG start although the name ends in .png. The length 11 is needed because
    // the text holds a zero byte at which a plain literal would be cut off after four bytes.
    std::ofstream(logo, std::ios::binary) << std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11);
    std::vector<std::pair<int, int>> calls;
    EXPECT_EQ(error_of([&] {
                  plot_html_of(
                      well_.las, well_.settings, out_, "t",
                      [&](int d, int t) { calls.emplace_back(d, t); }, 8.0, logo);
              }),
              "CVN header logo must be a PNG image.");
    // Progress has been reported once when the logo is refused, and no segment has been drawn.
    const std::vector<std::pair<int, int>> started = {{0, 7}};
    EXPECT_EQ(calls, started);
    EXPECT_TRUE(fs::is_directory(out_.parent_path()));
    EXPECT_TRUE(entries(out_.parent_path()).empty());  // no temporary file, no target
}

TEST_F(HtmlLogFailure, AnOutputFolderThatCannotBeCreatedIsReportedAfterTheFirstProgress) {
    // A file stands where the output folder should be.
    const fs::path blocked = folder_.path() / "blocked";
    std::ofstream(blocked) << "a file";
    std::vector<std::pair<int, int>> calls;
    const std::string message = error_of([&] {
        plot_html_of(well_.las, well_.settings, blocked / "sub" / "well.html", "t",
                     [&](int d, int t) { calls.emplace_back(d, t); });
    });
    // Only the start of the message and the blocked name are checked, which leaves the system's
    // own wording of the cause open.
    EXPECT_TRUE(message.starts_with("Could not create the folder ")) << message;
    EXPECT_NE(message.find("blocked"), std::string::npos) << message;
    const std::vector<std::pair<int, int>> started = {{0, 7}};
    EXPECT_EQ(calls, started);
    EXPECT_EQ(read_all(blocked), "a file");
}

TEST_F(HtmlLogFailure, AJpegLogoLeavesThePreviousPage) {
    const fs::path logo = folder_.path() / "cvn-logo.png";
    std::ofstream(logo, std::ios::binary) << std::string("\xff\xd8\xff\xe0", 4);
    // The empty progress callback stands for a caller that does not want progress; the logo comes
    // after it in the argument list.
    EXPECT_EQ(error_of([&] { plot_html_of(well_.las, well_.settings, out_, "t", {}, 8.0, logo); }),
              "CVN header logo must be a PNG image.");
    expect_nothing_left();
}

TEST_F(HtmlLogFailure, AFailureBetweenSegmentsRemovesTheTemporaryFile) {
    // Not derived from std::exception, so cleaning up must not depend on catching that type. The
    // exception also has to reach the caller unchanged.
    struct Interrupted {};
    EXPECT_THROW(plot_html_of(well_.las, well_.settings, out_, "t",
                              [&](int done, int) {
                                  if (done == 3) {
                                      // After three segments the folder holds the previous page
                                      // and the temporary file.
                                      EXPECT_EQ(entries(out_.parent_path()).size(), 2u);
                                      throw Interrupted{};
                                  }
                              }),
                 Interrupted);
    expect_nothing_left();
}

using test_support::FileSizeLimit;

TEST_F(HtmlLogFailure, AFullDiskWhileWritingSegmentsLeavesThePreviousPage) {
    std::string message;
    {
        // 20480 bytes are less than the page needs, so writing fails partway. The limit has its
        // own block and ends before the checks below run.
        const FileSizeLimit limit(20 * 1024);
        message = error_of([&] { plot_html_of(well_.las, well_.settings, out_, "t"); });
    }
    EXPECT_EQ(message, "Could not write the HTML page " + out_.string() + ": File too large.");
    expect_nothing_left();
}

TEST_F(HtmlLogFailure, TheTemporaryFileHasAShortNameOfItsOwnBesideTheTarget) {
    // Files named like the target with a suffix belong to someone else and stay as they are.
    std::ofstream(out_.string() + ".tmp") << std::string(200000, 'x');
    // Stays empty if no third file is seen, and the comparison of parent folders then fails.
    fs::path temp;
    plot_html_of(well_.las, well_.settings, out_, "t", [&](int done, int) {
        if (done != 1) return;
        for (const std::string& name : entries(out_.parent_path())) {
            if (name != "well.html" && name != "well.html.tmp") temp = out_.parent_path() / name;
        }
    });
    EXPECT_EQ(temp.parent_path(), out_.parent_path());
    // The name must be short and must not begin with the target's name, so a long target name does
    // not lengthen it.
    EXPECT_LT(temp.filename().string().size(), 32u) << temp;
    EXPECT_FALSE(temp.filename().string().starts_with("well.html")) << temp;
    const std::string text = read_all(out_);
    EXPECT_TRUE(text.starts_with("<!doctype html>\n"));
    // First and last row are both there, so the target is a complete page and not a part of one.
    EXPECT_TRUE(text.ends_with("</div></body></html>\n"));
    EXPECT_EQ(read_all(out_.string() + ".tmp"), std::string(200000, 'x'));
    EXPECT_EQ(entries(out_.parent_path()),
              (std::vector<std::string>{"well.html", "well.html.tmp"}));

    // A target without an extension is written the same way.
    const fs::path bare = out_.parent_path() / "log";
    plot_html_of(well_.las, well_.settings, bare, "t");
    EXPECT_TRUE(read_all(bare).starts_with("<!doctype html>\n"));
    EXPECT_EQ(entries(out_.parent_path()),
              (std::vector<std::string>{"log", "well.html", "well.html.tmp"}));
}

TEST_F(HtmlLogFailure, LogoAbsentMissingOrFolderGivesAHeaderWithoutLogo) {
    fs::create_directories(folder_.path() / "folder-logo.png");
    // No logo, a path that does not exist and a folder with a matching name are all passed over
    // without an error, unlike the JPEG above.
    const std::vector<std::optional<fs::path>> logos = {
        std::nullopt, folder_.path() / "missing.png", folder_.path() / "folder-logo.png"};
    for (const auto& logo : logos) {
        plot_html_of(well_.las, well_.settings, out_, "t", {}, 8.0, logo);
        const std::string text = read_all(out_);
        EXPECT_NE(text.find("(not print-calibrated)</div></div></div><div class=\"attribution\">"),
                  std::string::npos);
        EXPECT_EQ(text.find("<img"), std::string::npos);
    }
    const fs::path png = folder_.path() / "cvn-logo.png";
    // 8 bytes of signature and 19 of text make 27, a multiple of three, so the base64 below has 36
    // characters and no padding.
    const std::string bytes = kPngSignature + "not really an image";
    std::ofstream(png, std::ios::binary) << bytes;
    plot_html_of(well_.las, well_.settings, out_, "t", {}, 8.0, png);
    EXPECT_NE(read_all(out_).find("(not print-calibrated)</div></div><img class=\"cvn-logo\" "
                                  "alt=\"Corvane logo\" src=\"data:image/png;base64,"
                                  "iVBORw0KGgpub3QgcmVhbGx5IGFuIGltYWdl\"></div>"),
              std::string::npos);
}

}  // namespace
}  // namespace strata
