#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "plot/text_metrics.h"
#include "config/sheet.h"
#include "render/html_segments.h"
#include "render/plot_geometry.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"
#include "support/svg_path_reader.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

const QString kSvgNs = "http://www.w3.org/2000/svg";
const QString kXlinkNs = "http://www.w3.org/1999/xlink";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One element with its own data; nesting is flattened, and the one thing kept from the parents is
// the clip path.
struct Element {
    std::string name;
    // Keyed by the name as written, prefix included, whereas `name` above is the local name
    // without a prefix.
    std::map<std::string, std::string> attributes;
    // The characters directly inside this element. Text of a child goes to the child's own entry.
    std::string text;
    std::string clip_path;  // its own clip-path or that of the nearest group holding it
};

// One <svg> element as an XML parser reads it: every element must be in the SVG namespace.
struct ParsedSvg {
    // Empty after a clean parse. A later problem replaces an earlier one, and the elements read up
    // to an error stay in the list, so tests look here before they use them.
    std::string error;
    std::map<std::string, std::string> namespaces;  // prefix -> URI declared on the root
    std::vector<Element> elements;                  // document order, root first

    // Needs at least one element; on an empty list front() is undefined.
    const Element& root() const { return elements.front(); }
    // The pointers lead into `elements`, so they hold only as long as this object exists and its
    // list is unchanged. Document order is kept, which several tests rely on.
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
            // A path without the attribute is not a curve; looking it up with find avoids the
            // exception that at() would throw.
            if (join != e->attributes.end() && join->second == "round") found.push_back(e);
        }
        return found;
    }
};

// Walks through the tokens once, keeping a stack of open elements to know where text belongs and
// which clip path is inherited.
ParsedSvg parse_svg(const std::string& text) {
    ParsedSvg parsed;
    QXmlStreamReader xml(QString::fromStdString(text));
    // Indices and not pointers, because `elements` grows during the loop and may move its
    // contents.
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        // The reader reports a start of document even without an XML declaration; the version is
        // empty in that case. A declaration or a document type has no place inside an HTML page.
        if (xml.isStartDocument() && !xml.documentVersion().isEmpty()) {
            parsed.error = "an XML declaration precedes the element";
        } else if (xml.isDTD()) {
            parsed.error = "a document type declaration precedes the element";
        } else if (xml.isStartElement()) {
            if (xml.namespaceUri() != kSvgNs) {
                parsed.error =
                    "element outside the SVG namespace: " + xml.name().toString().toStdString();
            }
            // Only declarations on the root are recorded. The default namespace has an empty
            // prefix and is found under "".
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
            const auto own_clip = element.attributes.find("clip-path");
            if (own_clip != element.attributes.end()) {
                element.clip_path = own_clip->second;
            } else if (!open.empty()) {
                // The parent's entry already holds what it inherited, so one step up is enough to
                // find the nearest clip path at any depth.
                element.clip_path = parsed.elements[open.back()].clip_path;
            }
            // The element is appended on the next line, so the current size is the index it is
            // about to get.
            open.push_back(parsed.elements.size());
            parsed.elements.push_back(element);
        } else if (xml.isCharacters() && !open.empty()) {
            // Characters outside the root have no owner and are dropped.
            parsed.elements[open.back()].text += xml.text().toString().toStdString();
        } else if (xml.isEndElement()) {
            open.pop_back();
        }
    }
    // An error also ends the loop, since atEnd() is then true, and the reason can be read here.
    if (xml.hasError()) {
        parsed.error = xml.errorString().toStdString();
    }
    return parsed;
}

// Checks what the page needs from each element: no text around it, both namespaces on the root,
// and the given class and size. The ASSERT lines leave this helper only; the calling test goes on.
void expect_root(const std::string& text, const std::string& css_class, const std::string& height) {
    EXPECT_TRUE(text.starts_with("<svg ")) << text.substr(0, 80);
    EXPECT_TRUE(text.ends_with("</svg>"));
    const ParsedSvg svg = parse_svg(text);
    ASSERT_EQ(svg.error, "");
    ASSERT_FALSE(svg.elements.empty());
    EXPECT_EQ(svg.root().name, "svg");
    // at() throws if the declaration is missing, which GoogleTest reports as a failure of the
    // test.
    EXPECT_EQ(svg.namespaces.at(""), kSvgNs.toStdString());
    EXPECT_EQ(svg.namespaces.at("xlink"), kXlinkNs.toStdString());
    EXPECT_EQ(svg.root().attributes.at("class"), css_class);
    // 8.5 in at 96 px per inch.
    EXPECT_EQ(svg.root().attributes.at("width"), "816.00000000px");
    EXPECT_EQ(svg.root().attributes.at("height"), height);
}

