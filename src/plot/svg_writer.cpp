#include "plot/svg_writer.h"

#include <optional>

#include "common/markup_escape.h"
#include "plot/painter.h"
#include "plot/svg_canvas.h"

namespace strata::plot {

std::string render_svg(const Figure& figure, const SvgOptions& options) {
    const bool overflow = options.texts_beyond_top_pt > 0 || options.texts_beyond_bottom_pt > 0;
    std::optional<TextOverflow> texts;
    if (overflow) {
        texts = TextOverflow{
            {0.0, 0.0, figure.width_in * POINTS_PER_INCH, figure.height_in * POINTS_PER_INCH},
            options.texts_beyond_top_pt,
            options.texts_beyond_bottom_pt};
    }
    SvgCanvas canvas(figure.dpi, options.id_prefix, texts);
    paint_figure(figure, canvas);

    const std::string w_px = svg_number(figure.width_in * figure.dpi);
    const std::string h_px = svg_number(figure.height_in * figure.dpi);
    std::string out;
    out.reserve(canvas.pending_size() + 256);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    out += " class=\"" + xml_escape(options.css_class) + '"';
    out += " width=\"" + xml_escape(options.width.empty() ? w_px + "px" : options.width) + '"';
    out += " height=\"" + xml_escape(options.height.empty() ? h_px + "px" : options.height) + '"';
    out += " viewBox=\"0 0 " + w_px + ' ' + h_px + '"';
    if (overflow) {
        out += " style=\"overflow:visible;position:relative\"";
    }
    out += '>';
    canvas.finish(out);
    out += "</svg>";
    return out;
}

}  // namespace strata::plot
