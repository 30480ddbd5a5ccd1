#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "render/html_segments.h"
#include "render/plot_geometry.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"
#include "support/svg_path_reader.h"

namespace strata {
namespace {

const QString kSvgNs = "http://www.w3.org/2000/svg";
const QString kXlinkNs = "http://www.w3.org/1999/xlink";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

// One <svg> element as an XML parser reads it: every element must be in the SVG namespace.
struct ParsedSvg {
    std::string error;
    std::map<std::string, std::string> namespaces;  // prefix -> URI declared on the root
    std::vector<Element> elements;                  // document order, root first

    const Element& root() const { return elements.front(); }
    std::vector<const Element*> all(const std::string& name) const {
        std::vector<const Element*> found;
        for (const Element& e : elements) {
            if (e.name == name) found.push_back(&e);
        }
        return found;
    }
    // The curves: paths with round joins (grids, ticks and frames are paths of single lines).
    std::vector<const Element*> curves() const {
        std::vector<const Element*> found;
        for (const Element* e : all("path")) {
            const auto join = e->attributes.find("stroke-linejoin");
            if (join != e->attributes.end() && join->second == "round") found.push_back(e);
        }
        return found;
    }
};

ParsedSvg parse_svg(const std::string& text) {
    ParsedSvg parsed;
    QXmlStreamReader xml(QString::fromStdString(text));
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartDocument() && !xml.documentVersion().isEmpty()) {
            parsed.error = "an XML declaration precedes the element";
        } else if (xml.isDTD()) {
            parsed.error = "a document type declaration precedes the element";
        } else if (xml.isStartElement()) {
            if (xml.namespaceUri() != kSvgNs) {
                parsed.error =
                    "element outside the SVG namespace: " + xml.name().toString().toStdString();
            }
            if (parsed.elements.empty()) {
                for (const auto& declaration : xml.namespaceDeclarations()) {
                    parsed.namespaces[declaration.prefix().toString().toStdString()] =
                        declaration.namespaceUri().toString().toStdString();
                }
            }
            Element element;
            element.name = xml.name().toString().toStdString();
            for (const auto& attribute : xml.attributes()) {
                element.attributes[attribute.qualifiedName().toString().toStdString()] =
                    attribute.value().toString().toStdString();
            }
            open.push_back(parsed.elements.size());
            parsed.elements.push_back(element);
        } else if (xml.isCharacters() && !open.empty()) {
            parsed.elements[open.back()].text += xml.text().toString().toStdString();
        } else if (xml.isEndElement()) {
            open.pop_back();
        }
    }
    if (xml.hasError()) {
        parsed.error = xml.errorString().toStdString();
    }
    return parsed;
}

void expect_root(const std::string& text, const std::string& css_class, const std::string& height) {
    EXPECT_TRUE(text.starts_with("<svg ")) << text.substr(0, 80);
    EXPECT_TRUE(text.ends_with("</svg>"));
    const ParsedSvg svg = parse_svg(text);
    ASSERT_EQ(svg.error, "");
    ASSERT_FALSE(svg.elements.empty());
    EXPECT_EQ(svg.root().name, "svg");
    EXPECT_EQ(svg.namespaces.at(""), kSvgNs.toStdString());
    EXPECT_EQ(svg.namespaces.at("xlink"), kXlinkNs.toStdString());
    EXPECT_EQ(svg.root().attributes.at("class"), css_class);
    EXPECT_EQ(svg.root().attributes.at("width"), "816.00000000px");
    EXPECT_EQ(svg.root().attributes.at("height"), height);
}

TrackInfo track(const std::string& curve, std::vector<double> samples, const std::string& xscale,
                double lower, double upper, const std::string& kind) {
    return TrackInfo{curve, std::move(samples), xscale, {lower, upper}, "", kind};
}

// Feet from 1000 to 1330 every 0.5 ft with a gamma, a resistivity, an automatic linear and an
// automatic logarithmic track.
struct Column {
    std::vector<double> depth;
    std::vector<TrackInfo> tracks;
};

Column four_track_column(double start = 1000.0, double end = 1330.0, double step = 0.5) {
    Column column;
    for (int k = 0; start + k * step <= end + 1e-9; ++k) {
        column.depth.push_back(start + k * step);
    }
    std::vector<double> gr, res, lin, lg;
    for (const double d : column.depth) {
        gr.push_back(50.0 + std::fmod(d, 100.0));
        res.push_back(1.0 + std::fmod(d, 40.0));
        lin.push_back(std::fmod(d, 7.0));
        lg.push_back(1.0 + std::fmod(d, 9.0));
    }
    column.tracks = {
        track("GR", gr, "linear", 0, 200, "gamma"), track("RES", res, "log", 0.2, 2000, "res"),
        track("LIN", lin, "linear", 0, 7, "auto"), track("LOG", lg, "log", 1, 10, "auto")};
    return column;
}

