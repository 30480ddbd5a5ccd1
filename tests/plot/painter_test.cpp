/*
 * Paints small figures onto a RecordingCanvas, which keeps the drawing calls as data, and checks
 * their order, pens, clipping and coordinates in points. track_figure gives one bare panel on an
 * 8.5 x 11 in page, and ticked_figure adds depth ticks, labels, grids and a curve; the tests alter
 * such a figure and paint it. Expected positions follow from the panel's rectangle and its 3.6 pt
 * per foot of depth. Batches of segments are told apart by pen width, so the widths in the
 * fixtures have to stay distinct.
 */
#include "plot/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "recording_canvas.h"

namespace strata::plot {
namespace {

constexpr double kTol = 1e-9;

// One panel as a PDF page places the first of two tracks: 0.9 in from the left, 3.615 in wide,
// its top 1.5 in below the page's top and 9.25 in high, showing 1000 to 1185 ft.
Figure track_figure() {
    // The page size is left at the Figure default, which the fractions below take to be 8.5 x 11
    // in.
    Figure figure;
    Axes axes;
    axes.left = 0.9 / 8.5;
    axes.width = 3.615 / 8.5;
    axes.bottom = 0.25 / 11.0;
    axes.height = 9.25 / 11.0;
    axes.xmin = 0;
    axes.xmax = 200;
    axes.y_top = 1000;
    axes.y_bottom = 1185;
    // With marks and labels off on both axes, a test that counts calls sees the frame and what it
    // added itself.
    axes.xaxis.major_sides = TickSides{false, false, false, false};
    axes.xaxis.minor_sides = TickSides{false, false, false, false};
    axes.yaxis.major_sides = TickSides{false, false, false, false};
    axes.yaxis.minor_sides = TickSides{false, false, false, false};
    figure.axes.push_back(axes);
    return figure;
}

// The panel of track_figure at 72 pt to the inch: 0.9 * 72 = 64.8, 1.5 * 72 = 108, 3.615 * 72 =
// 260.28 and 9.25 * 72 = 666. Its 185 ft over 666 pt give the 3.6 pt per foot used in the depth
// expectations.
constexpr double kLeft = 64.8, kTop = 108.0, kWidth = 260.28, kHeight = 666.0;

TEST(AxesGeometry, DataMapsToThePointsOfThePage) {
    Figure figure = track_figure();
    const Axes& axes = figure.axes[0];
    // Axes are placed from the page's bottom, the rectangle from its top: 11 - 0.25 - 9.25 leaves
    // 1.5 in above the panel.
    const Rect r = axes_rect_pt(figure, axes);
    EXPECT_NEAR(r.left, kLeft, kTol);
    EXPECT_NEAR(r.top, kTop, kTol);
    EXPECT_NEAR(r.width, kWidth, kTol);
    EXPECT_NEAR(r.height, kHeight, kTol);
    EXPECT_NEAR(data_x_to_pt(axes, r, 0), kLeft, kTol);
    EXPECT_NEAR(data_x_to_pt(axes, r, 100), kLeft + kWidth / 2, kTol);
    EXPECT_NEAR(data_x_to_pt(axes, r, 200), kLeft + kWidth, kTol);
    // Depth grows downward: the interval's start at the top edge, its end at the bottom edge.
    EXPECT_NEAR(data_y_to_pt(axes, r, 1000), kTop, kTol);
    EXPECT_NEAR(data_y_to_pt(axes, r, 1185), kTop + kHeight, kTol);
    EXPECT_NEAR(data_y_to_pt(axes, r, 1020), kTop + 20 * 0.05 * 72, kTol);  // 5 in / 100 ft

    Axes log = axes;
    log.xscale = AxisScale::Log;
    log.xmin = 0.2;
    log.xmax = 2000;
    // The range 0.2 to 2000 spans four decades and 20 lies two decades in, hence half the width.
    EXPECT_NEAR(data_x_to_pt(log, r, 20), kLeft + kWidth / 2, kTol);
    EXPECT_NEAR(data_x_to_pt(log, r, 0.2), kLeft, kTol);
    // A value without a logarithm maps to NaN, not to an edge; a clamped point would draw a stroke
    // that is not in the data.
    EXPECT_TRUE(std::isnan(data_x_to_pt(log, r, 0)));
    EXPECT_TRUE(std::isnan(data_x_to_pt(log, r, -3)));
    EXPECT_TRUE(std::isnan(data_y_to_pt(log, r, NAN)));
}

TEST(Lines, BreakAtNonFinitePointsAndAreClippedToTheAxes) {
    Figure figure = track_figure();
    LineSeries line;
    // The gap at index 2 is in x and the one at index 5 in y, so a bad value in either coordinate
    // has to break the line, and its neighbours must not be joined across it.
    line.x = {10, 20, NAN, 40, 50, 60, 70, 80, 90};
    line.y = {1000, 1010, 1020, 1030, 1040, INFINITY, 1060, 1070, 1080};
    line.color = Color::parse("blue");
    line.width_pt = 0.8;
    figure.axes[0].lines.push_back(line);
    RecordingCanvas canvas;
    paint_figure(figure, canvas);

    const auto polylines = canvas.all<PolylineCall>();
    ASSERT_EQ(polylines.size(), 3u);  // 10-20, 40-50, 70-90
    EXPECT_EQ(polylines[0].points.size(), 2u);
    EXPECT_EQ(polylines[1].points.size(), 2u);
    EXPECT_EQ(polylines[2].points.size(), 3u);
    EXPECT_NEAR(polylines[2].points[0].x, kLeft + 70 / 200.0 * kWidth, kTol);
    EXPECT_NEAR(polylines[2].points[0].y, kTop + 60 * 3.6, kTol);
    for (const auto& p : polylines) {
        EXPECT_EQ(p.clip_depth, 1);
        EXPECT_EQ(p.pen.width_pt, 0.8);
        EXPECT_EQ(p.pen.color, Color::parse("blue"));
    }
    const auto clips = canvas.all<ClipCall>();
    // One push and one pop enclose all three pieces; a push without its pop would leave later
    // drawing clipped.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0].push);
    EXPECT_NEAR(clips[0].rect.left, kLeft, kTol);
    EXPECT_NEAR(clips[0].rect.bottom(), kTop + kHeight, kTol);
    EXPECT_FALSE(clips[1].push);

    figure.axes[0].lines[0].clip = false;
    RecordingCanvas unclipped;
    paint_figure(figure, unclipped);
    EXPECT_TRUE(unclipped.all<ClipCall>().empty());
    EXPECT_EQ(unclipped.all<PolylineCall>()[0].clip_depth, 0);
}

TEST(Lines, NonPositiveValuesBreakALogLine) {
    Figure figure = track_figure();
    Axes& axes = figure.axes[0];
    axes.xscale = AxisScale::Log;
    axes.xmin = 0.2;
    axes.xmax = 2000;
    // The entries 0 and -1 have no place on a log axis and split the seven points into 1-2, 4-5
    // and the single 7.
    axes.lines.push_back(
        LineSeries{{1, 2, 0, 4, 5, -1, 7}, {1000, 1001, 1002, 1003, 1004, 1005, 1006}});
    RecordingCanvas canvas;
    paint_figure(figure, canvas);
    const auto polylines = canvas.all<PolylineCall>();
    ASSERT_EQ(polylines.size(), 2u);  // a lone point (7) draws nothing
    EXPECT_EQ(polylines[1].points.size(), 2u);
}

TEST(Lines, ZOrderPutsACurveAboveOrBelowTheFrame) {
    Figure figure = track_figure();
    figure.axes[0].lines.push_back(LineSeries{{1, 2}, {1000, 1001}, Color{}, 1.0, 3});
    figure.axes[0].lines.push_back(LineSeries{{1, 2}, {1000, 1001}, Color{}, 1.0, 2});
    RecordingCanvas canvas;
    paint_figure(figure, canvas);
    std::vector<int> order;  // 0 polyline z2, 1 frame, 2 polyline z3
    for (const Call& c : canvas.calls) {
        if (std::holds_alternative<RectCall>(c)) order.push_back(1);
        if (const auto* p = std::get_if<PolylineCall>(&c))
            order.push_back(p->pen.width_pt == 1.0 ? 9 : 0);
    }
    ASSERT_EQ(order.size(), 3u);
    // The frame's rectangle must be the middle one of the three calls, which gives it a place
    // between z 2 and z 3.
    EXPECT_EQ(order[1], 1);
}

// Depth ticks as the first track shows them: major every 20 ft with labels, minor every 4 ft.
Figure ticked_figure() {
    Figure figure = track_figure();
    Axes& axes = figure.axes[0];
    AxisStyle& y = axes.yaxis;
    y.major.positions = {1000, 1020, 1040, 1060, 1080, 1100, 1120, 1140, 1160, 1180};
    std::vector<double> minor;
    // The 47 depths run from 1000 to 1184. Ten of them, the multiples of 20, coincide with major
    // ticks, which leaves 37 minor ones to draw.
    for (int k = 250; k <= 296; ++k) minor.push_back(k * 4.0);
    y.minor.positions = minor;
    // Major ticks get marks and labels at the left edge, minor ones marks alone.
    y.major_sides = TickSides{true, true, false, false};
    y.minor_sides = TickSides{true, false, false, false};
    y.major_length_pt = 3;
    y.minor_length_pt = 1;
    // This width and the others here double as keys for segments_of_width, which takes the first
    // match; two elements sharing a width would be confused.
    y.major_width_pt = 0.81;
    y.minor_width_pt = 0.61;
    y.label_size_pt = 8;
    y.label_pad_pt = 3.5;
    y.major_grid = GridStyle{Color::parse("0.55"), 0.55};
    y.minor_grid = GridStyle{Color::parse("0.83"), 0.3};
    // No positions are set for x, so the painter chooses the major ticks itself, and they go to
    // the top edge.
    AxisStyle& x = axes.xaxis;
    x.major_sides = TickSides{false, false, true, true};
    x.minor_sides = TickSides{false, false, true, false};
    x.label_size_pt = 6;
    x.label_pad_pt = 1;
    x.major_length_pt = 3.5;
    x.major_width_pt = 0.82;
    x.major_grid = GridStyle{Color::parse("0.84"), 0.4};
    axes.lines.push_back(LineSeries{{50, 60}, {1000, 1100}});
    return figure;
}

// Finds the first batch of segments drawn with exactly this pen width, or null if there is none.
// Comparing doubles with == works as long as the painter hands the style's width to the pen
// unchanged. The pointer leads into canvas.calls, so it is valid only while the canvas lives and
// records nothing more.
const SegmentsCall* segments_of_width(const RecordingCanvas& canvas, double width) {
    for (const Call& c : canvas.calls) {
        if (const auto* s = std::get_if<SegmentsCall>(&c); s && s->pen.width_pt == width) return s;
    }
    return nullptr;
}

TEST(Ticks, MarksPointOutwardAtTheirLengths) {
    RecordingCanvas canvas;
    paint_figure(ticked_figure(), canvas);

    const SegmentsCall* major = segments_of_width(canvas, 0.81);
    ASSERT_NE(major, nullptr);
    // Ten depths give ten marks, so just one edge carries them. In each mark a is the end on the
    // frame and b the outer end.
    ASSERT_EQ(major->segments.size(), 10u);
    EXPECT_NEAR(major->segments[1].a.x, kLeft, kTol);
    EXPECT_NEAR(major->segments[1].b.x, kLeft - 3, kTol);
    EXPECT_NEAR(major->segments[1].a.y, kTop + 20 * 3.6, kTol);
    EXPECT_NEAR(major->segments[1].b.y, kTop + 20 * 3.6, kTol);

    const SegmentsCall* minor = segments_of_width(canvas, 0.61);
    ASSERT_NE(minor, nullptr);
    EXPECT_EQ(minor->segments.size(), 47u - 10u);  // minors at major depths give way
    // The first minor mark kept is the one at 1004, since 1000 belongs to a major tick.
    EXPECT_NEAR(minor->segments[0].a.x - minor->segments[0].b.x, 1.0, kTol);

    // x ticks on the top edge only, pointing up; automatic 0, 50, ..., 200 on a 3.6 in axis
    // with 6 pt labels (0, 25, ..., 200).
    const SegmentsCall* top = segments_of_width(canvas, 0.82);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->segments.size(), 9u);
    EXPECT_NEAR(top->segments[0].a.y, kTop, kTol);
    EXPECT_NEAR(top->segments[0].b.y, kTop - 3.5, kTol);
}

TEST(Ticks, LabelsStandBeyondTheMarksByThePad) {
    RecordingCanvas canvas;
    paint_figure(ticked_figure(), canvas);
    // Depth label: right end 3 pt mark + 3.5 pt pad left of the frame, digits centred on the tick.
    const TextRun* depth = canvas.text("1020");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->halign, HAlign::Right);
    EXPECT_NEAR(depth->anchor.x, kLeft - 6.5, kTol);
    // Depth 1020 lies 20 * 3.6 = 72 pt down. The canvas takes the ascent as 0.7 of the font size,
    // so the baseline sits half of that, 2.8 pt, below the tick; the descent does not count.
    EXPECT_NEAR(depth->anchor.y, kTop + 72 + 0.7 * 8 / 2, kTol);
    EXPECT_EQ(depth->font.size_pt, 8);
    EXPECT_EQ(canvas.text("1004"), nullptr);  // minor ticks carry no labels

