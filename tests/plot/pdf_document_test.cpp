/*
 * Writes small documents through PdfDocument into a temporary folder, reads them back with
 * command-line PDF tools, and compares what those report with what the figures asked for. The
 * fixture's write() constructs a document, adds the pages and closes it; tests about sharing,
 * threads or failure drive those steps themselves. Placement tests turn inches into points at 72
 * to the inch, or use the plot code's own axes conversions, then look at word boxes or rendered
 * pixels. Failure tests look at the error and at what remains in the folder, so there the number
 * of directory entries is part of the result.
 */
#include "plot/pdf_document.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "common/user_error.h"
#include "plot/painter.h"
#include "sample_figures.h"
#include "support/file_size_limit.h"
#include "support/pdf_readback.h"
#include "support/temp_folder.h"

namespace strata::plot {
namespace {

namespace fs = std::filesystem;

// Output of a command of a PDF reader (poppler, qpdf) run on a file.
std::string run(const std::string& command) {
    // Standard error is folded into the result, so a tool's warnings can be searched for and
    // appear in the failure message.
    return test_support::command_output(command + " 2>&1");
}

// The text with every run of spaces made one space, for matching a reader's aligned columns.
std::string squeeze(const std::string& text) {
    // Only the space character is collapsed; line breaks stay. A row such as "Pages:     3"
    // becomes "Pages: 3", which the tests can then look up as a fixed string.
    std::string out;
    for (char ch : text) {
        if (ch == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(ch);
    }
    return out;
}

// Binary mode keeps the bytes as they are on disk, which matters where a PDF is cut at a byte
// offset. A file that cannot be opened gives an empty string, not an exception.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Here y grows downwards, so y_max is the lower edge of the box and lies below the baseline.
struct WordBox {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// The text is the raw content between the tags of the tool's output; no character entity in it is
// decoded.
struct Word {
    std::string text;
    WordBox box;
};

// The words of `page` (from 1) with their boxes in points from the page's top-left corner.
std::vector<Word> page_words(const fs::path& pdf, int page) {
    // First and last page are the same number, so words of other pages cannot be counted by
    // mistake. The final dash sends the result to standard output, where run() collects it.
    const std::string xml = run("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf.string() + "' -");
    // The coordinates are matched without a sign, so a word whose box has a negative coordinate is
    // left out of the result.
    const std::regex pattern(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    // The iterator and its matches refer to xml and pattern without copying them, so both must be
    // named variables that outlive the loop.
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        words.push_back(
            {(*it)[5],
             {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])}});
    }
    return words;
}

// The whole word must be equal, and all its occurrences are returned. Callers check for a size of
// 1, which catches a missing word as well as one drawn twice.
std::vector<WordBox> boxes_of(const std::vector<Word>& words, const std::string& text) {
    std::vector<WordBox> boxes;
    for (const Word& w : words) {
        if (w.text == text) boxes.push_back(w.box);
    }
    return boxes;
}

// A grey rendering of part of `page` (from 1) at `dpi` by poppler, its origin `x_px`, `y_px` from
// the page's top-left corner; 0 is black, 255 white.
struct GreyPixels {
    // Row after row, one byte to the pixel. A rendering that failed is 0 by 0 with no values.
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
    // Nothing checks the range, so callers assert the width or height before they read. With a
    // width of 400, pixel (3, 2) is value 2 * 400 + 3 = 803.
    int at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};
GreyPixels render_grey(const fs::path& pdf, int page, int dpi, int x_px, int y_px, int width,
                       int height) {
    // With -singlefile the tool adds only the extension, so the result is render.pgm beside the
    // PDF. Each call uses that same name again, which is why the pixels are read into memory
    // before returning.
    const fs::path base = pdf.parent_path() / "render";
    // The crop is given in pixels at the chosen resolution. It keeps fine renderings small: a
    // whole letter page at 7200 dpi would be 61200 by 79200 pixels.
    run("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
        " -l " + std::to_string(page) + " -x " + std::to_string(x_px) + " -y " +
        std::to_string(y_px) + " -W " + std::to_string(width) + " -H " + std::to_string(height) +
        " '" + pdf.string() + "' '" + base.string() + "'");
    std::ifstream in(base.string() + ".pgm", std::ios::binary);
    std::string magic;
    int max_value = 0;
    GreyPixels pixels;
    in >> magic >> pixels.width >> pixels.height >> max_value;
    // One whitespace byte separates the header from the pixels, and the extraction above leaves it
    // unread. Without this step every pixel would be shifted by one.
    in.get();
    pixels.values.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    in.read(reinterpret_cast<char*>(pixels.values.data()),
            static_cast<std::streamsize>(pixels.values.size()));
    // A missing file leaves magic empty, and a file that ends early fails the read. Both become
    // the 0 by 0 rendering that the callers' size checks reject.
    if (magic != "P5" || !in) pixels = {};
    return pixels;
}

// The ink-weighted middle of row `y` (or of column `x`, for `along_row` false), in pixels from the
// start of the rendering; NAN when the line holds no ink.
double ink_centre(const GreyPixels& pixels, bool along_row, int index) {
    double ink = 0, moment = 0;
    const int n = along_row ? pixels.width : pixels.height;
    for (int i = 0; i < n; ++i) {
        // Black counts 255 and white 0, so partly covered pixels at a line's edges weigh in by
        // their share. That is what lets the result be finer than one pixel.
        const double v = 255 - (along_row ? pixels.at(i, index) : pixels.at(index, i));
        ink += v;
        // The half puts a pixel's weight at its middle. Two black pixels at 3 and 4 give (3.5 +
        // 4.5) / 2 = 4.0, the border between them.
        moment += v * (i + 0.5);
    }
    // A blank line must not look like a line at 0: every comparison with NAN is false, so
    // EXPECT_NEAR fails on it.
    return ink > 0 ? moment / ink : NAN;
}

// The image objects of a document by page, as poppler lists them: {page, object number}.
std::vector<std::pair<int, int>> image_objects(const fs::path& pdf) {
    std::istringstream lines(run("pdfimages -list '" + pdf.string() + "'"));
    std::vector<std::pair<int, int>> objects;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        // All columns are read as text so that the heading row parses too; its third word is not
        // "image", so it is passed over. So are the soft masks that images with transparency bring
        // along, which poppler lists as rows of their own.
        if (!(fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >>
              interp >> object) ||
            type != "image")
            continue;
        objects.emplace_back(std::stoi(page), std::stoi(object));
    }
    return objects;
}

// Liberation Sans as PDF readers box a word: 0.905 of the size above the baseline, 0.212 below.
constexpr double kReaderAscent = 0.905;
constexpr double kReaderDescent = 0.212;
// The tolerance for placing text: 0.01 in at 72 points to the inch.
constexpr double kHundredthInch = 0.72;  // points

class PdfDocumentTest : public ::testing::Test {
  protected:
    // close() is called here, not left to the destructor, so an error in finishing the file
    // reaches the test. An empty list of figures is allowed and gives a document of one page.
    fs::path write(const std::string& name, const std::vector<Figure>& figures) {
        const fs::path path = dir_ / name;
        PdfDocument document(path, "Well A", "strataReel test");
        for (const Figure& figure : figures) document.add_page(figure);
        document.close();
        return path;
    }

