#include "plot/svg_writer.h"

#include "plot/painter.h"
#include "plot/svg_canvas.h"

namespace strata::plot {

std::string render_svg(const Figure& figure, const SvgOptions& options) {
    SvgCanvas canvas(figure.dpi, options.id_prefix);
    paint_figure(figure, canvas);

    const std::string w_px = svg_number(figure.width_in * figure.dpi);
    const std::string h_px = svg_number(figure.height_in * figure.dpi);
    std::string out;
    out.reserve(canvas.pending_size() + 256);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    out += " class=\"" + xml_escape(options.css_class) + '"';
    out += " width=\"" + xml_escape(options.width.empty() ? w_px + "px" : options.width) + '"';
    out += " height=\"" + xml_escape(options.height.empty() ? h_px + "px" : options.height) + '"';
    out += " viewBox=\"0 0 " + w_px + ' ' + h_px + "\">";
    canvas.finish(out);
    out += "</svg>";
    return out;
}

}  // namespace strata::plot
