#include "plot/pdf_document.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <exception>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <stdexcept>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "plot/painter.h"
#include "plot/pdf_print_scaling.h"
#include "plot/qt_canvas.h"

namespace strata::plot {

namespace {

// Qt's PDF engine ignores failed writes; this device forwards its bytes to an AtomicFile and
// keeps the first failure so that the document can report it.
class AtomicFileDevice final : public QIODevice {
  public:
    explicit AtomicFileDevice(AtomicFile& file) : file_(file) {}
    bool isSequential() const override { return true; }
    const std::optional<std::string>& failure() const { return failure_; }

  protected:
    qint64 readData(char* /*data*/, qint64 /*maxlen*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_) {
            return -1;
        }
        try {
            file_.write(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (const UserError& error) {
            failure_ = error.what();
            return -1;
        }
    }

  private:
    AtomicFile& file_;
    std::optional<std::string> failure_;
};

// Qt's PDF engine allocates and frees a deflate state and large chunk buffers for every page
// stream. With glibc's default thresholds each free hands that memory back to the kernel and the
// next page faults it in again, which about doubles the time per page; keep it in the heap
// (measured: the buffers need a threshold above 8 MB).
void keep_page_buffers_in_heap() {
#if defined(__GLIBC__)
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)tuned;
#endif
}

}  // namespace

QPageLayout figure_page_layout(const Figure& figure) {
    const double w = figure.width_in * POINTS_PER_INCH;
    const double h = figure.height_in * POINTS_PER_INCH;
    const bool landscape = w > h;
    // An exact match keeps odd sizes as they are and still names 612 x 792 pt "Letter".
    const QPageSize size(QSizeF(landscape ? h : w, landscape ? w : h), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

struct PdfDocument::Impl {
    Impl(const std::filesystem::path& target, const std::string& title, const std::string& creator)
        : path(target), file(target, "the PDF file"), device(file), writer(&device) {
        device.open(QIODevice::WriteOnly);
        writer.setResolution(72);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QString::fromStdString(creator));
    }

    void check_device() {
        if (device.failure()) {
            failed = true;
            throw UserError(*device.failure());
        }
    }
    [[noreturn]] void fail_write() {
        failed = true;
        throw UserError("Could not write the PDF file " + path.string() + ".");
    }

    std::filesystem::path path;
    AtomicFile file;
    AtomicFileDevice device;
    QPdfWriter writer;
    QImageStore images;  // outlives the painter that draws its images
    QFontStore fonts;
    QPainter painter;
    int pages = 0;
    bool closed = false;
    bool failed = false;
    int unwinding = std::uncaught_exceptions();  // exceptions in flight when it was made
};

PdfDocument::PdfDocument(const std::filesystem::path& path, const std::string& title,
                         const std::string& creator) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("A PdfDocument needs a QGuiApplication for its fonts.");
    }
    keep_page_buffers_in_heap();
    impl_ = std::make_unique<Impl>(path, title, creator);
}

PdfDocument::~PdfDocument() {
    if (!impl_ || impl_->closed) {
        return;
    }
    try {
        if (std::uncaught_exceptions() > impl_->unwinding) {
            discard();  // a failure part-way: the target keeps what it had
        } else {
            close();
        }
    } catch (...) {
        // The temporary file is removed where it can be; a destructor has no one to tell.
    }
}

void PdfDocument::add_page(const Figure& figure) {
    Impl& d = *impl_;
    if (d.closed) {
        throw std::logic_error("add_page on a closed PdfDocument");
    }
    if (d.failed) {
        d.fail_write();
    }
    if (!d.writer.setPageLayout(figure_page_layout(figure))) {
        d.fail_write();
    }
    if (d.pages == 0) {
        if (!d.painter.begin(&d.writer)) {
            d.fail_write();
        }
    } else if (!d.writer.newPage()) {
        d.fail_write();
    }
    d.check_device();
    QPainterCanvas canvas(d.painter, d.images, d.fonts);
    paint_figure(figure, canvas);
    ++d.pages;
    d.check_device();
}

void PdfDocument::close() {
    Impl& d = *impl_;
    if (d.closed) {
        return;
    }
    d.closed = true;
    try {
        if (d.failed) {
            if (d.painter.isActive()) {
                d.painter.end();
            }
            throw UserError(d.device.failure()
                                ? *d.device.failure()
                                : "Could not write the PDF file " + d.path.string() + ".");
        }
        if (d.pages == 0) {
            // A document without figures still opens in a reader: one empty Letter page.
            d.writer.setPageLayout(figure_page_layout(Figure{}));
            if (!d.painter.begin(&d.writer)) {
                throw UserError("Could not write the PDF file " + d.path.string() + ".");
            }
        }
        const bool ended = d.painter.end();
        if (d.device.failure()) {
            throw UserError(*d.device.failure());
        }
        if (!ended) {
            throw UserError("Could not write the PDF file " + d.path.string() + ".");
        }
        // Qt's writer has no switch for the print preference: it is added to the finished file.
        d.file.write(actual_size_printing_update(
            [&d](std::uint64_t offset, std::size_t length) { return d.file.read(offset, length); },
            d.file.size()));
        d.file.commit();
    } catch (...) {
        d.file.discard();  // its own failure replaces the one that ended the document
        throw;
    }
}

void PdfDocument::discard() {
    Impl& d = *impl_;
    if (d.closed) {
        return;
    }
    d.closed = true;
    if (d.painter.isActive()) {
        d.painter.end();
    }
    d.file.discard();
}

}  // namespace strata::plot