    // Top label: its descent 1 pt above the 3.5 pt mark, centred on the tick.
    const TextRun* top = canvas.text("100");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->halign, HAlign::Center);
    EXPECT_NEAR(top->anchor.x, kLeft + kWidth / 2, kTol);
    // Page y grows downward, so mark, pad and descent are subtracted: the baseline ends up 3.5 + 1
    // + 1.2 = 5.7 pt above the frame.
    EXPECT_NEAR(top->anchor.y, kTop - 3.5 - 1 - 0.2 * 6, kTol);
}

TEST(Ticks, RotatedLabelsStandOnTheirTick) {
    Figure figure = ticked_figure();
    figure.axes[0].xaxis.label_rotation_deg = 45;
    RecordingCanvas canvas;
    paint_figure(figure, canvas);
    const TextRun* top = canvas.text("100");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->rotation_deg, 45);
    const Point tick{kLeft + kWidth / 2, kTop - 4.5};
    // The expected anchor comes from place_text itself, with the tick point raised by mark and
    // pad. The two box checks then make sure that the turned label's bounds, not its baseline,
    // stand on that point.
    const PlacedText placed = place_text(canvas, tick, "100", Font{6, false}, Color{},
                                         HAlign::Center, VAlign::Bottom, 45);
    EXPECT_NEAR(placed.run.anchor.x, top->anchor.x, kTol);
    EXPECT_NEAR(placed.run.anchor.y, top->anchor.y, kTol);
    EXPECT_NEAR(placed.box.bottom(), tick.y, kTol);
    EXPECT_NEAR(placed.box.left + placed.box.width / 2, tick.x, kTol);
}