    // Must stay above dir_, which is initialised from it: members are built in the order of their
    // declaration. It also has to live as long as the test uses the files.
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

// Takes inches from the page's top-left corner and turns them into the figure's fractions, whose y
// runs upwards from the bottom. A baseline 2 in down an 11 in page becomes 1 - 2 / 11 = 0.818.
Figure text_figure(const std::string& text, double x_in, double baseline_in, double size_pt,
                   bool bold = false) {
    Figure figure;
    figure.texts.push_back(FigureText{x_in / figure.width_in, 1.0 - baseline_in / figure.height_in,
                                      text, Font{size_pt, bold}, HAlign::Left, VAlign::Baseline});
    return figure;
}

TEST_F(PdfDocumentTest, PagesAreUsLetterWithTitleAndCreator) {
    const fs::path pdf =
        write("log.pdf", {segment_figure(6, 1000, 1185, 11.0, 20), Figure{}, Figure{}});
    // Asking for a range of pages makes pdfinfo print a size line for each of them rather than a
    // single one for the document.
    const std::string info = squeeze(run("pdfinfo -f 1 -l 3 '" + pdf.string() + "'"));
    EXPECT_NE(info.find("Pages: 3"), std::string::npos) << info;
    EXPECT_NE(info.find("Title: Well A"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator: strataReel test"), std::string::npos) << info;
    for (int page = 1; page <= 3; ++page) {
        EXPECT_NE(info.find("Page " + std::to_string(page) + " size: 612 x 792 pts (letter)"),
                  std::string::npos)
            << info;
    }
    const std::string boxes = squeeze(run("pdfinfo -box '" + pdf.string() + "'"));
    EXPECT_NE(boxes.find("MediaBox: 0.00 0.00 612.00 792.00"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("CropBox: 0.00 0.00 612.00 792.00"), std::string::npos) << boxes;
    const std::string check = run("qpdf --check '" + pdf.string() + "'");
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
}

TEST_F(PdfDocumentTest, EachPageTakesItsFigureSize) {
    Figure strip;
    // Only the height changes; the width keeps its default of 8.5 in, which is the 612 points
    // expected below.
    strip.height_in = 0.78;
    const fs::path pdf = write("sizes.pdf", {Figure{}, strip});
    const std::string info = squeeze(run("pdfinfo -f 1 -l 2 '" + pdf.string() + "'"));
    EXPECT_NE(info.find("Page 1 size: 612 x 792 pts (letter)"), std::string::npos) << info;
    // Qt's PDF writer keeps page sizes in whole points: 0.78 in (56.16 pt) becomes 56 pt.
    EXPECT_NE(info.find("Page 2 size: 612 x 56 pts"), std::string::npos) << info;
}

TEST_F(PdfDocumentTest, TextsComeOutWhereAndHowLargeTheFigureSays) {
    // Places are inches from the page's top-left corner. Each case gets a page of its own, so case
    // i is looked up on page i + 1.
    struct Case {
        std::string word;
        double x_in, baseline_in, size_pt;
        bool bold;
    };
    const std::vector<Case> cases = {{"1000", 1.0, 2.0, 10, false},
                                     {"Depth", 0.5, 10.75, 9, false},
                                     {"WELL", 4.0, 0.638, 15, true},
                                     {"0.2", 7.9, 5.5, 6, false}};
    std::vector<Figure> figures;
    for (const Case& c : cases)
        figures.push_back(text_figure(c.word, c.x_in, c.baseline_in, c.size_pt, c.bold));
    const fs::path pdf = write("texts.pdf", figures);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.word);
        const auto boxes = boxes_of(page_words(pdf, static_cast<int>(i) + 1), c.word);
        ASSERT_EQ(boxes.size(), 1u);
        const WordBox& b = boxes[0];
        EXPECT_NEAR(b.x_min, c.x_in * 72, kHundredthInch);
        // The reader's box reaches below the baseline by the face's descent, so that part is taken
        // off first. For "1000" at 10 pt the box ends at 146.12 and the baseline is 146.12 - 2.12
        // = 144, or 2 in.
        EXPECT_NEAR(b.y_max - kReaderDescent * c.size_pt, c.baseline_in * 72, kHundredthInch);
        // The box height is the font size times the face's extent: sizes come out exact.
        EXPECT_NEAR(b.y_max - b.y_min, (kReaderAscent + kReaderDescent) * c.size_pt, 0.05);
    }
    // "1000" at 10 pt: four digits of 0.556 em.
    const WordBox b = boxes_of(page_words(pdf, 1), "1000")[0];
    // A digit is 1139 of the face's 2048 units wide, so the word is 4 * 1139 / 2048 * 10 = 22.25
    // pt. A substituted font with other digit widths would show here.
    EXPECT_NEAR(b.x_max - b.x_min, 4 * 1139.0 / 2048 * 10, 0.05);
}

TEST_F(PdfDocumentTest, DepthLabelsSitAtTheirTicksOnThePage) {
    // A full first page at 5 in / 100 ft: 1000 ft at 1.5 in below the top, 20 ft per inch.
    Figure figure = segment_figure(6, 1000, 1185, 11.0, 20);
    // The panel ends 0.25 in above the page's bottom and is 9.25 in high, so its top is at 9.5 in,
    // 1.5 in below the page's top. Its 185 ft over 9.25 in make the 20 ft per inch that the
    // expected ticks rely on.
    for (Axes& a : figure.axes) {
        a.bottom = 0.25 / 11.0;
        a.height = 9.25 / 11.0;
    }
    const fs::path pdf = write("depths.pdf", {figure});
    const std::vector<Word> words = page_words(pdf, 1);
    for (int depth = 1000; depth <= 1180; depth += 20) {
        SCOPED_TRACE(depth);
        const auto boxes = boxes_of(words, std::to_string(depth));
        ASSERT_EQ(boxes.size(), 1u);
        // One foot is 0.05 in. The tick for 1100 ft is at 108 + 100 * 0.05 * 72 = 468 pt from the
        // top.
        const double tick_y = 1.5 * 72 + (depth - 1000) * 0.05 * 72;
        // Digits centred on the tick: baseline half an ascent of "l" below it.
        const double baseline = boxes[0].y_max - kReaderDescent * 8;
        // The labels are 8 pt, so half the height of "l" is 1484 / 2048 * 8 / 2 = 2.90 pt; taking
        // it off the baseline gives the label's middle.
        EXPECT_NEAR(baseline - 1484.0 / 2048 * 8 / 2, tick_y, kHundredthInch);
        // The labels are aligned at their right edge, at 64.8 - 6.5 = 58.3 pt for every depth.
        EXPECT_NEAR(boxes[0].x_max, 0.9 * 72 - 3 - 3.5, kHundredthInch);
    }
}

TEST_F(PdfDocumentTest, FontsAreEmbeddedOnceForTheWholeDocument) {
    std::vector<Figure> figures;
    for (int i = 0; i < 5; ++i) {
        Figure f = text_figure("Page " + std::to_string(i), 1, 1, 10);
        // Both faces appear on all five pages, so fonts embedded page by page would list ten rows
        // instead of two.
        f.texts.push_back(text_figure("Bold", 1, 2, 15, true).texts[0]);
        figures.push_back(f);
    }
    const fs::path pdf = write("fonts.pdf", figures);
    const std::string fonts = run("pdffonts '" + pdf.string() + "'");
    std::istringstream lines(fonts);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        // The column headings and the rule under them are dropped; what is left is one row to a
        // font.
        if (line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0 || line.empty()) continue;
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 2u) << fonts;
    // The space after the name matters: without it the bold face would also match. The regular
    // face is expected first, as it is the first one drawn.
    EXPECT_EQ(rows[0].rfind("LiberationSans ", 0), 0u) << fonts;
    EXPECT_NE(rows[1].find("LiberationSans-Bold"), std::string::npos) << fonts;
    for (const std::string& row : rows) EXPECT_NE(row.find(" yes "), std::string::npos) << row;
}

// A fresh copy of incompressible pixels, the same for the same seed.
std::shared_ptr<const RgbaImage> noisy_image(unsigned seed) {
    // Pixels are made once for each seed and kept, while every call returns a new copy at an
    // address of its own. The map has no lock, so calls must come from one thread at a time.
    static std::map<unsigned, RgbaImage> made;
    auto it = made.find(seed);
    if (it == made.end()) {
        RgbaImage image{400, 200, std::vector<std::uint8_t>(400 * 200 * 4)};
        std::mt19937 random(seed);
        // One 32-bit draw fills the four bytes of a pixel, so the transparency is noise as well.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            const std::uint32_t v = random();
            std::memcpy(&image.pixels[i], &v, 4);
        }
        it = made.emplace(seed, std::move(image)).first;
    }
    return std::make_shared<RgbaImage>(it->second);
}

TEST_F(PdfDocumentTest, AnImageDrawnOnEveryPageIsStoredOnce) {
    constexpr int kPages = 300;
    // With distinct at 0 the pages carry no image, at 1 they all show equal pixels, and at 2 they
    // alternate between two images, 150 pages each.
    auto pages = [](int count, int distinct) {
        std::vector<Figure> figures(count, text_figure("Page", 1, 1, 10));
        if (distinct > 0) {
            for (int i = 0; i < count; ++i) {
                // A fresh copy of the pixels for every page, as a renderer decoding anew makes.
                figures[i].images.push_back(FigureImage{noisy_image(i % distinct), 225, 388, 0.05});
            }
        }
        return figures;
    };
    // Sizes are compared as differences from a document with the same pages but no image, so that
    // the cost of the pages themselves drops out.
    const auto plain = fs::file_size(write("plain.pdf", pages(kPages, 0)));
    const auto one = fs::file_size(write("one.pdf", pages(kPages, 1)));
    const auto two = fs::file_size(write("two.pdf", pages(kPages, 2)));
    const auto single = fs::file_size(write("single.pdf", pages(1, 1))) -
                        fs::file_size(write("single-plain.pdf", pages(1, 0)));
    // This also gives the limits below their force: the allowance of 300 * 200 = 60,000 bytes is
    // smaller than one stored image, so a single extra copy would exceed it.
    ASSERT_GT(single, 100'000u);  // noise does not compress
    // Per page only a reference and the opacity setting remain.
    EXPECT_LT(one - plain, single + kPages * 200u);
    // The lower bound shows that two different images are both kept and not merged into one.
    EXPECT_GT(two - plain, 2 * single - 1000u);
    EXPECT_LT(two - plain, 2 * single + kPages * 200u);
}

TEST_F(PdfDocumentTest, OneSharedImageIsStoredOnceAndAnotherInItsPlaceLaterIsStoredAsItself) {
    // Renderers hand every page the same shared image. An image made later at the address of one
    // released before is another image: it must not be taken for the first.
    alignas(RgbaImage) unsigned char place[sizeof(RgbaImage)];
    // Builds an image in the fixed buffer. The deleter runs the destructor but frees no memory, as
    // the buffer belongs to the test. The image before must be destroyed before the next one is
    // built here.
    const auto in_place = [&place](unsigned seed) {
        return std::shared_ptr<const RgbaImage>(
            new (place) RgbaImage(*noisy_image(seed)),
            [](const RgbaImage* image) { image->~RgbaImage(); });
    };
    const fs::path pdf = dir_ / "images.pdf";
    PdfDocument document(pdf, "t", "c");
    std::shared_ptr<const RgbaImage> logo = in_place(1);
    for (int page = 0; page < 3; ++page) {
        Figure figure = text_figure("Page", 1, 1, 10);
        figure.images.push_back(FigureImage{logo, 225, 388, 0.05});
        document.add_page(figure);
    }
    // Gives up the test's last reference, the figures of the loop having died with each pass, so
    // the buffer can be built on again.
    logo.reset();
    Figure last = text_figure("Page", 1, 1, 10);
    last.images.push_back(FigureImage{in_place(2), 225, 388, 0.05});
    // The premise of the test: the second image really has the address of the first.
    ASSERT_EQ(last.images[0].image.get(), static_cast<const void*>(place));
    document.add_page(last);
    // Drops the figure's reference before close(), while the buffer still exists.
    last = Figure{};
    document.close();

    // One row to a page is expected. The first three must name the same object and the fourth
    // another.
    const auto objects = image_objects(pdf);
    ASSERT_EQ(objects.size(), 4u) << run("pdfimages -list '" + pdf.string() + "'");
    EXPECT_EQ(objects[1].second, objects[0].second);
    EXPECT_EQ(objects[2].second, objects[0].second);
    EXPECT_NE(objects[3].second, objects[0].second);
    // The last page shows the second image's own pixels, not the first's.
    const fs::path first = dir_ / "first";
    const fs::path second = dir_ / "second";
    // pdfimages adds a number and the extension to the given root, so the first image taken from
    // the page ends up in "first-000.png".
    run("pdfimages -f 1 -l 1 -png '" + pdf.string() + "' '" + first.string() + "'");
    run("pdfimages -f 4 -l 4 -png '" + pdf.string() + "' '" + second.string() + "'");
    EXPECT_NE(read_all(first.string() + "-000.png"), read_all(second.string() + "-000.png"));
}

// One panel at an odd place on the page: vertical grid lines at x = 2.5 and 7.3, a horizontal one
// at depth 130.7, and a curve straight down at x = 4.44 from above the panel to below it, all
// 1 pt wide and black.
Figure line_work_figure() {
    Figure figure;
    Axes a;
    // The uneven inches put the lines between whole points. The left edge is at 88.884 pt and the
    // panel is 151.2 pt wide, so x = 2.5 of 10 belongs at 88.884 + 37.8 = 126.684 pt.
    a.left = 1.2345 / 8.5;
    a.width = 2.1 / 8.5;
    a.bottom = 3.3 / 11.0;
    a.height = 4.4 / 11.0;
    a.xmin = 0;
    a.xmax = 10;
    a.y_top = 100;
    a.y_bottom = 200;
    // Ticks are switched off on all sides and the minor positions are an empty list, so the axes
    // draw nothing but the major grid lines. Other ink would pull the measured centres away.
    for (AxisStyle* axis : {&a.xaxis, &a.yaxis}) {
        axis->major_sides = TickSides{false, false, false, false};
        axis->minor_sides = TickSides{false, false, false, false};
        axis->minor.positions = std::vector<double>{};
        axis->major_grid = GridStyle{Color{}, 1.0};
    }
    a.xaxis.major.positions = std::vector<double>{2.5, 7.3};
    a.yaxis.major.positions = std::vector<double>{130.7};
    // Without spines the panel's edges carry no ink of their own, so what is seen there is the cut
    // end of the curve.
    a.spines = Spines{false, false, false, false, Color{}, 0.8};
    LineSeries curve;
    curve.x = {4.44, 4.44};
    curve.y = {50, 250};
    a.lines.push_back(curve);
    figure.axes.push_back(a);
    return figure;
}

TEST_F(PdfDocumentTest, LinesComeOutWithinAHundredthOfAPointOfTheirPlace) {
    const Figure figure = line_work_figure();
    const Axes& a = figure.axes[0];
    const Rect rect = axes_rect_pt(figure, a);
    const fs::path pdf = write("lines.pdf", {figure});
    constexpr int kDpi = 7200;  // 100 pixels to the point
    // The index of the pixel that holds a place given in points: 126.684 pt is in pixel 12668.
    const auto px = [](double pt) { return static_cast<int>(std::floor(pt * 100)); };

    // Vertical lines across a band half-way between the top edge and the horizontal line.
    const double band_y = rect.top + 20;
    for (double x : {2.5, 4.44, 7.3}) {
        SCOPED_TRACE(x);
        const double expected = data_x_to_pt(a, rect, x);
        const GreyPixels row = render_grey(pdf, 1, kDpi, px(expected - 2), px(band_y), 400, 1);
        ASSERT_EQ(row.width, 400);
        // The start is rounded down to a whole pixel, so the sum uses that rounded start and not
        // expected - 2; otherwise up to 0.01 pt of rounding would count as an error of the line.
        EXPECT_NEAR(px(expected - 2) / 100.0 + ink_centre(row, true, 0) / 100.0, expected, 0.01);
    }
    // The horizontal line, in a column between the grid lines.
    const double expected_y = data_y_to_pt(a, rect, 130.7);
    const double column_x = data_x_to_pt(a, rect, 6.0);
    const GreyPixels column = render_grey(pdf, 1, kDpi, px(column_x), px(expected_y - 2), 1, 400);
    ASSERT_EQ(column.height, 400);
    EXPECT_NEAR(px(expected_y - 2) / 100.0 + ink_centre(column, false, 0) / 100.0, expected_y,
                0.01);
    // The curve is cut at the panel's top and bottom edges.
    const double curve_x = data_x_to_pt(a, rect, 4.44);
    for (double edge : {rect.top, rect.bottom()}) {
        SCOPED_TRACE(edge);
        // The window is 1 pt high and begins half a point above the edge, which puts the edge near
        // pixel 50. Pixels 48 and 52 lie on either side of it, leaving room for the rounding.
        const GreyPixels down = render_grey(pdf, 1, kDpi, px(curve_x), px(edge - 0.5), 1, 100);
        ASSERT_EQ(down.height, 100);
        // The panel is below its top edge but above its bottom edge, so the inked side changes
        // over.
        const bool inside_below = edge == rect.top;
        EXPECT_EQ(down.at(0, 48), inside_below ? 255 : 0);
        EXPECT_EQ(down.at(0, 52), inside_below ? 0 : 255);
    }
}

TEST_F(PdfDocumentTest, ACurveRunningFarOffItsPanelLeavesItTowardsThatPoint) {
    // Points far outside the panel (a spike of a bad reading) still give the direction the curve
    // leaves in: from the middle of the panel towards the far point, all but level. 28406.6 lies
    // 2^32 thousandths of a point and three quarters of the 151.2 pt panel right of its left edge.
    for (double far : {1e4, 28406.6, 1e9, -1e4, -1e9}) {
        SCOPED_TRACE(far);
        Figure figure = line_work_figure();
        Axes& a = figure.axes[0];
        // With both grids gone the curve is the only ink, so every dark pixel counted below
        // belongs to it.
        a.xaxis.major_grid.reset();
        a.yaxis.major_grid.reset();
        a.xmin = 0;
        a.xmax = 1;
        // The start is the middle of a panel running from 0 to 1. Even for 1e4 the curve sinks
        // only 90 * 0.5 / 9999.5 = 0.0045 depth units before it leaves the panel. At 28406.6 a
        // coordinate wrapped at 2^32 thousandths would fall back inside, about 110.6 pt from the
        // left edge.
        a.lines[0].x = {0.5, far};
        a.lines[0].y = {110, 200};
        const Rect rect = axes_rect_pt(figure, a);
        const fs::path pdf = write("far.pdf", {figure});
        // At 72 dpi a pixel is a point, so places in the panel serve directly as pixel indices.
        const GreyPixels page = render_grey(pdf, 1, 72, 0, 0, 612, 792);
        ASSERT_EQ(page.width, 612);
        const int row = static_cast<int>(data_y_to_pt(a, rect, 110));
        // Nine tenths of the way across on the side of the far point, where ink is due, and the
        // mirror place on the other side, which must stay white.
        const int toward = static_cast<int>(rect.left + (far > 0 ? 0.9 : 0.1) * rect.width);
        const int away = static_cast<int>(rect.left + (far > 0 ? 0.1 : 0.9) * rect.width);
        EXPECT_LT(page.at(toward, row), 128);
        EXPECT_EQ(page.at(away, row), 255);
        int inked_below = 0;
        // Starts three rows down to clear the line's own thickness and softened edge. Ink anywhere
        // lower would mean the curve left in a steeper direction.
        for (int y = row + 3; y < static_cast<int>(rect.bottom()); ++y) {
            for (int x = static_cast<int>(rect.left); x < static_cast<int>(rect.right()); ++x) {
                inked_below += page.at(x, y) != 255;
            }
        }
        EXPECT_EQ(inked_below, 0);
    }
}

TEST_F(PdfDocumentTest, ADocumentLeftOpenIsClosedWithItsPages) {
    const fs::path pdf = dir_ / "open.pdf";
    {
        // close() is left out on purpose: the end of the block has to finish the file.
        PdfDocument document(pdf, "t", "c");
        document.add_page(Figure{});
        document.add_page(Figure{});
    }
    EXPECT_NE(squeeze(run("pdfinfo '" + pdf.string() + "'")).find("Pages: 2"), std::string::npos);
    const fs::path empty = write("empty.pdf", {});
    EXPECT_NE(squeeze(run("pdfinfo '" + empty.string() + "'")).find("Pages: 1"), std::string::npos);
    // Just the two documents may remain, with no working file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(PdfDocumentTest, AFileThatCannotBeCreatedIsNamedInTheError) {
    const fs::path pdf = dir_ / "missing" / "log.pdf";
    try {
        // The folder is missing, so the constructor itself has to throw; no page is added.
        PdfDocument document(pdf, "t", "c");
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find((dir_ / "missing").string()), std::string::npos)
            << error.what();
        EXPECT_EQ(std::string(error.what()).back(), '.');
    }
}

TEST_F(PdfDocumentTest, DocumentsWrittenOnSeveralThreadsAtOnceComeOutWhole) {
    // The command-line tool plots several wells at a time, one document per thread.
    constexpr int kThreads = 3;
    constexpr int kPages = 12;
    std::vector<std::jthread> threads;
    std::vector<std::string> errors(kThreads);
    std::vector<std::shared_ptr<const RgbaImage>> logos;
    // The images are made here, before any thread starts, because noisy_image() keeps its results
    // in an unguarded map.
    for (int t = 0; t < kThreads; ++t) logos.push_back(noisy_image(t));
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value since the loop goes on changing it. Each thread writes only its
        // own document and its own slot of errors, so no lock is needed.
        threads.emplace_back([&, t] {
            // An exception leaving a thread's function would end the whole program, so it is kept
            // as text and checked after the join.
            try {
                PdfDocument document(dir_ / ("well" + std::to_string(t) + ".pdf"), "t", "c");
                for (int p = 0; p < kPages; ++p) {
                    Figure figure = segment_figure(6, 1000 + 40 * p, 1040 + 40 * p, 11.0, 5);
                    const std::string well = std::to_string(t);
                    const std::string page = std::to_string(p);
                    // A word such as "W1P3" names both thread and page, so a page that went to the
                    // wrong document would be noticed.
                    figure.texts.push_back(
                        text_figure("W" + well + "P" + page, 1, 0.2, 10).texts[0]);
                    figure.images.push_back(
                        FigureImage{std::make_shared<RgbaImage>(*logos[t]), 225, 388, 0.05});
                    document.add_page(figure);
                }
                document.close();
            } catch (const std::exception& error) {
                errors[t] = error.what();
            }
        });
    }
    // Destroying the jthreads joins them. The errors and the files may be read only after this.
    threads.clear();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(errors[t], "");
        const fs::path pdf = dir_ / ("well" + std::to_string(t) + ".pdf");
        EXPECT_NE(
            squeeze(run("pdfinfo '" + pdf.string() + "'")).find("Pages: " + std::to_string(kPages)),
            std::string::npos);
        EXPECT_EQ(boxes_of(page_words(pdf, kPages),
                           "W" + std::to_string(t) + "P" + std::to_string(kPages - 1))
                      .size(),
                  1u);
    }
}