PreparedTrack track(const std::string& curve, std::vector<double> samples, std::string_view xscale,
                    double lower, double upper, std::string_view preset) {
    const HorizontalScale scale = parse_horizontal_scale(xscale).value();
    return PreparedTrack{TrackRequest{curve, scale, parse_range_preset(preset).value()},
                         std::move(samples),
                         scale,
                         {lower, upper},
                         ""};
}

// Feet from 1000 to 1330 every 0.5 ft with a gamma, a resistivity, an automatic linear and an
// automatic logarithmic track.
struct Column {
    std::vector<double> depth;
    std::vector<PreparedTrack> tracks;
};

Column four_track_column(double start = 1000.0, double end = 1330.0, double step = 0.5) {
    Column column;
    // Each depth is computed from the start, so rounding does not add up over the 661 stations of
    // the default column. The small allowance keeps the last station when start + k * step lands
    // just above the end.
    for (int k = 0; start + k * step <= end + 1e-9; ++k) {
        column.depth.push_back(start + k * step);
    }
    // The values stay within the limits given below: GR from 50 to 149.5, RES from 1 to 40.5, LIN
    // from 0 to 6.5 and LOG from 1 to 9.5, so the logarithmic tracks get no zero or negative
    // values.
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
    return {columns.lefts[i] * 100.0, (columns.lefts[i] + columns.widths[i]) * 100.0};
}

// Goes by the x attribute, which is the anchor of a text and not its extent. Half a pixel on each
// side lets in labels anchored on an edge of the column.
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
    const std::string text = horizontal_scale_strip_svg(column.tracks, columns);
    expect_root(text, "x-scale", "74.88000000px");

    const ParsedSvg svg = parse_svg(text);
    const auto [res_left, res_right] = column_px(columns, 1);
    // Also fixes the order: the labels are written from left to right, and texts_in keeps document
    // order.
    const std::vector<std::string> res_labels = {"0.2", "2", "20", "200", "2000"};
    EXPECT_EQ(texts_in(svg, res_left, res_right), res_labels);
    for (std::size_t i = 0; i < column.tracks.size(); ++i) {
        const auto [left, right] = column_px(columns, i);
        // A scale needs two labels to be read, so one is not enough for any track.
        EXPECT_GE(texts_in(svg, left, right).size(), 2u) << "track " << i << " has no labels";
    }
    // The axes spans 0.1 to 0.32 of 78 px from the bottom: its top edge lies 53.04 px down. Every
    // label stands above it, upright, and no title or depth text is drawn.
    for (const Element* label : svg.all("text")) {
        EXPECT_LT(std::stod(label->attributes.at("y")), 53.04) << label->text;
        // With four tracks the labels are upright; the next test covers the numbers of tracks at
        // which they turn.
        EXPECT_EQ(label->attributes.count("transform"), 0u) << label->text;
        EXPECT_EQ(label->text.find('('), std::string::npos) << label->text;
    }
}

TEST(HtmlSvg, FiveOrSixTracksTurnTheStripLabels) {
    for (const int count : {5, 6}) {
        Column column = four_track_column();
        // Fills up with copies of the first track, as the layout depends on the number of tracks
        // here.
        while (static_cast<int>(column.tracks.size()) < count) {
            column.tracks.push_back(column.tracks[0]);
        }
        const ParsedSvg svg =
            parse_svg(horizontal_scale_strip_svg(column.tracks, track_columns(count)));
        ASSERT_EQ(svg.error, "");
        // Without this the loop below would pass on a strip that has no labels.
        ASSERT_FALSE(svg.all("text").empty());
        for (const Element* label : svg.all("text")) {
            ASSERT_EQ(label->attributes.count("transform"), 1u) << label->text;
            // A negative angle turns the text counter-clockwise in SVG, so the labels rise to the
            // right.
            EXPECT_TRUE(label->attributes.at("transform").starts_with("rotate(-45 "))
                << count << " tracks, label " << label->text;
        }
    }
}

