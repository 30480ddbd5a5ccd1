// The continuous HTML log as a reader sees it: the page opened in headless Chromium with a fresh
// profile and no network, measured from inside the page after it has loaded.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "html_test_well.h"
#include "plot/image_ops.h"
#include "plot/png_encode.h"
#include "render/log_plot.h"
#include "render/track_columns.h"
#include "support/headless_chromium.h"
#include "support/svg_path_reader.h"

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
using nlohmann::json;
using test_support::find_chromium;
using test_support::quote;
using test_support::run_chromium;
using test_support::unescape_attribute;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPixelsPerInch = 96.0;
// Layout works in fractions of a pixel; edges that should meet may differ by that much.
constexpr double kLayoutTolerancePx = 0.05;

// The page with the error capture first in its head and the measuring script last in its body.
void write_instrumented_copy(const fs::path& page, const fs::path& copy) {
    const fs::path scripts = fs::path(STRATA_SOURCE_DIR) / "tests" / "render" / "browser";
    std::string text = read_all(page);
    const std::string head_mark = "<meta charset=\"utf-8\">\n";
    const std::string body_end = "</div></body></html>\n";
    ASSERT_NE(text.find(head_mark), std::string::npos);
    ASSERT_TRUE(text.ends_with(body_end));
    text.insert(text.size() - std::string("</body></html>\n").size(),
                "<script>" + read_all(scripts / "measure.js") + "</script>");
    text.insert(text.find(head_mark) + head_mark.size(),
                "<script>" + read_all(scripts / "capture_errors.js") + "</script>\n");
    std::ofstream(copy, std::ios::binary) << text;
}

// A well with `count` tracks of varied presets, one with a long name, and a logo.
struct BrowserCase {
    fs::path page;
    int tracks = 0;
    int segments = 0;
};

BrowserCase write_page(const fs::path& folder, int count) {
    const fs::path las = folder / ("well" + std::to_string(count) + ".las");
    const std::vector<TestCurve> curves = {
        {"GR", "API", [](double d) { return 40.0 + std::fmod(d, 80.0); }},
        {"RESISTIVITY_DEEP_LATEROLOG", "OHMM", [](double d) { return 0.5 + std::fmod(d, 50.0); }},
        {"NPHI", "V/V", [](double d) { return 0.05 + std::fmod(d, 7.0) / 20.0; }},
        {"RHOB", "G/C3", [](double d) { return 2.0 + std::fmod(d, 11.0) / 20.0; }},
        {"DT", "US/F", [](double d) { return d < 1020 ? kNaN : 60.0 + std::fmod(d, 13.0); }},
        {"CALI", "IN", [](double d) { return 8.0 + std::fmod(d, 3.0); }},
    };
    write_las(las, "FT", stations(1000.0, 1400.0, 0.5), curves);
    const std::vector<TrackRequest> all = {
        track("GR", "linear", "gamma"),  track("RESISTIVITY_DEEP_LATEROLOG", "log", "res"),
        track("NPHI", "linear", "auto"), track("RHOB", "linear", "auto"),
        track("DT", "linear", "auto"),   track("CALI", "log", "auto")};
    const std::vector<TrackRequest> tracks(all.begin(), all.begin() + count);

    plot::RgbaImage image{290, 144, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x * 255 / image.width),
                                 static_cast<std::uint8_t>(y * 255 / image.height), 160, 255});
        }
    }
    const fs::path logo = folder / "cvn-logo.png";
    std::ofstream(logo, std::ios::binary) << plot::encode_png(image);

    BrowserCase result;
    result.page = folder / ("well" + std::to_string(count) + ".html");
    result.tracks = count;
    plot_html_of(
        las, plot_request(las, 1000.0, 1400.0, DepthUnit::Feet, 10, tracks), result.page,
        "strataReel", [&](int, int total) { result.segments = total; }, 8.0, logo);
    return result;
}

class HtmlBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        chromium_ = find_chromium();
        if (!chromium_) {
            GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs it); the "
                            "HTML log was not checked in a browser.";
        }
    }

    json measure(const BrowserCase& page) {
        const fs::path copy =
            page.page.parent_path() / ("measured-" + page.page.filename().string());
        write_instrumented_copy(page.page, copy);
        const std::string dom = run_chromium(*chromium_, folder_.path() / "profile", copy,
                                             "--dump-dom", folder_.path() / "chromium.log");
        const std::string mark = "data-measure=\"";
        const std::size_t at = dom.find(mark);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the page was not measured; Chromium said:\n"
                          << read_all(folder_.path() / "chromium.log").substr(0, 2000);
            return json();
        }
        const std::size_t end = dom.find('"', at + mark.size());
        return json::parse(
            unescape_attribute(dom.substr(at + mark.size(), end - at - mark.size())));
    }

    std::optional<fs::path> chromium_;
    TempFolder folder_;
};

