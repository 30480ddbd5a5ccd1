#include "render/formation_tops.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/text_metrics.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// The tolerance of the depth ticks: a top on a band's edge belongs to the band.
constexpr double EDGE_TOLERANCE = 1e-9;
constexpr int TOPS_ZORDER = 4;  // over the track panels (2) and their curves
constexpr double LINE_WIDTH_PT = 1.0;
constexpr double NAME_SIZE_PT = 7.0;
constexpr double NAME_MIN_SIZE_PT = 4.0;
constexpr double NAME_PAD_PT = 3.0;      // between a name and the band's right edge
constexpr double NAME_RAISE_PT = 1.5;    // between a name and its line
constexpr double NAME_SPACING_PT = 6.0;  // between two names side by side
// The measured width is that of Liberation Sans, the face every canvas draws with; characters
// beyond ASCII are measured as digits, so some room is kept.
constexpr double WIDTH_ALLOWANCE = 1.1;

plot::Color top_color() {
    return plot::Color{0.8, 0.0, 0.45, 1.0};
}

// Behind each name, so that a curve crossing it leaves it readable; the curve still shows through.
plot::Color backing_color() {
    return plot::Color{1.0, 1.0, 1.0, 0.85};
}
// Round the name's box, which is the face's ascent and descent: accents and readers' boxes reach
// a little beyond it. The top's own line is drawn over the backing.
constexpr double BACKING_PAD_PT = 1.0;

// A name's box in points from the figure's top-left corner.
struct Box {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Band {
    double left_pt = 0.0, right_pt = 0.0, top_pt = 0.0, bottom_pt = 0.0;
};

struct NamePlace {
    Box box;
    double baseline_pt = 0.0;
};

// Where the name of a top with its line at `line_pt` goes: above the line when the band has room
// there, else below; moved left past every name already placed that it would meet.
NamePlace place_name(const Band& band, double line_pt, double width_pt,
                     const plot::FontMetrics& metrics, const std::vector<Box>& placed) {
    const double height = metrics.ascent_pt + metrics.descent_pt;
    const double above_top = line_pt - NAME_RAISE_PT - height;
    const double below_top = line_pt + NAME_RAISE_PT;
    const bool room_above = above_top >= band.top_pt;
    const bool room_below = below_top + height <= band.bottom_pt;
    std::vector<double> tops;  // the sides to try, in order
    if (room_above) {
        tops.push_back(above_top);
    }
    if (room_below) {
        tops.push_back(below_top);
    }
    if (tops.empty()) {  // a band lower than a name: the side with more of it
        tops.push_back(line_pt - band.top_pt >= band.bottom_pt - line_pt ? above_top : below_top);
    }
    const double start_right = band.right_pt - NAME_PAD_PT;
    for (const double top : tops) {
        double right = start_right;
        for (bool moved = true; moved;) {
            moved = false;
            const Box box{right - width_pt, top, right, top + height};
            for (const Box& other : placed) {
                if (box.meets(other)) {
                    right = other.left - NAME_SPACING_PT;
                    moved = true;
                }
            }
        }
        if (right - width_pt >= band.left_pt) {
            return {{right - width_pt, top, right, top + height}, top + metrics.ascent_pt};
        }
    }
    // No free place in the band: at the right edge, on the first side chosen.
    const double top = tops.front();
    return {{start_right - width_pt, top, start_right, top + height}, top + metrics.ascent_pt};
}

}  // namespace