TEST(Ticks, LabelsKeptInsideEndAtTheAxesEdgesWhileInnerOnesStayOnTheirTicks) {
    // A turned label has other bounds and so sticks out by another amount; the rule must hold for
    // both.
    for (const double rotation : {0.0, 45.0}) {
        SCOPED_TRACE(rotation);
        Figure figure = ticked_figure();
        figure.axes[0].xaxis.label_rotation_deg = rotation;
        figure.axes[0].xaxis.labels_inside = true;
        RecordingCanvas canvas;
        paint_figure(figure, canvas);
        // Where each label would stand centred on its tick, 1 pt above its 3.5 pt mark.
        auto centred = [&](const std::string& text, double x) {
            return place_text(canvas, {x, kTop - 4.5}, text, Font{6, false}, Color{},
                              HAlign::Center, VAlign::Bottom, rotation);
        };
        const PlacedText first = centred("0", kLeft);
        const PlacedText last = centred("200", kLeft + kWidth);
        // Guards against an empty check: without an overhang the shifts expected below would be
        // zero. Unturned, the 3 pt wide 0 reaches 1.5 pt past the left edge and the 9 pt wide 200
        // reaches 4.5 pt past the right one.
        ASSERT_LT(first.box.left, kLeft);
        ASSERT_GT(last.box.right(), kLeft + kWidth);
        // The ends move inward just far enough to start and end at the edges, and no higher.
        const TextRun* drawn_first = canvas.text("0");
        const TextRun* drawn_last = canvas.text("200");
        ASSERT_NE(drawn_first, nullptr);
        ASSERT_NE(drawn_last, nullptr);
        EXPECT_NEAR(drawn_first->anchor.x, first.run.anchor.x + (kLeft - first.box.left), kTol);
        EXPECT_NEAR(drawn_first->anchor.y, first.run.anchor.y, kTol);
        EXPECT_NEAR(drawn_last->anchor.x, last.run.anchor.x - (last.box.right() - (kLeft + kWidth)),
                    kTol);
        EXPECT_NEAR(drawn_last->anchor.y, last.run.anchor.y, kTol);
        const TextRun* inner = canvas.text("25");
        ASSERT_NE(inner, nullptr);
        // The value 25 is an eighth of the range 0 to 200. Its label fits between the edges, so it
        // must not be moved at all.
        EXPECT_NEAR(inner->anchor.x, centred("25", kLeft + kWidth / 8).run.anchor.x, kTol);
    }
    // Without the rule the end labels stay centred on their ticks, beyond the edges.
    RecordingCanvas canvas;
    paint_figure(ticked_figure(), canvas);
    ASSERT_NE(canvas.text("0"), nullptr);
    EXPECT_NEAR(canvas.text("0")->anchor.x, kLeft, kTol);
}

