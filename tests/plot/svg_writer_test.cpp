/*
 * Renders figures to SVG text and checks the result as a browser would meet it: parsed as XML,
 * with attributes, clip references, path data and embedded images read back. Most tests run
 * render_svg on a sample figure, list the elements with parse() and narrow them with named() or
 * curves(). The geometry test also paints the same figure on a RecordingCanvas and takes those
 * calls as the exact answer. SvgCanvas is driven directly where the order of calls decides how
 * lines are grouped into paths.
 */
#include "plot/svg_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "common/markup_escape.h"
#include "plot/painter.h"
#include "plot/png_encode.h"
#include "plot/svg_canvas.h"
#include "recording_canvas.h"
#include "sample_figures.h"
#include "support/svg_path_reader.h"

namespace strata::plot {
namespace {

// parse() expects this namespace on each element, so a bare fragment has to be wrapped in a root
// that declares it.
constexpr const char* kSvgNs = "http://www.w3.org/2000/svg";

struct Element {
    // The local name, without a prefix.
    std::string name;
    // Keyed by the name as written, prefix included, so an image's link is found under
    // "xlink:href".
    std::map<std::string, std::string> attributes;
    // Holds the characters directly inside the element; those of its children go to the children.
    std::string text;
};

// Parses the text as XML (namespace aware) and lists its elements in document order.
std::vector<Element> parse(const std::string& svg) {
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::vector<Element> elements;
    // A stack of indices into `elements` for the tags still open. Indices stay valid when the
    // vector grows, which pointers would not.
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            Element e;
            e.name = xml.name().toString().toStdString();
            EXPECT_EQ(xml.namespaceUri().toString().toStdString(), kSvgNs) << e.name;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                e.attributes[a.qualifiedName().toString().toStdString()] =
                    a.value().toString().toStdString();
            }
            open.push_back(elements.size());
            elements.push_back(e);
        } else if (xml.isCharacters() && !open.empty()) {
            // Characters may arrive in several pieces, so they are appended to the innermost open
            // element.
            elements[open.back()].text += xml.text().toString().toStdString();
        } else if (xml.isEndElement()) {
            open.pop_back();
        }
    }
    // The loop also ends at a syntax error, so without this check a broken document would pass as
    // a shorter list of elements.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

std::vector<Element> named(const std::vector<Element>& elements, const std::string& name) {
    std::vector<Element> out;
    for (const Element& e : elements) {
        if (e.name == name) out.push_back(e);
    }
    return out;
}

// The curves: paths with round joins (grid lines, ticks and spines are paths of single lines).
std::vector<Element> curves(const std::vector<Element>& elements) {
    std::vector<Element> out;
    for (const Element& e : named(elements, "path")) {
        if (e.attributes.count("stroke-linejoin") && e.attributes.at("stroke-linejoin") == "round")
            out.push_back(e);
    }
    return out;
}

