// The print-at-actual-size update on hand-made files: cross-reference tables in several
// subsections, catalogs holding nested dictionaries and strings with brackets, trailers with and
// without an /ID; read back by qpdf and poppler. Qt's own documents are covered in
// pdf_document_test.cpp.
#include "plot/pdf_print_scaling.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/pdf_readback.h"
#include "support/temp_folder.h"

namespace strata::plot {
namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
    return test_support::command_output(command + " 2>&1");
}

// A table entry is exactly 20 bytes, because readers find entries by multiplying. An offset of 15
// gives "0000000015 00000 n " and a line break.
std::string xref_entry(std::size_t offset) {
    char text[32];
    std::snprintf(text, sizeof text, "%010zu 00000 n \n", offset);
    return text;
}

// A one-page PDF whose catalog (object 1) holds `catalog_body`; its cross-reference table comes in
// two subsections and its trailer ends with `trailer_extra`.
std::string hand_made_pdf(const std::string& catalog_body, const std::string& trailer_extra) {
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    // The offset is noted before the object is appended, and the object's number is the count so
    // far. The order of the calls therefore matters: the references expect the catalog as 1, the
    // page tree as 2 and the page as 3.
    const auto add = [&](const std::string& object) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + object + "\nendobj\n";
    };
    add("<<" + catalog_body + ">>");
    add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>");
    const std::size_t xref = pdf.size();
    // The first subsection covers objects 0 and 1, the second objects 2 and 3, which agrees with
    // the /Size of 4.
    pdf += "xref\n0 2\n0000000000 65535 f \n" + xref_entry(offsets[0]) + "2 2\n" +
           xref_entry(offsets[1]) + xref_entry(offsets[2]);
    pdf += "trailer\n<< /Size 4 /Root 1 0 R" + trailer_extra + " >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string update_for(const std::string& pdf) {
    return actual_size_printing_update(
        [&pdf](std::uint64_t offset, std::size_t length) {
            // Near the end the piece comes back shorter than asked, and past it empty. Left alone,
            // substr would throw std::out_of_range there, itself a std::logic_error, and would
            // pass for the error the last test expects.
            return offset >= pdf.size() ? std::string() : pdf.substr(offset, length);
        },
        pdf.size());
}

class PdfPrintScaling : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(PdfPrintScaling, TheUpdatedCatalogKeepsItsEntriesAndReadersSeeThePreference) {
    // The string holds both kinds of double bracket and an escaped parenthesis. A scan that ended
    // the string at that parenthesis, or the catalog at the first ">>", would put the new entry in
    // the wrong place.
    const std::string catalog =
        "\n/Type /Catalog\n/Pages 2 0 R\n/Lang (en>> \\) <<)\n"
        "/Names << /Dests << /Kids [] >> >>\n/PageLayout /OneColumn\n";
    const std::string trailer_extras[] = {
        "", " /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]"};
    for (const std::string& extra : trailer_extras) {
        const std::string original = hand_made_pdf(catalog, extra);
        const fs::path before = write("before.pdf", original);
        // The update is only appended, so the offsets in the original table still hold.
        const fs::path after = write("after.pdf", original + update_for(original));
        EXPECT_EQ(run(std::string(POPPLER_PRINT_SCALING) + " '" + before.string() + "'"),
                  "AppDefault\n");
        EXPECT_EQ(run(std::string(POPPLER_PRINT_SCALING) + " '" + after.string() + "'"), "None\n")
            << extra;
        const std::string check = run("qpdf --check '" + after.string() + "'");
        EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos)
            << extra << "\n"
            << check;
        EXPECT_EQ(check.find("WARNING"), std::string::npos) << check;
        const std::string shown = run("qpdf --show-object=1 '" + after.string() + "'");
        const std::string was = run("qpdf --show-object=1 '" + before.string() + "'");
        ASSERT_TRUE(was.ends_with(" >>\n")) << was;
        // Expects the old catalog with the preference added before its closing brackets and
        // nothing else changed.
        EXPECT_EQ(shown, was.substr(0, was.size() - 4) +
                             " /ViewerPreferences << /PrintScaling /None >> >>\n");
    }
}

TEST_F(PdfPrintScaling, AFileOfAnotherFormIsAnErrorNotADamagedUpdate) {
    const std::string good = hand_made_pdf(" /Type /Catalog /Pages 2 0 R ", "");
    const std::string missing_catalog = [&] {
        std::string pdf = good;
        // The replacement has the same 11 characters, so all offsets stay right and only the
        // reference is bad: the table has no object 9.
        pdf.replace(pdf.find("/Root 1 0 R"), 11, "/Root 9 0 R");
        return pdf;
    }();
    // In turn: an empty file, one without startxref, a catalog that already has viewer
    // preferences, a root that is not in the table, and a startxref of 9, which points at the
    // comment after the first line and not at a table.
    const std::string cases[] = {
        "",
        good.substr(0, good.find("startxref")),
        hand_made_pdf(" /Type /Catalog /Pages 2 0 R /ViewerPreferences << >> ", ""),
        missing_catalog,
        good.substr(0, good.find("xref\n")) + "trailer\n<< /Root 1 0 R >>\nstartxref\n9\n%%EOF\n",
    };
    for (const std::string& pdf : cases) {
        EXPECT_THROW(update_for(pdf), std::logic_error) << pdf;
    }
}

}  // namespace
}  // namespace strata::plot