TEST(PlaceText, KeepInsideMovesTheBoxAndItsTextTogether) {
    RecordingCanvas canvas;  // "abcd" at 10 pt: 20 wide
    // Centred on x = 5, the box runs from -5 to 15. Each keep_inside call below starts from where
    // the one before left the text, so their order matters.
    PlacedText p = place_text(canvas, {5, 50}, "abcd", Font{10, false}, Color{}, HAlign::Center,
                              VAlign::Bottom, 0);
    keep_inside(p, 0, 100, true);
    EXPECT_NEAR(p.box.left, 0, kTol);
    EXPECT_NEAR(p.run.anchor.x, 10, kTol);
    keep_inside(p, -50, 15, true);  // over the high end
    // The box from 0 to 20 went left by 5 to end at 15, and the anchor went with it from 10 to 5.
    EXPECT_NEAR(p.box.right(), 15, kTol);
    EXPECT_NEAR(p.run.anchor.x, 5, kTol);
    keep_inside(p, 30, 40, true);  // longer than the span: starts at its low end
    EXPECT_NEAR(p.box.left, 30, kTol);
    keep_inside(p, 45, 200, false);  // along y: the box from 41 to 50 moves down by 4
    EXPECT_NEAR(p.box.top, 45, kTol);
    EXPECT_NEAR(p.run.anchor.y, 52, kTol);
    // The x position is still the one from the third call, since false as the last argument moves
    // the text vertically alone.
    EXPECT_NEAR(p.run.anchor.x, 40, kTol);
}