// Column bounds of track i in figure pixels (100 per inch).
std::pair<double, double> column_px(const TrackColumns& columns, std::size_t i) {
    return {columns.lefts[i] * 100.0, (columns.lefts[i] + columns.width) * 100.0};
}

std::vector<std::string> texts_in(const ParsedSvg& svg, double left_px, double right_px) {
    std::vector<std::string> found;
    for (const Element* text : svg.all("text")) {
        const double x = std::stod(text->attributes.at("x"));
        if (x >= left_px - 0.5 && x <= right_px + 0.5) found.push_back(text->text);
    }
    return found;
}

TEST(HtmlSvg, TheStripCarriesEveryTracksScaleOnTheTopEdge) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const std::string text = _scale_strip_svg(column.tracks, columns);
    expect_root(text, "x-scale", "74.88000000px");

    const ParsedSvg svg = parse_svg(text);
    const auto [res_left, res_right] = column_px(columns, 1);
    const std::vector<std::string> res_labels = {"0.2", "2", "20", "200", "2000"};
    EXPECT_EQ(texts_in(svg, res_left, res_right), res_labels);
    for (std::size_t i = 0; i < column.tracks.size(); ++i) {
        const auto [left, right] = column_px(columns, i);
        EXPECT_GE(texts_in(svg, left, right).size(), 2u) << "track " << i << " has no labels";
    }
    // The axes spans 0.1 to 0.32 of 78 px from the bottom: its top edge lies 53.04 px down. Every
    // label stands above it, upright, and no title or depth text is drawn.
    for (const Element* label : svg.all("text")) {
        EXPECT_LT(std::stod(label->attributes.at("y")), 53.04) << label->text;
        EXPECT_EQ(label->attributes.count("transform"), 0u) << label->text;
        EXPECT_EQ(label->text.find('('), std::string::npos) << label->text;
    }
}

TEST(HtmlSvg, FiveOrSixTracksTurnTheStripLabels) {
    for (const int count : {5, 6}) {
        Column column = four_track_column();
        while (static_cast<int>(column.tracks.size()) < count) {
            column.tracks.push_back(column.tracks[0]);
        }
        const ParsedSvg svg = parse_svg(_scale_strip_svg(column.tracks, track_columns(count)));
        ASSERT_EQ(svg.error, "");
        ASSERT_FALSE(svg.all("text").empty());
        for (const Element* label : svg.all("text")) {
            ASSERT_EQ(label->attributes.count("transform"), 1u) << label->text;
            EXPECT_TRUE(label->attributes.at("transform").starts_with("rotate(-45 "))
                << count << " tracks, label " << label->text;
        }
    }
}

TEST(HtmlSvg, ASegmentIsItsTracksPanelsAtTheSegmentsHeight) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of("ft", 5);
    const auto segments = _segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    ASSERT_EQ(segments.size(), 3u);

    const std::vector<std::string> heights = {"768.00000000px", "768.00000000px", "48.00000000px"};
    for (const SegmentRange& segment : segments) {
        SCOPED_TRACE(segment.number);
        const std::string text = _segment_svg(column.depth, column.tracks, segment, scale, columns);
        expect_root(text, "segment", heights[segment.number]);
        const ParsedSvg svg = parse_svg(text);
        // One curve per track, each clipped to its panel.
        EXPECT_EQ(svg.curves().size(), 4u);
        for (const Element* line : svg.curves()) {
            EXPECT_EQ(line->attributes.count("clip-path"), 1u);
        }
        // Only depth labels, all on the first track's left edge, at multiples of 20 ft.
        for (const Element* label : svg.all("text")) {
            EXPECT_LT(std::stod(label->attributes.at("x")), PLOT_LEFT * 100.0);
            EXPECT_EQ(std::fmod(std::stod(label->text), 20.0), 0.0) << label->text;
        }
    }
}

TEST(HtmlSvg, ADepthTickOnASegmentBoundaryIsDrawnInBothSegments) {
    const Column column = four_track_column();
    const VerticalScale scale = vertical_scale_of("ft", 5);
    const auto segments = _segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    auto labels = [&](const SegmentRange& segment) {
        std::vector<std::string> found;
        const ParsedSvg svg =
            parse_svg(_segment_svg(column.depth, column.tracks, segment, scale, track_columns(4)));
        for (const Element* label : svg.all("text")) found.push_back(label->text);
        return found;
    };
    const auto upper = labels(segments[0]);
    const auto lower = labels(segments[1]);
    EXPECT_EQ(upper.front(), "1000");
    EXPECT_EQ(upper.back(), "1160");
    EXPECT_EQ(lower.front(), "1160");
    EXPECT_EQ(lower.back(), "1320");
}

