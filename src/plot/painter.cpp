#include "plot/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "plot/fill_pattern.h"
#include "plot/pattern_tiles.h"
#include "plot/ticks.h"

namespace strata::plot {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Distance between the y axis label and the outermost tick label, as common plotting tools use.
constexpr double kYLabelPadPt = 4.0;
// Automatic linear ticks: about one label per three label heights along x, two along y.
constexpr double kXLabelHeights = 3.0;
constexpr double kYLabelHeights = 2.0;

// Brings a value onto the scale where positions are linear: log10 for a log axis, the value itself
// otherwise. Zero and negative values on a log axis give NaN, as do non-finite ones, and the NaN
// carries through the mapping functions to their callers.
double to_axis(AxisScale scale, double v) {
    if (!std::isfinite(v)) {
        return NAN;
    }
    if (scale == AxisScale::Log) {
        return v > 0 ? std::log10(v) : NAN;
    }
    return v;
}

// Guards the divisions in data_x_to_pt and data_y_to_pt, which need limits that differ. The
// conditions are written as negated positives so that a NaN limit fails them too. Reversed limits
// are accepted and run the axis the other way.
void check_axes(const Axes& axes) {
    if (axes.xscale == AxisScale::Log && !(axes.xmin > 0 && axes.xmax > 0)) {
        throw std::invalid_argument("A logarithmic axis needs positive limits.");
    }
    if (!(std::isfinite(axes.xmin) && std::isfinite(axes.xmax) && axes.xmin != axes.xmax)) {
        throw std::invalid_argument("An axis needs two different finite x limits.");
    }
    if (!(std::isfinite(axes.y_top) && std::isfinite(axes.y_bottom) &&
          axes.y_top != axes.y_bottom)) {
        throw std::invalid_argument("An axis needs two different finite y limits.");
    }
}

Color tick_color() {
    return Color{};
}

// Ticks of one axis along one side of the axes rectangle.
enum class Side { Bottom, Top, Left, Right };

// Holds references to the caller's vectors, so it may live only as long as the resolved ticks it
// was built from.
struct TickKind {
    const std::vector<double>& positions;
    const std::vector<std::string>& labels;  // empty when this kind carries no labels
    const TickSides& sides;
    double length_pt;
    double width_pt;
};

class AxesPainter {
  public:
    AxesPainter(const Figure& figure, const Axes& axes, Canvas& canvas)
        : axes_(axes), canvas_(canvas), rect_(axes_rect_pt(figure, axes)) {}

    void paint() {
        // Comes before the first canvas call, so an axes with bad limits throws without leaving
        // part of itself drawn.
        check_axes(axes_);
        canvas_.set_line_origin({rect_.left, rect_.top});
        const AxisTicks xt =
            resolve_ticks(axes_.xaxis, axes_.xscale, axes_.xmin, axes_.xmax,
                          auto_bins(rect_.width, axes_.xaxis.label_size_pt, kXLabelHeights));
        // The top value is passed as the first limit, matching data_y_to_pt, where y_top maps to
        // the upper edge.
        const AxisTicks yt =
            resolve_ticks(axes_.yaxis, AxisScale::Linear, axes_.y_top, axes_.y_bottom,
                          auto_bins(rect_.height, axes_.yaxis.label_size_pt, kYLabelHeights));

        // Grids beneath everything: the lighter minor lines first, the major lines over them.
        grid(axes_.xaxis.minor_grid, xt.minor, true);
        grid(axes_.yaxis.minor_grid, yt.minor, false);
        grid(axes_.xaxis.major_grid, xt.major, true);
        grid(axes_.yaxis.major_grid, yt.major, false);
        // Shadings over the grid, under ticks and curves.
        for (const ShadedArea& area : axes_.areas) {
            shade(area);
        }

        const std::vector<std::string> none;
        const AxisStyle& xs = axes_.xaxis;
        const AxisStyle& ys = axes_.yaxis;
        ticks(true, xs,
              {xt.minor, xt.minor_labels, xs.minor_sides, xs.minor_length_pt, xs.minor_width_pt});
        ticks(true, xs,
              {xt.major, xt.major_labels, xs.major_sides, xs.major_length_pt, xs.major_width_pt});
        // Both y passes must run before ylabel(), since they find how far the left tick labels
        // reach.
        ticks(false, ys,
              {yt.minor, yt.minor_labels, ys.minor_sides, ys.minor_length_pt, ys.minor_width_pt});
        ticks(false, ys,
              {yt.major, yt.major_labels, ys.major_sides, ys.major_length_pt, ys.major_width_pt});

        // Curves below z-order 2.5 lie under the frame, higher ones over it.
        std::vector<const LineSeries*> lines;
        for (const LineSeries& line : axes_.lines) {
            lines.push_back(&line);
        }
        // Sorts pointers, which avoids copying the sample vectors. The stable sort keeps curves of
        // equal z-order in the order they were added, so later ones cover earlier ones.
        std::stable_sort(lines.begin(), lines.end(), [](const LineSeries* a, const LineSeries* b) {
            return a->zorder < b->zorder;
        });
        // zorder is an integer, so 2 goes under the frame and 3, the default, over it. The search
        // finds the boundary only because the list is already sorted.
        auto split = std::find_if(lines.begin(), lines.end(),
                                  [](const LineSeries* l) { return l->zorder >= 2.5; });
        for (auto it = lines.begin(); it != split; ++it) {
            line(**it);
        }
        spines();
        for (auto it = split; it != lines.end(); ++it) {
            line(**it);
        }

        title();
        ylabel();
    }