TEST(PlaceText, AnchorsTheBoxAsAskedAndTurnsAboutIt) {
    RecordingCanvas canvas;  // "abcd" at 10 pt: 20 wide, ascent 7, descent 2
    const Point at{100, 200};
    struct Case {
        HAlign h;
        VAlign v;
        double rotation;
        Point run;
        Rect box;
    };
    // Top puts the box top at 200, so the baseline is 200 + 7; Bottom raises the baseline by the
    // descent to 198. Center without rotation halves the 7 pt ascent alone, giving 203.5 and not
    // the middle of the 9 pt box.
    const std::vector<Case> cases = {
        {HAlign::Left, VAlign::Baseline, 0, {100, 200}, {100, 193, 20, 9}},
        {HAlign::Center, VAlign::Top, 0, {100, 207}, {90, 200, 20, 9}},
        {HAlign::Right, VAlign::Bottom, 0, {100, 198}, {80, 191, 20, 9}},
        {HAlign::Right, VAlign::Center, 0, {100, 203.5}, {80, 196.5, 20, 9}},
        // Turned a quarter to the left: reads upward, descent side to the right of the anchor.
        {HAlign::Right, VAlign::Center, 90, {98, 190}, {91, 190, 9, 20}},
    };
    for (const Case& c : cases) {
        const PlacedText p =
            place_text(canvas, at, "abcd", Font{10, false}, Color{}, c.h, c.v, c.rotation);
        EXPECT_NEAR(p.run.anchor.x, c.run.x, kTol);
        EXPECT_NEAR(p.run.anchor.y, c.run.y, kTol);
        // The run keeps the alignment asked for, so unturned its x stays at 100 while the box
        // shifts by the text's width. In the turned case the 9 x 20 box ends at x = 100 and is
        // centred on y = 200; the baseline lies the 2 pt descent further in, at 98, and the text
        // ends at the box top, 190.
        EXPECT_EQ(p.run.halign, c.h);
        EXPECT_NEAR(p.box.left, c.box.left, kTol);
        EXPECT_NEAR(p.box.top, c.box.top, kTol);
        EXPECT_NEAR(p.box.width, c.box.width, kTol);
        EXPECT_NEAR(p.box.height, c.box.height, kTol);
    }
}