TEST(HtmlSvg, ASegmentWithoutAStationDrawsNoCurve) {
    // Stations every 10 ft; at 20 in / 100 ft half-inch segments span 2.5 ft, so most segments
    // hold no station although the curves pass through them.
    const Column column = four_track_column(1000.0, 1100.0, 10.0);
    const VerticalScale scale = vertical_scale_of("ft", 20);
    const auto segments = _segment_ranges(1000.0, 1100.0, scale.inches_per_unit, 0.5);
    ASSERT_EQ(segments.size(), 40u);
    const ParsedSvg empty =
        parse_svg(_segment_svg(column.depth, column.tracks, segments[1], scale, track_columns(4)));
    ASSERT_EQ(empty.error, "");
    EXPECT_TRUE(empty.curves().empty());
    EXPECT_FALSE(empty.all("path").empty()) << "the panels and grids are still drawn";

    const ParsedSvg holding =
        parse_svg(_segment_svg(column.depth, column.tracks, segments[4], scale, track_columns(4)));
    EXPECT_EQ(holding.curves().size(), 4u);
}

TEST(HtmlSvg, ResistivitySegmentsHaveGridLinesAtTheFiveDecades) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of("ft", 5);
    const auto segments = _segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    const ParsedSvg svg =
        parse_svg(_segment_svg(column.depth, column.tracks, segments[0], scale, columns));
    const auto [left, right] = column_px(columns, 1);

    // Vertical grid lines are the light grey (0.84) strokes; collect their x positions.
    std::set<double> xs;
    for (const Element* path : svg.all("path")) {
        if (path->attributes.at("stroke") != "#d6d6d6") continue;
        for (const auto& line : test_support::read_svg_path(path->attributes.at("d"))) {
            ASSERT_EQ(line.size(), 2u);
            ASSERT_EQ(line[0].x, line[1].x) << "a vertical line";
            const double x = line[0].x;
            if (x >= left - 0.5 && x <= right + 0.5) xs.insert(x);
        }
    }
    ASSERT_EQ(xs.size(), 5u);
    auto it = xs.begin();
    for (const double value : {0.2, 2.0, 20.0, 200.0, 2000.0}) {
        const double expected = left + (right - left) * (std::log10(value) - std::log10(0.2)) / 4.0;
        EXPECT_NEAR(*it++, expected, 0.011) << value;
    }
}

TEST(HtmlSvg, IdsAreUniqueAcrossThePageAndEveryReferenceResolvesWithinItsElement) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of("ft", 5);
    std::vector<std::string> elements = {_scale_strip_svg(column.tracks, columns)};
    for (const SegmentRange& segment :
         _segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0)) {
        elements.push_back(_segment_svg(column.depth, column.tracks, segment, scale, columns));
    }
    std::set<std::string> page_ids;
    const std::regex reference("url\\(#([^)]+)\\)");
    for (const std::string& text : elements) {
        const ParsedSvg svg = parse_svg(text);
        ASSERT_EQ(svg.error, "");
        std::set<std::string> own;
        for (const Element& e : svg.elements) {
            if (e.attributes.count("id")) {
                EXPECT_TRUE(page_ids.insert(e.attributes.at("id")).second)
                    << "id used twice in the page: " << e.attributes.at("id");
                own.insert(e.attributes.at("id"));
            }
        }
        for (const Element& e : svg.elements) {
            for (const auto& [name, value] : e.attributes) {
                std::smatch match;
                if (std::regex_search(value, match, reference)) {
                    EXPECT_TRUE(own.count(match[1].str())) << match[1].str();
                }
            }
        }
    }
    EXPECT_GE(page_ids.size(), 3u * 4u);
}

TEST(HtmlSvg, ElementTextWritesTheRootAttributesForAnyHeight) {
    plot::Figure figure;
    figure.width_in = PAGE_WIDTH;
    figure.height_in = 0.5;
    const std::string text = _svg_element_text(figure, "segment", 0.5, "z-");
    expect_root(text, "segment", "48.00000000px");
    figure.height_in = 1.0 / 3.0;
    expect_root(_svg_element_text(figure, "a&b", 1.0 / 3.0, "z-"), "a&b", "32.00000000px");
}

}  // namespace
}  // namespace strata