void expect_what_a_reader_sees(const json& m, const BrowserCase& page) {
    const TrackColumns columns = track_columns(page.tracks);
    EXPECT_EQ(m["errors"], json::array()) << "console errors: " << m["errors"].dump();

    // The log column is 8.5 in of 96 px wide, centred in the 1000 px window.
    const json& log = m["log"];
    EXPECT_NEAR(log["width"].get<double>(), 816.0, kLayoutTolerancePx);
    const double log_left = log["left"].get<double>();
    EXPECT_NEAR(log_left, (m["viewport"].get<double>() - 816.0) / 2.0, 1.0);

    // The strip directly below the track titles, then every segment, edge to edge.
    const json& drawings = m["drawings"];
    ASSERT_EQ(drawings.size(), static_cast<std::size_t>(page.segments + 1));
    double expected_top = m["tracks"]["bottom"].get<double>();
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        SCOPED_TRACE("drawing " + std::to_string(k));
        const json& d = drawings[k];
        EXPECT_EQ(d["cls"], k == 0 ? "x-scale" : "segment");
        EXPECT_TRUE(d["svg_namespace"].get<bool>());
        EXPECT_NEAR(d["box"]["left"].get<double>(), log_left, kLayoutTolerancePx);
        EXPECT_NEAR(d["box"]["width"].get<double>(), 816.0, kLayoutTolerancePx);
        EXPECT_NEAR(d["box"]["top"].get<double>(), expected_top, kLayoutTolerancePx);
        const std::string height = d["height_attr"];
        EXPECT_NEAR(d["box"]["height"].get<double>(), std::stod(height), kLayoutTolerancePx);
        if (k > 0) {
            EXPECT_EQ(d["curves"].get<int>(), page.tracks) << "every track draws its curve";
        }
        expected_top = d["box"]["bottom"].get<double>();
    }
    EXPECT_NEAR(m["footer"]["top"].get<double>(), expected_top, kLayoutTolerancePx);

    // Each title cell stands over its track column, as the geometry places it and as the browser
    // draws the panels of the first segment.
    const json& cells = m["cells"];
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(page.tracks));
    const json& panels = m["panels"];
    ASSERT_EQ(panels.size(), static_cast<std::size_t>(page.tracks));
    for (int i = 0; i < page.tracks; ++i) {
        SCOPED_TRACE("track " + std::to_string(i));
        const double left = log_left + columns.lefts[i] * kPixelsPerInch;
        const double right = left + columns.widths[i] * kPixelsPerInch;
        EXPECT_NEAR(cells[i]["left"].get<double>(), left, 1.0);
        EXPECT_NEAR(cells[i]["right"].get<double>(), right, 1.0);
        EXPECT_NEAR(panels[i]["left"].get<double>(), cells[i]["left"].get<double>(), 1.0);
        EXPECT_NEAR(panels[i]["right"].get<double>(), cells[i]["right"].get<double>(), 1.0);
    }

    // The depth labels on the column's two ends reach beyond their drawing and are seen whole.
    for (const char* end : {"first_label", "last_label"}) {
        SCOPED_TRACE(end);
        const json& label = m[end];
        ASSERT_TRUE(label.is_object());
        EXPECT_EQ(label["text"], std::string(end) == "first_label" ? "1000" : "1400");
        if (std::string(end) == "first_label") {
            EXPECT_LT(label["top"].get<double>(), label["drawing_top"].get<double>());
        } else {
            EXPECT_GT(label["bottom"].get<double>(), label["drawing_bottom"].get<double>());
        }
        EXPECT_TRUE(label["seen_at_top"].get<bool>()) << label.dump();
        EXPECT_TRUE(label["seen_at_bottom"].get<bool>()) << label.dump();
    }

    // The logo is decoded and kept within its 145 x 72 px box on the right of the header.
    ASSERT_TRUE(m["logo"].is_object());
    EXPECT_TRUE(m["logo"]["complete"].get<bool>());
    EXPECT_EQ(m["logo"]["natural_width"].get<int>(), 290);
    EXPECT_LE(m["logo"]["box"]["width"].get<double>(), 145.0 + kLayoutTolerancePx);
    EXPECT_LE(m["logo"]["box"]["height"].get<double>(), 72.0 + kLayoutTolerancePx);
    EXPECT_LE(m["logo"]["box"]["right"].get<double>(), log["right"].get<double>());
}