  private:
    Point at(double x, double y) const {
        return {data_x_to_pt(axes_, rect_, x), data_y_to_pt(axes_, rect_, y)};
    }

    // With `vertical` set, positions are x values and each line runs from top to bottom; otherwise
    // they are y values and each line runs from left to right. An unset style means no grid.
    void grid(const std::optional<GridStyle>& style, const std::vector<double>& positions,
              bool vertical) {
        if (!style || positions.empty()) {
            return;
        }
        std::vector<Segment> segments;
        segments.reserve(positions.size());
        for (double v : positions) {
            if (vertical) {
                const double x = data_x_to_pt(axes_, rect_, v);
                segments.push_back({{x, rect_.top}, {x, rect_.bottom()}});
            } else {
                const double y = data_y_to_pt(axes_, rect_, v);
                segments.push_back({{rect_.left, y}, {rect_.right(), y}});
            }
        }
        canvas_.draw_segments(segments, Pen{style->color, style->width_pt});
    }

    // Draws one kind of tick, major or minor, on both sides of one axis. Marks and measured labels
    // are gathered first, then all marks go out in one call and the labels follow.
    void ticks(bool x_axis, const AxisStyle& style, const TickKind& kind) {
        const Side side_a = x_axis ? Side::Bottom : Side::Left;
        const Side side_b = x_axis ? Side::Top : Side::Right;
        std::vector<Segment> marks;
        for (const auto& [side, show_marks, show_labels] :
             {std::tuple{side_a, kind.sides.marks_a, kind.sides.labels_a},
              std::tuple{side_b, kind.sides.marks_b, kind.sides.labels_b}}) {
            for (std::size_t i = 0; i < kind.positions.size(); ++i) {
                const double v = kind.positions[i];
                const double pos =
                    x_axis ? data_x_to_pt(axes_, rect_, v) : data_y_to_pt(axes_, rect_, v);
                // A position the scale cannot show, such as 0 on a log axis, loses both its mark
                // and its label.
                if (!std::isfinite(pos)) {
                    continue;
                }
                const Point base = edge_point(side, pos);
                const Point out = outward(side);
                if (show_marks && kind.length_pt > 0) {
                    marks.push_back(
                        {base, {base.x + out.x * kind.length_pt, base.y + out.y * kind.length_pt}});
                }
                // The label list may be shorter than the positions, or empty for a kind without
                // labels; an empty string leaves its tick unlabelled.
                if (show_labels && i < kind.labels.size() && !kind.labels[i].empty()) {
                    // The mark length counts even when marks are hidden, so labels keep their
                    // distance. With length 3.5 and pad 3.5, a bottom label hangs from 7 pt below
                    // the edge.
                    const double d = kind.length_pt + style.label_pad_pt;
                    const Point anchor{base.x + out.x * d, base.y + out.y * d};
                    PlacedText placed = place_text(
                        canvas_, anchor, kind.labels[i], Font{style.label_size_pt, false}, Color{},
                        label_halign(side), label_valign(side), style.label_rotation_deg);
                    // Must happen before the box is stored, because the stored box is what gets
                    // compared for the left label edge.
                    if (style.labels_inside) {
                        keep_inside(placed, x_axis ? rect_.left : rect_.top,
                                    x_axis ? rect_.right() : rect_.bottom(), x_axis);
                    }
                    labels_.push_back(std::move(placed));
                    if (side == Side::Left) {
                        left_label_edge_ = std::min(left_label_edge_, labels_.back().box.left);
                    }
                }
                // Marks without labels also push the y label outward: with the rectangle at 100
                // and marks 3.5 long, the edge becomes 96.5.
                if (side == Side::Left && show_marks) {
                    left_label_edge_ = std::min(left_label_edge_, rect_.left - kind.length_pt);
                }
            }
        }
        if (!marks.empty()) {
            canvas_.draw_segments(marks, Pen{tick_color(), kind.width_pt});
        }
        for (const PlacedText& label : labels_) {
            canvas_.draw_text(label.run);
        }
        // The list is a member shared by all four calls from paint(); left filled, these labels
        // would be drawn again with the next kind.
        labels_.clear();
    }

