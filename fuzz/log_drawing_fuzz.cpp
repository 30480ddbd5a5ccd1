// Fuzzes the drawing of logs: the input makes a small well (drawing_input.h) and a request for it;
// a request that passes validation is prepared as both renderers prepare it and drawn into memory:
// every PDF page through the Qt canvas onto a PDF writer on a buffer and through the SVG canvas,
// the HTML page's header cells, scale strip and segments as SVG text. Preparation may refuse with
// a sentence (an interval without data); past it nothing may throw, and no figure, canvas call,
// markup or note may hold a non-finite number.
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "config/las_inspection.h"
#include "config/request_validation.h"
#include "drawing_input.h"
#include "finite_drawing.h"
#include "las/las_reader.h"
#include "plot/painter.h"
#include "plot/qt_canvas.h"
#include "plot/qt_startup.h"
#include "plot/svg_canvas.h"
#include "render/data_window.h"
#include "render/formation_tops.h"
#include "render/html_document.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"
#include "render/prepared_log.h"
#include "render/segment_ranges.h"
#include "render/track_cell.h"
#include "render/track_header.h"
#include "render/track_panel.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"
#include "render/well_header.h"

namespace {

namespace fs = std::filesystem;
using strata::fuzz::check_figure;
using strata::fuzz::check_text;
using strata::fuzz::fail;
using strata::fuzz::FiniteCanvas;

constexpr std::string_view kTitle = "strataReel drawing fuzz";

void check_sentence(const strata::UserError& error, std::string_view where) {
    const std::string_view text = error.what();
    if (text.empty() || text.back() != '.') {
        fail("refusal that is no sentence: \"" + std::string(text) + "\"", where);
    }
}

using strata::PreparedLog;

// The log as both writers draw it, or nothing when it is refused with a sentence.
std::optional<PreparedLog> prepare(const strata::LasDataSet& well,
                                   const strata::PlotRequest& request) {
    try {
        return strata::prepare_log(well, request);
    } catch (const strata::UserError& error) {
        check_sentence(error, "the preparation of the log");
        return std::nullopt;
    }
}

// Paints `figure` through the SVG canvas into text, whose numbers are checked too.
void paint_as_svg(const strata::plot::Figure& figure, std::string_view where) {
    strata::plot::SvgCanvas svg(figure.dpi, "f-");
    FiniteCanvas checked(svg, where);
    strata::plot::paint_figure(figure, checked);
    check_text(svg.finish(), where);
}

void draw_pdf(const strata::LasDataSet& well, const strata::PlotRequest& request,
              const PreparedLog& log) {
    const std::vector<double>& depth = well.index();
    const std::vector<strata::PageRange> pages = strata::all_page_ranges(
        log.sheet, log.effective.start, log.effective.end, log.vertical_scale.inches_per_unit,
        strata::first_plot_top(log.sheet, log.tracks));
    strata::PdfLogContent content{depth,
                                  strata::is_ascending_index(depth),
                                  log.tracks,
                                  log.vertical_scale,
                                  std::string(kTitle),
                                  request.source_las,
                                  nullptr};
    content.tops = request.tops;
    content.sheet = log.sheet;
    content.columns = log.columns;
    content.scale_ruler = request.scale_ruler;
    if (request.well_header) {
        content.well_identity = strata::well_identity(well);
        content.footer_name = request.source_las;
        content.page_count = static_cast<int>(pages.size());
    }
    const strata::PdfLogLayout layout = strata::pdf_log_layout(content);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    strata::plot::QImageStore images;
    strata::plot::QFontStore fonts;
    QPainter painter;
    for (const strata::PageRange& page : pages) {
        const strata::plot::Figure figure = strata::pdf_page_figure(content, layout, page);
        check_figure(figure, "a PDF page");
        if (page.page == 0 ? !painter.begin(&writer) : !writer.newPage()) {
            fail("a PDF page the writer would not start", "a PDF page");
        }
        strata::plot::QPainterCanvas canvas(painter, images, fonts);
        FiniteCanvas checked(canvas, "a PDF page");
        strata::plot::paint_figure(figure, checked);
        paint_as_svg(figure, "a PDF page drawn as SVG");
    }
    // An effective interval within the page division's tolerance has no page; the document then
    // holds one empty page, as PdfDocument writes it.
    if (!pages.empty() && (!painter.end() || !buffer.data().startsWith("%PDF-"))) {
        fail("a PDF document the writer would not finish", "the PDF log");
    }
}

// The panels of one HTML segment, as segment_svg lays them out, checked before they are painted.
void check_segment_panels(const std::vector<double>& depth, const PreparedLog& log,
                          const strata::SegmentRange& segment, const strata::TrackColumns& columns,
                          const strata::PlotRequest& request, bool ascending) {
    strata::plot::Figure figure;
    figure.width_in = columns.page_width;
    figure.height_in = segment.height_in;
    figure.dpi = strata::HTML_FIGURE_DPI;
    const auto window =
        strata::data_window(depth, segment.segment_start, segment.segment_end, ascending);
    strata::PanelPlace place{0, 0.0, 1.0, segment.segment_start, segment.segment_end};
    for (std::size_t i = 0; i < log.tracks.size(); ++i) {
        place.position = static_cast<int>(i);
        figure.axes.push_back(strata::track_panel(log.tracks[i], place, columns, depth, window,
                                                  log.vertical_scale, log.vertical_scale.unit,
                                                  strata::PanelVariant::HtmlSegment));
    }
    strata::add_formation_tops(figure, request.tops, place, columns, strata::TopNames::EveryTop);
    check_figure(figure, "an HTML segment");
    paint_as_svg(figure, "an HTML segment");
}

void draw_html(const strata::LasDataSet& well, const strata::PlotRequest& request,
               const PreparedLog& log, double segment_inches) {
    const std::vector<double>& depth = well.index();
    const strata::TrackColumns& columns = log.columns;
    for (std::size_t i = 0; i < log.tracks.size(); ++i) {
        const strata::PreparedTrack& track = log.tracks[i];
        check_text(
            strata::has_curve_extras(track)
                ? strata::curve_rows_cell(track, static_cast<int>(i))
                : strata::track_header_cell(track.request.curve, track.units, track.limits.left,
                                            track.limits.right,
                                            strata::horizontal_scale_text(track.horizontal_scale)),
            "an HTML track header");
    }
    strata::HtmlHeader header;
    header.app_title = kTitle;
    header.file_name = request.source_las;
    header.depth_start = log.effective.start;
    header.depth_end = log.effective.end;
    header.depth_unit = strata::depth_unit_text(log.vertical_scale.unit);
    header.vertical_scale_caption = log.vertical_scale.caption;
    if (request.well_header) {
        header.well_identity = strata::well_identity_html(strata::well_identity(well));
    }
    check_text(strata::header_block(header), "the HTML header");
    check_text(strata::horizontal_scale_strip_svg(log.tracks, columns), "the HTML scale strip");

    const bool ascending = strata::is_ascending_index(depth);
    for (const strata::SegmentRange& segment :
         strata::segment_ranges(log.effective.start, log.effective.end,
                                log.vertical_scale.inches_per_unit, segment_inches)) {
        check_text(strata::segment_svg(depth, log.tracks, segment, log.vertical_scale, columns,
                                       ascending, request.tops),
                   "an HTML segment");
        check_segment_panels(depth, log, segment, columns, request, ascending);
    }
}

void check_notes(const strata::Notes& notes, std::string_view where) {
    for (const strata::Note& note : notes) {
        if (note.sentence.empty()) {
            fail("a note without a sentence", where);
        }
        check_text(strata::note_text(note), where);
    }
}

// STRATA_FUZZ_SHOW_CASES set: every well drawn and its request are shown on standard error, to
// read what a finding drew.
bool show_cases() {
    static const bool show = std::getenv("STRATA_FUZZ_SHOW_CASES") != nullptr;
    return show;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Qt's application takes its own arguments, so that it leaves libFuzzer's alone.
    static int qt_argc = 1;
    static char qt_name[] = "fuzz_log_drawing";
    static char* qt_argv[] = {qt_name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const auto application =
        strata::plot::start_qt_application<QGuiApplication>(qt_argc, qt_argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    strata::fuzz::ByteReader bytes(data, size);
    strata::LasDataSet well;
    strata::LasInspection inspection;
    const std::string las = strata::fuzz::random_well_las(bytes);
    try {
        well = strata::parse_las(las);
        inspection = strata::inspect_las(well);
    } catch (const strata::UserError& error) {
        check_sentence(error, "the well");
        return 0;
    }
    const strata::PlotRequest request = strata::fuzz::random_request(bytes, inspection);
    static constexpr double kSegmentInches[] = {8.0, 0.5, 20.0, 3.3};
    const double segment_inches = kSegmentInches[bytes.pick(4)];
    try {
        strata::validate_request(request, inspection);
    } catch (const strata::UserError&) {
        return 0;  // what the window or the companion file code would refuse is not drawn
    }
    if (show_cases()) {
        std::fprintf(stderr, "%s%s", las.c_str(), strata::fuzz::request_text(request).c_str());
    }
    check_notes(well.notes, "the reader's notes");
    const std::optional<PreparedLog> log = prepare(well, request);
    if (!log) {
        return 0;
    }
    try {
        check_notes(strata::log_notes(well, request), "the plot's notes");
        draw_pdf(well, request, *log);
        draw_html(well, request, *log, segment_inches);
    } catch (const std::exception& error) {
        fail(std::string("an exception while drawing: ") + error.what(), "the log");
    }
    return 0;
}