// A track of several curves names each curve in its header cell in the curve's colour, over a
// taller strip that the segments still follow edge to edge.
TEST_F(HtmlBrowser, CurveHeaderCellsTakeTheCurvesColours) {
    const fs::path las = folder_.path() / "combo.las";
    write_las(las, "FT", stations(1000.0, 1400.0, 0.5),
              {{"NPHI", "V/V", [](double d) { return 0.15 + 0.1 * std::sin(d / 13.0); }},
               {"RHOB", "G/C3", [](double d) { return 2.4 + 0.2 * std::cos(d / 17.0); }},
               {"GR", "GAPI", [](double d) { return 75.0 + 40.0 * std::sin(d / 23.0); }}});
    PlotRequest request =
        plot_request(las, 1000.0, 1400.0, DepthUnit::Feet, 10, {track("NPHI"), track("GR")});
    request.tracks[0].limits = CurveLimits{0.45, -0.15};
    request.tracks[0].overlays = {
        {"RHOB", std::nullopt, CurveLimits{1.95, 2.95}, RgbColor{200, 0, 0}, LineDash::Dashed}};
    request.tracks[0].fills = {{{FillSide::Kind::Curve, "RHOB", 0},
                                {FillSide::Kind::Curve, "NPHI", 0},
                                RgbColor{255, 200, 0},
                                0.4}};
    BrowserCase page;
    page.page = folder_.path() / "combo.html";
    page.tracks = 2;
    plot_html_of(las, request, page.page, "strataReel",
                 [&](int, int total) { page.segments = total; });
    const json m = measure(page);
    ASSERT_TRUE(m.is_object());
    EXPECT_EQ(m["errors"], json::array()) << m["errors"].dump();

    // Every track of the log in row form, each cell top to bottom as the drawn rows read: the
    // overlay above the main curve, and the plain gamma ray beside them in its own colour.
    const json& cells = m["curve_cells"];
    ASSERT_EQ(cells.size(), 3u);
    struct Expected {
        int cell;
        const char* text;
        const char* color;
    };
    const std::array<Expected, 3> expected = {
        Expected{0, "RHOB (G/C3)1.95 \u2013 2.95 (linear)", "rgb(200, 0, 0)"},
        Expected{0, "NPHI (V/V)0.45 \u2013 -0.15 (linear)", "rgb(0, 0, 255)"},
        Expected{1, "GR (GAPI)", "rgb(255, 165, 0)"}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cells[k]["cell"], expected[k].cell);
        EXPECT_TRUE(cells[k]["text"].get<std::string>().starts_with(expected[k].text))
            << cells[k]["text"];
        for (const char* part : {"color", "title_color", "range_color"}) {
            EXPECT_EQ(cells[k][part], expected[k].color) << part;
        }
    }

    // The strip grows for the two rows and the segments follow it edge to edge.
    const json& drawings = m["drawings"];
    ASSERT_EQ(drawings.size(), static_cast<std::size_t>(page.segments + 1));
    EXPECT_GT(drawings[0]["box"]["height"].get<double>(), 0.78 * kPixelsPerInch + 1);
    double expected_top = m["tracks"]["bottom"].get<double>();
    for (const json& d : drawings) {
        EXPECT_NEAR(d["box"]["top"].get<double>(), expected_top, kLayoutTolerancePx);
        EXPECT_NEAR(d["box"]["height"].get<double>(),
                    std::stod(d["height_attr"].get<std::string>()), kLayoutTolerancePx);
        expected_top = d["box"]["bottom"].get<double>();
    }
    EXPECT_EQ(drawings[1]["curves"].get<int>(), 3) << "two curves in the first track, one beside";
}

TEST_F(HtmlBrowser, FourTracksReadAsOneColumnUnderTheirTitles) {
    const BrowserCase page = write_page(folder_.path(), 4);
    ASSERT_EQ(page.segments, 5);  // 400 ft at 0.1 in per ft: five 8-inch segments
    const json m = measure(page);
    ASSERT_TRUE(m.is_object());
    expect_what_a_reader_sees(m, page);
}

TEST_F(HtmlBrowser, FiveTracksReadAsOneColumnUnderTheirTitlesAndKeepAScreenshot) {
    const BrowserCase page = write_page(folder_.path(), 5);
    const json m = measure(page);
    ASSERT_TRUE(m.is_object());
    expect_what_a_reader_sees(m, page);

    // The top of the page as a reader first sees it, kept beside the test programs.
    const fs::path artifacts = fs::path(STRATA_TEST_ARTIFACT_DIR);
    fs::create_directories(artifacts);
    const fs::path screenshot = artifacts / "html_log_top.png";
    fs::remove(screenshot);
    run_chromium(*chromium_, folder_.path() / "profile", page.page,
                 "--screenshot=" + quote(screenshot), folder_.path() / "screenshot.log");
    ASSERT_TRUE(fs::exists(screenshot)) << read_all(folder_.path() / "screenshot.log");
    EXPECT_TRUE(read_all(screenshot).starts_with("\x89PNG\r\n\x1a\n"));
}

