#pragma once
// A written PDF read back with poppler as a reader sees it: the page count, the words of a page
// with their boxes (pdftotext -bbox) and its stroked straight lines (pdftocairo -svg), all in
// points from the page's top-left corner.

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace strata::test_support {

// What a program writes to its standard output, run without a shell; as long as it takes (a page
// of megabytes of curves may be read for a while without a word).
inline std::string tool_output(const std::vector<std::string>& argv) {
    ChildSettings settings;
    settings.silence_seconds = 0;
    return run_child(argv, settings).out;
}

// What a shell command line writes to its standard output, for tests that spell one out.
inline std::string command_output(const std::string& command) {
    return tool_output({"sh", "-c", command});
}

// `path` as one word of a shell command line, whatever characters it holds.
inline std::string shell_quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline int pdf_page_count(const std::filesystem::path& pdf) {
    std::smatch match;
    const std::string info = tool_output({"pdfinfo", pdf.string()});
    if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(match[1]);
}

struct PdfWord {
    std::string text;
    double x_min, y_min, x_max, y_max;
};

// The words of page `page` (from 1).
inline std::vector<PdfWord> pdf_page_words(const std::filesystem::path& pdf, int page) {
    const std::string html = tool_output({"pdftotext", "-bbox", "-f", std::to_string(page), "-l",
                                          std::to_string(page), pdf.string(), "-"});
    const std::regex word(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">"
        "([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])});
    }
    return words;
}

struct PdfLine {
    double x0, y0, x1, y1;
    double width;
    std::array<double, 3> rgb;  // stroke colour in percent
};

// The value of attribute `name` in the element text `element`, or "" when it has none.
inline std::string attribute_of(std::string_view element, std::string_view name) {
    const std::string attribute(name);
    const std::string key = " " + attribute + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + key.size();
    return std::string(element.substr(from, element.find('"', from) - from));
}

// A number after `key` in a CSS style ("stroke-width:1.2;"), or NaN.
inline double style_number(const std::string& style, const std::string& key) {
    const std::size_t at = style.find(key);
    return at == std::string::npos ? NAN : std::strtod(style.c_str() + at + key.size(), nullptr);
}

// The stroked straight lines of page `page` as poppler's cairo backend draws them; a path drawn
// under a transform of its own is mapped through it. Paths of more than single lines (curves)
// are left out. `scratch` receives the page's SVG. Read without regular expressions: a curve's
// path data runs to megabytes.
inline std::vector<PdfLine> pdf_page_lines(const std::filesystem::path& pdf, int page,
                                           const std::filesystem::path& scratch) {
    const std::filesystem::path svg = scratch / ("page" + std::to_string(page) + ".svg");
    tool_output({"pdftocairo", "-svg", "-f", std::to_string(page), "-l", std::to_string(page),
                 pdf.string(), svg.string()});
    std::ifstream in(svg, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    std::vector<PdfLine> lines;
    for (std::size_t at = text.find("<path "); at != std::string::npos;
         at = text.find("<path ", at + 1)) {
        const std::string_view element(text.data() + at, text.find('>', at) - at);
        const std::string style = attribute_of(element, "style");
        if (!style.starts_with("fill:none;") || style.find("stroke:rgb(") == std::string::npos) {
            continue;
        }
        std::array<double, 3> rgb{};
        std::sscanf(style.c_str() + style.find("stroke:rgb("), "stroke:rgb(%lf%%,%lf%%,%lf%%)",
                    &rgb[0], &rgb[1], &rgb[2]);
        std::array<double, 6> m = {1, 0, 0, 1, 0, 0};  // a b c d e f
        const std::string transform = attribute_of(element, "transform");
        if (transform.starts_with("matrix(")) {
            std::sscanf(transform.c_str(), "matrix(%lf,%lf,%lf,%lf,%lf,%lf)", &m[0], &m[1], &m[2],
                        &m[3], &m[4], &m[5]);
        }
        const double width =
            style_number(style, "stroke-width:") * std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
        // Only "M x y L x y" pieces, one after another.
        std::istringstream d(attribute_of(element, "d"));
        std::string move, to;
        double x0, y0, x1, y1;
        std::vector<PdfLine> found;
        bool straight = true;
        while (d >> move) {
            if (!(move == "M" && d >> x0 >> y0 >> to >> x1 >> y1 && to == "L")) {
                straight = false;
                break;
            }
            found.push_back({m[0] * x0 + m[2] * y0 + m[4], m[1] * x0 + m[3] * y0 + m[5],
                             m[0] * x1 + m[2] * y1 + m[4], m[1] * x1 + m[3] * y1 + m[5], width,
                             rgb});
        }
        if (straight) lines.insert(lines.end(), found.begin(), found.end());
    }
    return lines;
}

}  // namespace strata::test_support
