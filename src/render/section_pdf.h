#pragma once
// The print-accurate PDF of a correlation section: one page per SectionPage of its layout, each
// exactly its size, the pages joined exactly; readers are asked to print at actual size.

#include <filesystem>
#include <string>

#include "render/section_figure.h"

namespace strata {

// Writes the PDF of `section` to `out_file` (its folder created when missing), whole or not at
// all, and returns `out_file`. Throws the PDF document's UserErrors. Needs a QGuiApplication
// (plot/qt_startup.h).
std::filesystem::path write_section_pdf(const PreparedSection& section, const SectionTitle& title,
                                        const std::filesystem::path& out_file,
                                        const std::string& app_title);

}  // namespace strata