void add_formation_tops(plot::Figure& figure, std::span<const FormationTop> tops,
                        const PanelPlace& place, const TrackColumns& columns, TopNames names) {
    std::vector<const FormationTop*> here;
    for (const FormationTop& top : tops) {
        if (std::isfinite(top.depth) && top.depth >= place.top_depth - EDGE_TOLERANCE &&
            top.depth <= place.bottom_depth + EDGE_TOLERANCE) {
            here.push_back(&top);
        }
    }
    if (here.empty() || columns.lefts.empty()) {
        return;
    }
    std::stable_sort(here.begin(), here.end(), [](const FormationTop* a, const FormationTop* b) {
        return a->depth < b->depth;
    });

    const double band_left = columns.lefts.front();
    const double band_right = columns.lefts.back() + columns.widths.back();
    plot::Axes axes;
    axes.left = band_left / figure.width_in;
    axes.width = (band_right - band_left) / figure.width_in;
    axes.bottom = place.bottom_fraction;
    axes.height = place.height_fraction;
    axes.zorder = TOPS_ZORDER;
    axes.xmin = 0.0;
    axes.xmax = 1.0;
    axes.y_top = place.top_depth;
    axes.y_bottom = place.bottom_depth;
    plot::clear_frame_and_ticks(axes);

    const double width_pt = figure.width_in * POINTS_PER_INCH;
    const double height_pt = figure.height_in * POINTS_PER_INCH;
    const Band band{band_left * POINTS_PER_INCH, band_right * POINTS_PER_INCH,
                    (1.0 - place.bottom_fraction - place.height_fraction) * height_pt,
                    (1.0 - place.bottom_fraction) * height_pt};
    // A point of the band as the tops' axes place it: x as a fraction of the band, y as a depth.
    const auto band_point = [&](double x_pt, double y_pt) {
        return plot::AreaPoint{(x_pt - band.left_pt) / (band.right_pt - band.left_pt),
                               place.top_depth + (y_pt - band.top_pt) /
                                                     (band.bottom_pt - band.top_pt) *
                                                     (place.bottom_depth - place.top_depth)};
    };
    plot::ShadedArea backings;
    backings.color = backing_color();
    std::vector<Box> placed;
    for (const FormationTop* top : here) {
        plot::LineSeries line;
        line.x = {0.0, 1.0};
        line.y = {top->depth, top->depth};
        line.color = top_color();
        line.width_pt = LINE_WIDTH_PT;
        line.zorder = TOPS_ZORDER;
        line.clip = false;  // a top on the band's edge keeps its whole width
        axes.lines.push_back(std::move(line));

        const bool on_bottom_edge = top->depth > place.bottom_depth - EDGE_TOLERANCE;
        if (names == TopNames::NotOnTheBottomEdge && on_bottom_edge) {
            continue;
        }
        // A name wider than the band is set smaller, never cut.
        plot::Font font{NAME_SIZE_PT, true};
        double name_width = plot::liberation_sans_width_pt(top->name, font) * WIDTH_ALLOWANCE;
        const double room = band.right_pt - band.left_pt - 2 * NAME_PAD_PT;
        if (name_width > room) {
            font.size_pt = std::max(NAME_MIN_SIZE_PT, font.size_pt * room / name_width);
            name_width = plot::liberation_sans_width_pt(top->name, font) * WIDTH_ALLOWANCE;
        }
        const double line_pt = band.top_pt + (top->depth - place.top_depth) /
                                                 (place.bottom_depth - place.top_depth) *
                                                 (band.bottom_pt - band.top_pt);
        const NamePlace name =
            place_name(band, line_pt, name_width, plot::liberation_sans_metrics(font), placed);
        placed.push_back(name.box);
        const Box& box = name.box;
        const double left = box.left - BACKING_PAD_PT;
        const double right = box.right + BACKING_PAD_PT;
        const double upper = box.top - BACKING_PAD_PT;
        const double lower = box.bottom + BACKING_PAD_PT;
        backings.polygons.push_back({band_point(left, upper), band_point(right, upper),
                                     band_point(right, lower), band_point(left, lower)});

        plot::FigureText text;
        text.x = name.box.right / width_pt;
        text.y = 1.0 - name.baseline_pt / height_pt;
        text.text = top->name;
        text.font = font;
        text.halign = plot::HAlign::Right;
        text.valign = plot::VAlign::Baseline;
        text.color = top_color();
        figure.texts.push_back(std::move(text));
    }
    if (!backings.polygons.empty()) {
        axes.areas.push_back(std::move(backings));
    }
    figure.axes.push_back(std::move(axes));
}

}  // namespace strata