TEST(Titles, TitleAboveTheAxesAndDepthLabelOutsideTheTickLabels) {
    Figure figure = ticked_figure();
    figure.axes[0].title = "GR  (API)";
    figure.axes[0].title_pad_pt = 29;
    figure.axes[0].ylabel = "Depth (ft)";
    figure.axes[0].ylabel_font = Font{9, false};
    RecordingCanvas canvas;
    paint_figure(figure, canvas);

    const TextRun* title = canvas.text("GR  (API)");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->anchor.x, kLeft + kWidth / 2, kTol);
    EXPECT_NEAR(title->anchor.y, kTop - 29, kTol);  // baseline 29 pt above the top edge
    EXPECT_EQ(title->halign, HAlign::Center);
    // The test sets no title font, so bold at 9 pt is the default.
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size_pt, 9);

    // Widest depth label "1000" (16 pt) ends 6.5 pt left of the frame; 4 pt further out lies
    // the descent side of the turned label, centred on the axes.
    const TextRun* label = canvas.text("Depth (ft)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rotation_deg, 90);
    // In numbers 64.8 - 6.5 - 16 - 4 - 1.8 = 36.5. The canvas counts half the font size per
    // character, hence 4 * 0.5 * 8 = 16 for the widest label.
    EXPECT_NEAR(label->anchor.x, kLeft - 6.5 - 16 - 4 - 0.2 * 9, kTol);
    // The anchor is the end of the text, which is its upper end once turned. Ten characters at 9
    // pt are 45 pt long, so it lies 22.5 pt above the panel's middle.
    EXPECT_NEAR(label->anchor.y, kTop + kHeight / 2 - 0.5 * 9 * 10 / 2, kTol);
}

TEST(Grids, LieBeneathTheCurveAndMinorLinesGiveWayToMajorOnes) {
    RecordingCanvas canvas;
    paint_figure(ticked_figure(), canvas);
    std::vector<std::string> order;
    for (const Call& c : canvas.calls) {
        // Batches with other widths, such as the tick marks, are left out of the order.
        if (const auto* s = std::get_if<SegmentsCall>(&c)) {
            if (s->pen.width_pt == 0.3) order.push_back("minor y grid");
            if (s->pen.width_pt == 0.4) order.push_back("major x grid");
            if (s->pen.width_pt == 0.55) order.push_back("major y grid");
        }
        if (std::holds_alternative<PolylineCall>(c)) order.push_back("curve");
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"minor y grid", "major x grid", "major y grid", "curve"}));

    const SegmentsCall* minor = segments_of_width(canvas, 0.3);
    EXPECT_EQ(minor->segments.size(), 37u);
    EXPECT_EQ(minor->pen.color, Color::grey(0.83));
    EXPECT_NEAR(minor->segments[0].a.x, kLeft, kTol);
    EXPECT_NEAR(minor->segments[0].b.x, kLeft + kWidth, kTol);
    EXPECT_NEAR(minor->segments[0].a.y, kTop + 4 * 3.6, kTol);
    const SegmentsCall* vertical = segments_of_width(canvas, 0.4);
    EXPECT_NEAR(vertical->segments[1].a.y, kTop, kTol);
    EXPECT_NEAR(vertical->segments[1].b.y, kTop + kHeight, kTol);
    // Index 1 is the line at 25, an eighth of the way along the axis.
    EXPECT_NEAR(vertical->segments[1].a.x, kLeft + kWidth / 8, kTol);
}

