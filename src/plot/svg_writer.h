#pragma once
// A figure as one standalone <svg> element: the whole figure at its own size, every text a
// <text> element, no painted background, curves clipped by clip paths whose ids are unique within
// one HTML page, positions on a grid of hundredths of a pixel, curves as paths of relative steps.

#include <string>

#include "plot/figure.h"

namespace strata::plot {

struct SvgOptions {
    std::string css_class;  // the root's class attribute
    std::string width;      // the root's width attribute, e.g. "816.00000000px"
    std::string height;     // the root's height attribute
    std::string id_prefix;  // prefix of every id in the element, unique per element in a page
    // How far texts may be seen above the figure's top and below its bottom edge; everything
    // else is still cut at the edges.
    double texts_beyond_top_pt = 0.0;
    double texts_beyond_bottom_pt = 0.0;
};

// The root carries xmlns="http://www.w3.org/2000/svg", xmlns:xlink, class, width, height and a
// viewBox in figure pixels; no XML or document type declaration precedes it. When texts may be
// seen beyond an edge, the root also lets its drawing overflow and is positioned, so that in a
// page those texts are painted over the blocks that follow it.
std::string render_svg(const Figure& figure, const SvgOptions& options);

}  // namespace strata::plot
