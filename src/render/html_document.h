#pragma once
// The text of the continuous HTML page around its SVG drawings: the inline stylesheet, the header
// logo, the track header cells and the document's fixed rows, in the order the page is written.
// Every text that comes from the well, the settings or the caller is escaped (html_escape).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace strata {

// The inline stylesheet: 23 lines from "<style>" to "</style></head><body>", each ending in \n.
extern const std::string_view HTML_STYLESHEET;

// The header logo: empty when `header_logo_path` is absent or names no regular file; otherwise the
// whole file, which must begin with the PNG signature, as an <img> with a Base64 data URI.
// Throws UserError "CVN header logo must be a PNG image." or when the file cannot be read.
std::string header_logo_html(const std::optional<std::filesystem::path>& header_logo_path);

// "{curve} ({units})", or the curve alone when the unit text is empty; not escaped.
std::string header_track_title(std::string_view curve, std::string_view units);
// "{lower} – {upper} ({xscale})" with the limits as %.6g and an en dash; not escaped.
std::string header_track_range(double lower, double upper, std::string_view xscale);
// One title cell of the track row, title and range escaped.
std::string track_header_cell(std::string_view curve, std::string_view units, double lower,
                              double upper, std::string_view xscale);
// A cell of the track row (track_header_cell, curve_rows_cell) made `width_px` wide instead of
// sharing the row with the others.
std::string fixed_width_cell(std::string_view cell, double width_px);
// The empty cell of the track row above the depth column, `width_px` wide (the column less the
// row's gaps on both sides).
std::string depth_column_cell(double width_px);

// Everything the header shows, as plain (unescaped) texts and numbers.
struct HtmlHeader {
    std::string app_title;
    std::string file_name;     // last component of the LAS path, extension included
    double depth_start = 0.0;  // effective interval
    double depth_end = 0.0;
    std::string depth_unit;              // "ft" or "m"
    std::string vertical_scale_caption;  // "5 in / 100 ft", "1:200"
    std::string logo;                    // the text of header_logo_html, written as it is
    std::string well_identity;           // the text of well_identity_html (escaped), or empty
};

// Doctype, head and the title element, then the stylesheet (which opens the body).
std::string document_head(std::string_view file_name);
// The opening of the log column with its inset and gap variables in CSS pixels (%.8f). A column
// `width_px` wide other than the stylesheet's 816 px (a Letter page) is preceded by a rule that
// gives it, its scale strip and its segments that width.
std::string log_column_open(double pad_left_px, double pad_right_px, double gap_px,
                            double width_px);
// The header: application title, file name, effective depth interval, display scale and logo.
std::string header_block(const HtmlHeader& header);
// The row of track header cells, given already joined in track order.
std::string track_header_row(std::string_view cells);
// The footer and the closing of the column, body and document.
std::string_view document_tail();

}  // namespace strata
