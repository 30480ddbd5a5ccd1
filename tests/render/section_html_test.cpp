// The section's HTML page read back as SVG text: its segments joined edge to edge over the
// section's window, every correlation line ending on its two tops where the section's geometry
// puts them, the tracks framed as one column, the texts escaped and the page written whole.

#include "render/section_html.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "section_html_wells.h"
#include "support/svg_path_reader.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using section_html_test::fixture_by_name;
using section_html_test::fixture_request;
using section_html_test::hex;
using test_support::PathPoint;

constexpr double FIGURE_PX_PER_IN = 100.0;                 // the viewBox of every segment
constexpr double TOLERANCE_PX = 0.001 * FIGURE_PX_PER_IN;  // a thousandth of an inch
constexpr double CSS_PX_PER_IN = 96.0;
const std::string TOP_LINE_COLOR = "#cc0073";
const std::string FRAME_COLOR = "#000000";

struct StrokedPath {
    std::string stroke;
    bool rect = false;  // a rectangle's outline rather than path data
    std::vector<test_support::Subpath> subpaths;
};

struct SvgSegment {
    std::string markup;
    std::string height_attr;
    std::string view_box;
    std::vector<StrokedPath> paths;
};

std::vector<SvgSegment> segments_of(const std::string& page) {
    std::vector<SvgSegment> segments;
    const std::regex path_re(R"re(<path d="([^"]*)" fill="none" stroke="(#[0-9a-f]{6})")re");
    const std::regex rect_re(R"re(<rect[^>]*fill="none" stroke="(#[0-9a-f]{6})")re");
    const std::regex root_re(R"re(^<svg[^>]*height="([^"]*)"[^>]*viewBox="([^"]*)")re");
    for (std::size_t at = 0; (at = page.find("<svg ", at)) != std::string::npos;) {
        const std::size_t end = page.find("</svg>", at);
        SvgSegment segment;
        segment.markup = page.substr(at, end - at);
        std::smatch root;
        if (std::regex_search(segment.markup, root, root_re)) {
            segment.height_attr = root[1];
            segment.view_box = root[2];
        }
        for (auto it = std::sregex_iterator(segment.markup.begin(), segment.markup.end(), path_re);
             it != std::sregex_iterator(); ++it) {
            segment.paths.push_back({(*it)[2], false, test_support::read_svg_path((*it)[1].str())});
        }
        for (auto it = std::sregex_iterator(segment.markup.begin(), segment.markup.end(), rect_re);
             it != std::sregex_iterator(); ++it) {
            segment.paths.push_back({(*it)[1], true, {}});
        }
        segments.push_back(std::move(segment));
        at = end;
    }
    return segments;
}

bool near(const PathPoint& point, double x, double y) {
    return std::abs(point.x - x) <= TOLERANCE_PX && std::abs(point.y - y) <= TOLERANCE_PX;
}

// Whether a subpath of `stroke` in `segment` runs from `from` to `to` (figure pixels), in either
// direction: lines of one pen are gathered into one path.
bool has_stroke(const SvgSegment& segment, const std::string& stroke, PathPoint from,
                PathPoint to) {
    const auto joins = [&](const test_support::Subpath& sub) {
        return sub.size() >= 2 &&
               ((near(sub.front(), from.x, from.y) && near(sub.back(), to.x, to.y)) ||
                (near(sub.front(), to.x, to.y) && near(sub.back(), from.x, from.y)));
    };
    return std::any_of(segment.paths.begin(), segment.paths.end(), [&](const StrokedPath& path) {
        return path.stroke == stroke &&
               std::any_of(path.subpaths.begin(), path.subpaths.end(), joins);
    });
}

struct WrittenSection {
    PreparedSection section;
    SectionLayout layout;
    std::vector<SectionPage> pages;  // the segments' geometry
    std::string page;
    std::vector<SvgSegment> segments;
};

WrittenSection write(const SectionRequest& request, const fs::path& folder) {
    WrittenSection written{prepare_section(request, std::nullopt, fixture_by_name), {}, {}, {}, {}};
    written.layout = section_layout(written.section);
    written.pages = section_html_segments(written.layout);
    const fs::path html = folder / "section.html";
    write_section_html(written.section, SectionTitle{"2024-05-01"}, html, "strataReel test");
    written.page = test_support::read_file(html);
    written.segments = segments_of(written.page);
    return written;
}

// The segment holding `depth` on the section's axis; a depth on a boundary is in both.
std::vector<std::size_t> segments_holding(const WrittenSection& written, double depth) {
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < written.pages.size(); ++k) {
        if (depth >= written.pages[k].top_depth - 1e-9 &&
            depth <= written.pages[k].bottom_depth + 1e-9) {
            found.push_back(k);
        }
    }
    return found;
}

double y_px(const WrittenSection& written, std::size_t k, double depth) {
    return page_inches_at(written.pages[k], written.layout.inches_per_unit, depth) *
           FIGURE_PX_PER_IN;
}

class SectionHtml : public ::testing::TestWithParam<DatumKind> {
  protected:
    test_support::TempFolder folder_;
};

TEST_P(SectionHtml, JoinsItsSegmentsEdgeToEdgeOverTheWindow) {
    const WrittenSection written = write(fixture_request(GetParam()), folder_.path());
    const SectionModel& model = written.section.model;
    ASSERT_GE(written.pages.size(), 3u) << "25 in of section in 8 in segments";
    ASSERT_EQ(written.segments.size(), written.pages.size());
    EXPECT_DOUBLE_EQ(written.pages.front().top_depth, model.window.top);
    EXPECT_DOUBLE_EQ(written.pages.back().bottom_depth, model.window.base);
    EXPECT_DOUBLE_EQ(written.pages.front().plot_top_in, written.layout.first_plot_top_in);
    for (std::size_t k = 0; k < written.pages.size(); ++k) {
        SCOPED_TRACE("segment " + std::to_string(k));
        const SectionPage& page = written.pages[k];
        if (k > 0) {
            EXPECT_EQ(page.top_depth, written.pages[k - 1].bottom_depth);
            EXPECT_EQ(page.plot_top_in, 0.0);
        }
        EXPECT_NEAR(page.plot_height_in, (page.bottom_depth - page.top_depth) * 0.05, 1e-9);
        EXPECT_NEAR(page.height_in,
                    page.plot_top_in + page.plot_height_in +
                        (k + 1 == written.pages.size() ? SECTION_MARGIN_IN : 0.0),
                    1e-9);
        // Displayed at 96 px per inch over a viewBox of the figure's pixels.
        EXPECT_NEAR(std::stod(written.segments[k].height_attr), page.height_in * CSS_PX_PER_IN,
                    1e-6);
        std::istringstream box(written.segments[k].view_box);
        double x = 0, y = 0, width = 0, height = 0;
        box >> x >> y >> width >> height;
        EXPECT_NEAR(width, written.layout.width_in * FIGURE_PX_PER_IN, 0.01);
        EXPECT_NEAR(height, page.height_in * FIGURE_PX_PER_IN, 0.01);
    }
}

TEST_P(SectionHtml, EndsEveryCorrelationLineOnItsTwoTops) {
    const WrittenSection written = write(fixture_request(GetParam()), folder_.path());
    const SectionModel& model = written.section.model;
    ASSERT_EQ(model.lines.size(), 3u);  // Brent A-B and B-C solid; Ness A-C dashed over B
    for (const CorrelationLine& line : model.lines) {
        SCOPED_TRACE(line.top + " from column " + std::to_string(line.left));
        const SectionColumnPlace& left = written.layout.columns[line.left];
        const SectionColumnPlace& right = written.layout.columns[line.right];
        const double x0 = left.band_right_in * FIGURE_PX_PER_IN;
        const double x1 = right.band_left_in * FIGURE_PX_PER_IN;
        // In each segment that holds an end, the line runs from its left top to its right top
        // (cut at the segment's edges by its clip), and each top's line crosses its band there.
        for (const bool at_left : {true, false}) {
            const double depth = at_left ? line.left_depth : line.right_depth;
            const SectionColumnPlace& place = at_left ? left : right;
            const std::vector<std::size_t> holding = segments_holding(written, depth);
            ASSERT_FALSE(holding.empty());
            for (const std::size_t k : holding) {
                const SvgSegment& segment = written.segments[k];
                EXPECT_TRUE(has_stroke(segment, hex(line.color),
                                       {x0, y_px(written, k, line.left_depth)},
                                       {x1, y_px(written, k, line.right_depth)}))
                    << "segment " << k;
                const double y = y_px(written, k, depth);
                EXPECT_TRUE(has_stroke(segment, TOP_LINE_COLOR,
                                       {place.band_left_in * FIGURE_PX_PER_IN, y},
                                       {place.band_right_in * FIGURE_PX_PER_IN, y}))
                    << "segment " << k << " top at " << y << " px";
            }
        }
    }
}

TEST_P(SectionHtml, FramesTheTracksAsOneColumnAcrossTheSegments) {
    const WrittenSection written = write(fixture_request(GetParam()), folder_.path());
    const std::size_t last = written.segments.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        SCOPED_TRACE("segment " + std::to_string(k));
        const SvgSegment& segment = written.segments[k];
        const SectionPage& page = written.pages[k];
        const double top = page.plot_top_in * FIGURE_PX_PER_IN;
        const double bottom = (page.plot_top_in + page.plot_height_in) * FIGURE_PX_PER_IN;
        // A frame all round would be a rectangle's outline, cutting the column at every segment.
        for (const StrokedPath& path : segment.paths) {
            EXPECT_FALSE(path.rect && path.stroke == FRAME_COLOR);
        }
        for (const SectionColumnPlace& column : written.layout.columns) {
            for (const SectionTrackPlace& track : column.tracks) {
                const double l = track.left_in * FIGURE_PX_PER_IN;
                const double r = (track.left_in + track.width_in) * FIGURE_PX_PER_IN;
                EXPECT_EQ(has_stroke(segment, FRAME_COLOR, {l, top}, {r, top}), k == 0);
                EXPECT_EQ(has_stroke(segment, FRAME_COLOR, {l, bottom}, {r, bottom}), k == last);
                EXPECT_TRUE(has_stroke(segment, FRAME_COLOR, {l, top}, {l, bottom}));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FeetAndMetreWells, SectionHtml,
                         ::testing::Values(DatumKind::Top, DatumKind::Elevation, DatumKind::Depth),
                         [](const auto& info) {
                             return std::string(info.param == DatumKind::Top         ? "OnATop"
                                                : info.param == DatumKind::Elevation ? "OnElevation"
                                                                                     : "OnDepth");
                         });

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) {
        ++n;
    }
    return n;
}

TEST(SectionHtmlPage, NamesATopOnASegmentBoundaryOnceAndEveryOtherTopOnce) {
    const test_support::TempFolder folder;
    const WrittenSection written = write(fixture_request(DatumKind::Depth), folder.path());
    // On its depths the window starts at C's 900 ft: 8 in at 0.05 in/ft ends the first segment
    // at 1060 ft and the second at 1220 ft, where A's Ness lies.
    ASSERT_DOUBLE_EQ(written.pages[1].bottom_depth, 1220.0);
    std::size_t ness = 0;
    for (const SvgSegment& segment : written.segments) {
        ness += count(segment.markup, ">Ness</text>");
    }
    EXPECT_EQ(ness, 2u) << "A's Ness and C's, each named once";
    EXPECT_EQ(count(written.segments[1].markup, ">Ness</text>"), 1u) << "C's, at 1180 ft";
    EXPECT_EQ(count(written.segments[2].markup, ">Ness</text>"), 1u) << "A's, below the boundary";
}

TEST(SectionHtmlPage, CarriesTheTitleBlockAndHeadingsWithEveryTextEscaped) {
    const test_support::TempFolder folder;
    SectionRequest request = fixture_request(DatumKind::Top);
    request.name = "North <Brent> & \"Ness\"";
    const WrittenSection written = write(request, folder.path());
    const std::string& page = written.page;
    EXPECT_TRUE(page.starts_with("<!doctype html>"));
    EXPECT_TRUE(page.ends_with("</div></body></html>\n"));
    EXPECT_EQ(page.find("<Brent>"), std::string::npos);
    EXPECT_NE(page.find("<title>North &lt;Brent&gt; &amp; &quot;Ness&quot; \u2014 Correlation "
                        "section</title>"),
              std::string::npos);
    // The title block and the headings are drawn in the first segment only, as on the first page.
    const std::string& first = written.segments.front().markup;
    EXPECT_NE(first.find(">North &lt;Brent&gt; &amp; &quot;Ness&quot;</text>"), std::string::npos);
    for (const SectionColumn& column : written.section.model.columns) {
        for (const std::string& line : well_heading_lines(written.section.model, column)) {
            EXPECT_NE(first.find(">" + line + "</text>"), std::string::npos) << line;
        }
    }
    EXPECT_NE(first.find(">Date: 2024-05-01</text>"), std::string::npos);
    for (std::size_t k = 1; k < written.segments.size(); ++k) {
        EXPECT_EQ(written.segments[k].markup.find("Hung on"), std::string::npos) << k;
    }
    // The page is as wide as the section, so that it scrolls across rather than shrinks.
    char width[64];
    std::snprintf(width, sizeof width, "%.8fpx", written.layout.width_in * CSS_PX_PER_IN);
    EXPECT_NE(page.find(std::string(".section { width: ") + width), std::string::npos);
}

TEST(SectionHtmlPage, ReplacesThePageWholeAndLeavesNoOtherFile) {
    const test_support::TempFolder folder;
    const fs::path html = folder.path() / "out" / "section.html";
    fs::create_directories(html.parent_path());
    test_support::write_file(html, "an earlier page");
    const PreparedSection section =
        prepare_section(fixture_request(DatumKind::Top), std::nullopt, fixture_by_name);
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(write_section_html(section, SectionTitle{"2024-05-01"}, html, "strataReel test",
                                 [&](int done, int total) { progress.emplace_back(done, total); }),
              html);
    EXPECT_TRUE(test_support::read_file(html).ends_with("</html>\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(html.parent_path()), fs::directory_iterator()),
              1);
    const int total = static_cast<int>(section_html_segments(section_layout(section)).size());
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(total + 1));
    EXPECT_EQ(progress.front(), std::make_pair(0, total));
    EXPECT_EQ(progress.back(), std::make_pair(total, total));
}

}  // namespace
}  // namespace strata
