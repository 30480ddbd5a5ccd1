#include "app/log_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "common/user_error.h"
#include "plot/painter.h"
#include "plot/pdf_document.h"
#include "plot/qt_canvas.h"

namespace strata {

namespace {

[[noreturn]] void printer_failed() {
    throw UserError("The printer could not print the log.");
}

}  // namespace

int print_log_pages(QPrinter& printer, const LogPages& pages) {
    const int count = log_page_count(pages);
    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    if (first > last) {
        return 0;
    }
    // One unit is one point, as on the PDF's pages: the canvas measures its texts for it.
    printer.setFullPage(true);
    printer.setResolution(static_cast<int>(plot::POINTS_PER_INCH));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);

    plot::QImageStore images;  // outlives the painter that draws its images
    plot::QFontStore fonts;
    QPainter painter;
    for (int index = first - 1; index < last; ++index) {
        const plot::Figure figure = log_page_figure(pages, index);
        printer.setPageLayout(plot::figure_page_layout(figure));
        if (index == first - 1) {
            if (!painter.begin(&printer)) {
                printer_failed();
            }
        } else if (!printer.newPage()) {
            painter.end();
            printer_failed();
        }
        plot::QPainterCanvas canvas(painter, images, fonts);
        plot::paint_figure(figure, canvas);
    }
    if (!painter.end()) {
        printer_failed();
    }
    return last - first + 1;
}

}  // namespace strata
