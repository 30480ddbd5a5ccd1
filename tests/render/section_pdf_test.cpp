// The section's PDF read back with poppler: every top where its depth, its well's hanging and the
// section's scale put it, the datum top level across the columns, and every correlation line
// ending on its two tops, for a feet and a metre well hung on a top, on elevation and on depth.

#include "render/section_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "common/number_format.h"
#include "common/user_error.h"
#include "config/sheet.h"
#include "render/section_sheets.h"
#include "section/section_fixtures.h"
#include "support/pdf_readback.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::PdfLine;
using test_support::WellText;

constexpr double PT = 72.0;
constexpr double Y_TOLERANCE_PT = 0.001 * PT;  // a thousandth of an inch
constexpr double X_TOLERANCE_PT = 0.5;
constexpr std::array<double, 3> TOP_LINE_RGB{80.0, 0.0, 45.0};

// A feet well, a metre well lacking Ness, and a feet well: Ness's line is dashed over the middle.
SectionWell fixture_by_name(const fs::path& path) {
    const std::string name = path.filename().string();
    if (name == "A.las") {
        return test_support::fixture_well(
            name, WellText{"FT", 1000, 1500, 5, " EKB.FT 100 : Kelly bushing\n"},
            {{"Brent", 1200}, {"Ness", 1300}});
    }
    if (name == "B.las") {
        return test_support::fixture_well(
            name, WellText{"M", 300, 460, 1, " EKB.M 30 : Kelly bushing\n"}, {{"Brent", 380}});
    }
    return test_support::fixture_well(name,
                                      WellText{"FT", 900, 1400, 5, " EKB.FT 50 : Kelly bushing\n"},
                                      {{"Brent", 1100}, {"Ness", 1180}});
}

SectionRequest fixture_request(SectionDatum datum) {
    SectionRequest request;
    request.wells = {"A.las", "B.las", "C.las"};
    request.datum = std::move(datum);
    return request;
}

bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool same_rgb(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return near(a[0], b[0], 0.6) && near(a[1], b[1], 0.6) && near(a[2], b[2], 0.6);
}

std::array<double, 3> percent(const RgbColor& color) {
    return {color.red / 2.55, color.green / 2.55, color.blue / 2.55};
}

// The heights (points from the page's top) of the tops' lines drawn across a column's tracks.
std::vector<double> top_lines_in(const std::vector<PdfLine>& lines,
                                 const SectionColumnPlace& place) {
    std::vector<double> heights;
    for (const PdfLine& line : lines) {
        const auto [left, right] = std::minmax(line.x0, line.x1);
        if (same_rgb(line.rgb, TOP_LINE_RGB) && near(line.y0, line.y1, 1e-6) &&
            near(left, place.band_left_in * PT, X_TOLERANCE_PT) &&
            near(right, place.band_right_in * PT, X_TOLERANCE_PT)) {
            heights.push_back(line.y0);
        }
    }
    return heights;
}

bool has_line_near(const std::vector<double>& heights, double expected) {
    return std::any_of(heights.begin(), heights.end(),
                       [&](double y) { return near(y, expected, Y_TOLERANCE_PT); });
}

struct DrawnSection {
    PreparedSection section;
    SectionLayout layout;
    std::vector<PdfLine> lines;
    std::vector<test_support::PdfWord> words;
};

class SectionPdf : public ::testing::Test {
  protected:
    DrawnSection draw(const SectionRequest& request) {
        DrawnSection drawn{prepare_section(request, std::nullopt, fixture_by_name), {}, {}, {}};
        drawn.layout = section_layout(drawn.section);
        const fs::path pdf = folder_ / "section.pdf";
        write_section_pdf(drawn.section, SectionPaper{}, SectionTitle{"2024-05-01"}, pdf,
                          "strataReel test");
        drawn.lines = test_support::pdf_page_lines(pdf, 1, folder_.path());
        drawn.words = test_support::pdf_page_words(pdf, 1);
        return drawn;
    }
    test_support::TempFolder folder_;
};

// Inches from the page's top where the section's axis puts `well_depth` of column `c`.
double expected_pt(const DrawnSection& drawn, std::size_t c, double depth) {
    const SectionModel& model = drawn.section.model;
    const double on_axis = section_depth(model.columns[c].hanging, depth);
    return page_inches_at(drawn.layout.pages.front(), model.scale.inches_per_unit, on_axis) * PT;
}

struct HangingCase {
    const char* name;
    SectionDatum datum;
    std::optional<double> above;
    std::optional<double> below;
    // The section's depth (feet) of each well's Brent: its depth shifted by the hanging.
    std::array<double, 3> brent_on_axis;
};

class SectionPdfHanging : public SectionPdf, public ::testing::WithParamInterface<HangingCase> {};

