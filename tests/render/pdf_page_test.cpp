// The PDF page as a figure description, checked in inches: plot area, panels, titles, ticks,
// header texts and watermark, without writing a PDF.

#include "render/pdf_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "plot/png_encode.h"
#include "render/data_window.h"
#include "render/depth_ticks.h"
#include "render/plot_geometry.h"
#include "render/track_columns.h"
#include "render/track_panel.h"
#include "render/watermark.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Log {
    std::vector<double> depth;
    std::vector<PreparedTrack> tracks;
};

// `count` tracks over 1000..1500 ft sampled every foot; track 1 is a resistivity track.
Log sample_log(int count) {
    Log log;
    for (int i = 0; i <= 500; ++i) log.depth.push_back(1000 + i);
    for (int t = 0; t < count; ++t) {
        const std::string number = std::to_string(t);
        PreparedTrack track;
        track.request.curve = "C" + number;
        track.units = t == 2 ? "" : "u" + number;
        track.request.preset = t == 1 ? RangePreset::Resistivity : RangePreset::Auto;
        track.horizontal_scale = t == 1 ? HorizontalScale::Log : HorizontalScale::Linear;
        track.limits = t == 1 ? CurveLimits{0.2, 2000.0} : CurveLimits{0.0, 10.0};
        for (std::size_t i = 0; i < log.depth.size(); ++i) track.samples.push_back(i % 10);
        log.tracks.push_back(track);
    }
    return log;
}

// The ascending flag is computed from the depths as they are at the call. A test that alters
// log.depth must therefore do so before calling this, or flag and depths would disagree.
PdfLogContent content_of(const Log& log, const VerticalScale& scale) {
    return {
        log.depth, is_ascending_index(log.depth), log.tracks, scale, "strataReel test", "well.las",
        nullptr};
}

TEST(PdfPage, PlotAreaHangsFromTheTopMarginAtTheExactScale) {
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const PlotArea first = plot_area({0, 1000, 1185, 1.5}, scale.inches_per_unit, 11.0);
    EXPECT_DOUBLE_EQ(first.top, 9.5);
    EXPECT_DOUBLE_EQ(first.height, 9.25);
    EXPECT_NEAR(first.bottom, 0.25, 1e-12);
    const PlotArea later = plot_area({1, 1185, 1395, 0.25}, scale.inches_per_unit, 11.0);
    EXPECT_DOUBLE_EQ(later.top, 10.75);
    EXPECT_NEAR(later.height, 10.5, 1e-12);
    EXPECT_NEAR(later.bottom, 0.25, 1e-12);
    const PlotArea last = plot_area({2, 1395, 1500, 0.25}, scale.inches_per_unit, 11.0);
    EXPECT_NEAR(last.height, 5.25, 1e-12);
    EXPECT_NEAR(last.bottom, 5.5, 1e-12);
}

