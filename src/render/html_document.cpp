#include "render/html_document.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/markup_escape.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "plot/png_encode.h"

namespace strata {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// The width the stylesheet gives the column, its strip and its segments: a Letter page.
constexpr double STYLESHEET_COLUMN_PX = 816.0;

// Binary mode keeps \r\n pairs intact, which the PNG signature check relies on. An empty file
// gives an empty string, which that check then rejects.
std::string read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UserError("Could not read " + path.string() + ": " + std::strerror(errno) + ".");
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw UserError("Could not read " + path.string() + ".");
    }
    return bytes;
}

}  // namespace

// The row of titles lines up with the drawn tracks because --left, --right and --gap, set by
// log_column_open, pad it inside a border-box and `flex: 1 1 0` shares the rest equally. The 816px
// widths must agree with the width svg_element_text gives the drawings (PAGE_WIDTH x 96), or
// titles and tracks drift apart.
const std::string_view HTML_STYLESHEET =
    "<style>\n"
    "body { margin: 0; padding: 20px; background: #e9ecef; color: #20242a;\n"
    "       font-family: Arial, sans-serif; }\n"
    ".log { width: 816px; background: white; margin: 0 auto; }\n"
    ".head { padding: 14px 16px 10px; border-bottom: 1px solid #aaa; }\n"
    ".head h1 { margin: 4px 0; font-size: 19px; }\n"
    ".head .meta { font-size: 12px; }\n"
    ".head-top { display: flex; justify-content: space-between; align-items: flex-start; gap: "
    "14px; }\n"
    ".head-copy { min-width: 0; }\n"
    ".cvn-logo { display: block; max-width: 145px; max-height: 72px; width: auto; height: auto; "
    "object-fit: contain; }\n"
    ".attribution { margin-top: 8px; font-size: 11px; color: #4a5260; }\n"
    ".footer-attribution { border-top: 1px solid #aaa; padding: 12px 16px 16px;\n"
    "                      text-align: center; font-size: 11px; color: #4a5260; }\n"
    ".tracks { display: flex; box-sizing: border-box; align-items: stretch;\n"
    "          padding-left: var(--left); padding-right: var(--right);\n"
    "          gap: var(--gap); border-bottom: 1px solid #bbb; }\n"
    ".track { flex: 1 1 0; min-width: 0; text-align: center; padding: 9px 0;\n"
    "         font-size: 12px; overflow-wrap: anywhere; }\n"
    ".track small { display: block; font-size: 10px; margin-top: 4px; }\n"
    ".x-scale { display: block; width: 816px; padding: 0; margin: 0; }\n"
    ".segment { display: block; width: 816px; padding: 0; margin: 0; }\n"
    "@media(max-width: 856px) { body { padding: 0; } .log { margin: 0; } }\n"
    "</style></head><body>\n";

std::string header_logo_html(const std::optional<std::filesystem::path>& header_logo_path) {
    if (!header_logo_path) {
        return {};
    }
    // A missing logo, or a folder in its place, is no error: the header then has no logo.
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(*header_logo_path, error)) {
        return {};
    }
    const std::string bytes = read_whole_file(*header_logo_path);
    // Only the first eight bytes are examined. plot_continuous_html calls this before it opens its
    // temporary file, so a rejected logo leaves an existing page as it was.
    if (!bytes.starts_with(kPngSignature)) {
        throw UserError("CVN header logo must be a PNG image.");
    }
    return "<img class=\"cvn-logo\" alt=\"Corvane logo\" src=\"data:image/png;base64," +
           plot::base64_encode(bytes) + "\">";
}

std::string header_track_title(std::string_view curve, std::string_view units) {
    std::string title{curve};
    if (!units.empty()) {
        title += " (";
        title += units;
        title += ')';
    }
    return title;
}

// Six significant digits: 0.2 and 2000 stay as they are, but 1234567 becomes 1.23457e+06.
std::string header_track_range(double lower, double upper, std::string_view xscale) {
    return format_general(lower, 6) + " \u2013 " + format_general(upper, 6) + " (" +
           std::string(xscale) + ")";
}

// Title and range are escaped here, once, after being joined; escaping the parts earlier would
// turn & into &amp;amp;.
std::string track_header_cell(std::string_view curve, std::string_view units, double lower,
                              double upper, std::string_view xscale) {
    return "<div class=\"track\"><strong>" + html_escape(header_track_title(curve, units)) +
           "</strong><small>" + html_escape(header_track_range(lower, upper, xscale)) +
           "</small></div>";
}

std::string document_head(std::string_view file_name) {
    std::string head =
        "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n"
        "<title>" +
        html_escape(file_name) + " \u2014 Continuous log</title>\n";
    // The stylesheet also closes the head, so any further head element has to be added before it.
    head += HTML_STYLESHEET;
    return head;
}

std::string fixed_width_cell(std::string_view cell, double width_px) {
    constexpr std::string_view OPENING = "<div class=\"track\"";
    std::string sized(cell);
    if (sized.starts_with(OPENING)) {
        sized.insert(OPENING.size(), " style=\"flex:0 0 " + format_fixed(width_px, 8) + "px\"");
    }
    return sized;
}

std::string depth_column_cell(double width_px) {
    return R"(<div class="track" style="flex:0 0 )" + format_fixed(width_px, 8) + "px\"></div>";
}

std::string log_column_open(double pad_left_px, double pad_right_px, double gap_px,
                            double width_px) {
    std::string open;
    if (width_px != STYLESHEET_COLUMN_PX) {
        const std::string width = format_fixed(width_px, 8) + "px";
        open = "<style>.log, .x-scale, .segment { width: " + width + "; }</style>\n";
    }
    return open + "<div class=\"log\" style=\"--left:" + format_fixed(pad_left_px, 8) +
           "px;--right:" + format_fixed(pad_right_px, 8) + "px;--gap:" + format_fixed(gap_px, 8) +
           "px\">\n";
}

// `logo` and `well_identity` are already markup, and escaping them would print their tags as text.
// Plain text put into either field must therefore be escaped by its producer.
std::string header_block(const HtmlHeader& header) {
    return "<header class=\"head\"><div class=\"head-top\"><div class=\"head-copy\">"
           "<div class=\"meta\">" +
           html_escape(header.app_title) + "</div><h1>" + html_escape(header.file_name) +
           "</h1><div class=\"meta\">Depth " + format_depth(header.depth_start) + "\u2013" +
           format_depth(header.depth_end) + " " + html_escape(header.depth_unit) +
           " \u00b7 Display scale: " + html_escape(header.vertical_scale_caption) +
           " (not print-calibrated)</div>" + header.well_identity + "</div>" + header.logo +
           "</div><div class=\"attribution\"></div></header>\n";
}

// `cells` is markup from track_header_cell or curve_rows_cell, so it is not escaped again.
std::string track_header_row(std::string_view cells) {
    return "<div class=\"tracks\">" + std::string(cells) + "</div>\n";
}

// The view refers to a string literal and stays valid for the whole run.
std::string_view document_tail() {
    return "<footer class=\"footer-attribution\"></footer>\n"
           "</div></body></html>\n";
}

}  // namespace strata
