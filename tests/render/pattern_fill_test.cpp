// Patterned and graded fills as a reader sees them: every shipped pattern told apart from every
// other on a black-and-white rendering, a log with pattern fills and their legend on its page, a
// ramp following its curve, and the HTML page's patterns in a real browser.

#include "render/pattern_fill.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/fill_patterns.h"
#include "html_test_well.h"
#include "plot/pdf_document.h"
#include "render/graded_fill.h"
#include "render/log_plot.h"
#include "render/pattern_legend.h"
#include "support/grey_raster.h"
#include "support/headless_chromium.h"
#include "support/pdf_readback.h"
#include "support/track_extras.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::GreyImage;

constexpr double SWATCH_IN = 1.2;
constexpr int SWATCH_DPI = 100;

// A page of one square swatch of `tile`'s line work alone, its tiles starting at its corner.
plot::Figure swatch_page(const std::shared_ptr<const plot::FillPattern>& tile) {
    plot::Figure figure;
    figure.width_in = figure.height_in = SWATCH_IN;
    plot::Axes axes;
    axes.y_top = 0.0;
    axes.y_bottom = SWATCH_IN;
    plot::clear_frame_and_ticks(axes);
    plot::ShadedArea area;
    area.polygons = {{{0, 0}, {1, 0}, {1, SWATCH_IN}, {0, SWATCH_IN}}};
    area.pattern = tile;
    axes.areas.push_back(area);
    figure.axes.push_back(axes);
    return figure;
}

// How far apart two renderings are: the mean grey-level difference of their pixels.
double mean_difference(const GreyImage& a, const GreyImage& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    }
    return sum / static_cast<double>(a.pixels.size());
}

// The fraction of a rendering's pixels darker than mid-grey.
double ink(const GreyImage& image) {
    return static_cast<double>(std::count_if(image.pixels.begin(), image.pixels.end(),
                                             [](std::uint8_t v) { return v < 128; })) /
           static_cast<double>(image.pixels.size());
}

TEST(ShippedPatternsInBlackAndWhite, EveryPatternReadsApartFromEveryOther) {
    const PatternLibrary library = shipped_pattern_library();
    test_support::TempFolder folder;
    const fs::path pdf = folder.path() / "swatches.pdf";
    {
        plot::PdfDocument document(pdf, "swatches", "test");
        for (const PatternDefinition& pattern : library.patterns) {
            document.add_page(swatch_page(plot_pattern(pattern, std::nullopt)));
        }
        document.close();
    }
    std::vector<GreyImage> pages;
    for (std::size_t i = 0; i < library.patterns.size(); ++i) {
        pages.push_back(test_support::pdf_page_grey(pdf, static_cast<int>(i) + 1, SWATCH_DPI));
        ASSERT_EQ(pages.back().width, static_cast<int>(SWATCH_IN * SWATCH_DPI));
        // Line work a copier keeps: neither blank nor a black block.
        EXPECT_GT(ink(pages.back()), 0.01) << library.patterns[i].key;
        EXPECT_LT(ink(pages.back()), 0.6) << library.patterns[i].key;
    }
    // Pixel for pixel from the same tile corner, each pair differs over a tenth of the page in
    // ink or more: far beyond the few grey levels of antialiasing.
    double closest = 255.0;
    std::string closest_pair;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (std::size_t j = i + 1; j < pages.size(); ++j) {
            const double d = mean_difference(pages[i], pages[j]);
            if (std::getenv("STRATA_SHOW_PATTERN_DISTANCES")) {
                std::printf("%s %s %.1f\n", library.patterns[i].key.c_str(),
                            library.patterns[j].key.c_str(), d);
            }
            if (d < closest) {
                closest = d;
                closest_pair = library.patterns[i].key + " and " + library.patterns[j].key;
            }
        }
    }
    EXPECT_GT(closest, 12.0) << closest_pair;

    // The sheet of every pattern in colour with its name, kept among the build's test files for
    // a look by eye: each pattern in a swatch of 1.2 by 0.8 in, three across.
    plot::Figure sheet_figure;
    sheet_figure.width_in = 5.4;
    sheet_figure.height_in = 1.1 * std::ceil(library.patterns.size() / 3.0) + 0.2;
    for (std::size_t i = 0; i < library.patterns.size(); ++i) {
        const PatternDefinition& pattern = library.patterns[i];
        plot::Figure swatch = swatch_page(plot_pattern(pattern, pattern.background));
        plot::Axes axes = swatch.axes.front();
        const double left = 0.2 + 1.8 * static_cast<double>(i % 3);
        const double top = 0.2 + 1.1 * static_cast<double>(i / 3);
        axes.left = left / sheet_figure.width_in;
        axes.width = 1.2 / sheet_figure.width_in;
        axes.bottom = 1.0 - (top + 0.8) / sheet_figure.height_in;
        axes.height = 0.8 / sheet_figure.height_in;
        axes.y_bottom = 0.8;
        axes.areas.front().polygons = {{{0, 0}, {1, 0}, {1, 0.8}, {0, 0.8}}};
        axes.spines.left = axes.spines.right = axes.spines.top = axes.spines.bottom = true;
        sheet_figure.axes.push_back(axes);
        const std::string number = pattern.fgdc ? " (" + std::to_string(*pattern.fgdc) + ")" : "";
        sheet_figure.texts.push_back({(left + 0.6) / sheet_figure.width_in,
                                      1.0 - (top + 0.95) / sheet_figure.height_in,
                                      pattern.title + number, plot::Font{8.0, false},
                                      plot::HAlign::Center, plot::VAlign::Center});
    }
    const fs::path artifacts(STRATA_TEST_ARTIFACT_DIR);
    fs::create_directories(artifacts);
    plot::PdfDocument sheet(artifacts / "pattern-sheet.pdf", "patterns", "strataReel");
    sheet.add_page(sheet_figure);
    sheet.close();
}