TEST(SvgNumber, RoundsToHundredthsWithoutTrailingZeros) {
    // A value that rounds to nothing is written "0" without a sign, as -0.004 shows. Rounding can
    // also carry into the whole part: 99.999 becomes "100".
    const std::vector<std::pair<double, std::string>> cases = {
        {816, "816"},       {12.5, "12.5"},         {1.1111111, "1.11"}, {0.004, "0"},
        {-0.004, "0"},      {-2.5, "-2.5"},         {0.1 + 0.2, "0.3"},  {99.999, "100"},
        {-1.2345, "-1.23"}, {1e6 / 3, "333333.33"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(svg_number(value), text) << value;
}

TEST(XmlEscape, KeepsTheElementWellFormedWhateverTheText) {
    EXPECT_EQ(xml_escape("A&B <\"1\"> 'x'"), "A&amp;B &lt;&quot;1&quot;&gt; &#39;x&#39;");
    EXPECT_EQ(xml_escape("\xC2\xB5s/ft \xE2\x84\xA6"), "\xC2\xB5s/ft \xE2\x84\xA6");  // µs/ft Ω
    // The literal is split after \x01 because "b" is a hex digit and would be read as part of the
    // escape. The bytes are a control character, a byte that UTF-8 never uses, a lead byte
    // followed by "(" instead of its continuation, and an encoded surrogate.
    const std::string bad =
        "a\x01"
        "b\xFF\xC3(\xED\xA0\x80";
    // The control character and each invalid byte become one U+FFFD apiece, so the three surrogate
    // bytes give three, while the "(" after the broken lead byte is kept.
    EXPECT_EQ(xml_escape(bad), "a\uFFFDb\uFFFD\uFFFD(\uFFFD\uFFFD\uFFFD");
    Figure figure;
    figure.texts.push_back(FigureText{0.5, 0.5, bad + "\n\t\xF0\x9F\x98\x80"});
    // The same bytes go through the whole writer, with a newline, a tab and a four-byte character
    // added; parse() reports an error if the XML is not well formed.
    const auto texts = named(parse(render_svg(figure, {"c", "1", "1", "x"})), "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.substr(0, 1), "a");
}

TEST(SvgWriter, RootElementCarriesExactlyTheGivenAttributes) {
    const std::string svg = render_svg(segment_figure(2, 1000, 1160, 8.0, 20),
                                       {"segment", "816.00000000px", "768.00000000px", "s0-"});
    // The width and height strings are copied as given, whereas the viewBox comes from the figure:
    // 8.5 in by 8 in at 100 dpi is 850 by 800.
    const std::string root =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "class=\"segment\" width=\"816.00000000px\" height=\"768.00000000px\" viewBox=\"0 0 850 "
        "800\">";
    EXPECT_EQ(svg.substr(0, root.size()), root);
    EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");
    // An XML declaration or a doctype would not be allowed in the middle of an HTML page, where
    // the text is placed inline.
    EXPECT_EQ(svg.find("<?xml"), std::string::npos);
    EXPECT_EQ(svg.find("<!DOCTYPE"), std::string::npos);

    const auto elements = parse(svg);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].name, "svg");
    EXPECT_EQ(elements[0].attributes.at("class"), "segment");
    EXPECT_EQ(elements[0].attributes.at("height"), "768.00000000px");

    Figure strip;
    strip.height_in = 0.78;
    const auto strip_root =
        parse(render_svg(strip, {"x-scale", "816.00000000px", "74.88000000px", "s"}))[0];
    // 0.78 in at 100 dpi is 78 units, independent of the 74.88 px display height passed in.
    EXPECT_EQ(strip_root.attributes.at("viewBox"), "0 0 850 78");
    EXPECT_EQ(strip_root.attributes.at("height"), "74.88000000px");
}

TEST(SvgWriter, TextsAreEscapedTextElementsInLiberationSans) {
    Figure figure = segment_figure(1, 1000, 1040, 2.0, 20);
    figure.texts.push_back(FigureText{0.5, 0.5, "A&B <\"1\">", Font{9, true}, HAlign::Center});
    const auto elements = parse(render_svg(figure, {"segment", "1px", "1px", "t-"}));
    const auto texts = named(elements, "text");
    std::vector<std::string> contents;
    for (const Element& t : texts) contents.push_back(t.text);
    // The labels come first, at the multiples of 20 from 1000 to 1040, and the figure's own text
    // follows. The parser has undone the escapes, so the last entry is the original string.
    EXPECT_EQ(contents, (std::vector<std::string>{"1000", "1020", "1040", "A&B <\"1\">"}));
    EXPECT_EQ(texts[0].attributes.at("font-size"), "11.11");  // 8 pt at 100 dpi
    EXPECT_EQ(texts[0].attributes.at("text-anchor"), "end");
    EXPECT_EQ(texts[3].attributes.at("font-weight"), "bold");
    EXPECT_EQ(texts[3].attributes.at("text-anchor"), "middle");
    for (const Element& g : named(elements, "g")) {
        EXPECT_EQ(g.attributes.at("font-family"), "Liberation Sans, Arial, Helvetica, sans-serif");
    }
    // The depth label "1020": right end 6.5 pt left of the panel (0.9 in), digits centred on
    // the tick at 20 ft of 40 ft in a 2 in figure.
    EXPECT_EQ(texts[1].attributes.at("x"), svg_number((0.9 * 72 - 6.5) * 100 / 72));
    // The tick lies in the middle of the 144 pt high figure, at 72 pt. The baseline is 2.90 pt
    // further down, since y grows downwards, which makes 74.90 pt or 104.03 px.
    EXPECT_EQ(texts[1].attributes.at("y"), svg_number((72 + 1484.0 / 2048 * 8 / 2) * 100 / 72));
}

TEST(SvgWriter, CurvesArePathsWithRoundJoinsClippedByIdsUniqueInThePage) {
    // The two figures differ in their last argument, the id prefix. Ids are shared by a whole HTML
    // page, so with equal prefixes the curves of one figure could be clipped by the rectangles of
    // the other.
    const std::string first =
        render_svg(segment_figure(6, 1000, 1040, 8.0, 5), {"segment", "a", "b", "s1-"});
    const std::string second =
        render_svg(segment_figure(6, 1040, 1080, 8.0, 5), {"segment", "a", "b", "s2-"});
    std::set<std::string> ids;
    for (const std::string& svg : {first, second}) {
        const auto elements = parse(svg);
        std::set<std::string> own;
        for (const Element& clip : named(elements, "clipPath")) {
            // The set is kept across both figures, so the insertion fails for an id repeated
            // within one or between them.
            EXPECT_TRUE(ids.insert(clip.attributes.at("id")).second) << clip.attributes.at("id");
            own.insert(clip.attributes.at("id"));
        }
        const auto lines = curves(elements);
        ASSERT_EQ(lines.size(), 6u);
        for (const Element& line : lines) {
            const std::string ref = line.attributes.at("clip-path");
            ASSERT_EQ(ref.substr(0, 5), "url(#");
            // Cuts "url(#" from the front and ")" from the end: "url(#s1-c0)" leaves "s1-c0". The
            // id must belong to this same figure, not just to the page.
            EXPECT_TRUE(own.count(ref.substr(5, ref.size() - 6))) << ref;
            EXPECT_EQ(line.attributes.at("stroke-width"), "1.11");  // 0.8 pt
            EXPECT_EQ(line.attributes.at("fill"), "none");
        }
        EXPECT_EQ(named(elements, "line").size() + named(elements, "polyline").size() +
                      named(elements, "image").size(),
                  0u);
    }
    // Clips are numbered from 0 in each figure, one for each of the six panels.
    EXPECT_TRUE(ids.count("s1-c0"));
    EXPECT_TRUE(ids.count("s2-c5"));
}

TEST(SvgWriter, NothingIsFilledAndNumbersAreCompact) {
    const std::string svg =
        render_svg(segment_figure(4, 1000, 1160, 8.0, 20), {"segment", "w", "h", "p"});
    // Unfilled shapes must say so (SVG fills black by default); only clip rectangles go without.
    const auto elements = parse(svg);
    std::size_t unfilled_rects = 0;
    for (const Element& e : elements) {
        if (e.name != "path" && e.name != "polyline" && e.name != "rect") continue;
        // A clip rectangle only lends its outline and is never painted, so it may lack a fill. The
        // count below must equal the number of clip paths, which exposes a drawn rectangle that
        // forgot its own.
        if (e.name == "rect" && !e.attributes.count("fill")) {
            ++unfilled_rects;
            continue;
        }
        EXPECT_EQ(e.attributes.at("fill"), "none") << e.name;
    }
    EXPECT_EQ(unfilled_rects, named(elements, "clipPath").size());
    // The root tag is skipped because its size attributes are the caller's text and may carry more
    // decimals.
    const std::string body = svg.substr(svg.find('>') + 1);
    EXPECT_FALSE(std::regex_search(body, std::regex("[0-9]\\.[0-9]{3}")));
    // A negative zero is valid but wastes a byte, and it would show that the sign was written
    // before rounding.
    EXPECT_EQ(body.find("-0 "), std::string::npos);
}

TEST(SvgWriter, ShadingsAreClosedFilledPathsWithTheirOpacityAndDashesAreArrays) {
    Figure figure = segment_figure(1, 1000, 1010, 2.0, 5);
    ShadedArea area;
    // The corners pair a fraction of the panel's width, from 0 to 1, with a depth in data units.
    area.polygons = {{{0.0, 1001}, {0.5, 1002}, {0.0, 1003}},
                     {{0.25, 1005}, {0.5, 1006}, {0.75, 1005}}};
    area.color = Color{0.0, 2.0 / 3.0, 0.0, 0.4};
    figure.axes[0].areas.push_back(area);
    figure.axes[0].lines[0].dash = Dash::Dashed;
    const auto elements = parse(render_svg(figure, {"segment", "w", "h", "p"}));
    std::vector<Element> filled;
    for (const Element& e : named(elements, "path")) {
        // Grid lines, ticks and curves are paths too, and they state "none"; what remains is the
        // shading.
        if (e.attributes.at("fill") != "none") filled.push_back(e);
    }
    ASSERT_EQ(filled.size(), 1u) << "one path for every polygon of a shading";
    const Element& shading = filled[0];
    // The green part is 2/3 * 255 = 170, or aa in hex. Opacity does not fit into this form of
    // colour and has its own attribute.
    EXPECT_EQ(shading.attributes.at("fill"), "#00aa00");
    EXPECT_EQ(shading.attributes.at("fill-opacity"), "0.4");
    EXPECT_FALSE(shading.attributes.count("stroke"));
    EXPECT_TRUE(shading.attributes.count("clip-path"));
    const auto subpaths = test_support::read_svg_path(shading.attributes.at("d"));
    ASSERT_EQ(subpaths.size(), 2u);
    // Each polygon closed back on its first corner; x in pixels of a 100 dpi figure.
    const double left_px = 0.9 * 100, width_px = 7.35 * 100, px_per_ft = 2.0 * 100 / 10;
    // A triangle reads back as four points, since closing repeats the first corner.
    ASSERT_EQ(subpaths[1].size(), 4u);
    // The corner at half width lies at 90 + 735 / 2 = 457.5 px, and its depth of 1006 is 6 ft
    // below the top, at 6 * 20 = 120 px.
    EXPECT_NEAR(subpaths[1][1].x, left_px + width_px / 2, 0.005);
    EXPECT_NEAR(subpaths[1][1].y, 6 * px_per_ft, 0.005);
    EXPECT_NEAR(subpaths[1][3].x, subpaths[1][0].x, 1e-9);
    EXPECT_NEAR(subpaths[1][3].y, subpaths[1][0].y, 1e-9);

    const auto curve = curves(elements);
    ASSERT_EQ(curve.size(), 1u);
    // The line is 1.11 px wide, so the dash is six line widths and the gap three.
    EXPECT_EQ(curve[0].attributes.at("stroke-dasharray"), "6.67 3.33");  // 0.8 pt at 100 dpi
}

TEST(SvgWriter, FullSixTrackSegmentStaysSmall) {
    // 8 in at 20 in / 100 ft: 40 ft of 0.5 ft samples, grid every foot, labels every 5 ft.
    const std::string svg = render_svg(segment_figure(6, 1000, 1040, 8.0, 5),
                                       {"segment", "816.00000000px", "768.00000000px", "s12-"});
    // Each curve has 83 samples, from 999.5 to 1040.5, so about 500 points in all: the limit
    // leaves some 20 bytes per point with grid, ticks and labels included.
    EXPECT_LT(svg.size(), 10u * 1024u);
    // 8 in at 5 in / 100 ft: 160 ft of samples, 320 points per curve.
    const std::string dense = render_svg(segment_figure(6, 1000, 1160, 8.0, 20),
                                         {"segment", "816.00000000px", "768.00000000px", "s13-"});
    // Four times the depth gives 323 samples per curve and about 1940 points, for which the limit
    // again leaves some 21 bytes each.
    EXPECT_LT(dense.size(), 40u * 1024u);
}

// Builds the text that a path's stroke and stroke-width attributes give when joined by a space, so
// that recorded pens and parsed paths can be matched by string. A black 0.8 pt pen at 100 dpi
// gives "#000000 1.11".
std::string stroke_key(const Pen& pen, double px_per_pt) {
    auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    char text[32];
    std::snprintf(text, sizeof text, "#%02x%02x%02x ", byte(pen.color.r), byte(pen.color.g),
                  byte(pen.color.b));
    return text + svg_number(pen.width_pt * px_per_pt);
}

// Every point a curve passes and every end of a straight line, read back from the path data as a
// browser reads it, lies within a hundredth of a pixel of where the painter put it.
TEST(SvgWriter, EveryDrawnPointReadsBackWithinAHundredthOfAPixel) {
    Figure logarithmic = segment_figure(3, 2000, 2040, 8.0, 5);
    for (Axes& axes : logarithmic.axes) {
        // The sample curves run between 75 - 70 = 5 and 75 + 70 = 145, so they stay positive, as a
        // logarithmic scale requires, and within 1 to 1000.
        axes.xscale = AxisScale::Log;
        axes.xmin = 1;
        axes.xmax = 1000;
        axes.xaxis.major_sides = TickSides{true, true, true, true};
    }
    Figure strip = segment_figure(6, 1000, 1040, 0.78, 5);
    strip.axes[2].spines.top = strip.axes[2].spines.bottom = true;  // a whole frame
    const std::vector<Figure> figures = {segment_figure(6, 1000, 1040, 8.0, 5),
                                         segment_figure(4, 1000, 1160, 8.0, 20), logarithmic,
                                         strip};
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.axes.size());
        // The painter works in points and the SVG in pixels, so recorded coordinates are
        // multiplied by this, 100 / 72 at 100 dpi.
        const double px = figure.dpi / 72.0;
        RecordingCanvas exact;
        // The same painter code feeds both outputs, so a difference can come only from the SVG
        // side.
        paint_figure(figure, exact);
        const auto elements = parse(render_svg(figure, {"segment", "w", "h", "p"}));

        // Curves: one path each, in the order drawn, point for point.
        const auto polylines = exact.all<PolylineCall>();
        const auto drawn = curves(elements);
        ASSERT_EQ(drawn.size(), polylines.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(
                drawn[k].attributes.at("stroke") + " " + drawn[k].attributes.at("stroke-width"),
                stroke_key(polylines[k].pen, px));
            const auto subpaths = test_support::read_svg_path(drawn[k].attributes.at("d"));
            // A curve must stay one unbroken subpath; a second one would mean a gap.
            ASSERT_EQ(subpaths.size(), 1u);
            const auto& points = polylines[k].points;
            ASSERT_EQ(subpaths[0].size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                ASSERT_NEAR(subpaths[0][i].x, points[i].x * px, 0.01) << "curve " << k << " " << i;
                ASSERT_NEAR(subpaths[0][i].y, points[i].y * px, 0.01) << "curve " << k << " " << i;
            }
        }

        // Straight lines: each drawn exactly once by a path of its own pen, from either end.
        std::map<std::string, std::vector<test_support::Subpath>> lines;
        for (const Element& e : named(elements, "path")) {
            // Curves are told apart by their join attribute and were compared above; what is left
            // are the paths of straight lines.
            if (e.attributes.count("stroke-linejoin")) continue;
            // Several paths may share a pen, and their lines are pooled under one key. How the
            // writer split them into paths does not matter here.
            auto& of_pen = lines[e.attributes.at("stroke") + " " + e.attributes.at("stroke-width")];
            for (const auto& line : test_support::read_svg_path(e.attributes.at("d"))) {
                ASSERT_EQ(line.size(), 2u);
                of_pen.push_back(line);
            }
        }
        // The direction is left open below, because the writer may draw a line backwards to
        // shorten its move.
        auto near = [](const test_support::PathPoint& p, const Point& q) {
            return std::abs(p.x - q.x) <= 0.01 && std::abs(p.y - q.y) <= 0.01;
        };
        std::size_t count = 0;
        for (const SegmentsCall& call : exact.all<SegmentsCall>()) {
            // A pen that no path uses gets an empty list here, and the search then fails with the
            // message about the missing line.
            auto& of_pen = lines[stroke_key(call.pen, px)];
            for (const Segment& s : call.segments) {
                const Point a{s.a.x * px, s.a.y * px};
                const Point b{s.b.x * px, s.b.y * px};
                const auto found = std::find_if(of_pen.begin(), of_pen.end(), [&](const auto& l) {
                    return (near(l[0], a) && near(l[1], b)) || (near(l[0], b) && near(l[1], a));
                });
                ASSERT_NE(found, of_pen.end())
                    << "no line from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
                // A matched line is taken out, so a line recorded twice must also be found twice,
                // and whatever remains at the end was drawn without being asked for.
                of_pen.erase(found);
                ++count;
            }
        }
        // Guards against passing on an empty figure, where the loops above would compare nothing.
        EXPECT_GT(count, 50u);
        for (const auto& [pen, left] : lines)
            EXPECT_TRUE(left.empty()) << "lines not drawn: " << pen;
        // Each clip path holds one rectangle, so subtracting them leaves the outlines that are
        // really drawn.
        EXPECT_EQ(named(elements, "rect").size() - named(elements, "clipPath").size(),
                  exact.all<RectCall>().size());
    }
}