TEST(HtmlSvg, ASegmentIsItsTracksPanelsAtTheSegmentsHeight) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const auto segments = segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    ASSERT_EQ(segments.size(), 3u);

    const std::vector<std::string> heights = {"768.00000000px", "768.00000000px", "48.00000000px"};
    for (const SegmentRange& segment : segments) {
        SCOPED_TRACE(segment.number);
        const std::string text = segment_svg(column.depth, column.tracks, segment, scale, columns);
        expect_root(text, "segment", heights[segment.number]);
        const ParsedSvg svg = parse_svg(text);
        // One curve per track, each clipped to its panel.
        EXPECT_EQ(svg.curves().size(), 4u);
        for (const Element* line : svg.curves()) {
            EXPECT_EQ(line->attributes.count("clip-path"), 1u);
        }
        // Only depth labels, all on the first track's left edge, at multiples of 20 ft.
        for (const Element* label : svg.all("text")) {
            EXPECT_LT(std::stod(label->attributes.at("x")), LETTER.column_left_in * 100.0);
            EXPECT_EQ(std::fmod(std::stod(label->text), 20.0), 0.0) << label->text;
        }
    }
}

TEST(HtmlSvg, ADepthTickOnASegmentBoundaryIsDrawnInBothSegments) {
    const Column column = four_track_column();
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const auto segments = segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    // Returns the depth labels of a segment in document order, which is the order of depth that
    // front() and back() below rely on.
    auto labels = [&](const SegmentRange& segment) {
        std::vector<std::string> found;
        const ParsedSvg svg =
            parse_svg(segment_svg(column.depth, column.tracks, segment, scale, track_columns(4)));
        for (const Element* label : svg.all("text")) found.push_back(label->text);
        return found;
    };
    const auto upper = labels(segments[0]);
    const auto lower = labels(segments[1]);
    EXPECT_EQ(upper.front(), "1000");
    // The first segment ends at 1160 ft, 160 ft below its start, and the second begins there, so
    // this label must show up in both.
    EXPECT_EQ(upper.back(), "1160");
    EXPECT_EQ(lower.front(), "1160");
    EXPECT_EQ(lower.back(), "1320");
}

TEST(HtmlSvg, ASegmentWithoutAStationDrawsNoCurve) {
    // Stations every 10 ft; at 20 in / 100 ft half-inch segments span 2.5 ft, so most segments
    // hold no station although the curves pass through them.
    const Column column = four_track_column(1000.0, 1100.0, 10.0);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 20);
    const auto segments = segment_ranges(1000.0, 1100.0, scale.inches_per_unit, 0.5);
    // 100 ft at 0.2 in per ft are 20 in, or 40 halves of an inch.
    ASSERT_EQ(segments.size(), 40u);
    // Segment 1 spans 1002.5 to 1005 ft and lies between the stations at 1000 and 1010.
    const ParsedSvg empty =
        parse_svg(segment_svg(column.depth, column.tracks, segments[1], scale, track_columns(4)));
    ASSERT_EQ(empty.error, "");
    EXPECT_TRUE(empty.curves().empty());
    EXPECT_FALSE(empty.all("path").empty()) << "the panels and grids are still drawn";

    // Segment 4 spans 1010 to 1012.5 ft. Its one station lies exactly on the upper edge and still
    // belongs to it.
    const ParsedSvg holding =
        parse_svg(segment_svg(column.depth, column.tracks, segments[4], scale, track_columns(4)));
    EXPECT_EQ(holding.curves().size(), 4u);
}