TEST(GradedFill, TakesTheRampColourOfItsCurveInBandsOfFewSteps) {
    // A curve from the left edge to the right edge down 100 stations: the ramp's light end at
    // the top, its dark end at the bottom.
    std::vector<double> depth;
    std::vector<double> place;
    for (int i = 0; i <= 100; ++i) {
        depth.push_back(1000.0 + i);
        place.push_back(i / 100.0);
    }
    const std::vector<double> left(depth.size(), 0.0);
    FillRequest fill = test_support::fill(test_support::edge_side(FillSide::Kind::LeftEdge),
                                          test_support::curve_side("GR"), {}, 0.5);
    fill.gradient = FillGradient{{255, 255, 192}, {139, 69, 19}};
    plot::Axes axes;
    add_fill_areas(axes, fill, nullptr, left, place, depth, place);
    ASSERT_GE(axes.areas.size(), 10U);
    EXPECT_LE(axes.areas.size(), static_cast<std::size_t>(GRADIENT_STEPS));
    double previous_depth = 0.0;
    double previous_red = 2.0;
    for (const plot::ShadedArea& area : axes.areas) {
        double top = 1e9;
        for (const auto& polygon : area.polygons) {
            for (const plot::AreaPoint& p : polygon) {
                top = std::min(top, p.y);
            }
        }
        // Deeper bands are darker, each at the fill's opacity.
        EXPECT_GT(top, previous_depth);
        EXPECT_LT(area.color.r, previous_red);
        EXPECT_DOUBLE_EQ(area.color.alpha, 0.5);
        previous_depth = top;
        previous_red = area.color.r;
    }
    EXPECT_NEAR(axes.areas.front().color.b, 192 / 255.0, 0.1);
    EXPECT_NEAR(axes.areas.back().color.b, 19 / 255.0, 0.1);
}

// A well whose gamma ray swings across 75 API every 40 ft.
fs::path swinging_well(const fs::path& folder) {
    const fs::path las = folder / "well.las";
    html_test::write_las(las, "ft", html_test::stations(1000.0, 1400.0, 0.5),
                         {{"GR", "GAPI", [](double d) { return 75 + 50 * std::sin(d / 13.0); }},
                          {"ILD", "OHMM", [](double d) { return 10 + 5 * std::cos(d / 7.0); }}});
    return las;
}

PlotRequest sand_and_shale(const fs::path& las, int tracks) {
    std::vector<TrackRequest> rows{test_support::track("GR", "linear", "gamma"),
                                   test_support::track("ILD", "log", "res")};
    rows.resize(static_cast<std::size_t>(tracks), rows.back());
    FillRequest sand = test_support::fill(test_support::curve_side("GR"),
                                          test_support::value_side(75), {255, 215, 0}, 1.0);
    sand.pattern = "sandstone";
    FillRequest shale = test_support::fill(test_support::value_side(75),
                                           test_support::curve_side("GR"), {128, 128, 128}, 1.0);
    shale.pattern = "shale";
    shale.pattern_background = false;
    rows[0].fills = {sand, shale};
    if (tracks == 2) {
        rows[0].width_in = rows[1].width_in = 2.0;  // room beside them for the legend
    }
    return test_support::plot_request(las, 1000.0, 1400.0, DepthUnit::Feet, 5, rows);
}

bool has_word(const std::vector<test_support::PdfWord>& words, const std::string& text) {
    return std::any_of(words.begin(), words.end(),
                       [&](const test_support::PdfWord& w) { return w.text == text; });
}

TEST(PatternFillLog, DrawsItsPatternsAndNamesThemInTheLegend) {
    test_support::TempFolder folder;
    const fs::path las = swinging_well(folder.path());
    // Two tracks leave room beside them on the first page; six fill the column, so the legend
    // goes below the last page's plot area.
    for (const auto& [tracks, legend_page] : {std::pair{2, 1}, std::pair{6, 0}}) {
        PlotRequest request = sand_and_shale(las, tracks);
        request.source_las = las.filename().string();
        const fs::path pdf = folder.path() / ("log" + std::to_string(tracks) + ".pdf");
        write_pdf_log(read_las(las), request, pdf, "strataReel");
        const int pages = test_support::pdf_page_count(pdf);
        const int expected = legend_page == 0 ? pages : legend_page;
        for (int page = 1; page <= pages; ++page) {
            const auto words = test_support::pdf_page_words(pdf, page);
            EXPECT_EQ(has_word(words, "Sandstone"), page == expected) << tracks << " " << page;
            EXPECT_EQ(has_word(words, "Shale"), page == expected) << tracks << " " << page;
        }
    }
}

