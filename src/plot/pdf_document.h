#pragma once
// A multi-page PDF document: every figure becomes one page of exactly its size (US Letter for
// 8.5 x 11 in; Qt keeps page sizes in whole points), drawn at 72 units per inch so that one unit
// is one point. Fonts are embedded as subsets once; identical bitmaps are stored once and shared
// by every page. The file is written beside the target and takes its place when the document is
// closed; a failed write leaves a previous file of that name untouched. Needs a QGuiApplication.

#include <filesystem>
#include <memory>
#include <string>

#include "plot/figure.h"

namespace strata::plot {

class PdfDocument {
  public:
    // Opens (creates or replaces) the file. Throws UserError when it cannot be opened.
    PdfDocument(const std::filesystem::path& path, const std::string& title,
                const std::string& creator);
    ~PdfDocument();  // closes the document if close() was not called
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Appends `figure` as the next page. Throws UserError when the page cannot be written.
    void add_page(const Figure& figure);
    // Finishes the file. Throws UserError when it cannot be written completely.
    void close();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace strata::plot
