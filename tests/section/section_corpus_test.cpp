// A section of three real wells of the shared corpus, two in metres and one in feet, with a tops
// table written here; skipped when the corpus is not beside this checkout.

#include <gtest/gtest.h>

#include <filesystem>

#include "section/section_model.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const fs::path LOGS = fs::path(STRATA_SHARED_CORPUS_DIR) /
                      "wells/JustinGOSSES__predictatops/demo/mannville_demo_data/OilSandsDB/Logs";

TEST(SectionCorpus, ThreeMannvilleWellsInMetresAndFeetHangOnTheirSharedTop) {
    const std::vector<fs::path> wells{LOGS / "AA-01-35-088-10W4-0.LAS",   // m, 60.96 to 138.96
                                      LOGS / "00-07-28-094-19W4-0.LAS",   // ft, 500 to 1195.54
                                      LOGS / "00-11-36-088-18W4-0.LAS"};  // m, 77 to 197
    for (const fs::path& well : wells) {
        if (!fs::exists(well)) {
            GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
        }
    }
    const test_support::TempFolder folder;
    // Matched by UWI, by well name and by file stem; depths in each well's own unit.
    test_support::write_file(
        folder / "tops.csv",
        "UWI,Top,Depth\n"
        "AA/01-35-088-10W400,Wabiskaw,90\nAA/01-35-088-10W400,McMurray,100\n"
        "07-28-094-19W4,McMurray,900\n"
        "00-11-36-088-18W4-0,Wabiskaw,140\n00-11-36-088-18W4-0,McMurray,150\n");
    SectionRequest request;
    request.wells = wells;
    request.datum = {DatumKind::Top, "McMurray"};
    request.tops_table = folder / "tops.csv";
    const SectionModel model = build_section(request);

    EXPECT_EQ(model.depth_unit, DepthUnit::Metres);
    EXPECT_TRUE(model.notes.empty()) << model.notes.front().sentence;
    ASSERT_EQ(model.columns.size(), 3u);
    EXPECT_EQ(model.columns[1].well.unit(), DepthUnit::Feet);
    for (const SectionColumn& column : model.columns) {
        EXPECT_EQ(section_depth(column.hanging, *top_depth(column.well, "McMurray")), 0.0);
        ASSERT_TRUE(column.shown) << column.well.file_name;
    }
    // The feet well's data reach furthest both ways: 500 ft is 400 ft (121.92 m) above
    // McMurray, 1195.54 ft is 295.54 ft below it.
    EXPECT_NEAR(model.window.top, -121.92, 1e-9);
    EXPECT_NEAR(model.window.base, 295.54 * 0.3048, 1e-9);

    // McMurray joins every neighbour; Wabiskaw runs dashed over the feet well, which lacks it.
    ASSERT_EQ(model.lines.size(), 3u);
    for (const CorrelationLine& line : model.lines) {
        const auto at = [&](std::size_t column) {
            const SectionColumn& c = model.columns[column];
            return section_depth(c.hanging, *top_depth(c.well, line.top));
        };
        EXPECT_EQ(line.left_depth, at(line.left)) << line.top;
        EXPECT_EQ(line.right_depth, at(line.right)) << line.top;
        EXPECT_EQ(line.dashed, line.top == "Wabiskaw") << line.top;
    }
    EXPECT_EQ(model.lines[0].left_depth, -10.0);

    // Hung on depth instead, the feet well lies by its depths converted exactly.
    request.datum = {DatumKind::Depth};
    const SectionModel by_depth = build_section(request);
    EXPECT_EQ(section_depth(by_depth.columns[1].hanging, 900.0), 274.32);
    EXPECT_NEAR(by_depth.window.top, 60.96, 1e-9);
    EXPECT_NEAR(by_depth.window.base, 1195.54 * 0.3048, 1e-9);
}

}  // namespace
}  // namespace strata
