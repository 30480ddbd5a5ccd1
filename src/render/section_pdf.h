#pragma once
// The print-accurate PDF of a correlation section on its paper (section_sheets.h): the pages of a
// roll joined exactly, one landscape page, or tiles; readers are asked to print at actual size.

#include <filesystem>
#include <string>

#include "render/section_figure.h"

namespace strata {

// Writes the PDF of `section` on `paper` to `out_file` (its folder created when missing), whole
// or not at all, and returns `out_file`. Throws section_print's sentences before writing, and the
// PDF document's UserErrors. Needs a QGuiApplication (plot/qt_startup.h).
std::filesystem::path write_section_pdf(const PreparedSection& section, const SectionPaper& paper,
                                        const SectionTitle& title,
                                        const std::filesystem::path& out_file,
                                        const std::string& app_title);

}  // namespace strata