// The page with the data of every path written out as absolute positions ("M x y L x y ..."),
// read back the way the path reader (and so a browser) takes the relative steps; `rewritten`
// counts the paths.
std::string with_absolute_paths(const std::string& page, int& rewritten) {
    auto number = [](double value) {
        char text[32];
        return std::string(
            text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr);
    };
    const std::string mark = "<path d=\"";
    std::string out;
    std::size_t at = 0;
    rewritten = 0;
    for (std::size_t found; (found = page.find(mark, at)) != std::string::npos;) {
        const std::size_t start = found + mark.size();
        const std::size_t end = page.find('"', start);
        out.append(page, at, start - at);
        for (const auto& subpath : test_support::read_svg_path(page.substr(start, end - start))) {
            for (std::size_t i = 0; i < subpath.size(); ++i) {
                out += (i == 0 ? "M" : " L") + number(subpath[i].x) + " " + number(subpath[i].y);
            }
        }
        ++rewritten;
        at = end;
    }
    out.append(page, at, std::string::npos);
    return out;
}

// Path data in short relative steps must draw what its absolute positions draw: the page as
// written and the page with every path spelled out in absolute positions, photographed by the
// browser, differ at most in the antialiasing of a few edge pixels (the browser adds relative
// steps in single precision).
TEST_F(HtmlBrowser, RelativePathStepsDrawThePixelsOfTheirAbsolutePositions) {
    const BrowserCase page = write_page(folder_.path(), 6);
    int rewritten = 0;
    const fs::path absolute = folder_.path() / "absolute.html";
    std::ofstream(absolute, std::ios::binary)
        << with_absolute_paths(read_all(page.page), rewritten);
    EXPECT_GT(rewritten, 6 * (page.segments + 1)) << "every drawing has its paths";

    // Tall enough for the whole page: five 8-inch segments under the header.
    const int height = 768 * page.segments + 600;
    std::vector<plot::RgbaImage> shots;
    for (const fs::path& source : {page.page, absolute}) {
        const fs::path shot = folder_.path() / (source.stem().string() + ".png");
        run_chromium(*chromium_, folder_.path() / "profile", source, "--screenshot=" + quote(shot),
                     folder_.path() / "screenshot.log", height);
        ASSERT_TRUE(fs::exists(shot)) << read_all(folder_.path() / "screenshot.log");
        shots.push_back(plot::decode_image(shot));
    }
    const plot::RgbaImage& relative = shots[0];
    const plot::RgbaImage& reference = shots[1];
    ASSERT_EQ(relative.width, reference.width);
    ASSERT_EQ(relative.height, reference.height);

    // Antialiasing differences are faint, or single pixels and short runs along an edge; a path
    // drawn in the wrong place changes whole lines of pixels by the contrast of its colour.
    constexpr int kFaint = 6;
    const auto difference = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * relative.width + x) * 4;
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            largest = std::max(largest, std::abs(relative.pixels[i + c] - reference.pixels[i + c]));
        }
        return largest;
    };
    std::size_t drawn = 0, differing = 0;
    int largest = 0, longest_run = 0;
    for (int y = 0; y < relative.height; ++y) {
        for (int x = 0; x < relative.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * relative.width + x) * 4;
            const bool white = reference.pixels[i] == 255 && reference.pixels[i + 1] == 255 &&
                               reference.pixels[i + 2] == 255;
            if (!white) ++drawn;
            const int d = difference(x, y);
            if (d == 0) continue;
            ++differing;
            largest = std::max(largest, d);
            if (d <= kFaint) continue;
            int across = 1, down = 1;
            while (x + across < relative.width && difference(x + across, y) > kFaint) ++across;
            while (y + down < relative.height && difference(x, y + down) > kFaint) ++down;
            longest_run = std::max({longest_run, across, down});
        }
    }
    EXPECT_GT(drawn, 20000u * static_cast<std::size_t>(page.segments));
    EXPECT_LE(differing, drawn / 100) << "pixels that differ out of " << drawn << " drawn";
    EXPECT_LE(largest, 32) << "the largest difference of a colour channel";
    EXPECT_LE(longest_run, 12) << "the longest row or column of pixels that differ clearly";
}

}  // namespace
}  // namespace strata
