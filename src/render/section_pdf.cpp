#include "render/section_pdf.h"

#include "common/atomic_file.h"
#include "plot/pdf_document.h"

namespace strata {

std::filesystem::path write_section_pdf(const PreparedSection& section, const SectionTitle& title,
                                        const std::filesystem::path& out_file,
                                        const std::string& app_title) {
    create_parent_folder(out_file);
    const SectionLayout layout = section_layout(section);
    plot::PdfDocument document(out_file, section.model.name, app_title);
    for (const SectionPage& page : layout.pages) {
        document.add_page(section_page_figure(section, layout, page, title));
    }
    document.close();
    return out_file;
}

}  // namespace strata