    // `pos` is an x position for Bottom and Top but a y position for Left and Right; the other
    // coordinate comes from the rectangle.
    Point edge_point(Side side, double pos) const {
        switch (side) {
            case Side::Bottom:
                return {pos, rect_.bottom()};
            case Side::Top:
                return {pos, rect_.top};
            case Side::Left:
                return {rect_.left, pos};
            case Side::Right:
                return {rect_.right(), pos};
        }
        return {};
    }
    // Unit step away from the axes. Down is positive on the canvas, so Bottom is +1 and Top is -1.
    static Point outward(Side side) {
        switch (side) {
            case Side::Bottom:
                return {0, 1};
            case Side::Top:
                return {0, -1};
            case Side::Left:
                return {-1, 0};
            case Side::Right:
                return {1, 0};
        }
        return {};
    }
    // Picks the text edge that faces the axes, so a longer label grows away from them: left labels
    // end at their anchor, right labels start there.
    static HAlign label_halign(Side side) {
        return side == Side::Left    ? HAlign::Right
               : side == Side::Right ? HAlign::Left
                                     : HAlign::Center;
    }
    // The vertical counterpart: labels above stand on their anchor, labels below hang from it, and
    // side labels are centred on the tick.
    static VAlign label_valign(Side side) {
        return side == Side::Top      ? VAlign::Bottom
               : side == Side::Bottom ? VAlign::Top
                                      : VAlign::Center;
    }

    void shade(const ShadedArea& area) {
        std::vector<std::vector<Point>> polygons;
        polygons.reserve(area.polygons.size());
        for (const std::vector<AreaPoint>& corners : area.polygons) {
            if (corners.size() < 3) {
                continue;
            }
            std::vector<Point>& polygon = polygons.emplace_back();
            polygon.reserve(corners.size());
            for (const AreaPoint& c : corners) {
                polygon.push_back(
                    {rect_.left + c.x * rect_.width, data_y_to_pt(axes_, rect_, c.y)});
            }
        }
        if (polygons.empty()) {
            return;
        }
        canvas_.push_clip(rect_);
        if (area.pattern) {
            patterned(polygons, *area.pattern, area.pattern_anchor_y);
        } else {
            canvas_.fill_polygons(polygons, area.color);
        }
        canvas_.pop_clip();
    }

