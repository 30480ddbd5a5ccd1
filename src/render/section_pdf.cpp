#include "render/section_pdf.h"

#include "common/atomic_file.h"
#include "plot/pdf_document.h"

namespace strata {

std::filesystem::path write_section_pdf(const PreparedSection& section, const SectionPaper& paper,
                                        const SectionTitle& title,
                                        const std::filesystem::path& out_file,
                                        const std::string& app_title) {
    // Planned before anything is written: a section its paper cannot hold writes nothing.
    const SectionPrint print = section_print(section, paper);
    create_parent_folder(out_file);
    plot::PdfDocument document(out_file, section.model.name, app_title);
    for (const SectionSheetPage& page : print.pages) {
        const plot::Figure figure = section_page_figure(section, print.layout, page.band, title);
        document.add_page(page.tile ? tile_figure(figure, print, page, section.model.name)
                                    : figure);
    }
    document.close();
    return out_file;
}

}  // namespace strata