TEST(Shadings, LieOverTheGridUnderTheCurveClippedAndPlacedInFractionsOfTheWidth) {
    Figure figure = ticked_figure();
    ShadedArea area;
    // A corner's x is a fraction of the panel's width and its y a depth, so 0.25 lands a quarter
    // of the way across although the axis runs from 0 to 200.
    area.polygons = {{{0.25, 1000}, {0.5, 1010}, {0.75, 1000}}, {{0.1, 1020}, {0.2, 1030}}};
    area.color = Color{0.0, 0.5, 0.0, 0.4};
    figure.axes[0].areas.push_back(area);
    RecordingCanvas canvas;
    paint_figure(figure, canvas);
    std::vector<std::string> order;
    for (const Call& c : canvas.calls) {
        if (const auto* s = std::get_if<SegmentsCall>(&c); s && s->pen.width_pt == 0.55) {
            order.push_back("major y grid");
        }
        if (std::holds_alternative<FillCall>(c)) order.push_back("shading");
        if (const auto* s = std::get_if<SegmentsCall>(&c); s && s->pen.width_pt == 0.81) {
            order.push_back("depth ticks");
        }
        if (std::holds_alternative<PolylineCall>(c)) order.push_back("curve");
    }
    // Folds neighbouring repeats, so several calls in a row for one layer count once. Repeats with
    // another layer between them remain and fail the comparison.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"major y grid", "shading", "depth ticks", "curve"}));

    const auto fills = canvas.all<FillCall>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].clip_depth, 1) << "clipped to the axes";
    EXPECT_EQ(fills[0].color, area.color);
    ASSERT_EQ(fills[0].polygons.size(), 1u) << "a polygon of two corners shades nothing";
    const std::vector<Point>& p = fills[0].polygons[0];
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].x, kLeft + kWidth / 4, kTol);
    EXPECT_NEAR(p[0].y, kTop, kTol);
    EXPECT_NEAR(p[1].x, kLeft + kWidth / 2, kTol);
    EXPECT_NEAR(p[1].y, kTop + 10 * 3.6, kTol);
}

TEST(Lines, ALineOnItsOwnScaleAndDashKeepsThemOnTheCanvas) {
    struct Case {
        HorizontalMap map;
        double value;
        double expected_fraction;
    };
    // The line's own map replaces the axis limits: on the panel's scale 2.2 would land at 0.011 of
    // the width, here at (2.2 - 1.95) / 1 = 0.25. The reversed map gives (0.45 - 0.3) / 0.6 =
    // 0.25. On the reversed log map 2 lies three of the four decades away from 2000, hence 0.75.
    const std::vector<Case> cases = {
        {{AxisScale::Linear, 1.95, 2.95}, 2.2, 0.25},
        {{AxisScale::Linear, 0.45, -0.15}, 0.3, 0.25},  // reversed: the left value is greater
        {{AxisScale::Log, 0.2, 2000}, 20, 0.5},
        {{AxisScale::Log, 2000, 0.2}, 2, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.left);
        Figure figure = track_figure();
        LineSeries line;
        line.x = {c.value, c.value};
        line.y = {1000, 1185};
        line.dash = Dash::Dotted;
        line.x_map = c.map;
        figure.axes[0].lines.push_back(line);
        RecordingCanvas canvas;
        paint_figure(figure, canvas);
        const auto polylines = canvas.all<PolylineCall>();
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_NEAR(polylines[0].points[0].x, kLeft + c.expected_fraction * kWidth, 1e-9);
        EXPECT_EQ(polylines[0].pen.dash, Dash::Dotted);
    }
}