// The first segment may let its labels reach beyond the top and the last one beyond the bottom,
// because no neighbour draws the other half there. The test reads the clip rectangles to see how
// far texts and lines may go.
TEST(HtmlSvg, OnlyTheColumnsEndsShowTheirEdgeDepthLabelsWhole) {
    const Column column = four_track_column();
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const auto segments = segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    ASSERT_EQ(segments.size(), 3u);
    for (const SegmentRange& segment : segments) {
        SCOPED_TRACE(segment.number);
        const ParsedSvg svg =
            parse_svg(segment_svg(column.depth, column.tracks, segment, scale, track_columns(4)));
        ASSERT_EQ(svg.error, "");
        // With three segments, exactly one is open at the top and one at the bottom; the middle
        // one takes the early exit below.
        const bool top = segment.number == 0;
        const bool bottom = segment.last;
        // Between segments each shows its half of a boundary label, as before.
        if (!top && !bottom) {
            // Without the style a browser cuts an inline SVG at its own edges, so the texts need
            // no clip path.
            EXPECT_EQ(svg.root().attributes.count("style"), 0u);
            for (const Element* text : svg.all("text")) {
                EXPECT_EQ(text->clip_path, "") << text->text;
            }
            continue;
        }
        // Visible overflow lets a label leave the element, and the relative position makes it
        // paint above neighbours that are not positioned.
        EXPECT_EQ(svg.root().attributes.at("style"), "overflow:visible;position:relative");
        std::map<std::string, std::pair<double, double>> clips;  // id -> top and bottom, px
        const auto clip_paths = svg.all("clipPath");
        const auto rects = svg.all("rect");
        for (const Element* clip : clip_paths) {
            for (const Element& e : svg.elements) {
                // All elements lie in one vector, so a higher address means later in the document.
                // The first rectangle after a clipPath is the one it holds.
                if (&e > clip && e.name == "rect") {
                    const auto y_attribute = e.attributes.find("y");  // left out where it is 0
                    const double y =
                        y_attribute == e.attributes.end() ? 0.0 : std::stod(y_attribute->second);
                    clips[clip->attributes.at("id")] = {y,
                                                        y + std::stod(e.attributes.at("height"))};
                    break;
                }
            }
        }
        auto clip_of = [&](const Element& e) {
            const std::string& url = e.clip_path;
            // Strips "url(#" in front and ")" at the end: "url(#a)" has 7 characters, and one
            // character from position 5 is "a". An element without a clip path or with an unknown
            // id throws and so fails the test.
            return clips.at(url.substr(5, url.size() - 6));
        };
        // Texts may reach beyond the open edge, and only a little way.
        const double height_px = segment.height_in * 100.0;
        for (const Element* text : svg.all("text")) {
            const auto [from, to] = clip_of(*text);
            // A clip that starts above the segment has a negative y, so the sign is turned to get
            // the room above the edge.
            const double above = -from;
            const double below = to - height_px;
            // On the open side the room must lie between 6.5 and 20 px; on the closed side the
            // clip must end at the edge itself.
            EXPECT_TRUE(top ? above > 6.5 && above < 20 : std::abs(above) < 0.01) << above;
            EXPECT_TRUE(bottom ? below > 6.5 && below < 20 : std::abs(below) < 0.01) << below;
        }
        // Everything else stays cut at the segment's edges.
        for (const std::string name : {"path", "polyline"}) {
            for (const Element* e : svg.all(name)) {
                const auto [from, to] = clip_of(*e);
                // Curves, grids and ticks get no such room, so they cannot run into the page
                // around the first and last segment.
                EXPECT_GE(from, -0.01) << name;
                EXPECT_LE(to, height_px + 0.01) << name;
            }
        }
        EXPECT_EQ(rects.size(), clip_paths.size());  // the clips' own rectangles only
    }
}

