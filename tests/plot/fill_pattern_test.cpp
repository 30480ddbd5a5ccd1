// Fill patterns: tiles of a fixed paper size laid from the sheet's anchor, only where the area
// reaches, cut to the area's polygons on the PDF page and in the SVG text.

#include "plot/fill_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plot/painter.h"
#include "plot/pattern_tiles.h"
#include "plot/pdf_document.h"
#include "plot/svg_writer.h"
#include "recording_canvas.h"
#include "support/grey_raster.h"
#include "support/temp_folder.h"

namespace strata::plot {
namespace {

// A tile of one horizontal stroke across its top and one dot at its centre.
FillPattern ruled_tile(double side_pt) {
    FillPattern tile;
    tile.tile_width_pt = side_pt;
    tile.tile_height_pt = side_pt;
    tile.strokes = {{0.0, 0.0, side_pt, 0.0}};
    tile.dots = {{side_pt / 2, side_pt / 2}};
    return tile;
}

std::vector<std::vector<Point>> rect_polygon(double left, double top, double right, double bottom) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// The remainder of `v` after whole `step`s, in [0, step).
double phase(double v, double step) {
    const double r = std::fmod(v, step);
    return r < 0 ? r + step : r;
}

TEST(PatternTiles, StartAtTheOriginAndRepeatAtTheTileSize) {
    const FillPattern tile = ruled_tile(10.0);
    const auto polygons = rect_polygon(0, 0, 30, 20);
    const std::vector<PatternRow> rows = pattern_rows(tile, {0.0, 3.0}, polygons, {0, 0, 30, 20});
    ASSERT_FALSE(rows.empty());
    std::set<double> stroke_rows;
    for (const PatternRow& row : rows) {
        for (const Segment& s : row.strokes) {
            EXPECT_NEAR(phase(s.a.y, 10.0), 3.0, 1e-9);
            EXPECT_NEAR(phase(s.a.x, 10.0), 0.0, 1e-9);
            EXPECT_NEAR(s.b.x - s.a.x, 10.0, 1e-9);
            stroke_rows.insert(s.a.y);
        }
        EXPECT_EQ(row.dots.size(), row.strokes.size());
    }
    // Every row the area meets, and one more each way for strokes reaching past their tile.
    EXPECT_TRUE(stroke_rows.count(3.0) && stroke_rows.count(13.0) && stroke_rows.count(-7.0));
}

TEST(PatternTiles, CoverOnlyTheRowsAndTheReachOfTheArea) {
    const FillPattern tile = ruled_tile(10.0);
    // Two small areas far apart: no tile rows between them, no tiles far right of them.
    std::vector<std::vector<Point>> polygons = rect_polygon(0, 0, 10, 10);
    polygons.push_back({{0, 500}, {10, 500}, {10, 510}, {0, 510}});
    const std::vector<PatternRow> rows =
        pattern_rows(tile, {0.0, 0.0}, polygons, {0, 0, 1000, 510});
    for (const PatternRow& row : rows) {
        for (const Segment& s : row.strokes) {
            EXPECT_TRUE(s.a.y <= 20 || s.a.y >= 480) << s.a.y;
            EXPECT_LE(s.a.x, 20.0);
        }
    }
    EXPECT_LE(rows.size(), 10U);
}

TEST(PatternTiles, AreLeftOutForATileTooSmallOrAnAreaOfTooManyTiles) {
    struct Case {
        const char* what;
        double side_pt;
        Rect box;
    };
    const std::vector<Case> cases{
        {"a tile below the least side", MIN_PATTERN_TILE_PT / 2, {0, 0, 10, 10}},
        {"a tile of no size", 0.0, {0, 0, 10, 10}},
        {"a tile of NaN size", NAN, {0, 0, 10, 10}},
        {"an area of a million tiles", 1.0, {0, 0, 1000, 1000}},
    };
    for (const Case& c : cases) {
        const auto polygons = rect_polygon(c.box.left, c.box.top, c.box.right(), c.box.bottom());
        EXPECT_TRUE(pattern_rows(ruled_tile(c.side_pt), {0, 0}, polygons, c.box).empty()) << c.what;
    }
}

// A figure of one axes over the whole of it, `y_top` to `y_bottom` down, shaded over its top-left
// half with `tile`.
Figure patterned_figure(const FillPattern& tile, double height_in, double y_top, double y_bottom,
                        double anchor_y = 0.0) {
    Figure figure;
    figure.width_in = 2.0;
    figure.height_in = height_in;
    Axes axes;
    axes.y_top = y_top;
    axes.y_bottom = y_bottom;
    clear_frame_and_ticks(axes);
    ShadedArea area;
    area.polygons = {{{0.0, y_top}, {1.0, y_top}, {0.0, y_bottom}}};
    area.pattern = std::make_shared<FillPattern>(tile);
    area.pattern_anchor_y = anchor_y;
    axes.areas.push_back(area);
    figure.axes.push_back(axes);
    return figure;
}

TEST(PatternPainting, DrawsTheBackgroundThenTheTilesCutToThePolygons) {
    for (const bool with_background : {true, false}) {
        FillPattern tile = ruled_tile(7.2);
        if (with_background) {
            tile.background = Color{1.0, 1.0, 0.0, 0.5};
        }
        RecordingCanvas canvas;
        paint_figure(patterned_figure(tile, 2.0, 0.0, 1.0), canvas);
        const std::vector<ClipCall> clips = canvas.all<ClipCall>();
        ASSERT_EQ(clips.size(), 4U);
        EXPECT_TRUE(clips[0].push && clips[0].polygons.empty());  // the axes
        EXPECT_TRUE(clips[1].push);
        ASSERT_EQ(clips[1].polygons.size(), 1U);  // the triangle, in points
        EXPECT_EQ(clips[1].polygons[0],
                  (std::vector<Point>{{0.0, 0.0}, {144.0, 0.0}, {0.0, 144.0}}));
        // The background alone is filled, under the axes clip alone.
        const std::vector<FillCall> fills = canvas.all<FillCall>();
        ASSERT_EQ(fills.size(), with_background ? 1U : 0U);
        if (with_background) {
            EXPECT_EQ(fills.front().clip_depth, 1);
            EXPECT_EQ(fills.front().color, (Color{1.0, 1.0, 0.0, 0.5}));
        }
        // Per tile row one call of strokes and one of dots (round caps as wide as a dot): never
        // one per tile.
        std::size_t stroke_rows = 0;
        std::size_t dot_rows = 0;
        for (const SegmentsCall& call : canvas.all<SegmentsCall>()) {
            EXPECT_EQ(call.pen.color, Color{});
            if (call.pen.round_caps) {
                EXPECT_EQ(call.pen.width_pt, tile.dot_diameter_pt);
                ++dot_rows;
            } else {
                EXPECT_EQ(call.pen.width_pt, tile.stroke_width_pt);
                ++stroke_rows;
            }
        }
        EXPECT_EQ(stroke_rows, dot_rows);
        EXPECT_GE(stroke_rows, 20U);
        EXPECT_LE(stroke_rows, 24U);
    }
}

// The paper heights (points down the log's continuous paper) of the strokes of a page showing
// `y_top` to `y_bottom` over `height_in`.
std::vector<double> stroke_heights_on_paper(const FillPattern& tile, double height_in, double y_top,
                                            double y_bottom) {
    RecordingCanvas canvas;
    paint_figure(patterned_figure(tile, height_in, y_top, y_bottom), canvas);
    const double points_per_unit = height_in * POINTS_PER_INCH / (y_bottom - y_top);
    std::vector<double> heights;
    for (const SegmentsCall& call : canvas.all<SegmentsCall>()) {
        if (call.pen.round_caps) {
            continue;  // the dots
        }
        for (const Segment& s : call.segments) {
            heights.push_back(s.a.y + y_top * points_per_unit);
        }
    }
    return heights;
}

TEST(PatternPainting, KeepsItsPaperSizeAtEveryScaleAndLinesUpAcrossPages) {
    const FillPattern tile = ruled_tile(14.4);
    // 10 in of paper: 1000 ft at 1 in / 100 ft, 50 ft at 20 in / 100 ft; then the next page.
    struct Page {
        double y_top, y_bottom;
    };
    for (const auto& [first, second] : {std::pair{Page{1000, 2000}, Page{2000, 3000}},
                                        std::pair{Page{1000, 1050}, Page{1050, 1100}}}) {
        for (const Page& page : {first, second}) {
            const std::vector<double> heights =
                stroke_heights_on_paper(tile, 10.0, page.y_top, page.y_bottom);
            ASSERT_GE(heights.size(), 40U);
            std::set<double> rows(heights.begin(), heights.end());
            for (auto it = std::next(rows.begin()); it != rows.end(); ++it) {
                EXPECT_NEAR(*it - *std::prev(it), 14.4, 1e-6);
            }
            // Both pages' tiles on the one grid of the continuous paper, from depth 0.
            for (const double h : heights) {
                const double p = phase(h, 14.4);
                EXPECT_LT(std::min(p, 14.4 - p), 1e-6) << h;
            }
        }
    }
}

TEST(PatternPainting, IsCutToItsPolygonOnThePdfPage) {
    // Dense black rules: the triangle over the top-left half reads dark, the rest stays white.
    FillPattern tile;
    tile.tile_width_pt = 4.0;
    tile.tile_height_pt = 4.0;
    tile.strokes = {{0.0, 1.0, 4.0, 1.0}};
    tile.stroke_width_pt = 2.0;
    test_support::TempFolder folder;
    const std::filesystem::path pdf = folder.path() / "pattern.pdf";
    {
        PdfDocument document(pdf, "pattern", "test");
        document.add_page(patterned_figure(tile, 2.0, 0.0, 1.0));
        document.close();
    }
    const test_support::GreyImage page = test_support::pdf_page_grey(pdf, 1, 72);
    ASSERT_EQ(page.width, 144);
    auto darkest_near = [&](int x, int y) {
        int darkest = 255;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                darkest = std::min(darkest, page.at(x + dx, y + dy));
            }
        }
        return darkest;
    };
    EXPECT_LT(darkest_near(30, 30), 60);     // inside the triangle
    EXPECT_EQ(darkest_near(110, 110), 255);  // inside the box, outside the triangle
    EXPECT_EQ(darkest_near(80, 80), 255);    // just past the hypotenuse
}

TEST(PatternPainting, IsCutByANestedClipPathInTheSvgText) {
    const std::string svg = render_svg(patterned_figure(ruled_tile(7.2), 2.0, 0.0, 1.0),
                                       SvgOptions{"f", "1px", "1px", "p-"});
    // The polygon's clip path is itself cut by the axes' clip, and the tiles refer to it.
    EXPECT_NE(svg.find("<clipPath id=\"p-c1\" clip-path=\"url(#p-c0)\"><path d=\"M0 0"),
              std::string::npos)
        << svg.substr(0, 600);
    EXPECT_NE(svg.find("clip-path=\"url(#p-c1)\"/>"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos);  // vector work, never a bitmap
}

}  // namespace
}  // namespace strata::plot