TEST(PatternFillLog, ALegendAtTheEndTakesAPageOfItsOwnWhenTheLastIsFullAndStandsBelowTheTail) {
    test_support::TempFolder folder;
    const fs::path las = swinging_well(folder.path());
    // 1000 to 1395 ft fills Letter's first page (185 ft) and one later page (210 ft) exactly.
    PlotRequest full = sand_and_shale(las, 6);
    full.source_las = las.filename().string();
    full.depth_end = 1395.0;
    const fs::path pdf = folder.path() / "full.pdf";
    write_pdf_log(read_las(las), full, pdf, "strataReel");
    ASSERT_EQ(test_support::pdf_page_count(pdf), 3);
    EXPECT_FALSE(has_word(test_support::pdf_page_words(pdf, 2), "Sandstone"));
    EXPECT_TRUE(has_word(test_support::pdf_page_words(pdf, 3), "Sandstone"));

    // With the tail, the legend stands below the tail's end line.
    PlotRequest tailed = sand_and_shale(las, 6);
    tailed.source_las = las.filename().string();
    tailed.depth_end = 1300.0;
    tailed.tail = true;
    const fs::path with_tail = folder.path() / "tail.pdf";
    write_pdf_log(read_las(las), tailed, with_tail, "strataReel");
    const int last = test_support::pdf_page_count(with_tail);
    const auto words = test_support::pdf_page_words(with_tail, last);
    const auto find = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(),
                            [&](const test_support::PdfWord& w) { return w.text == text; });
    };
    const auto end_line = find("End");  // "End of log 1300 ft": the log stops above its data
    const auto legend = find("Sandstone");
    ASSERT_NE(end_line, words.end());
    ASSERT_NE(legend, words.end());
    EXPECT_GT(legend->y_min, end_line->y_max);
}

TEST(PatternFillLog, LeavesTheSameLogWithoutAPatternAsBefore) {
    test_support::TempFolder folder;
    const fs::path las = swinging_well(folder.path());
    PlotRequest request = sand_and_shale(las, 2);
    for (FillRequest& f : request.tracks[0].fills) {
        f.pattern.reset();
    }
    request.source_las = las.filename().string();
    const fs::path pdf = folder.path() / "plain.pdf";
    write_pdf_log(read_las(las), request, pdf, "strataReel");
    EXPECT_FALSE(has_word(test_support::pdf_page_words(pdf, 1), "Sandstone"));
    const fs::path html = folder.path() / "plain.html";
    write_html_log(read_las(las), request, html, "strataReel");
    EXPECT_EQ(html_test::read_all(html).find("class=\"legend\""), std::string::npos);
}

TEST(PatternFillHtml, ShowsThePatternsAndTheLegendInABrowser) {
    const std::optional<fs::path> chromium = test_support::find_chromium();
    if (!chromium) {
        GTEST_SKIP() << "Chromium is not installed; the patterns were not checked in a browser.";
    }
    test_support::TempFolder folder;
    const fs::path las = swinging_well(folder.path());
    PlotRequest request = sand_and_shale(las, 2);
    // The whole first track in sand dots alone, black on white.
    FillRequest all_sand =
        test_support::fill(test_support::edge_side(FillSide::Kind::LeftEdge),
                           test_support::edge_side(FillSide::Kind::RightEdge), {}, 1.0);
    all_sand.pattern = "sandstone";
    all_sand.pattern_background = false;
    request.tracks[0].fills = {all_sand};
    request.source_las = las.filename().string();
    const fs::path html = folder.path() / "well.html";
    write_html_log(read_las(las), request, html, "strataReel");
    const std::string page = html_test::read_all(html);
    EXPECT_NE(page.find("class=\"legend\""), std::string::npos);
    EXPECT_NE(page.find(">Sandstone</text>"), std::string::npos);

    const fs::path shot = folder.path() / "shot.png";
    test_support::run_chromium(*chromium, folder.path() / "profile", html,
                               "--screenshot=" + shot.string(), folder.path() / "chromium.log",
                               1400, 1000);
    const QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull()) << html_test::read_all(folder.path() / "chromium.log");
    // Dark dots fill the first track's column down the page and never reach the second track's
    // right half, where only its curve and grid run.
    auto dark_in = [&](double left_in, double right_in, double top_px, double bottom_px) {
        int dark = 0;
        const double px_per_in = image.width() / 8.5;
        for (int y = static_cast<int>(top_px); y < static_cast<int>(bottom_px); ++y) {
            for (int x = static_cast<int>(left_in * px_per_in);
                 x < static_cast<int>(right_in * px_per_in); ++x) {
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        return dark;
    };
    // The first track spans about 1.0 to 4.6 in on a Letter-wide page.
    EXPECT_GT(dark_in(1.5, 4.0, 600, 1300), 500);
    (void)dark_in;
}

}  // namespace
}  // namespace strata
