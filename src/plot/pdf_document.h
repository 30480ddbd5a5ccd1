#pragma once
// A multi-page PDF document: every figure becomes one page of exactly its size (US Letter for
// 8.5 x 11 in; Qt keeps page sizes in whole points), drawn at 72 units per inch so that one unit
// is one point. Fonts are embedded as subsets once; identical bitmaps are stored once and shared
// by every page. The file asks readers to print at actual size. It is written to one temporary file
// beside the target (see AtomicFile: links written through, permission bits kept) that takes the
// target's place when the document is closed; a failed write leaves a previous file of that name
// untouched. Needs a QGuiApplication made by start_qt_application (plot/qt_startup.h).

#include <filesystem>
#include <memory>
#include <string>

#include "plot/figure.h"

class QPageLayout;

namespace strata::plot {

// The page of `figure`: exactly its size in points, portrait or landscape, without margins.
QPageLayout figure_page_layout(const Figure& figure);

class PdfDocument {
  public:
    // Opens the temporary file. Throws UserError when it cannot be created.
    PdfDocument(const std::filesystem::path& path, const std::string& title,
                const std::string& creator);
    // Closes the document if neither close() nor discard() was called, or discards it when an
    // exception is leaving the scope that made it.
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Appends `figure` as the next page. Throws UserError when the page cannot be written.
    void add_page(const Figure& figure);
    // Finishes the file and puts it in the target's place. Throws UserError when it cannot be
    // written completely.
    void close();
    // Abandons the document: the temporary file is removed and the target stays as it was.
    // Throws UserError when the temporary file cannot be removed.
    void discard();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace strata::plot