TEST_P(SectionPdfHanging, DrawsEveryTopWhereItsDepthItsShiftAndTheScalePutIt) {
    const HangingCase& hanging = GetParam();
    SectionRequest request = fixture_request(hanging.datum);
    request.above = hanging.above;
    request.below = hanging.below;
    const DrawnSection drawn = draw(request);
    const SectionModel& model = drawn.section.model;
    ASSERT_EQ(model.columns.size(), 3u);
    ASSERT_EQ(model.scale.inches_per_unit, 0.05);  // 5 in / 100 ft, the first well's unit
    ASSERT_EQ(drawn.layout.pages.size(), 1u);
    for (std::size_t c = 0; c < 3; ++c) {
        const SectionColumn& column = model.columns[c];
        const std::vector<double> heights = top_lines_in(drawn.lines, drawn.layout.columns[c]);
        EXPECT_EQ(heights.size(), column.well.tops.size()) << column.well.file_name;
        EXPECT_NEAR(section_depth(column.hanging, column.well.tops.front().depth),
                    hanging.brent_on_axis[c], 1e-9)
            << column.well.file_name;
        for (const FormationTop& top : column.well.tops) {
            const double y =
                (drawn.layout.first_plot_top_in +
                 (section_depth(column.hanging, top.depth) - model.window.top) * 0.05) *
                PT;
            EXPECT_TRUE(has_line_near(heights, y))
                << column.well.file_name << " " << top.name << " expected at " << y << " pt";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FeetAndMetreWells, SectionPdfHanging,
    ::testing::Values(
        // Flattened: every Brent at zero.
        HangingCase{"OnATop", {DatumKind::Top, "Brent"}, 250.0, 250.0, {0.0, 0.0, 0.0}},
        // Structural: the depth less the reference elevation, 380 m and 30 m in feet for B.
        HangingCase{"OnElevation",
                    {DatumKind::Elevation, {}},
                    std::nullopt,
                    std::nullopt,
                    {1100.0, 350.0 / 0.3048, 1050.0}},
        // On depth: each top at its own depth, B's converted exactly.
        HangingCase{"OnDepth",
                    {DatumKind::Depth, {}},
                    std::nullopt,
                    std::nullopt,
                    {1200.0, 380.0 / 0.3048, 1100.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionPdf, HangsTheDatumTopAtOneHeightInEveryColumn) {
    const DrawnSection drawn = draw(fixture_request({DatumKind::Top, "Brent"}));
    std::vector<double> datum_heights;
    for (std::size_t c = 0; c < 3; ++c) {
        const std::vector<double> heights = top_lines_in(drawn.lines, drawn.layout.columns[c]);
        ASSERT_FALSE(heights.empty());
        const double brent =
            expected_pt(drawn, c, drawn.section.model.columns[c].well.tops[0].depth);
        ASSERT_TRUE(has_line_near(heights, brent));
        datum_heights.push_back(brent);
    }
    EXPECT_NEAR(datum_heights[0], datum_heights[1], Y_TOLERANCE_PT);
    EXPECT_NEAR(datum_heights[1], datum_heights[2], Y_TOLERANCE_PT);
    // Ness lies 100 ft below Brent in A and 80 ft in C, at 0.05 in per foot.
    const auto a = top_lines_in(drawn.lines, drawn.layout.columns[0]);
    EXPECT_TRUE(has_line_near(a, datum_heights[0] + 100 * 0.05 * PT));
    const auto c = top_lines_in(drawn.lines, drawn.layout.columns[2]);
    EXPECT_TRUE(has_line_near(c, datum_heights[2] + 80 * 0.05 * PT));
}

TEST_F(SectionPdf, EndsEveryCorrelationLineOnItsTwoTops) {
    for (const DatumKind kind : {DatumKind::Top, DatumKind::Elevation, DatumKind::Depth}) {
        const DrawnSection drawn =
            draw(fixture_request({kind, kind == DatumKind::Top ? "Brent" : ""}));
        const SectionModel& model = drawn.section.model;
        // Brent A-B and B-C solid; Ness A-C dashed over B.
        ASSERT_EQ(model.lines.size(), 3u);
        for (const CorrelationLine& line : model.lines) {
            const double x0 = drawn.layout.columns[line.left].band_right_in * PT;
            const double x1 = drawn.layout.columns[line.right].band_left_in * PT;
            const double y0 = page_inches_at(drawn.layout.pages[0], 0.05, line.left_depth) * PT;
            const double y1 = page_inches_at(drawn.layout.pages[0], 0.05, line.right_depth) * PT;
            // The line's ends are its tops' lines at the edges of the two tracks bands.
            EXPECT_TRUE(
                has_line_near(top_lines_in(drawn.lines, drawn.layout.columns[line.left]), y0));
            EXPECT_TRUE(
                has_line_near(top_lines_in(drawn.lines, drawn.layout.columns[line.right]), y1));
            const bool drawn_so =
                std::any_of(drawn.lines.begin(), drawn.lines.end(), [&](const PdfLine& l) {
                    return same_rgb(l.rgb, percent(line.color)) && near(l.x0, x0, X_TOLERANCE_PT) &&
                           near(l.y0, y0, Y_TOLERANCE_PT) && near(l.x1, x1, X_TOLERANCE_PT) &&
                           near(l.y1, y1, Y_TOLERANCE_PT);
                });
            EXPECT_TRUE(drawn_so) << line.top << " from column " << line.left << " to "
                                  << line.right << " in datum " << datum_kind_text(kind);
        }
    }
}

TEST_F(SectionPdf, NamesTheWellsTheirHangingAndTheirTopsInTheHeadingsAndTitleBlock) {
    const DrawnSection drawn = draw(fixture_request({DatumKind::Top, "Brent"}));
    std::map<std::string, int> counts;
    for (const auto& word : drawn.words) {
        ++counts[word.text];
    }
    EXPECT_EQ(counts["Brent"], 3 + 3 + 1);  // a name over each column's line, each heading, datum
    EXPECT_EQ(counts["Ness"], 2);
    EXPECT_EQ(counts["Hung"], 3);
    EXPECT_EQ(counts["EKB"], 3);
    // Its heading (no WELL item) and the title block's list of wells.
    EXPECT_EQ(counts["A.las"] + counts["A.las,"], 2);
    EXPECT_EQ(counts["2024-05-01"], 1);
    EXPECT_EQ(counts["Depth"], 3);  // each column's depth track, labelled in its own unit
    EXPECT_EQ(counts["(m)"], 1);
    EXPECT_EQ(counts["(ft)"], 2);
}

TEST_F(SectionPdf, LabelsEachDepthTrackOnlyFromTheSurfaceToTheWellsLastStation) {
    // Hung on Brent, the window reaches 41 m above B's surface and 290 ft below A's last station.
    const auto read = [](const fs::path& path) {
        const std::string name = path.filename().string();
        return name == "A.las"
                   ? test_support::fixture_well(name, WellText{"FT", 1000, 1500, 5},
                                                {{"Brent", 1200}})
                   : test_support::fixture_well(name, WellText{"M", 10, 200, 1}, {{"Brent", 20}});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las"};
    request.datum = {DatumKind::Top, "Brent"};
    const PreparedSection section = prepare_section(request, std::nullopt, read);
    const SectionLayout layout = section_layout(section);
    const fs::path pdf = folder_ / "labels.pdf";
    write_section_pdf(section, SectionPaper{}, SectionTitle{"2024-05-01"}, pdf, "strataReel test");
    const auto words = test_support::pdf_page_words(pdf, 1);
    const double plot_top_pt = layout.pages.front().plot_top_in * PT;
    const std::array<std::pair<double, double>, 2> labelled{{{0.0, 1500.0}, {0.0, 200.0}}};
    for (std::size_t c = 0; c < 2; ++c) {
        const SectionColumnPlace& place = layout.columns[c];
        std::vector<double> labels;
        for (const auto& word : words) {
            char* end = nullptr;
            const double value = std::strtod(word.text.c_str(), &end);
            const double x = (word.x_min + word.x_max) / 2;
            if (end != word.text.c_str() + word.text.size() || word.y_min < plot_top_pt ||
                x < place.left_in * PT || x > place.band_left_in * PT) {
                continue;
            }
            labels.push_back(value);
        }
        ASSERT_GE(labels.size(), 3u) << c;
        const auto [least, most] = std::minmax_element(labels.begin(), labels.end());
        EXPECT_GE(*least, labelled[c].first) << "column " << c;
        EXPECT_LE(*most, labelled[c].second) << "column " << c;
    }
}

TEST_F(SectionPdf, FitsLongWellHeadingsIntoTheirNarrowColumnsClearOfNeighboursAndTitleBlock) {
    // Three wells a tenth of an inch apart: names far wider than their columns, UWIs a little.
    const auto read = [](const fs::path& path) {
        const std::string name = path.filename().string();
        const std::string items =
            " WELL. NORTHERN HIGHLANDS EXPLORATION " + name +
            " DEVIATED SIDETRACK NUMBER TWO OF THE SOUTHERN LICENCE BLOCK OF THE BASIN : Well\n"
            " UWI. 100/01-02-003-04W5/00-ABCDEFGHIJKLMNOP-QRSTUVWXYZ-0123456789-ABCDEFGHIJKL-" +
            name + " : Unique well id\n";
        return test_support::fixture_well(name, WellText{"FT", 1000, 1500, 5, items},
                                          {{"Brent", 1200}});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las", "C.las"};
    request.datum = {DatumKind::Top, "Brent"};
    request.spacing.gap_inches = 0.1;
    const PreparedSection section = prepare_section(request, std::nullopt, read);
    const SectionLayout layout = section_layout(section);
    const fs::path pdf = folder_ / "headings.pdf";
    write_section_pdf(section, SectionPaper{}, SectionTitle{"2024-05-01"}, pdf, "strataReel test");
    const auto words = test_support::pdf_page_words(pdf, 1);
    const double heading_top_pt = (SECTION_MARGIN_IN + SECTION_TITLE_BLOCK_IN) * PT;
    const double heading_bottom_pt = heading_top_pt + SECTION_HEADING_IN * PT;
    std::vector<test_support::PdfWord> headings;
    std::vector<test_support::PdfWord> title_block;
    for (const auto& word : words) {
        if (word.y_min >= heading_top_pt - 3 && word.y_max <= heading_bottom_pt) {
            headings.push_back(word);
        } else if (word.y_max < heading_top_pt) {
            title_block.push_back(word);
        }
    }
    ASSERT_GE(headings.size(), 3u * 4u);  // four lines under each column
    int ellipsised = 0;
    bool uwi_whole = false;  // in a smaller type, it fits
    for (const auto& word : headings) {
        const bool inside = std::any_of(layout.columns.begin(), layout.columns.end(),
                                        [&](const SectionColumnPlace& place) {
                                            return word.x_min >= place.left_in * PT - 0.5 &&
                                                   word.x_max <= place.band_right_in * PT + 0.5;
                                        });
        EXPECT_TRUE(inside) << word.text << " at " << word.x_min << ".." << word.x_max;
        for (const auto& title : title_block) {
            EXPECT_TRUE(title.y_max <= word.y_min || title.x_max <= word.x_min ||
                        title.x_min >= word.x_max)
                << title.text << " over " << word.text;
        }
        ellipsised += word.text.ends_with("\u2026") ? 1 : 0;
        uwi_whole =
            uwi_whole ||
            word.text ==
                "100/01-02-003-04W5/00-ABCDEFGHIJKLMNOP-QRSTUVWXYZ-0123456789-ABCDEFGHIJKL-B.las";
    }
    EXPECT_EQ(ellipsised, 3);  // each well's name
    EXPECT_TRUE(uwi_whole);
}

TEST_F(SectionPdf, SpacesColumnsInProportionToTheWellsDistancesKeepingTheLeastGap) {
    // Five wells along a line, 100, 1000, 2000 and 3000 m apart: the four gaps share 4 in, the
    // first raised to the least gap (0.5 in), the other three 1 : 2 : 3 in the rest.
    const std::map<std::string, double> eastings{
        {"A.las", 0}, {"B.las", 100}, {"C.las", 1100}, {"D.las", 3100}, {"E.las", 6100}};
    const auto read = [&](const fs::path& path) {
        const std::string name = path.filename().string();
        const std::string items =
            " X.M " + format_depth(eastings.at(name)) + " : Easting\n Y.M 5000 : Northing\n";
        return test_support::fixture_well(name, WellText{"FT", 1000, 1500, 5, items},
                                          {{"Brent", 1200}});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las", "C.las", "D.las", "E.las"};
    request.datum = {DatumKind::Top, "Brent"};
    request.spacing.kind = SpacingKind::Proportional;
    const PreparedSection section = prepare_section(request, std::nullopt, read);
    const fs::path pdf = folder_ / "spacing.pdf";
    write_section_pdf(section, SectionPaper{}, SectionTitle{"2024-05-01"}, pdf, "strataReel test");
    // Each column's Brent line runs across its tracks band: its ends are the band's edges.
    std::vector<std::pair<double, double>> bands;
    for (const PdfLine& line : test_support::pdf_page_lines(pdf, 1, folder_.path())) {
        if (same_rgb(line.rgb, TOP_LINE_RGB) && near(line.y0, line.y1, 1e-6)) {
            bands.push_back(std::minmax(line.x0, line.x1));
        }
    }
    std::sort(bands.begin(), bands.end());
    ASSERT_EQ(bands.size(), 5u);
    std::vector<double> gaps;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        gaps.push_back((bands[i + 1].first - bands[i].second) / PT - SECTION_DEPTH_TRACK_IN);
    }
    const double rest = 4.0 - DEFAULT_LEAST_GAP_INCHES;
    const std::vector<double> expected{DEFAULT_LEAST_GAP_INCHES, rest / 6, rest / 3, rest / 2};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], X_TOLERANCE_PT / PT) << "gap " << i;
    }
}

TEST(SectionLayout, CutsALongSectionIntoPagesOfAtMostTheLongestJoinedExactly) {
    // 0 to 5000 ft at 5 in / 100 ft: 250 in of log.
    const auto long_well = [](const fs::path& path) {
        return test_support::fixture_well(path.filename().string(), WellText{"FT", 0, 5000, 10});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las"};
    const PreparedSection section = prepare_section(request, std::nullopt, long_well);
    const SectionLayout layout = section_layout(section);
    ASSERT_EQ(layout.pages.size(), 2u);
    const SectionPage& first = layout.pages[0];
    const SectionPage& second = layout.pages[1];
    EXPECT_DOUBLE_EQ(first.height_in, LONGEST_PAGE_IN);
    EXPECT_EQ(second.top_depth, first.bottom_depth);
    EXPECT_EQ(second.bottom_depth, 5000.0);
    EXPECT_NEAR(first.plot_height_in + second.plot_height_in, 250.0, 1e-9);
    EXPECT_NEAR(second.height_in, second.plot_height_in + 2 * SECTION_MARGIN_IN, 1e-9);
    // Two columns of a depth track and two 2 in tracks, 1 in apart, between the margins.
    EXPECT_NEAR(layout.width_in,
                2 * SECTION_MARGIN_IN + 2 * (SECTION_DEPTH_TRACK_IN + 4.0 + 0.12) + 1.0, 1e-9);
}

// The sheet the tiles are cut from, and a top's height on it (inches from its top edge).
double sheet_top_in(const PreparedSection& section, const SectionLayout& sheet, std::size_t c,
                    double depth) {
    const SectionModel& model = section.model;
    return page_inches_at(sheet.pages.front(), model.scale.inches_per_unit,
                          section_depth(model.columns[c].hanging, depth));
}

class SectionPdfPaper : public ::testing::Test {
  protected:
    fs::path write(const PreparedSection& section, const SectionPaper& paper) {
        const fs::path pdf = folder_ / "section.pdf";
        write_section_pdf(section, paper, SectionTitle{"2024-05-01"}, pdf, "strataReel test");
        return pdf;
    }
    test_support::TempFolder folder_;
};

// Hung on Brent with A's Ness 5 in below it: `above` chosen so that Ness lies in the overlap of
// the first two rows of Letter tiles, seen on both.
PreparedSection tiled_fixture() {
    SectionRequest request = fixture_request({DatumKind::Top, "Brent"});
    request.above = 100.0;
    request.below = 300.0;
    const PreparedSection probe = prepare_section(request, std::nullopt, fixture_by_name);
    const double first_plot_top =
        section_layout(probe, std::numeric_limits<double>::infinity()).first_plot_top_in;
    const double letter_step = 11.0 - 2 * TILE_MARGIN_IN - TILE_OVERLAP_IN;
    const double ness_in = letter_step + TILE_OVERLAP_IN / 2;
    request.above = (ness_in - 5.0 - first_plot_top) / 0.05;
    return prepare_section(request, std::nullopt, fixture_by_name);
}

TEST_F(SectionPdfPaper, TilesOverlayExactlyTheSameTopAtTheSameSheetPlaceOnEveryTileShowingIt) {
    const PreparedSection section = tiled_fixture();
    const SectionPaper paper{SectionSheet::Tiles, std::nullopt, TilePaper::Letter, 50};
    const SectionPrint print = section_print(section, paper);
    const SectionLayout sheet = section_layout(section, std::numeric_limits<double>::infinity());
    ASSERT_GE(print.tile_rows, 2);
    ASSERT_GE(print.tile_columns, 2);
    const fs::path pdf = write(section, paper);
    ASSERT_EQ(test_support::pdf_page_count(pdf), static_cast<int>(print.pages.size()));
    const SectionModel& model = section.model;
    std::map<std::pair<std::size_t, std::string>, int> tiles_showing;
    for (std::size_t p = 0; p < print.pages.size(); ++p) {
        const SectionTile& tile = *print.pages[p].tile;
        const std::vector<PdfLine> lines =
            test_support::pdf_page_lines(pdf, static_cast<int>(p) + 1, folder_.path());
        const double left_in = tile.sheet_left_in - TILE_MARGIN_IN;  // the sheet at the page edge
        const double top_in = tile.sheet_top_in - TILE_MARGIN_IN;
        for (std::size_t c = 0; c < model.columns.size(); ++c) {
            const SectionColumnPlace& place = sheet.columns[c];
            if (place.band_right_in < tile.sheet_left_in ||
                place.band_left_in > tile.sheet_left_in + tile.width_in) {
                continue;
            }
            SectionColumnPlace on_page = place;
            on_page.band_left_in -= left_in;
            on_page.band_right_in -= left_in;
            const std::vector<double> heights = top_lines_in(lines, on_page);
            for (const FormationTop& top : model.columns[c].well.tops) {
                const double expected = sheet_top_in(section, sheet, c, top.depth);
                const bool shown =
                    expected >= tile.sheet_top_in && expected <= tile.sheet_top_in + tile.height_in;
                if (!shown) {
                    continue;
                }
                EXPECT_TRUE(has_line_near(heights, (expected - top_in) * PT))
                    << top.name << " of " << model.columns[c].well.file_name << " on tile "
                    << tile.label;
                ++tiles_showing[{c, top.name}];
            }
        }
    }
    // A's Ness lies in the overlap of two rows (and its band crosses a column seam).
    EXPECT_GE((tiles_showing[{0, "Ness"}]), 2);
}

TEST_F(SectionPdfPaper, EachTileCarriesItsLabelAndCrossesTheTilesAroundItShare) {
    const PreparedSection section = tiled_fixture();
    const SectionPaper paper{SectionSheet::Tiles, std::nullopt, TilePaper::A4, 50};
    const SectionPrint print = section_print(section, paper);
    const fs::path pdf = write(section, paper);
    std::map<std::pair<long, long>, int> crosses;  // sheet place in thousandths of an inch
    for (std::size_t p = 0; p < print.pages.size(); ++p) {
        const SectionTile& tile = *print.pages[p].tile;
        EXPECT_EQ(tile.label, std::string(1, static_cast<char>('A' + tile.row)) +
                                  std::to_string(tile.column + 1));
        const auto words = test_support::pdf_page_words(pdf, static_cast<int>(p) + 1);
        const auto label = std::find_if(words.begin(), words.end(),
                                        [&](const auto& w) { return w.text == tile.label; });
        ASSERT_NE(label, words.end()) << tile.label;
        EXPECT_LT(label->y_max, TILE_MARGIN_IN * PT) << "in the top margin";
        // A cross: two black arms, each 0.3 in long, crossing at their middles.
        const std::vector<PdfLine> lines =
            test_support::pdf_page_lines(pdf, static_cast<int>(p) + 1, folder_.path());
        int seen = 0;
        for (const PdfLine& arm : lines) {
            if (arm.rgb != std::array<double, 3>{0, 0, 0} || !near(arm.y0, arm.y1, 1e-6) ||
                !near(std::abs(arm.x1 - arm.x0), 0.3 * PT, 0.01)) {
                continue;
            }
            const double x_in = (arm.x0 + arm.x1) / 2 / PT + tile.sheet_left_in - TILE_MARGIN_IN;
            const double y_in = arm.y0 / PT + tile.sheet_top_in - TILE_MARGIN_IN;
            ++crosses[{std::lround(x_in * 1000), std::lround(y_in * 1000)}];
            ++seen;
        }
        EXPECT_EQ(seen, static_cast<int>(tile.marks.size())) << tile.label;
        EXPECT_GE(seen, 4) << tile.label;  // a cross at each corner of its overlaps
    }
    // Every cross where four tiles meet is on all four, at one place of the sheet.
    int shared_by_four = 0;
    for (const auto& [place, count] : crosses) {
        shared_by_four += count == 4 ? 1 : 0;
    }
    EXPECT_EQ(shared_by_four, (print.tile_rows - 1) * (print.tile_columns - 1));
}

TEST_F(SectionPdfPaper, ALandscapePageIsTabloidOrA3AndARollTheWidthAskedFor) {
    SectionRequest request = fixture_request({DatumKind::Top, "Brent"});
    request.above = 20.0;
    request.below = 60.0;
    request.spacing.gap_inches = 0.5;  // 16.1 in wide: within A3's 16.54 in
    const PreparedSection section = prepare_section(request, std::nullopt, fixture_by_name);
    struct Case {
        SectionPaper paper;
        const char* size;  // pdfinfo's words
    };
    const std::vector<Case> cases{
        {{SectionSheet::Tabloid, std::nullopt, TilePaper::Letter, 50}, "1224 x 792 pts"},
        {{SectionSheet::A3, std::nullopt, TilePaper::Letter, 50}, "1191 x 842 pts"},
        {{SectionSheet::Roll, 30.0, TilePaper::Letter, 50}, "2160 x "},
    };
    for (const Case& c : cases) {
        const fs::path pdf = write(section, c.paper);
        const std::string info =
            test_support::command_output("pdfinfo " + test_support::shell_quoted(pdf));
        EXPECT_NE(info.find(std::string("Page size:       ") + c.size), std::string::npos) << info;
        EXPECT_EQ(test_support::pdf_page_count(pdf), 1);
        // The datum where it lies on the section's own sheet: the paper changes nothing else.
        const std::vector<PdfLine> lines = test_support::pdf_page_lines(pdf, 1, folder_.path());
        const SectionLayout layout = section_layout(section);
        EXPECT_TRUE(has_line_near(top_lines_in(lines, layout.columns[0]),
                                  sheet_top_in(section, layout, 0, 1200.0) * PT));
    }
}

TEST_F(SectionPdfPaper, ASectionItsPaperCannotHoldIsRefusedWithTheSizeItNeedsAndWritesNothing) {
    const PreparedSection section =
        prepare_section(fixture_request({DatumKind::Depth, {}}), std::nullopt, fixture_by_name);
    const SectionLayout sheet = section_layout(section, std::numeric_limits<double>::infinity());
    const auto hundredths = [](double inches) {
        return format_general(std::ceil(inches * 100.0 - 1e-9) / 100.0, 12);
    };
    const std::string width = hundredths(sheet.width_in);
    const std::string height = hundredths(sheet.pages.front().height_in);
    const SectionPrint letter =
        section_print(section, {SectionSheet::Tiles, std::nullopt, TilePaper::Letter, 50});
    const int tiles = letter.tile_rows * letter.tile_columns;
    struct Case {
        SectionPaper paper;
        std::string sentence;
    };
    const std::vector<Case> cases{
        {{SectionSheet::Tabloid, std::nullopt, TilePaper::Letter, 50},
         "The section is " + width + " x " + height +
             " in and does not fit on Tabloid in landscape (17 x 11 in); print it on tiles or a "
             "roll."},
        {{SectionSheet::Roll, 8.5, TilePaper::Letter, 50},
         "The section is " + width +
             " in wide and does not fit on a 8.5 in roll; it needs a "
             "roll at least " +
             width + " in wide."},
        {{SectionSheet::Roll, 60.0, TilePaper::Letter, 50},
         "Paper roll width must be a number of inches from 8.5 to 44."},
        {{SectionSheet::Tiles, std::nullopt, TilePaper::Letter, tiles - 1},
         "The section needs " + std::to_string(tiles) + " Letter tiles (" +
             std::to_string(letter.tile_rows) + " rows of " + std::to_string(letter.tile_columns) +
             ") at this scale, more than the bound of " + std::to_string(tiles - 1) +
             "; raise the bound to print it."},
    };
    for (const Case& c : cases) {
        const fs::path pdf = folder_ / "out" / "section.pdf";
        try {
            write_section_pdf(section, c.paper, SectionTitle{"2024-05-01"}, pdf, "test");
            ADD_FAILURE() << "written: " << c.sentence;
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), c.sentence);
        }
        EXPECT_FALSE(fs::exists(folder_ / "out")) << c.sentence;
    }
    // Raised to the count, the bound lets the tiles through.
    EXPECT_EQ(section_print(section, {SectionSheet::Tiles, std::nullopt, TilePaper::Letter, tiles})
                  .pages.size(),
              static_cast<std::size_t>(tiles));
}

// The corners of the filled polygons of page 1 in `rgb` (percent), as poppler's cairo backend
// draws them: "M x y L x y ... Z".
std::vector<std::vector<std::array<double, 2>>> filled_polygons(const fs::path& pdf,
                                                                const std::array<double, 3>& rgb,
                                                                const fs::path& scratch) {
    const fs::path svg = scratch / "fills.svg";
    test_support::command_output("pdftocairo -svg -f 1 -l 1 " + test_support::shell_quoted(pdf) +
                                 " " + test_support::shell_quoted(svg));
    const std::string text = test_support::read_file(svg);
    std::vector<std::vector<std::array<double, 2>>> polygons;
    for (std::size_t at = text.find("<path "); at != std::string::npos;
         at = text.find("<path ", at + 1)) {
        const std::string_view element(text.data() + at, text.find('>', at) - at);
        const std::string style = test_support::attribute_of(element, "style");
        const std::size_t fill = style.find(";fill:rgb(");
        std::array<double, 3> found{};
        if (fill == std::string::npos ||
            std::sscanf(style.c_str() + fill, ";fill:rgb(%lf%%,%lf%%,%lf%%)", &found[0], &found[1],
                        &found[2]) != 3 ||
            !same_rgb(found, rgb)) {
            continue;
        }
        std::istringstream d(test_support::attribute_of(element, "d"));
        std::vector<std::array<double, 2>> corners;
        std::string command;
        double x = 0.0;
        double y = 0.0;
        while (d >> command && (command == "M" || command == "L") && d >> x >> y) {
            if (command == "M" && !corners.empty()) {
                break;  // the path closed and moved back to its start
            }
            corners.push_back({x, y});
        }
        polygons.push_back(corners);
    }
    return polygons;
}

TEST_F(SectionPdfPaper, ShadesTheZoneInTheGapsOnlyLeavingAWellLackingATopClear) {
    // A and C hold Brent and Ness; B lacks Ness, so the zone runs from A to C in the two gaps,
    // its edges straight from A's tops to C's, and nothing of it over B's tracks.
    SectionRequest request = fixture_request({DatumKind::Top, "Brent"});
    const RgbColor sand{0, 160, 255};
    request.zone = ZoneShading{"Brent", "Ness", sand};
    const PreparedSection section = prepare_section(request, std::nullopt, fixture_by_name);
    const fs::path pdf = write(section, {});
    const SectionLayout layout = section_layout(section);
    const auto polygons = filled_polygons(pdf, percent(sand), folder_.path());
    ASSERT_EQ(polygons.size(), 2u);
    const double from = layout.columns[0].band_right_in;
    const double to = layout.columns[2].band_left_in;
    // Heights on the sheet of the zone's top and base edges at `x_in`.
    const auto edge_at = [&](double x_in, double a_depth, double c_depth) {
        const double a = sheet_top_in(section, layout, 0, a_depth);
        const double c = sheet_top_in(section, layout, 2, c_depth);
        return a + (x_in - from) / (to - from) * (c - a);
    };
    for (std::size_t gap = 0; gap < 2; ++gap) {
        const double left = layout.columns[gap].band_right_in;
        const double right = layout.columns[gap + 1].band_left_in;
        ASSERT_EQ(polygons[gap].size(), 4u) << gap;
        const std::array<std::array<double, 3>, 4> expected{{
            {left, 1200.0, 1100.0},  // Brent of A and of C
            {right, 1200.0, 1100.0},
            {right, 1300.0, 1180.0},  // Ness of A and of C
            {left, 1300.0, 1180.0},
        }};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& [x, a_depth, c_depth] = expected[i];
            EXPECT_NEAR(polygons[gap][i][0], x * PT, X_TOLERANCE_PT) << gap << " " << i;
            EXPECT_NEAR(polygons[gap][i][1], edge_at(x, a_depth, c_depth) * PT, Y_TOLERANCE_PT)
                << gap << " " << i;
        }
        for (const auto& corner : polygons[gap]) {  // never over B's tracks
            EXPECT_FALSE(corner[0] > layout.columns[1].band_left_in * PT + X_TOLERANCE_PT &&
                         corner[0] < layout.columns[1].band_right_in * PT - X_TOLERANCE_PT);
        }
    }
    // Without the zone nothing of its colour is drawn.
    request.zone.reset();
    const fs::path plain =
        write(prepare_section(request, std::nullopt, fixture_by_name), SectionPaper{});
    EXPECT_TRUE(filled_polygons(plain, percent(sand), folder_.path()).empty());
}

TEST_F(SectionPdfPaper, DrawsAZonePatternInTheGapsOverItsColour) {
    SectionRequest request = fixture_request({DatumKind::Top, "Brent"});
    const RgbColor sand{0, 160, 255};
    request.zone = ZoneShading{"Brent", "Ness", sand};
    request.zone->pattern = "shale";
    const PreparedSection section = prepare_section(request, std::nullopt, fixture_by_name);
    const fs::path pdf = write(section, {});
    const SectionLayout layout = section_layout(section);
    // The colour stays beneath; black shale dashes lie in the gaps and never over B's tracks.
    EXPECT_EQ(filled_polygons(pdf, percent(sand), folder_.path()).size(), 2u);
    std::size_t in_gaps = 0;
    for (const test_support::PdfLine& line : test_support::pdf_page_lines(pdf, 1, folder_.path())) {
        const bool black_dash = line.rgb == std::array<double, 3>{0, 0, 0} && line.y0 == line.y1 &&
                                std::abs(line.x1 - line.x0) < 0.2 * PT;
        if (!black_dash) {
            continue;
        }
        const double x = (line.x0 + line.x1) / 2 / PT;
        const bool in_gap =
            (x > layout.columns[0].band_right_in && x < layout.columns[1].band_left_in) ||
            (x > layout.columns[1].band_right_in && x < layout.columns[2].band_left_in);
        in_gaps += in_gap ? 1 : 0;
    }
    EXPECT_GT(in_gaps, 10u);
}

TEST(SectionPrint, ARollLongerThanTheBoundIsRefusedWithItsPageCount) {
    const auto long_well = [](const fs::path& path) {
        return test_support::fixture_well(path.filename().string(), WellText{"FT", 0, 9000, 10});
    };
    SectionRequest request;
    request.wells = {"A.las", "B.las"};
    const PreparedSection section = prepare_section(request, std::nullopt, long_well);
    EXPECT_EQ(section_print(section, {}).pages.size(), 3u);  // 450 in of log
    try {
        section_print(section, {SectionSheet::Roll, std::nullopt, TilePaper::Letter, 2});
        ADD_FAILURE() << "three pages under a bound of two";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(),
                     "The section needs 3 pages of the roll at this scale, more than the bound "
                     "of 2; raise the bound to print it.");
    }
}

TEST(SectionPrint, TileLabelsNameTheRowInLettersAndTheColumnInNumbers) {
    EXPECT_EQ(tile_label(0, 0), "A1");
    EXPECT_EQ(tile_label(1, 2), "B3");
    EXPECT_EQ(tile_label(25, 9), "Z10");
    EXPECT_EQ(tile_label(26, 0), "AA1");
    EXPECT_EQ(tile_label(27, 11), "AB12");
}

}  // namespace
}  // namespace strata
