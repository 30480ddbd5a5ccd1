#include "render/lithology_column.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/markup_escape.h"
#include "common/number_format.h"
#include "config/lithology_keys.h"
#include "plot/text_metrics.h"
#include "render/html_document.h"
#include "render/pattern_fill.h"
#include "render/plot_color.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
constexpr double BOUNDARY_WIDTH_PT = 0.5;
constexpr plot::Font NAME_FONT{6.5, false};
// A name needs this much of its interval's height, and of the track's width, around it.
constexpr double NAME_CLEARANCE_PT = 2.0;

bool reaches_into(const LithologyInterval& interval, const PanelPlace& place) {
    return interval.base >= place.top_depth && interval.top <= place.bottom_depth;
}

// The pattern a lithology track prepared for the rock `key` names (its legend title), if any.
std::shared_ptr<const plot::FillPattern> pattern_of_rock(const PreparedTrack& track,
                                                         std::string_view key) {
    const std::string title = lithology_name(key);
    for (const FillTile& rock : track.lithology_patterns) {
        if (rock.title == title) {
            return rock.tile;
        }
    }
    return nullptr;
}

// A white ground under an interval's name, so that it reads over the rock's pattern: a frameless
// axes centred at `centre_in` across and `middle` (figure fraction) up, the name's width and
// line height with a little to spare, above the track's panel.
void add_name_ground(plot::Figure& figure, double centre_in, double middle, double name_pt) {
    constexpr double SPARE_PT = 1.5;
    const double width_in = (name_pt + 2 * SPARE_PT) / POINTS_PER_INCH;
    const double height_in = (NAME_FONT.size_pt + 2 * SPARE_PT) / POINTS_PER_INCH;
    plot::Axes ground;
    plot::clear_frame_and_ticks(ground);
    ground.left = (centre_in - width_in / 2.0) / figure.width_in;
    ground.width = width_in / figure.width_in;
    ground.height = height_in / figure.height_in;
    ground.bottom = middle - ground.height / 2.0;
    ground.zorder = 4;
    plot::ShadedArea white;
    white.polygons.push_back({{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}});
    white.color = plot::Color::grey(1.0);
    ground.areas.push_back(std::move(white));
    figure.axes.push_back(std::move(ground));
}

}  // namespace

bool is_lithology_track(const PreparedTrack& track) {
    return track.request.lithology.has_value();
}

PreparedTrack prepared_lithology_track(std::span<const double> depth, const TrackCurve& track,
                                       const PatternLibrary& patterns) {
    PreparedTrack info;
    info.request = track.track;
    info.horizontal_scale = HorizontalScale::Linear;
    info.limits = {0.0, 1.0};
    const LithologySource& source = *track.track.lithology;
    if (track.curve != nullptr && !source.codes.empty()) {
        info.lithology = intervals_from_codes(depth, track.curve->samples, source.codes);
    } else if (track.curve != nullptr && !source.cutoffs.empty()) {
        info.lithology = intervals_from_cutoffs(depth, track.curve->samples, source.cutoffs);
    } else {
        info.lithology = source.intervals;
    }
    std::vector<std::string> named;
    for (const LithologyInterval& interval : info.lithology) {
        if (std::find(named.begin(), named.end(), interval.lithology) != named.end()) {
            continue;
        }
        named.push_back(interval.lithology);
        const PatternDefinition* pattern = find_pattern(patterns, interval.lithology);
        if (pattern == nullptr) {
            info.lithology_patterns.push_back({nullptr, lithology_name(interval.lithology)});
            continue;
        }
        const std::optional<RgbColor> background =
            source.pattern_background ? std::optional<RgbColor>(lithology_color(pattern->key))
                                      : std::nullopt;
        info.lithology_patterns.push_back({plot_pattern(*pattern, background), pattern->title});
    }
    return info;
}

std::string lithology_title(const PreparedTrack& track) {
    if (track.request.curve.empty()) {
        return "Lithology";
    }
    return "Lithology  (" + track.request.curve + ")";
}