TEST(HtmlSvg, ResistivitySegmentsHaveGridLinesAtTheFiveDecades) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const auto segments = segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    const ParsedSvg svg =
        parse_svg(segment_svg(column.depth, column.tracks, segments[0], scale, columns));
    const auto [left, right] = column_px(columns, 1);

    // Vertical grid lines are the light grey (0.84) strokes; collect their x positions.
    std::set<double> xs;
    for (const Element* path : svg.all("path")) {
        // 0.84 of 255 is 214.2, which rounds to 214 or d6 in each channel.
        if (path->attributes.at("stroke") != "#d6d6d6") continue;
        for (const auto& line : test_support::read_svg_path(path->attributes.at("d"))) {
            ASSERT_EQ(line.size(), 2u);
            // Every stroke in this grey must be vertical, in all four tracks; the filter by column
            // comes afterwards.
            ASSERT_EQ(line[0].x, line[1].x) << "a vertical line";
            const double x = line[0].x;
            if (x >= left - 0.5 && x <= right + 0.5) xs.insert(x);
        }
    }
    ASSERT_EQ(xs.size(), 5u);
    auto it = xs.begin();
    for (const double value : {0.2, 2.0, 20.0, 200.0, 2000.0}) {
        // From 0.2 to 2000 there are four decades, so the lines stand at 0, 1/4, 1/2, 3/4 and the
        // whole width of the column.
        const double expected = left + (right - left) * (std::log10(value) - std::log10(0.2)) / 4.0;
        EXPECT_NEAR(*it++, expected, 0.011) << value;
    }
}

// The elements share one HTML document and with it one set of ids. If two used the same id, a
// reference in the later one would be resolved to the element that came first.
TEST(HtmlSvg, IdsAreUniqueAcrossThePageAndEveryReferenceResolvesWithinItsElement) {
    const Column column = four_track_column();
    const TrackColumns columns = track_columns(4);
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    std::vector<std::string> elements = {horizontal_scale_strip_svg(column.tracks, columns)};
    for (const SegmentRange& segment : segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0)) {
        elements.push_back(segment_svg(column.depth, column.tracks, segment, scale, columns));
    }
    std::set<std::string> page_ids;
    const std::regex reference("url\\(#([^)]+)\\)");
    for (const std::string& text : elements) {
        const ParsedSvg svg = parse_svg(text);
        ASSERT_EQ(svg.error, "");
        // Collected before the references are looked at, so a reference may stand ahead of the
        // element it names.
        std::set<std::string> own;
        for (const Element& e : svg.elements) {
            if (e.attributes.count("id")) {
                // insert() reports false in `second` if an earlier element, or this one, has used
                // the id.
                EXPECT_TRUE(page_ids.insert(e.attributes.at("id")).second)
                    << "id used twice in the page: " << e.attributes.at("id");
                own.insert(e.attributes.at("id"));
            }
        }
        for (const Element& e : svg.elements) {
            for (const auto& [name, value] : e.attributes) {
                std::smatch match;
                // Takes the first reference in an attribute value; the comparison is with `own`,
                // so an id from another segment does not count.
                if (std::regex_search(value, match, reference)) {
                    EXPECT_TRUE(own.count(match[1].str())) << match[1].str();
                }
            }
        }
    }
    // Three segments with four tracks give at least one id for each panel. Without a lower bound
    // the test would pass if no ids were written.
    EXPECT_GE(page_ids.size(), 3u * 4u);
}

TEST(HtmlSvg, ElementTextWritesTheRootAttributesForAnyHeight) {
    plot::Figure figure;
    figure.width_in = LETTER.width_in;
    figure.height_in = 0.5;
    const std::string text = svg_element_text(figure, "segment", 0.5, "z-");
    expect_root(text, "segment", "48.00000000px");
    figure.height_in = 1.0 / 3.0;
    expect_root(svg_element_text(figure, "a&b", 1.0 / 3.0, "z-"), "a&b", "32.00000000px");
}

// Tracks of every kind with the limits a well gives them: gamma ray and resistivity presets,
// automatic linear tracks (gamma ray 20 to 140, density, neutron porosity, caliper) and automatic
// logarithmic ones (less than two decades, and three).
PreparedTrack scale_track(const std::string& kind, const std::string& xscale, double lower,
                          double upper, std::size_t stations) {
    const double middle = xscale == "log" ? std::sqrt(lower * upper) : (lower + upper) / 2;
    return track("T", std::vector<double>(stations, middle), xscale, lower, upper, kind);
}

