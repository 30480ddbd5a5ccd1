// The section's HTML page as a reader's browser draws it: headless Chromium with a fresh profile
// and no network, measured from inside the page after it has loaded. Its columns stand where the
// section's geometry puts them, its segments follow one another edge to edge, the page scrolls
// across a section wider than the window, and every correlation line ends on its two tops.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "render/section_html.h"
#include "section_html_wells.h"
#include "support/headless_chromium.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using section_html_test::fixture_by_name;
using section_html_test::fixture_request;
using section_html_test::hex;

constexpr double PX_PER_IN = 96.0;
constexpr double LAYOUT_TOLERANCE_PX = 0.05;
constexpr double LINE_END_TOLERANCE_PX = 0.001 * PX_PER_IN;  // a thousandth of an inch

// The page with the error capture first in its head and the measuring script last in its body.
void write_instrumented_copy(const fs::path& page, const fs::path& copy) {
    const fs::path scripts = fs::path(STRATA_SOURCE_DIR) / "tests" / "render" / "browser";
    std::string text = test_support::read_file(page);
    const std::string head_mark = "<meta charset=\"utf-8\">\n";
    const std::string tail = "</body></html>\n";
    ASSERT_NE(text.find(head_mark), std::string::npos);
    ASSERT_TRUE(text.ends_with(tail));
    text.insert(text.size() - tail.size(),
                "<script>" + test_support::read_file(scripts / "measure_section.js") + "</script>");
    text.insert(
        text.find(head_mark) + head_mark.size(),
        "<script>" + test_support::read_file(scripts / "capture_errors.js") + "</script>\n");
    std::ofstream(copy, std::ios::binary) << text;
}

bool near(const json& point, double x, double y) {
    return std::abs(point["x"].get<double>() - x) <= LINE_END_TOLERANCE_PX &&
           std::abs(point["y"].get<double>() - y) <= LINE_END_TOLERANCE_PX;
}

class SectionHtmlBrowser : public ::testing::TestWithParam<DatumKind> {
  protected:
    void SetUp() override {
        chromium_ = test_support::find_chromium();
        if (!chromium_) {
            GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs it); the "
                            "section's HTML page was not checked in a browser.";
        }
    }

    json measure(const fs::path& page) {
        const fs::path copy = folder_.path() / "measured.html";
        write_instrumented_copy(page, copy);
        const std::string dom =
            test_support::run_chromium(*chromium_, folder_.path() / "profile", copy, "--dump-dom",
                                       folder_.path() / "chromium.log");
        const std::string mark = "data-measure=\"";
        const std::size_t at = dom.find(mark);
        if (at == std::string::npos) {
            ADD_FAILURE()
                << "the page was not measured; Chromium said:\n"
                << test_support::read_file(folder_.path() / "chromium.log").substr(0, 2000);
            return json();
        }
        const std::size_t end = dom.find('"', at + mark.size());
        return json::parse(
            test_support::unescape_attribute(dom.substr(at + mark.size(), end - at - mark.size())));
    }

    std::optional<fs::path> chromium_;
    test_support::TempFolder folder_;
};

TEST_P(SectionHtmlBrowser, ShowsItsColumnsAndEndsEveryLineOnItsTops) {
    const PreparedSection section =
        prepare_section(fixture_request(GetParam()), std::nullopt, fixture_by_name);
    const SectionLayout layout = section_layout(section);
    const std::vector<SectionPage> pages = section_html_segments(layout);
    const fs::path html = folder_.path() / "section.html";
    write_section_html(section, SectionTitle{"2024-05-01"}, html, "strataReel test");
    const json m = measure(html);
    ASSERT_TRUE(m.is_object());
    EXPECT_EQ(m["errors"], json::array()) << m["errors"].dump();

    // Three columns and two one-inch gaps are wider than the window: the page scrolls across.
    const double width_px = layout.width_in * PX_PER_IN;
    ASSERT_GT(width_px, m["viewport"].get<double>());
    EXPECT_GE(m["scroll_width"].get<double>(), width_px);
    const json& box = m["section"];
    EXPECT_NEAR(box["width"].get<double>(), width_px, LAYOUT_TOLERANCE_PX);
    const double left = box["left"].get<double>();

    // The segments one under the other, edge to edge, each the section's width.
    const json& segments = m["segments"];
    ASSERT_EQ(segments.size(), pages.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE("segment " + std::to_string(k));
        const json& seg = segments[k]["box"];
        EXPECT_NEAR(seg["left"].get<double>(), left, LAYOUT_TOLERANCE_PX);
        EXPECT_NEAR(seg["width"].get<double>(), width_px, LAYOUT_TOLERANCE_PX);
        EXPECT_NEAR(seg["height"].get<double>(), pages[k].height_in * PX_PER_IN,
                    LAYOUT_TOLERANCE_PX);
        if (k > 0) {
            EXPECT_NEAR(seg["top"].get<double>(), segments[k - 1]["box"]["bottom"].get<double>(),
                        LAYOUT_TOLERANCE_PX);
        }
    }

    // Every track of every column drawn in its place in the first segment.
    const json& panels = segments[0]["panels"];
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        for (const SectionTrackPlace& track : layout.columns[c].tracks) {
            const double l = left + track.left_in * PX_PER_IN;
            const double r = left + (track.left_in + track.width_in) * PX_PER_IN;
            const bool found = std::any_of(panels.begin(), panels.end(), [&](const json& p) {
                return std::abs(p["left"].get<double>() - l) < 0.5 &&
                       std::abs(p["right"].get<double>() - r) < 0.5;
            });
            EXPECT_TRUE(found) << "column " << c << " track at " << l << " px";
        }
    }

    // Each correlation line, in every segment that holds its left end, runs from the left well's
    // band edge at its top to the right well's at its top.
    const SectionModel& model = section.model;
    ASSERT_EQ(model.lines.size(), 3u);
    const double ipu = layout.inches_per_unit;
    for (const CorrelationLine& line : model.lines) {
        SCOPED_TRACE(line.top + " from column " + std::to_string(line.left));
        const double x0 = left + layout.columns[line.left].band_right_in * PX_PER_IN;
        const double x1 = left + layout.columns[line.right].band_left_in * PX_PER_IN;
        int seen = 0;
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (line.left_depth < pages[k].top_depth || line.left_depth > pages[k].bottom_depth) {
                continue;
            }
            const double top = segments[k]["box"]["top"].get<double>();
            const double y0 = top + page_inches_at(pages[k], ipu, line.left_depth) * PX_PER_IN;
            const double y1 = top + page_inches_at(pages[k], ipu, line.right_depth) * PX_PER_IN;
            const json& curves = segments[k]["curves"];
            seen += std::any_of(curves.begin(), curves.end(), [&](const json& curve) {
                return curve["stroke"] == hex(line.color) && near(curve["first"], x0, y0) &&
                       near(curve["last"], x1, y1);
            });
        }
        EXPECT_GE(seen, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(FeetAndMetreWells, SectionHtmlBrowser,
                         ::testing::Values(DatumKind::Top, DatumKind::Elevation, DatumKind::Depth),
                         [](const auto& info) {
                             return std::string(info.param == DatumKind::Top         ? "OnATop"
                                                : info.param == DatumKind::Elevation ? "OnElevation"
                                                                                     : "OnDepth");
                         });

}  // namespace
}  // namespace strata
