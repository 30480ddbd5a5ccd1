#pragma once
// Measurements of Liberation Sans (metric-compatible with Helvetica and Arial), the face every
// canvas draws with: advance widths from the font's own tables, without kerning, for measuring
// text where no font engine is at hand (the SVG writer), and the extents used to anchor text.

#include <string>

#include "plot/canvas.h"

namespace strata::plot {

// Sum of the advance widths of the characters of a UTF-8 text; characters outside printable
// ASCII count as a digit's width.
double liberation_sans_width_pt(const std::string& text, const Font& font);

// `text` whole when it fits `room_pt` in `font`, else cut at a character boundary with "…" after
// it. The ellipsis counts a full em: the measure counts it narrower than the face draws it.
std::string ellipsised(const std::string& text, const Font& font, double room_pt);

// Ascent of "l" and descent of "p": the extent of a line of text about its baseline.
FontMetrics liberation_sans_metrics(const Font& font);

}  // namespace strata::plot