    // The background, then the tiles over the polygons' box within the axes, cut to the polygons.
    void patterned(const std::vector<std::vector<Point>>& polygons, const FillPattern& pattern,
                   double anchor_y) {
        if (pattern.background) {
            canvas_.fill_polygons(polygons, *pattern.background);
        }
        double left = INF;
        double top = INF;
        double right = -INF;
        double bottom = -INF;
        for (const std::vector<Point>& polygon : polygons) {
            for (const Point& p : polygon) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        }
        left = std::max(left, rect_.left), right = std::min(right, rect_.right());
        top = std::max(top, rect_.top), bottom = std::min(bottom, rect_.bottom());
        const Point origin{0.0, data_y_to_pt(axes_, rect_, anchor_y)};
        if (!(right > left && bottom > top) || !std::isfinite(origin.y)) {
            return;
        }
        const std::vector<PatternRow> rows =
            pattern_rows(pattern, origin, polygons, Rect{left, top, right - left, bottom - top});
        if (rows.empty()) {
            return;
        }
        canvas_.push_clip(polygons);
        const Pen pen{pattern.line_color, pattern.stroke_width_pt};
        const Pen dot_pen{pattern.line_color, pattern.dot_diameter_pt, Dash::Solid, true};
        for (const PatternRow& row : rows) {
            canvas_.draw_segments(row.strokes, pen);
            canvas_.draw_segments(row.dots, dot_pen);
        }
        canvas_.pop_clip();
    }

    // Splits the series into runs of drawable points and strokes each as its own polyline. If only
    // the third of five points is NaN, points 1-2 and 4-5 become two lines with a gap between
    // them. Where x and y differ in length, the surplus values are ignored.
    void line(const LineSeries& series) {
        const std::size_t n = std::min(series.x.size(), series.y.size());
        std::vector<std::vector<Point>> runs;
        std::vector<Point> run;
        for (std::size_t i = 0; i < n; ++i) {
            // A series with its own x map still shares the axes' y scale.
            const Point p = series.x_map ? Point{map_x(*series.x_map, rect_, series.x[i]),
                                                 data_y_to_pt(axes_, rect_, series.y[i])}
                                         : at(series.x[i], series.y[i]);
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                run.push_back(p);
                continue;
            }
            // A lone point between two gaps makes no line and is dropped.
            if (run.size() >= 2) {
                runs.push_back(std::move(run));
            }
            // Needed after the move as well, since a moved-from vector has no guaranteed content.
            run.clear();
        }
        if (run.size() >= 2) {
            runs.push_back(std::move(run));
        }
        if (runs.empty()) {
            return;
        }
        const Pen pen{series.color, series.width_pt, series.dash};
        // One clip covers all runs, and the pop below tests the same flag so that the two stay
        // balanced.
        if (series.clip) {
            canvas_.push_clip(rect_);
        }
        for (const auto& r : runs) {
            canvas_.draw_polyline(r, pen);
        }
        if (series.clip) {
            canvas_.pop_clip();
        }
    }

    void spines() {
        const Spines& s = axes_.spines;
        const Pen pen{s.color, s.width_pt};
        // A full frame is drawn as one closed outline so that its corners are mitred; separate
        // segments have butt ends and would leave notches there.
        if (s.left && s.right && s.top && s.bottom) {
            canvas_.draw_rect_outline(rect_, pen);
            return;
        }
        std::vector<Segment> lines;
        const Rect& r = rect_;
        if (s.left) {
            lines.push_back({{r.left, r.top}, {r.left, r.bottom()}});
        }
        if (s.right) {
            lines.push_back({{r.right(), r.top}, {r.right(), r.bottom()}});
        }
        if (s.top) {
            lines.push_back({{r.left, r.top}, {r.right(), r.top}});
        }
        if (s.bottom) {
            lines.push_back({{r.left, r.bottom()}, {r.right(), r.bottom()}});
        }
        if (!lines.empty()) {
            canvas_.draw_segments(lines, pen);
        }
    }

    void title() {
        if (axes_.title.empty()) {
            return;
        }
        // The pad is subtracted because up is the negative direction.
        const Point anchor{rect_.left + rect_.width / 2, rect_.top - axes_.title_pad_pt};
        canvas_.draw_text(place_text(canvas_, anchor, axes_.title, axes_.title_font, Color{},
                                     HAlign::Center, VAlign::Baseline, 0.0)
                              .run);
    }

    // Places the rotated label left of whatever sticks out furthest on the left side. With tick
    // labels reaching x = 80, the label's right edge lies at 76.
    void ylabel() {
        if (axes_.ylabel.empty()) {
            return;
        }
        // With no left marks or labels the edge is still infinite, and the minimum falls back to
        // the rectangle itself.
        const double edge = std::min(left_label_edge_, rect_.left);
        const Point anchor{edge - kYLabelPadPt, rect_.top + rect_.height / 2};
        canvas_.draw_text(place_text(canvas_, anchor, axes_.ylabel, axes_.ylabel_font, Color{},
                                     HAlign::Right, VAlign::Center, 90.0)
                              .run);
    }

