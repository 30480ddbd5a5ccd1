#include "render/track_cell.h"

#include <algorithm>
#include <cmath>

#include "common/markup_escape.h"
#include "render/html_document.h"
#include "render/track_curves.h"

namespace strata {

namespace {

std::string curve_block(std::string_view curve, std::string_view units, CurveLimits limits,
                        HorizontalScale scale, const plot::Color& color) {
    return "<div class=\"curve\" style=\"color:" + css_hex_color(color) + "\"><strong>" +
           html_escape(header_track_title(curve, units)) + "</strong><small>" +
           html_escape(
               header_track_range(limits.left, limits.right, horizontal_scale_text(scale))) +
           "</small></div>";
}

}  // namespace

std::string css_hex_color(const plot::Color& color) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text = "#";
    for (const double v : {color.r, color.g, color.b}) {
        // Clamping keeps the value within two hex digits. For example, 0.5 * 255 = 127.5 rounds to
        // 128, whose halves 8 and 0 give "80". Alpha is not written.
        const auto byte = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

std::string curve_rows_cell(const PreparedTrack& track, int position) {
    std::string cell = "<div class=\"track\">";
    // Top to bottom as the drawn rows read: the last overlay highest, the main curve nearest the
    // scale.
    for (std::size_t k = track.overlays.size(); k-- > 0;) {
        const PreparedOverlay& overlay = track.overlays[k];
        cell += curve_block(overlay.request.curve, overlay.units, overlay.limits,
                            overlay.horizontal_scale, overlay_color(track, position, k));
    }
    cell += curve_block(track.request.curve, track.units, track.limits, track.horizontal_scale,
                        main_curve_color(track, position));
    cell += "</div>";
    return cell;
}

}  // namespace strata