void add_lithology_column(plot::Axes& axes, const PreparedTrack& track, const PanelPlace& place) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    plot::LineSeries boundaries;
    boundaries.color = plot::Color::grey(0.0);
    boundaries.width_pt = BOUNDARY_WIDTH_PT;
    boundaries.zorder = 3;
    const auto add_boundary = [&](double at) {
        if (at < place.top_depth || at > place.bottom_depth) {
            return;
        }
        // A base shared with the next interval's top is one line.
        if (!boundaries.y.empty() && boundaries.y[boundaries.y.size() - 2] == at) {
            return;
        }
        boundaries.x.insert(boundaries.x.end(), {0.0, 1.0, NaN});
        boundaries.y.insert(boundaries.y.end(), {at, at, NaN});
    };
    for (const LithologyInterval& interval : track.lithology) {
        if (!reaches_into(interval, place)) {
            continue;
        }
        plot::ShadedArea area;
        area.polygons.push_back(
            {{0.0, interval.top}, {1.0, interval.top}, {1.0, interval.base}, {0.0, interval.base}});
        area.color = color_of(lithology_color(interval.lithology));
        area.pattern = pattern_of_rock(track, interval.lithology);
        axes.areas.push_back(std::move(area));
        add_boundary(interval.top);
        add_boundary(interval.base);
    }
    if (!boundaries.x.empty()) {
        axes.lines.push_back(std::move(boundaries));
    }
}

void add_lithology_names(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                         const PanelPlace& place, const TrackColumns& columns) {
    const double span = place.bottom_depth - place.top_depth;
    const double height_in = place.height_fraction * figure.height_in;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!is_lithology_track(tracks[i])) {
            continue;
        }
        const double width_pt = columns.widths.at(i) * POINTS_PER_INCH;
        const double centre_in = columns.lefts.at(i) + columns.widths.at(i) / 2.0;
        for (const LithologyInterval& interval : tracks[i].lithology) {
            const double top = std::max(interval.top, place.top_depth);
            const double base = std::min(interval.base, place.bottom_depth);
            if (!(top < base)) {
                continue;
            }
            const double tall_pt = (base - top) / span * height_in * POINTS_PER_INCH;
            const std::string name = lithology_name(interval.lithology);
            if (tall_pt < NAME_FONT.size_pt + 2 * NAME_CLEARANCE_PT ||
                plot::liberation_sans_width_pt(name, NAME_FONT) >
                    width_pt - 2 * NAME_CLEARANCE_PT) {
                continue;
            }
            plot::FigureText text;
            text.x = centre_in / figure.width_in;
            text.y = place.bottom_fraction +
                     place.height_fraction * (1.0 - ((top + base) / 2.0 - place.top_depth) / span);
            add_name_ground(figure, centre_in, text.y,
                            plot::liberation_sans_width_pt(name, NAME_FONT));
            text.text = name;
            text.font = NAME_FONT;
            text.halign = plot::HAlign::Center;
            text.valign = plot::VAlign::Center;
            figure.texts.push_back(std::move(text));
        }
    }
}

void note_unmapped_codes(Notes& notes, const LasDataSet& well, const PreparedTrack& track,
                         std::span<const std::size_t> selection) {
    if (!is_lithology_track(track) || track.request.lithology->codes.empty()) {
        return;
    }
    const std::vector<LithologyCode>& codes = track.request.lithology->codes;
    const std::vector<double>& samples = well.curve(track.request.curve).samples;
    std::vector<std::pair<double, std::size_t>> unmapped;  // code, stations, in order met
    for (const std::size_t i : selection) {
        if (i >= samples.size() || !std::isfinite(samples[i]) ||
            std::any_of(codes.begin(), codes.end(),
                        [&](const LithologyCode& code) { return code.code == samples[i]; })) {
            continue;
        }
        const auto seen = std::find_if(unmapped.begin(), unmapped.end(), [&](const auto& entry) {
            return entry.first == samples[i];
        });
        if (seen == unmapped.end()) {
            unmapped.emplace_back(samples[i], 1);
        } else {
            ++seen->second;
        }
    }
    for (const auto& [code, count] : unmapped) {
        notes.push_back({track.request.curve, "code " + format_general(code, 6) + " at " +
                                                  std::to_string(count) +
                                                  (count == 1 ? " station" : " stations") +
                                                  " is not in the lithology table; left blank."});
    }
}

std::string lithology_header_cell(const PreparedTrack& track) {
    const std::string title = track.request.curve.empty()
                                  ? std::string("Lithology")
                                  : header_track_title("Lithology", track.request.curve);
    return "<div class=\"track\"><strong>" + html_escape(title) + "</strong></div>";
}

}  // namespace strata