using test_support::FileSizeLimit;

TEST_F(PdfDocumentTest, AFailedWriteReportsAndLeavesThePreviousFileInPlace) {
    const fs::path pdf = dir_ / "log.pdf";
    // The temporary stream is closed at the end of the statement, so the old text is on disk
    // before the document is begun.
    std::ofstream(pdf) << "previous log";
    bool reported = false;
    {
        // The limit is held in a block of its own so that it ends before the checks that follow.
        FileSizeLimit limit(200'000);
        try {
            PdfDocument document(pdf, "t", "c");
            for (int i = 0; i < 40; ++i) {
                Figure figure = segment_figure(6, 1000, 1185, 11.0, 20);
                // A new seed for each page keeps the images from being shared. At over 100,000
                // bytes each, they pass the limit long before the fortieth page.
                figure.images.push_back(FigureImage{noisy_image(i), 225, 388, 0.05});
                document.add_page(figure);
            }
            document.close();
        } catch (const UserError& error) {
            reported = true;
            EXPECT_NE(std::string(error.what()).find(pdf.string()), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(read_all(pdf), "previous log");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(PdfDocumentTest, AsksReadersToPrintAtActualSizeAndIsOtherwiseQtsOwnDocument) {
    const fs::path pdf =
        write("log.pdf", {segment_figure(3, 1000, 1185, 11.0, 20), text_figure("Last", 1, 1, 10)});
    // The macro holds the command of a helper that prints a document's print scaling: "None" for
    // actual size, "AppDefault" where no preference is set.
    const std::string probe = std::string(POPPLER_PRINT_SCALING) + " '";
    EXPECT_EQ(run(probe + pdf.string() + "'"), "None\n");
    const std::string check = run("qpdf --check '" + pdf.string() + "'");
    EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
    EXPECT_EQ(check.find("WARNING"), std::string::npos) << check;

    // The bytes up to the first end-of-file mark are the writer's document, whole in itself; the
    // update after it holds one object, the catalog, with the preference added.
    const std::string bytes = read_all(pdf);
    // The mark and its line break are 6 bytes, so the cut falls right after them and the first
    // part is a complete file.
    const std::size_t first_end = bytes.find("%%EOF\n") + 6;
    ASSERT_LT(first_end, bytes.size());
    const fs::path original = dir_ / "original.pdf";
    std::ofstream(original, std::ios::binary) << bytes.substr(0, first_end);
    EXPECT_EQ(run(probe + original.string() + "'"), "AppDefault\n");
    EXPECT_NE(run("qpdf --check '" + original.string() + "'")
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
    const std::string update = bytes.substr(first_end);
    ASSERT_NE(update.find(" obj"), std::string::npos) << update;
    // The first and the last " obj" are the same one, so the update holds exactly one object.
    EXPECT_EQ(update.find(" obj"), update.rfind(" obj")) << update;
    const std::string root = run("qpdf --show-object=trailer '" + pdf.string() + "'");
    // The match keeps iterators into root instead of copies, so root must stay alive and unchanged
    // while catalog is used.
    const std::smatch catalog = [&] {
        std::smatch match;
        std::regex_search(root, match, std::regex("/Root (\\d+) 0 R"));
        return match;
    }();
    ASSERT_FALSE(catalog.empty()) << root;
    const std::string show = "qpdf --show-object=" + catalog[1].str() + " '";
    const std::string was = run(show + original.string() + "'");
    ASSERT_TRUE(was.ends_with(" >>\n")) << was;
    // The closing " >>" and line break, 4 characters, are cut from the old catalog and the
    // preference is put in before them. Equality then shows that all earlier entries were kept in
    // order.
    EXPECT_EQ(run(show + pdf.string() + "'"),
              was.substr(0, was.size() - 4) + " /ViewerPreferences << /PrintScaling /None >> >>\n");
    EXPECT_EQ(run("pdftotext -layout '" + pdf.string() + "' -"),
              run("pdftotext -layout '" + original.string() + "' -"));
    EXPECT_NE(squeeze(run("pdfinfo '" + pdf.string() + "'")).find("Pages: 2"), std::string::npos);
}

TEST_F(PdfDocumentTest, ADocumentLeftByAnExceptionLeavesThePreviousFile) {
    const fs::path pdf = dir_ / "log.pdf";
    std::ofstream(pdf) << "previous log";
    // Not derived from std::exception, so the document is left by stack unwinding alone. Unlike
    // the plain end of a block, that must discard the pages written so far.
    struct Interrupted {};
    try {
        PdfDocument document(pdf, "t", "c");
        document.add_page(Figure{});
        throw Interrupted{};
    } catch (const Interrupted&) {
    }
    EXPECT_EQ(read_all(pdf), "previous log");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace strata::plot
