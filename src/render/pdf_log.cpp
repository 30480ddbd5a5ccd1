// The print-accurate PDF log of a prepared log: the page division, then one page at a time into a
// document written beside the target and renamed over it only when complete.

#include <filesystem>

#include "common/atomic_file.h"
#include "plot/pdf_document.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"
#include "render/track_header.h"
#include "render/watermark.h"

namespace strata {

std::filesystem::path write_pdf_log(const LasDataSet& well, const PlotRequest& request,
                                    const std::filesystem::path& out_file,
                                    const std::string& app_title,
                                    const std::optional<std::filesystem::path>& watermark_path,
                                    const ProgressCallback& progress,
                                    const StatusCallback& status) {
    const PreparedLog log =
        prepare_log(well, request, VerticalScaleWording::Pdf,
                    [&](const DepthInterval& requested, const DepthInterval& effective) {
                        if (status) {
                            status(requested.start, requested.end, effective.start, effective.end);
                        }
                    });
    return write_pdf_log(well, log, request, out_file, app_title, watermark_path, progress);
}

std::filesystem::path write_pdf_log(const LasDataSet& well, const PreparedLog& log,
                                    const PlotRequest& request,
                                    const std::filesystem::path& out_file,
                                    const std::string& app_title,
                                    const std::optional<std::filesystem::path>& watermark_path,
                                    const ProgressCallback& progress) {
    const std::vector<double>& depth = well.index();
    const std::vector<PreparedTrack>& tracks = log.tracks;
    create_parent_folder(out_file);

    const std::vector<PageRange> pages =
        all_page_ranges(log.sheet, log.effective.start, log.effective.end,
                        log.vertical_scale.inches_per_unit, first_plot_top(log.sheet, tracks));
    const int total = static_cast<int>(pages.size());
    if (progress) {
        progress(0, total);
    }

    PdfLogContent content{depth,     log.depth_ascending, tracks, log.vertical_scale,
                          app_title, request.source_las,  nullptr};
    content.tops = request.tops;
    content.gap_step = log.gap_step;
    content.sheet = log.sheet;
    content.columns = log.columns;
    content.scale_ruler = request.scale_ruler;
    if (request.well_header) {
        content.well_identity = well_identity(well);
        content.footer_name = request.source_las;
        for (const WellIdentityItem& item : content.well_identity) {
            if (item.label == "Well") {
                content.footer_name = item.value;
            }
        }
        content.page_count = total;
    }

    // A failure part-way leaves any earlier PDF of this name untouched: the document goes to a
    // temporary file that replaces the target only once it is complete.
    plot::PdfDocument document(out_file, content.las_name, app_title);
    try {
        // Decoded and resized once for all pages: the same pixels on every page, stored once.
        content.watermark = watermark_pixels(watermark_path, PAGE_DPI, log.sheet.height_in);
        const PdfLogLayout layout = pdf_log_layout(content);
        for (const PageRange& page : pages) {
            document.add_page(pdf_page_figure(content, layout, page));
            if (progress) {
                progress(page.page + 1, total);
            }
        }
    } catch (...) {
        document.discard();  // a temporary file that cannot be removed is reported in its place
        throw;
    }
    document.close();
    return out_file;
}

}  // namespace strata