TEST(PdfPage, FirstPagePanelsCarryTitlesTopScaleLabelsAndTheDepthAxis) {
    const Log log = sample_log(5);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const plot::Figure figure = pdf_page_figure(content_of(log, scale), {0, 1000, 1185, 1.5});
    EXPECT_EQ(figure.width_in, 8.5);
    EXPECT_EQ(figure.height_in, 11.0);
    EXPECT_EQ(figure.dpi, 100.0);
    ASSERT_EQ(figure.axes.size(), 5u);
    const TrackColumns columns = track_columns(5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const plot::Axes& axes = figure.axes[i];
        EXPECT_NEAR(axes.left * 8.5, columns.lefts[i], 1e-12);
        EXPECT_NEAR(axes.width * 8.5, 1.402, 1e-12);
        EXPECT_NEAR(axes.bottom * 11.0, 0.25, 1e-12);
        EXPECT_NEAR((axes.bottom + axes.height) * 11.0, 9.5, 1e-12);
        EXPECT_EQ(axes.zorder, 2);
        EXPECT_EQ(axes.y_top, 1000);
        EXPECT_EQ(axes.y_bottom, 1185);
        EXPECT_TRUE(axes.spines.top && axes.spines.bottom && axes.spines.left && axes.spines.right);
        // Title 9 pt bold, raised 29 pt.
        const std::string number = std::to_string(i);
        EXPECT_EQ(axes.title, i == 2 ? "C2" : "C" + number + "  (u" + number + ")");
        EXPECT_EQ(axes.title_font.size_pt, 9.0);
        EXPECT_TRUE(axes.title_font.bold);
        EXPECT_EQ(axes.title_pad_pt, 29.0);
        // Horizontal ticks on the top edge only, 6 pt labels 1 pt from the marks, rotated for n
        // >= 5.
        const plot::AxisStyle& x = axes.xaxis;
        EXPECT_FALSE(x.major_sides.marks_a || x.major_sides.labels_a);
        EXPECT_TRUE(x.major_sides.marks_b && x.major_sides.labels_b);
        EXPECT_FALSE(x.minor_sides.marks_a || x.minor_sides.labels_a || x.minor_sides.labels_b);
        EXPECT_TRUE(x.minor_sides.marks_b);
        EXPECT_EQ(x.label_size_pt, 6.0);
        EXPECT_EQ(x.label_pad_pt, 1.0);
        EXPECT_EQ(x.label_rotation_deg, 45.0);
        ASSERT_TRUE(x.major_grid);
        EXPECT_EQ(x.major_grid->color, plot::Color::grey(0.84));
        EXPECT_EQ(x.major_grid->width_pt, 0.4);
        EXPECT_FALSE(x.minor_grid);
        // Depth ticks and grids anchored to depth 0.
        const plot::AxisStyle& y = axes.yaxis;
        EXPECT_EQ(y.major.positions, depth_ticks(1000, 1185, 20));
        EXPECT_EQ(y.minor.positions, depth_ticks(1000, 1185, 4));
        ASSERT_TRUE(y.major_grid && y.minor_grid);
        EXPECT_EQ(y.major_grid->color, plot::Color::grey(0.55));
        EXPECT_EQ(y.major_grid->width_pt, 0.55);
        EXPECT_EQ(y.minor_grid->color, plot::Color::grey(0.83));
        EXPECT_EQ(y.minor_grid->width_pt, 0.3);
        EXPECT_EQ(y.major_length_pt, 3.0);
        EXPECT_EQ(y.minor_length_pt, 1.0);
        EXPECT_EQ(y.label_size_pt, 8.0);
        EXPECT_EQ(y.major_sides.marks_a && y.major_sides.labels_a, i == 0);
        EXPECT_EQ(y.minor_sides.marks_a, i == 0);
        EXPECT_FALSE(y.minor_sides.labels_a || y.major_sides.marks_b || y.major_sides.labels_b);
        EXPECT_EQ(axes.ylabel, i == 0 ? "Depth (ft)" : "");
        if (i == 0) {
            EXPECT_EQ(axes.ylabel_font.size_pt, 9.0);
        }
        // The curve in its palette colour, 0.8 pt, clipped, above the grid; the zeros of the
        // resistivity track lie beyond its left edge and are marked there.
        ASSERT_EQ(axes.lines.size(), i == 1 ? 2u : 1u);
        const plot::LineSeries& line = axes.lines[0];
        EXPECT_EQ(line.color, plot::Color::parse(std::string(PALETTE[i])));
        EXPECT_EQ(line.width_pt, 0.8);
        EXPECT_EQ(line.zorder, 3);
        EXPECT_TRUE(line.clip);
    }
    // The resistivity track's fixed decades.
    const plot::TickSet& res = figure.axes[1].xaxis.major;
    EXPECT_EQ(figure.axes[1].xscale, plot::AxisScale::Log);
    EXPECT_EQ(res.positions, (std::vector<double>{0.2, 2, 20, 200, 2000}));
    EXPECT_EQ(res.labels, (std::vector<std::string>{"0.2", "2", "20", "200", "2000"}));
    // Other tracks get automatic ticks, chosen once per track and fixed in every panel of it, so
    // that later pages grid where the first page labels: 0 to 10 in a 1.402 in column by 2.
    EXPECT_EQ(figure.axes[0].xaxis.major.positions, (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(figure.axes[0].xaxis.major.positions, horizontal_ticks(log.tracks[0], columns, 0).major);
    const plot::Figure later = pdf_page_figure(content_of(log, scale), {1, 1185, 1395, 0.25});
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(later.axes[i].xaxis.major.positions, figure.axes[i].xaxis.major.positions);
        EXPECT_EQ(later.axes[i].xaxis.minor.positions, figure.axes[i].xaxis.minor.positions);
    }
    EXPECT_EQ(figure.axes[0].xmin, 0.0);
    EXPECT_EQ(figure.axes[0].xmax, 10.0);
}

// The page covers 1185 to 1395, and the line takes one station more at either end so that the
// curve reaches the panel's edges; clipping cuts off the excess. That makes 1396 - 1184 + 1 = 213
// points.
TEST(PdfPage, LinesHoldOnlyTheDataWindow) {
    const Log log = sample_log(1);
    const plot::Figure figure = pdf_page_figure(
        content_of(log, vertical_scale_of(DepthUnit::Feet, 5)), {1, 1185, 1395, 0.25});
    const plot::LineSeries& line = figure.axes[0].lines.at(0);
    ASSERT_EQ(line.y.size(), 213u);  // 1184 .. 1396
    EXPECT_EQ(line.y.front(), 1184);
    EXPECT_EQ(line.y.back(), 1396);
    EXPECT_EQ(line.x.size(), line.y.size());
}

TEST(PdfPage, PageWithoutStationsDrawsPanelsButNoCurve) {
    Log log = sample_log(2);
    // The length stays the same, so samples and depths remain paired. The NaNs also make the index
    // count as not ascending, which sends the window search through the full scan.
    log.depth = std::vector<double>(log.depth.size(), NaN);
    // The two finite depths, 900 and 2000, lie on either side of the page's 1185 to 1395 but not
    // in it, so no window is found and no curve is added.
    log.depth.front() = 900;
    log.depth.back() = 2000;
    const plot::Figure figure = pdf_page_figure(
        content_of(log, vertical_scale_of(DepthUnit::Feet, 5)), {1, 1185, 1395, 0.25});
    ASSERT_EQ(figure.axes.size(), 2u);
    EXPECT_TRUE(figure.axes[0].lines.empty());
    // Depth ticks come from the page's range, not from the stations, so the grid is there even
    // without data.
    EXPECT_FALSE(figure.axes[0].yaxis.major.positions->empty());
}

TEST(PdfPage, LaterPagesHaveNoTitleNoHeaderAndNoHorizontalTicks) {
    const Log log = sample_log(4);
    // The last page of the 1000 to 1500 ft log: 105 ft, hence the 5.25 in height checked below,
    // hanging from 10.75 in.
    const plot::Figure figure = pdf_page_figure(
        content_of(log, vertical_scale_of(DepthUnit::Feet, 5)), {2, 1395, 1500, 0.25});
    EXPECT_TRUE(figure.texts.empty());
    for (const plot::Axes& axes : figure.axes) {
        EXPECT_TRUE(axes.title.empty());
        const plot::AxisStyle& x = axes.xaxis;
        for (const plot::TickSides& sides : {x.major_sides, x.minor_sides}) {
            EXPECT_FALSE(sides.marks_a || sides.labels_a || sides.marks_b || sides.labels_b);
        }
        EXPECT_TRUE(x.major_grid);  // the vertical grid lines remain
        EXPECT_NEAR((axes.bottom + axes.height) * 11.0, 10.75, 1e-12);
        EXPECT_NEAR(axes.height * 11.0, 5.25, 1e-12);
    }
    // Unlike the titles, the depth label is repeated on a later page.
    EXPECT_EQ(figure.axes[0].ylabel, "Depth (ft)");
}

TEST(PdfPage, FourTracksStandUprightAndMetricWellsSayMetres) {
    const Log log = sample_log(4);
    PdfLogContent content = content_of(log, vertical_scale_of(DepthUnit::Metres, 200));
    // At 1:200 a metre takes 39.37 / 200 = 0.19685 in, so the first page's 9.25 in hold 46.99 m.
    const plot::Figure figure = pdf_page_figure(content, {0, 1000, 1046.99, 1.5});
    EXPECT_EQ(figure.axes[0].xaxis.label_rotation_deg, 0.0);
    // Four columns have the wider gap: (7.35 - 3 x 0.12) / 4 = 1.7475 in.
    EXPECT_NEAR(figure.axes[3].width * 8.5, 1.7475, 1e-12);
    EXPECT_EQ(figure.axes[0].ylabel, "Depth (m)");
    EXPECT_EQ(figure.axes[0].yaxis.major.positions, depth_ticks(1000, 1046.99, 5));
    ASSERT_EQ(figure.texts.size(), 3u);
    EXPECT_EQ(figure.texts[2].text, "1:200");
}

// The order of the texts is part of the check: line above the title, title, then scale caption.
// The four-track test reads the caption as texts[2] too.
TEST(PdfPage, HeaderTextsOfTheFirstPage) {
    const Log log = sample_log(2);
    const plot::Figure figure = pdf_page_figure(
        content_of(log, vertical_scale_of(DepthUnit::Feet, 5)), {0, 1000, 1100, 1.5});
    ASSERT_EQ(figure.texts.size(), 3u);
    struct Expected {
        const char* text;
        double x, y, size;
        bool bold;
        plot::HAlign halign;
    };
    // Positions are fractions of the page counted from its lower left corner. With top alignment a
    // text hangs down from its y, so 0.976 puts the upper edge at about 10.74 in.
    const Expected expected[] = {
        {"strataReel test", 0.5, 0.976, 9, false, plot::HAlign::Center},
        {"well.las", 0.5, 0.942, 15, true, plot::HAlign::Center},
        {"5 in / 100 ft", 0.105, 0.976, 8, false, plot::HAlign::Left},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const plot::FigureText& text = figure.texts[i];
        EXPECT_EQ(text.text, expected[i].text);
        EXPECT_EQ(text.x, expected[i].x);
        EXPECT_EQ(text.y, expected[i].y);
        EXPECT_EQ(text.font.size_pt, expected[i].size);
        EXPECT_EQ(text.font.bold, expected[i].bold);
        EXPECT_EQ(text.halign, expected[i].halign);
        EXPECT_EQ(text.valign, plot::VAlign::Top);
    }
    // A short first page: the plot area hangs from 1.5 in below the top, 5 in high.
    EXPECT_NEAR((figure.axes[0].bottom + figure.axes[0].height) * 11.0, 9.5, 1e-12);
    // 100 ft x 0.05 in = 5 in, shorter than the 9.25 in the page could hold.
    EXPECT_NEAR(figure.axes[0].height * 11.0, 5.0, 1e-12);
}

TEST(PdfPage, WatermarkIsCentredOnThePlotArea) {
    const test_support::TempFolder folder;
    const fs::path logo = folder / "logo.png";
    const plot::RgbaImage image{1200, 600, std::vector<std::uint8_t>(1200 * 600 * 4, 90)};
    std::ofstream(logo, std::ios::binary) << plot::encode_png(image);
    const Log log = sample_log(1);
    PdfLogContent content = content_of(log, vertical_scale_of(DepthUnit::Feet, 5));
    content.watermark = watermark_pixels(logo, 100, 11.0);
    const plot::Figure first = pdf_page_figure(content, {0, 1000, 1185, 1.5});
    const plot::Figure later = pdf_page_figure(content, {1, 1185, 1395, 0.25});
    const plot::Figure short_last = pdf_page_figure(content, {2, 1395, 1500, 0.25});
    ASSERT_EQ(first.images.size(), 1u);
    EXPECT_EQ(first.images[0].x_px, 225);
    EXPECT_EQ(first.images[0].y_px, 388);
    EXPECT_EQ(later.images.at(0).y_px, 450);
    // Centred at (10.75 + 5.5) / 2 = 8.125 in; full size kept.
    EXPECT_EQ(short_last.images.at(0).y_px, 712);  // 812.5 - 100 = 712.5 -> 712
    EXPECT_EQ(short_last.images.at(0).image->height, 200);
}

TEST(TrackPanel, HtmlSegmentsShowNoHorizontalTicksTitlesOrDepthLabel) {
    const Log log = sample_log(2);
    const TrackColumns columns = track_columns(2);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    // The window starts at station 0, as there is none before 1000 ft, and runs one station past
    // the end, to 1161 ft.
    const auto window = data_window(log.depth, 1000, 1160);
    for (int i = 0; i < 2; ++i) {
        // The braces give column, bottom, height, first and last depth. Bottom 0 and height 1 make
        // the panel fill its drawing from edge to edge.
        const plot::Axes axes =
            track_panel(log.tracks[i], {i, 0.0, 1.0, 1000, 1160}, columns, log.depth, window, scale,
                        DepthUnit::Feet, PanelVariant::HtmlSegment);
        EXPECT_EQ(axes.bottom, 0.0);
        EXPECT_EQ(axes.height, 1.0);
        EXPECT_TRUE(axes.title.empty());
        EXPECT_TRUE(axes.ylabel.empty());
        // Without lines at top and bottom, segments stacked on each other read as one unbroken
        // log; the side lines carry on from one to the next.
        EXPECT_FALSE(axes.spines.top || axes.spines.bottom);
        EXPECT_TRUE(axes.spines.left && axes.spines.right);
        const plot::AxisStyle& x = axes.xaxis;
        for (const plot::TickSides& sides : {x.major_sides, x.minor_sides}) {
            EXPECT_FALSE(sides.marks_a || sides.labels_a || sides.marks_b || sides.labels_b);
        }
        // Hiding the ticks must not remove the vertical grid lines that are drawn at their
        // positions.
        EXPECT_TRUE(x.major_grid);
        EXPECT_EQ(axes.yaxis.major_sides.labels_a, i == 0);
        EXPECT_EQ(axes.yaxis.major.positions, depth_ticks(1000, 1160, 20));
    }
}

}  // namespace
}  // namespace strata