std::vector<std::vector<PreparedTrack>> scale_layouts(std::size_t stations) {
    const PreparedTrack gamma = scale_track("gamma", "linear", 0, 200, stations);
    const PreparedTrack res = scale_track("res", "log", 0.2, 2000, stations);
    const PreparedTrack gr = scale_track("auto", "linear", 20, 140, stations);
    const PreparedTrack rhob = scale_track("auto", "linear", 1.95, 2.95, stations);
    const PreparedTrack nphi = scale_track("auto", "linear", 0.05, 0.45, stations);
    const PreparedTrack cali = scale_track("auto", "linear", 6, 12, stations);
    const PreparedTrack narrow_log = scale_track("auto", "log", 2.7, 20, stations);
    const PreparedTrack wide_log = scale_track("auto", "log", 0.03, 30, stations);
    return {{gamma, res, gr, narrow_log, rhob, nphi}, {res, rhob, gamma, cali, wide_log, gamma}};
}

// x of the straight vertical lines drawn with `stroke` and `width` that start at `top` (pixels)
// and run up by `length` (any length when negative), collected per track column. Path data may
// draw a line from either end.
std::vector<std::vector<double>> vertical_lines(const ParsedSvg& svg, const TrackColumns& columns,
                                                const std::string& stroke, const std::string& width,
                                                double top, double length) {
    std::vector<std::vector<double>> xs(columns.lefts.size());
    for (const Element* path : svg.all("path")) {
        if (path->attributes.at("stroke") != stroke) continue;
        if (!width.empty() && path->attributes.at("stroke-width") != width) continue;
        for (const auto& line : test_support::read_svg_path(path->attributes.at("d"))) {
            // Leaves out curves, which have more points, and slanting lines.
            if (line.size() != 2 || std::abs(line[0].x - line[1].x) > 0.001) continue;
            const double x = line[0].x;
            // Tries the line from both ends and takes as `from` the one that lies at `top`.
            for (const auto& [from, to] : {std::pair{line[0], line[1]}, {line[1], line[0]}}) {
                if (std::abs(from.y - top) > 0.011) continue;
                // y grows downwards, so the other end of a line running up has the smaller y.
                if (length >= 0 && std::abs(from.y - to.y - length) > 0.011) continue;
                for (std::size_t i = 0; i < xs.size(); ++i) {
                    const auto [left, right] = column_px(columns, i);
                    if (x >= left - 0.011 && x <= right + 0.011) xs[i].push_back(x);
                }
                // The line has been counted, and looking at its other end could count it a second
                // time.
                break;
            }
        }
    }
    // Sorted so that the k-th grid line can be compared with the k-th tick, whatever the order of
    // drawing.
    for (auto& track : xs) std::sort(track.begin(), track.end());
    return xs;
}

// The strip's axis line lies 0.1 + 0.22 of 78 px above its bottom; major marks are 3.5 pt long.
constexpr double kStripAxisY = 78.0 * (1 - 0.32);
// Points are 72 to the inch and figure pixels 100, which makes the mark about 4.86 px long.
constexpr double kMajorMarkPx = 3.5 * 100.0 / 72.0;

TEST(HtmlSvg, SegmentGridLinesStandUnderTheStripsMajorTicksForEveryTrack) {
    const Column column = four_track_column();
    const VerticalScale scale = vertical_scale_of(DepthUnit::Feet, 5);
    const auto segments = segment_ranges(1000.0, 1330.0, scale.inches_per_unit, 8.0);
    const auto layouts = scale_layouts(column.depth.size());
    for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
        for (std::size_t count = 1; count <= 6; ++count) {
            SCOPED_TRACE("layout " + std::to_string(layout) + ", " + std::to_string(count) +
                         " tracks");
            const std::vector<PreparedTrack> tracks(layouts[layout].begin(),
                                                    layouts[layout].begin() + count);
            const TrackColumns columns = track_columns(static_cast<int>(count));
            const ParsedSvg strip = parse_svg(horizontal_scale_strip_svg(tracks, columns));
            ASSERT_EQ(strip.error, "");
            const auto ticks =
                vertical_lines(strip, columns, "#000000", "1.11", kStripAxisY, kMajorMarkPx);
            for (const SegmentRange& segment : segments) {
                const ParsedSvg svg =
                    parse_svg(segment_svg(column.depth, tracks, segment, scale, columns));
                const auto grid = vertical_lines(svg, columns, "#d6d6d6", "", 0.0, -1);
                for (std::size_t i = 0; i < count; ++i) {
                    EXPECT_GE(ticks[i].size(), 2u);
                    ASSERT_EQ(grid[i].size(), ticks[i].size())
                        << "track " << i + 1 << ", segment " << segment.number << ": grid "
                        << ::testing::PrintToString(grid[i]) << ", strip ticks "
                        << ::testing::PrintToString(ticks[i]);
                    for (std::size_t k = 0; k < ticks[i].size(); ++k) {
                        EXPECT_NEAR(grid[i][k], ticks[i][k], 0.011)
                            << "track " << i + 1 << ", segment " << segment.number;
                    }
                }
            }
        }
    }
}