// Lines of one pen join an earlier path only when nothing drawn after it, nor the path itself,
// comes near them; otherwise they start a path of their own at their place in the order. A frame
// that lets texts overflow changes only the clips: its two clip paths come first, lines keep the
// frame's clip when they join, and texts keep theirs, still standing in the way of lines.
TEST(SvgCanvas, LinesJoinAnEarlierPathOnlyPastElementsTheyCannotTouch) {
    struct Case {
        // When set, the canvas opens with two clip paths: c0 for the lines and c1 for the texts.
        // The clip pushed later is then c2 instead of c0.
        std::optional<TextOverflow> frame;
        // Paths (stroke and number of subpaths), text groups and clip paths, with the clip that
        // each refers to, in order.
        std::vector<std::string> expected;
    };
    // Without a frame the first grey path collects three lines and the first black one two. The
    // grey line that crosses the curve stands alone, and the label keeps the last grey and black
    // lines behind it. With a frame the extra line at the top makes that last grey path three
    // lines instead of two, and both texts share one group.
    const std::vector<Case> cases = {
        {std::nullopt,
         {"#cccccc 3", "#000000 2", "clipPath", "#0000ff 1 c0", "#cccccc 1", "g", "#cccccc 2",
          "#000000 1"}},
        {TextOverflow{Rect{0, 0, 300, 100}, 10, 10},
         {"clipPath", "clipPath", "#cccccc 3 c0", "#000000 2 c0", "clipPath", "#0000ff 1 c2",
          "#cccccc 1 c0", "g c1", "#cccccc 3 c0", "#000000 1 c0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame ? "frame" : "no frame");
        SvgCanvas canvas(72.0, "m", c.frame);  // one pixel per point
        const Pen grey{Color::grey(0.8), 1.0};
        const Pen black{Color{}, 1.0};
        const Pen blue{Color::parse("blue"), 1.0};
        canvas.draw_segments({{{0, 10}, {50, 10}}}, grey);     // 1: grey, left panel
        canvas.draw_segments({{{0, 0}, {0, 100}}}, black);     // 2: black, left edge
        canvas.draw_segments({{{100, 10}, {150, 10}}}, grey);  // far from 2: joins 1
        canvas.push_clip(Rect{0, 0, 50, 100});
        canvas.draw_polyline({{20, 0}, {30, 100}}, blue);  // 3: a curve in the left panel
        canvas.pop_clip();
        canvas.draw_segments({{{100, 20}, {150, 20}}}, grey);   // far from 3 and 2: joins 1
        canvas.draw_segments({{{10, 30}, {40, 30}}}, grey);     // crosses the curve: 4, after it
        canvas.draw_segments({{{200, 0}, {200, 100}}}, black);  // far from 4 and 3: joins 2
        canvas.draw_text(TextRun{{120, 60}, "label", Font{8, false}});  // 5: right panel
        if (c.frame) {
            // Beyond the frame's top edge, over a line at the top: 6, after it, not into 1.
            canvas.draw_text(TextRun{{260, 4}, "1000", Font{8, false}});
            canvas.draw_segments({{{250, 0}, {290, 0}}}, grey);
        }
        // The label starts on this line's height at x = 120, so the two overlap and their order is
        // visible: joining an earlier grey path would put the line beneath the text.
        canvas.draw_segments({{{100, 60}, {150, 60}}}, grey);   // under the label: after it (6)
        // Only half a pixel from the black edge line and of the same one-pixel pen, so the two
        // strokes overlap. That alone bars it from the path, even though the colour is the same.
        canvas.draw_segments({{{0.5, 50}, {0.5, 60}}}, black);  // on the line of 2: 7, not into 2
        // It crosses x = 0.5 at a height of 80, well clear of the black line that ends at 60, so
        // passing over that one changes nothing on screen.
        canvas.draw_segments({{{0, 80}, {40, 80}}}, grey);      // far from 7: joins 6

        // finish() returns the elements without a root, so one is added here to make a document
        // that parse() accepts.
        const auto elements =
            parse("<svg xmlns=\"" + std::string(kSvgNs) + "\">" + canvas.finish() + "</svg>");
        std::vector<std::string> order;
        for (const Element& e : elements) {
            std::string entry;
            if (e.name == "path") {
                // The number of subpaths tells how many lines were gathered into the path.
                entry = e.attributes.at("stroke") + " " +
                        std::to_string(test_support::read_svg_path(e.attributes.at("d")).size());
            } else if (e.name == "g" || e.name == "clipPath") {
                entry = e.name;
            } else {
                // The root, the clip rectangles and the text elements inside groups are left out;
                // the list shows only the units whose order matters.
                continue;
            }
            if (e.attributes.count("clip-path")) {
                const std::string& url = e.attributes.at("clip-path");  // url(#mcN)
                // Cuts "url(#m", which includes the one-letter prefix given to the canvas, and the
                // closing bracket: "url(#mc0)" leaves "c0".
                const std::string clip = url.substr(6, url.size() - 7);
                entry += " " + clip;
            }
            order.push_back(entry);
        }
        EXPECT_EQ(order, c.expected);
    }
}

TEST(SvgWriter, ImagesAreInlinePngThatDecodeToTheSamePixels) {
    auto image = std::make_shared<RgbaImage>();
    image->width = 3;
    image->height = 2;
    // The pixels cover opaque, half, zero and very low opacity, all with colour. The third is
    // fully transparent blue, and its colour would be lost if the values were premultiplied on the
    // way.
    image->pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0,  255, 0,
                     1,   2, 3, 4,   5, 6,   7, 8,   9, 10, 11,  12};
    Figure figure;
    figure.height_in = 1;
    figure.images.push_back(FigureImage{image, 10, 20, 0.05});
    const auto images = named(parse(render_svg(figure, {"x", "1", "1", "i"})), "image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].attributes.at("x"), "10");
    // The figure counts the image's offset from the bottom and SVG counts from the top: 100 - 20 -
    // 2 = 78.
    EXPECT_EQ(images[0].attributes.at("y"), "78");  // 100 px high figure, 2 px image at 20 px
    EXPECT_EQ(images[0].attributes.at("opacity"), "0.05");
    const std::string href = images[0].attributes.at("xlink:href");
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(href.substr(0, prefix.size()), prefix);
    QImage decoded = QImage::fromData(
        QByteArray::fromBase64(QByteArray::fromStdString(href.substr(prefix.size()))), "PNG");
    ASSERT_FALSE(decoded.isNull());
    // The decoder picks its own pixel layout, so it is converted to bytes in R, G, B, A order
    // before the raw comparison.
    decoded = decoded.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(decoded.width(), 3);
    ASSERT_EQ(decoded.height(), 2);
    for (int y = 0; y < 2; ++y) {
        // A row is 3 pixels of 4 bytes, so row y starts at byte y * 12 of the source. Rows are
        // compared one by one because QImage may pad its scan lines.
        EXPECT_EQ(std::memcmp(decoded.constScanLine(y), image->pixels.data() + y * 12, 12), 0) << y;
    }
    // Three bytes fill four characters exactly, while two or one leave a remainder padded with one
    // or two "=" signs.
    EXPECT_EQ(base64_encode("Man"), "TWFu");
    EXPECT_EQ(base64_encode("Ma"), "TWE=");
    EXPECT_EQ(base64_encode("M"), "TQ==");
}

}  // namespace
}  // namespace strata::plot