TEST(Frame, FullFrameIsOneRectangleAndPartialFramesAreLines) {
    Figure figure = track_figure();
    figure.axes[0].spines.width_pt = 0.8;
    RecordingCanvas full;
    paint_figure(figure, full);
    const auto rects = full.all<RectCall>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].rect.left, kLeft, kTol);
    EXPECT_NEAR(rects[0].rect.height, kHeight, kTol);

    figure.axes[0].spines.top = false;
    figure.axes[0].spines.bottom = false;
    RecordingCanvas sides;
    paint_figure(figure, sides);
    EXPECT_TRUE(sides.all<RectCall>().empty());
    const SegmentsCall* lines = segments_of_width(sides, 0.8);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->segments.size(), 2u);
    // Two sides remain, and index 1 is the right one, drawn from top to bottom.
    EXPECT_NEAR(lines->segments[1].a.x, kLeft + kWidth, kTol);
    EXPECT_NEAR(lines->segments[1].a.y, kTop, kTol);
    EXPECT_NEAR(lines->segments[1].b.y, kTop + kHeight, kTol);
}

TEST(Figure, ImagesBeneathAxesAndTextsOnTop) {
    Figure figure = track_figure();
    auto logo =
        std::make_shared<RgbaImage>(RgbaImage{400, 200, std::vector<std::uint8_t>(400 * 200 * 4)});
    // The position counts pixels from the page's lower left corner at 100 to the inch, 0.72 pt
    // each, and names the lower left corner of the image. Its 400 x 200 pixels therefore cover 4 x
    // 2 in.
    figure.images.push_back(FigureImage{logo, 225, 388, 0.05, 0});
    FigureText header{0.5, 0.976, "Well A", Font{9, false}, HAlign::Center, VAlign::Top};
    figure.texts.push_back(header);
    RecordingCanvas canvas;
    paint_figure(figure, canvas);

    ASSERT_GE(canvas.calls.size(), 3u);
    const auto* image = std::get_if<ImageCall>(&canvas.calls.front());
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->target.left, 225 * 0.72, kTol);  // 2.25 in
    // Turned into a distance from the page's top: 792 - 279.36 - 144 = 368.64.
    EXPECT_NEAR(image->target.top, 792 - 388 * 0.72 - 144, kTol);
    EXPECT_NEAR(image->target.width, 288, kTol);  // 4 in
    EXPECT_NEAR(image->target.height, 144, kTol);
    EXPECT_EQ(image->opacity, 0.05);
    const auto* text = std::get_if<TextRun>(&canvas.calls.back());
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->anchor.x, 306, kTol);
    // Text positions are fractions of the page from its bottom: 0.976 leaves 0.024 * 792, about 19
    // pt, above the text, and the baseline lies the 6.3 pt ascent lower.
    EXPECT_NEAR(text->anchor.y, (1 - 0.976) * 792 + 0.7 * 9, kTol);  // top edge at y

    figure.images[0].zorder = 5;  // now above the axes
    RecordingCanvas above;
    paint_figure(figure, above);
    EXPECT_FALSE(std::holds_alternative<ImageCall>(above.calls.front()));
    // Second to last, because the raised image covers the axes but still lies under the figure's
    // text.
    EXPECT_TRUE(std::holds_alternative<ImageCall>(above.calls[above.calls.size() - 2]));
}

TEST(Figure, InvalidAxisLimitsAreRefused) {
    Figure figure = track_figure();
    figure.axes[0].xscale = AxisScale::Log;
    // A log axis cannot start at 0, whose logarithm is minus infinity.
    figure.axes[0].xmin = 0;
    RecordingCanvas canvas;
    EXPECT_THROW(paint_figure(figure, canvas), std::invalid_argument);
    // Starting from a fresh figure leaves the equal depth limits as the one reason for the second
    // throw; mapping over an interval of zero length would divide by zero.
    figure = track_figure();
    figure.axes[0].y_bottom = figure.axes[0].y_top;
    EXPECT_THROW(paint_figure(figure, canvas), std::invalid_argument);
}

}  // namespace
}  // namespace strata::plot
