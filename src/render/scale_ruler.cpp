#include "render/scale_ruler.h"

#include <utility>

#include "common/number_format.h"
#include "config/depth_units.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
constexpr double CM_PER_INCH = 2.54;
constexpr double BAR_RAISE_PT = 6.0;  // the bar above the paper's bottom edge
constexpr double MARK_HEIGHT_PT = 6.0;
constexpr double LINE_WIDTH_PT = 0.5;
constexpr double CAPTION_GAP_PT = 4.0;
const plot::Font CAPTION_FONT{6.5, false};

plot::LineSeries stroke(double x0, double y0, double x1, double y1) {
    plot::LineSeries line;
    line.x = {x0, x1};
    line.y = {y0, y1};
    line.color = plot::Color{};
    line.width_pt = LINE_WIDTH_PT;
    line.clip = false;
    return line;
}

}  // namespace

RulerUnit ruler_unit(DepthUnit unit) {
    if (unit == DepthUnit::Metres) {
        return {1.0 / CM_PER_INCH, 5, "cm"};
    }
    return {1.0, 2, "in"};
}

std::string ruler_caption(const VerticalScale& scale) {
    const RulerUnit unit = ruler_unit(scale.unit);
    const double depth = unit.inches / scale.inches_per_unit;
    return "1 " + std::string(unit.symbol) + " = " + format_general(depth, 4) + " " +
           std::string(depth_unit_text(scale.unit));
}

void add_scale_ruler(plot::Figure& figure, const Sheet& sheet, const VerticalScale& scale) {
    const RulerUnit unit = ruler_unit(scale.unit);
    // An axes over the whole page whose data are inches from its lower-left corner, so that the
    // marks stand exactly where a ruler laid on the print finds them.
    plot::Axes axes;
    axes.xmin = 0.0;
    axes.xmax = figure.width_in;
    axes.y_top = figure.height_in;
    axes.y_bottom = 0.0;
    axes.zorder = 4;
    plot::clear_frame_and_ticks(axes);

    const double left = sheet.column_left_in;
    const double right = left + unit.inches * unit.marks;
    const double bar = BAR_RAISE_PT / POINTS_PER_INCH;
    const double mark_top = bar + MARK_HEIGHT_PT / POINTS_PER_INCH;
    axes.lines.push_back(stroke(left, bar, right, bar));
    for (int k = 0; k <= unit.marks; ++k) {
        const double x = left + k * unit.inches;
        axes.lines.push_back(stroke(x, bar, x, mark_top));
    }
    figure.axes.push_back(std::move(axes));

    plot::FigureText caption;
    caption.x = (right + CAPTION_GAP_PT / POINTS_PER_INCH) / figure.width_in;
    caption.y = bar / figure.height_in;
    caption.text = ruler_caption(scale);
    caption.font = CAPTION_FONT;
    caption.halign = plot::HAlign::Left;
    caption.valign = plot::VAlign::Baseline;
    figure.texts.push_back(std::move(caption));
}

}  // namespace strata