    const Axes& axes_;
    Canvas& canvas_;
    Rect rect_;
    std::vector<PlacedText> labels_;
    // Leftmost x reached by left-side marks and labels, in points; infinity until ticks() has met
    // one.
    double left_label_edge_ = INF;
};

}  // namespace

Rect axes_rect_pt(const Figure& figure, const Axes& axes) {
    const double w = figure.width_in * POINTS_PER_INCH;
    const double h = figure.height_in * POINTS_PER_INCH;
    return Rect{axes.left * w, (1.0 - axes.bottom - axes.height) * h, axes.width * w,
                axes.height * h};
}

// Interpolates on the map's own scale. With log limits 0.2 and 2000, x = 2 lies one decade of four
// along, at a quarter of the width. With linear limits 150 and 0, x = 30 gives (30 - 150) / (0 -
// 150) = 0.8.
double map_x(const HorizontalMap& map, const Rect& rect, double x) {
    const double t = to_axis(map.scale, x);
    const double t0 = to_axis(map.scale, map.left);
    const double t1 = to_axis(map.scale, map.right);
    return rect.left + (t - t0) / (t1 - t0) * rect.width;
}

// The result is not clamped: values beyond the limits land outside the rectangle, which is why
// curves are clipped when drawn.
double data_x_to_pt(const Axes& axes, const Rect& rect, double x) {
    const double t = to_axis(axes.xscale, x);
    const double t0 = to_axis(axes.xscale, axes.xmin);
    const double t1 = to_axis(axes.xscale, axes.xmax);
    return rect.left + (t - t0) / (t1 - t0) * rect.width;
}

// Linear only, and valid in either direction. With limits 1000 at the top and 1200 at the bottom,
// y = 1050 lies a quarter of the way down.
double data_y_to_pt(const Axes& axes, const Rect& rect, double y) {
    if (!std::isfinite(y)) {
        return NAN;
    }
    return rect.top + (y - axes.y_top) / (axes.y_bottom - axes.y_top) * rect.height;
}

// Measures with the canvas that will draw the text, so the computed box fits its fonts, and leaves
// the geometry to the overload below.
PlacedText place_text(Canvas& canvas, Point anchor, const std::string& text, const Font& font,
                      const Color& color, HAlign halign, VAlign valign, double rotation_deg) {
    return place_text(canvas.text_width_pt(text, font), canvas.font_metrics(font), anchor, text,
                      font, color, halign, valign, rotation_deg);
}

// Moves the box and the anchor by the same amount, so the drawn text stays in step with its box.
// Between 100 and 300, a box from 290 to 320 moves by -20 and ends at 300.
void keep_inside(PlacedText& placed, double low, double high, bool along_x) {
    const double start = along_x ? placed.box.left : placed.box.top;
    const double end = along_x ? placed.box.right() : placed.box.bottom();
    double shift = 0.0;
    // The low end takes precedence: a text longer than the whole span starts at `low` and runs
    // over the high end.
    if (end - start > high - low || start < low) {
        shift = low - start;
    } else if (end > high) {
        shift = high - end;
    }
    if (shift == 0.0) {
        return;
    }
    (along_x ? placed.box.left : placed.box.top) += shift;
    (along_x ? placed.run.anchor.x : placed.run.anchor.y) += shift;
}