// A text element's outline in pixels as a browser lays it out: its baseline from the anchor
// (start, middle or end) along the rotation, from the descent below to the ascent above.
struct Outline {
    // Two corners at the start of the baseline, then two at its end, each time the lower one
    // first. overlap() relies on this order.
    std::array<std::pair<double, double>, 4> corners;
    std::string text;
};

Outline outline(const Element& text) {
    const double x = std::stod(text.attributes.at("x"));
    const double y = std::stod(text.attributes.at("y"));
    // The number in the attribute goes in as a point size, and width and metrics come back in the
    // same unit. The attribute counts figure pixels, so the results do too.
    const plot::Font font{std::stod(text.attributes.at("font-size")), false};
    const double width = plot::liberation_sans_width_pt(text.text, font);
    const plot::FontMetrics metrics = plot::liberation_sans_metrics(font);
    double angle = 0.0;
    if (text.attributes.count("transform")) {
        std::smatch match;
        const std::string& transform = text.attributes.at("transform");
        // A transform has to contain a rotation. Its angle is the only part used: the text is
        // taken to turn about its own x and y.
        EXPECT_TRUE(std::regex_search(transform, match, std::regex("rotate\\(([-0-9.]+) ")));
        angle = std::stod(match[1].str()) * M_PI / 180.0;
    }
    const std::string anchor =
        text.attributes.count("text-anchor") ? text.attributes.at("text-anchor") : "start";
    // How far the baseline starts before the anchor: a width of 30 gives 15 for "middle", 30 for
    // "end" and 0 for "start".
    const double along = anchor == "middle" ? width / 2 : anchor == "end" ? width : 0.0;
    const std::pair<double, double> dir{std::cos(angle), std::sin(angle)};
    // Points from the baseline towards the ascent. Since y grows downwards, upright text has (0,
    // -1) here, and at -45 degrees the direction is up and to the left.
    const std::pair<double, double> up{std::sin(angle), -std::cos(angle)};
    Outline result;
    result.text = text.text;
    std::size_t k = 0;
    for (const double u : {-along, width - along}) {
        // The descent counts as a positive distance below the baseline, hence the minus sign.
        for (const double v : {-metrics.descent_pt, metrics.ascent_pt}) {
            result.corners[k++] = {x + u * dir.first + v * up.first,
                                   y + u * dir.second + v * up.second};
        }
    }
    return result;
}

// Whether two outlines share any area (separating axes along both outlines' sides).
bool overlap(const Outline& a, const Outline& b) {
    for (const Outline* o : {&a, &b}) {
        // Corner 0 to 2 runs along the text and 0 to 1 across it. With both outlines this gives
        // the four directions that decide the question for two rectangles.
        for (const auto& [i, j] : {std::pair{0, 2}, std::pair{0, 1}}) {
            const double ax = o->corners[j].first - o->corners[i].first;
            const double ay = o->corners[j].second - o->corners[i].second;
            // The axis is not scaled to length one; both outlines are projected on the same axis,
            // so the comparison is unaffected.
            auto project = [&](const Outline& p) {
                double lo = INFINITY, hi = -INFINITY;
                for (const auto& [cx, cy] : p.corners) {
                    lo = std::min(lo, cx * ax + cy * ay);
                    hi = std::max(hi, cx * ax + cy * ay);
                }
                return std::pair{lo, hi};
            };
            const auto [alo, ahi] = project(a);
            const auto [blo, bhi] = project(b);
            // One direction with a gap proves the outlines apart. Touching edges count as apart
            // too, and so does a label without width, whose axis is zero.
            if (ahi <= blo || bhi <= alo) return false;
        }
    }
    return true;
}

