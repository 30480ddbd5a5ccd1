#pragma once
// A figure is a plain description of one drawing: its size in inches, axes placed in figure
// fractions, line plots, ticks, grids, texts and a figure-level bitmap. It is built by the
// renderers and then painted through a canvas (PDF page or SVG text); nothing here draws.
// Lengths: figure geometry in inches; line widths, tick lengths, pads and font sizes in points.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace strata::plot {

struct FillPattern;  // plot/fill_pattern.h

struct Color {
    double r = 0.0, g = 0.0, b = 0.0;  // 0..1
    double alpha = 1.0;

    // CSS named colours used by the logs ("blue", "orange", "green", "red", "purple", "brown",
    // "black", "white", "darkblue") and grey levels written as numbers ("0.55": 0 black, 1 white).
    // Throws std::invalid_argument for anything else.
    static Color parse(const std::string& css);
    static Color grey(double level) { return {level, level, level, 1.0}; }
    bool operator==(const Color&) const = default;
};

enum class AxisScale { Linear, Log };

// Figures are measured in inches, canvases in points.
inline constexpr double POINTS_PER_INCH = 72.0;

// How a line is stroked: whole, in dashes, or in dots (lengths in multiples of its width).
enum class Dash { Solid, Dashed, Dotted };

// One stroke and one space of a dashed or dotted line, in multiples of its width: the pattern
// every canvas draws. A solid line has none.
struct DashPattern {
    double on = 0.0;
    double off = 0.0;
};
constexpr std::optional<DashPattern> dash_pattern(Dash dash) {
    switch (dash) {
        case Dash::Dashed:
            return DashPattern{6.0, 3.0};
        case Dash::Dotted:
            return DashPattern{1.0, 2.0};
        case Dash::Solid:
            break;
    }
    return std::nullopt;
}

// A horizontal scale of a line's own across its axes: `left` at the left edge, `right` at the
// right edge (left > right runs the scale reversed).
struct HorizontalMap {
    AxisScale scale = AxisScale::Linear;
    double left = 0.0;
    double right = 1.0;
};
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Baseline, Bottom };

struct Font {
    double size_pt = 10.0;
    bool bold = false;
};

// A line through (x[i], y[i]) in data coordinates, broken at every non-finite point.
struct LineSeries {
    std::vector<double> x;
    std::vector<double> y;
    Color color;
    double width_pt = 1.0;
    int zorder = 3;    // above grid lines
    bool clip = true;  // clipped to the axes rectangle
    Dash dash = Dash::Solid;
    // x on a scale of the line's own instead of the axes' (a second curve across one track).
    std::optional<HorizontalMap> x_map;
};

// One corner of a shaded polygon: x as a fraction of the axes' width from its left edge, y in data
// coordinates.
struct AreaPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const AreaPoint&) const = default;
};

// Closed polygons shaded in one colour (its alpha is the opacity), clipped to the axes rectangle,
// painted over the grid and under the lines and ticks.
struct ShadedArea {
    std::vector<std::vector<AreaPoint>> polygons;
    Color color;
    // With a pattern the area is drawn as the pattern's background (if any) and its tiles instead
    // of `color`. Tiles start at the figure's left edge and, down the sheet, at the place of
    // `pattern_anchor_y` (data coordinates), so that areas drawn apart line up.
    std::shared_ptr<const FillPattern> pattern = nullptr;
    double pattern_anchor_y = 0.0;
};

struct GridStyle {
    Color color;
    double width_pt = 0.5;
};

// Tick positions and labels of one axis. Unset positions are chosen automatically for the axis
// scale and limits (linear: steps of 1, 2, 2.5, 5 x 10^k; log: decades, minors at the other
// multiples 2..9 and, when fixed majors sit elsewhere, at the decades too).
// Unset labels are formatted automatically (plain decimals: "0.2", "2", "1000").
struct TickSet {
    std::optional<std::vector<double>> positions;
    std::optional<std::vector<std::string>> labels;  // same length as positions when both are set
};

// Which sides of an axis carry tick marks and labels. For the x axis side_a is the bottom and
// side_b the top; for the y axis side_a is the left and side_b the right.
struct TickSides {
    bool marks_a = true, labels_a = true;
    bool marks_b = false, labels_b = false;
};

struct AxisStyle {
    TickSet major;
    TickSet minor;  // minor ticks never carry labels unless minor_labels is set
    bool minor_labels = false;
    TickSides major_sides;
    TickSides minor_sides;
    double major_length_pt = 3.5;
    double minor_length_pt = 2.0;
    double major_width_pt = 0.8;
    double minor_width_pt = 0.6;
    double label_size_pt = 10.0;
    double label_pad_pt = 3.5;  // distance between a tick mark's end and its label
    double label_rotation_deg = 0.0;
    // Labels that would reach beyond an end of the axis are moved along it to end at that edge
    // (the others stay centred on their ticks), so that neighbouring axes' labels never meet.
    bool labels_inside = false;
    std::optional<GridStyle> major_grid;  // lines across the axes at the major positions
    std::optional<GridStyle> minor_grid;  // lines across the axes at the minor positions
};

struct Spines {
    bool left = true, right = true, top = true, bottom = true;
    Color color;  // black
    double width_pt = 0.8;
};

struct Axes {
    // Placement in figure fractions, from the figure's lower-left corner.
    double left = 0.0, bottom = 0.0, width = 1.0, height = 1.0;
    int zorder = 2;
    AxisScale xscale = AxisScale::Linear;
    double xmin = 0.0, xmax = 1.0;       // data value at the left and at the right edge
    double y_top = 0.0, y_bottom = 1.0;  // data value at the top and at the bottom edge (linear)
    AxisStyle xaxis;
    AxisStyle yaxis;
    Spines spines;
    std::vector<ShadedArea> areas;
    std::vector<LineSeries> lines;
    // A title centred above the axes, its baseline `title_pad_pt` above the top edge.
    std::string title;
    Font title_font{9.0, true};
    double title_pad_pt = 6.0;
    // A label along the left side, rotated 90 degrees, outside the y tick labels.
    std::string ylabel;
    Font ylabel_font{10.0, false};
};

// A text placed in figure fractions (x from the left edge, y from the bottom edge).
struct FigureText {
    double x = 0.0, y = 0.0;
    std::string text;
    Font font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Baseline;
    double rotation_deg = 0.0;
    Color color;
};

// 8-bit RGBA pixels, rows from the top, not premultiplied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
};

// A bitmap belonging to the figure, not to any axes: its lower-left corner sits `x_px`, `y_px`
// pixels (at the figure's dpi) from the figure's lower-left corner, one image pixel per figure
// pixel.
struct FigureImage {
    std::shared_ptr<const RgbaImage> image;
    int x_px = 0;
    int y_px = 0;
    double alpha = 1.0;
    int zorder = 0;
};

struct Figure {
    double width_in = 8.5;
    double height_in = 11.0;
    double dpi = 100.0;
    std::vector<Axes> axes;
    std::vector<FigureText> texts;
    std::vector<FigureImage> images;
};

// Takes away the axes' frame, ticks and grid, for an axes that only carries what is put on it
// (lines, texts, shadings).
inline void clear_frame_and_ticks(Axes& axes) {
    axes.spines.left = axes.spines.right = axes.spines.top = axes.spines.bottom = false;
    for (AxisStyle* style : {&axes.xaxis, &axes.yaxis}) {
        style->major.positions = std::vector<double>{};
        style->minor.positions = std::vector<double>{};
        style->major_sides = TickSides{false, false, false, false};
        style->minor_sides = TickSides{false, false, false, false};
    }
}

}  // namespace strata::plot