// Alignment applies to the bounding box of the turned text, not to its baseline. The text is
// rotated about its baseline start, the chosen edge or centre of the resulting box is put on the
// anchor, and the run's own baseline anchor is worked out from there.
PlacedText place_text(double width_pt, const FontMetrics& metrics, Point anchor,
                      const std::string& text, const Font& font, const Color& color, HAlign halign,
                      VAlign valign, double rotation_deg) {
    const double w = width_pt;
    const FontMetrics& m = metrics;
    const double theta = rotation_deg * std::numbers::pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Text frame: x along the baseline from the text's start, y upward from the baseline.
    auto turned_bounds = [&](double y0, double y1) {
        double xmin = INF;
        double xmax = -INF;
        double ymin = INF;
        double ymax = -INF;
        for (double px : {0.0, w}) {
            for (double py : {y0, y1}) {
                // Counter-clockwise rotation in a frame with y upward. At 90 degrees, width 40,
                // ascent 8 and descent 2 turn into x from -8 to 2 and y from 0 to 40.
                const double rx = px * c - py * s;
                const double ry = px * s + py * c;
                xmin = std::min(xmin, rx), xmax = std::max(xmax, rx);
                ymin = std::min(ymin, ry), ymax = std::max(ymax, ry);
            }
        }
        return std::array<double, 4>{xmin, xmax, ymin, ymax};
    };
    const auto [xmin, xmax, ymin, ymax] = turned_bounds(-m.descent_pt, m.ascent_pt);
    double ox = xmin;
    if (halign == HAlign::Center) {
        ox = (xmin + xmax) / 2;
    }
    if (halign == HAlign::Right) {
        // In that 90 degree case this is 2, so the baseline lies 2 pt left of the anchor and the
        // descenders end at it.
        ox = xmax;
    }
    double oy = 0.0;
    switch (valign) {
        case VAlign::Top:
            oy = ymax;
            break;
        case VAlign::Bottom:
            oy = ymin;
            break;
        case VAlign::Baseline:
            oy = 0.0;
            break;
        // Leaves the descent out, so digits and capitals look centred: unrotated with ascent 8,
        // the baseline lies 4 pt below the anchor.
        case VAlign::Center: {
            const auto b = turned_bounds(0.0, m.ascent_pt);
            oy = (b[2] + b[3]) / 2;
            break;
        }
    }
    // Baseline start on the canvas (y downward).
    const Point start{anchor.x - ox, anchor.y + oy};
    // A TextRun is anchored at the start, middle or end of its baseline, so the anchor moves that
    // far from the start along the turned direction. The sine term is subtracted below because
    // canvas y grows downward.
    const double along = halign == HAlign::Left ? 0.0 : halign == HAlign::Center ? w / 2 : w;
    PlacedText placed;
    placed.run = TextRun{
        {start.x + along * c, start.y - along * s}, text, font, color, halign, rotation_deg};
    // The upper edge is start.y - ymax, since ymax was measured upward.
    placed.box = Rect{start.x + xmin, start.y - ymax, xmax - xmin, ymax - ymin};
    return placed;
}

void paint_figure(const Figure& figure, Canvas& canvas) {
    const double w_pt = figure.width_in * POINTS_PER_INCH;
    const double h_pt = figure.height_in * POINTS_PER_INCH;
    const double px_to_pt = POINTS_PER_INCH / figure.dpi;

    // Images and axes in z-order; on equal z-order images go first, each kind in its own order.
    struct Item {
        int zorder;
        bool is_axes;
        std::size_t index;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < figure.images.size(); ++i) {
        items.push_back({figure.images[i].zorder, false, i});
    }
    for (std::size_t i = 0; i < figure.axes.size(); ++i) {
        items.push_back({figure.axes[i].zorder, true, i});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.zorder != b.zorder ? a.zorder < b.zorder : (!a.is_axes && b.is_axes);
    });
    for (const Item& item : items) {
        if (item.is_axes) {
            AxesPainter(figure, figure.axes[item.index], canvas).paint();
            continue;
        }
        const FigureImage& fi = figure.images[item.index];
        if (!fi.image || fi.image->width <= 0 || fi.image->height <= 0) {
            continue;
        }
        const double width = fi.image->width * px_to_pt;
        const double height = fi.image->height * px_to_pt;
        const Rect target{fi.x_px * px_to_pt, h_pt - fi.y_px * px_to_pt - height, width, height};
        canvas.draw_image(fi.image, target, fi.alpha);
    }
    for (const FigureText& text : figure.texts) {
        const Point anchor{text.x * w_pt, (1.0 - text.y) * h_pt};
        canvas.draw_text(place_text(canvas, anchor, text.text, text.font, text.color, text.halign,
                                    text.valign, text.rotation_deg)
                             .run);
    }
}

}  // namespace strata::plot