TEST(HtmlSvg, StripLabelsStayInsideTheirTrackAndClearOfEachOther) {
    const auto layouts = scale_layouts(1);
    for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
        for (std::size_t count = 2; count <= 6; ++count) {
            SCOPED_TRACE("layout " + std::to_string(layout) + ", " + std::to_string(count) +
                         " tracks");
            const std::vector<PreparedTrack> tracks(layouts[layout].begin(),
                                                    layouts[layout].begin() + count);
            const TrackColumns columns = track_columns(static_cast<int>(count));
            const ParsedSvg strip = parse_svg(horizontal_scale_strip_svg(tracks, columns));
            ASSERT_EQ(strip.error, "");
            std::vector<Outline> labels;
            for (const Element* text : strip.all("text")) labels.push_back(outline(*text));
            ASSERT_GE(labels.size(), 2 * count);
            for (const Outline& label : labels) {
                double lo = INFINITY, hi = -INFINITY;
                for (const auto& corner : label.corners) {
                    lo = std::min(lo, corner.first);
                    hi = std::max(hi, corner.first);
                }
                bool inside = false;
                for (std::size_t i = 0; i < count; ++i) {
                    const auto [left, right] = column_px(columns, i);
                    inside |= lo >= left - 0.02 && hi <= right + 0.02;
                }
                EXPECT_TRUE(inside) << "\"" << label.text << "\" from " << lo << " to " << hi
                                    << " px crosses a track's edge";
            }
            for (std::size_t a = 0; a < labels.size(); ++a) {
                for (std::size_t b = a + 1; b < labels.size(); ++b) {
                    EXPECT_FALSE(overlap(labels[a], labels[b]))
                        << "\"" << labels[a].text << "\" and \"" << labels[b].text << "\"";
                }
            }
        }
    }
}

TEST(HtmlSvg, StripLabelsOfAnyLimitsStayInsideTheirTrackAndClearOfEachOther) {
    // Limits as wells give them: from a hundredth to tens of thousands, some negative, some
    // logarithmic over less than a decade to many decades.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = 1 + round % 6;
        std::vector<PreparedTrack> tracks;
        std::string described;
        for (std::size_t i = 0; i < count; ++i) {
            const bool log = unit(random) < 0.4;
            double lower = 0, upper = 0;
            if (log) {
                lower = std::pow(10.0, -3 + 6 * unit(random));
                upper = lower * std::pow(10.0, 0.05 + 5 * unit(random));
            } else {
                const double size = std::pow(10.0, -2 + 6 * unit(random));
                lower = (unit(random) - 0.3) * size * 3;
                upper = lower + size * (0.05 + unit(random));
            }
            tracks.push_back(scale_track("auto", log ? "log" : "linear", lower, upper, 1));
            described +=
                (log ? " log " : " linear ") + std::to_string(lower) + ".." + std::to_string(upper);
        }
        SCOPED_TRACE(described);
        const TrackColumns columns = track_columns(static_cast<int>(count));
        const ParsedSvg strip = parse_svg(horizontal_scale_strip_svg(tracks, columns));
        ASSERT_EQ(strip.error, "");
        std::vector<Outline> labels;
        for (const Element* text : strip.all("text")) labels.push_back(outline(*text));
        std::vector<int> per_track(count, 0);
        for (const Outline& label : labels) {
            double lo = INFINITY, hi = -INFINITY;
            for (const auto& corner : label.corners) {
                lo = std::min(lo, corner.first);
                hi = std::max(hi, corner.first);
            }
            bool inside = false;
            for (std::size_t i = 0; i < count; ++i) {
                const auto [left, right] = column_px(columns, i);
                const bool here = lo >= left - 0.02 && hi <= right + 0.02;
                per_track[i] += here;
                inside |= here;
            }
            EXPECT_TRUE(inside) << "\"" << label.text << "\" crosses a track's edge";
        }
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_GE(per_track[i], 2) << "track " << i + 1;
        }
        for (std::size_t a = 0; a < labels.size(); ++a) {
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                EXPECT_FALSE(overlap(labels[a], labels[b]))
                    << "\"" << labels[a].text << "\" and \"" << labels[b].text << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace strata
