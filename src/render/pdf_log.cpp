// The print-accurate PDF log of a prepared log: the page division, then one page at a time into a
// document written beside the target and renamed over it only when complete.

#include <filesystem>

#include "common/atomic_file.h"
#include "plot/pdf_document.h"
#include "render/log_plot.h"
#include "render/log_pages.h"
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
    create_parent_folder(out_file);
    LogPages pages = log_pages(well, log, request, app_title);
    const int total = log_page_count(pages);
    if (progress) {
        progress(0, total);
    }

    // A failure part-way leaves any earlier PDF of this name untouched: the document goes to a
    // temporary file that replaces the target only once it is complete.
    plot::PdfDocument document(out_file, pages.content.las_name, app_title);
    try {
        // Decoded and resized once for all pages: the same pixels on every page, stored once.
        pages.content.watermark = watermark_pixels(watermark_path, PAGE_DPI, log.sheet.height_in);
        for (int page = 0; page < total; ++page) {
            document.add_page(log_page_figure(pages, page));
            if (progress) {
                progress(page + 1, total);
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
