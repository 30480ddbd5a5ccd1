#include "render/section_html.h"

#include "common/atomic_file.h"
#include "common/markup_escape.h"
#include "common/number_format.h"
#include "render/html_segments.h"
#include "render/segment_ranges.h"

namespace strata {

namespace {

std::string css_pixels(double inches) {
    return format_fixed(inches * CSS_PIXELS_PER_INCH, 8) + "px";
}

// The page is as wide as the section: a reader scrolls across it rather than seeing it shrunk.
std::string document_head(const SectionModel& model, const SectionLayout& layout) {
    const std::string width = css_pixels(layout.width_in);
    return "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n"
           "<title>" +
           html_escape(model.name) +
           " \u2014 Correlation section</title>\n"
           "<style>\n"
           "body { margin: 0; padding: 20px; background: #e9ecef; color: #20242a;\n"
           "       font-family: Arial, sans-serif; }\n"
           ".section { width: " +
           width +
           "; background: white; margin: 0 auto; }\n"
           ".head { padding: 10px 16px; border-bottom: 1px solid #aaa; font-size: 12px; }\n"
           ".segment { display: block; width: " +
           width +
           "; padding: 0; margin: 0; }\n"
           "</style></head><body>\n";
}

std::string header_block(const SectionModel& model, const std::string& app_title) {
    return "<header class=\"head\">" + html_escape(app_title) + " \u00b7 " +
           html_escape(model.name) + " \u00b7 Display scale: " + html_escape(model.scale.caption) +
           " (not print-calibrated)</header>\n";
}

}  // namespace

std::vector<SectionPage> section_html_segments(const SectionLayout& layout, double segment_inches) {
    const SectionPage& first = layout.pages.front();
    const double top = first.top_depth;
    const double base = layout.pages.back().bottom_depth;
    std::vector<SectionPage> segments;
    for (const SegmentRange& range :
         segment_ranges(top, base, layout.inches_per_unit, segment_inches)) {
        SectionPage segment;
        segment.page = range.number;
        segment.top_depth = range.segment_start;
        segment.bottom_depth = range.last ? base : range.segment_end;
        segment.plot_top_in = range.number == 0 ? first.plot_top_in : 0.0;
        segment.plot_height_in = range.height_in;
        segment.height_in =
            segment.plot_top_in + segment.plot_height_in + (range.last ? SECTION_MARGIN_IN : 0.0);
        segments.push_back(segment);
    }
    return segments;
}

std::filesystem::path write_section_html(const PreparedSection& section, const SectionTitle& title,
                                         const std::filesystem::path& out_file,
                                         const std::string& app_title,
                                         const ProgressCallback& progress) {
    const SectionLayout layout = section_layout(section);
    const std::vector<SectionPage> segments = section_html_segments(layout);
    const int total = static_cast<int>(segments.size());
    if (progress) {
        progress(0, total);
    }
    create_parent_folder(out_file);
    // Each segment is drawn, written and let go before the next, so memory stays flat however
    // long the section.
    write_atomically(out_file, "the HTML page", [&](AtomicFile& file) {
        file.write(document_head(section.model, layout));
        file.write("<div class=\"section\">\n");
        file.write(header_block(section.model, app_title));
        for (const SectionPage& segment : segments) {
            const plot::Figure figure =
                section_page_figure(section, layout, segment, title, SectionOutput::HtmlSegment);
            file.write(svg_element_text(
                figure, "segment", segment.height_in,
                std::string("s").append(std::to_string(segment.page)).append("-")));
            file.write("\n");
            if (progress) {
                progress(segment.page + 1, total);
            }
        }
        file.write("</div></body></html>\n");
    });
    return out_file;
}

}  // namespace strata
