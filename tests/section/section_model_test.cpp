#include "section/section_model.h"

#include <gtest/gtest.h>

#include "common/user_error.h"
#include "section/section_fixtures.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::las_text;
using test_support::TempFolder;
using test_support::WellText;
using test_support::write_file;

// A LAS 3.0 well in metres with a plain tops data set.
const char* const METRE_WELL_WITH_TOPS =
    "~Version\n VERS. 3.0 : LAS\n WRAP. NO : One line\n DLM . COMMA : Delimiter\n"
    "~Well\n NULL. -999.25 : Null\n WELL. Gamma 3 :\n EKB.M 30 : Kelly bushing\n"
    "~Log_Definition\n DEPT.M : Depth {F}\n GR.API : Gamma {F}\n"
    "~Log_Data | Log_Definition\n 300,50\n 350,60\n 400,70\n"
    "~Tops_Definition\n TOPT.M : Top {F}\n TOPN. : Name {S}\n"
    "~Tops_Data | Tops_Definition\n 320,Top Brent\n 345.5,Ness\n";

// Three wells: two in feet whose tops come from a tops table, one in metres with its own tops.
struct SectionFixture {
    TempFolder folder;
    SectionRequest request;

    SectionFixture() {
        write_file(folder / "alpha.las",
                   las_text({"FT", 1000, 1500, 5, " WELL. Alpha 1 :\n EKB.FT 100 :\n"}));
        write_file(folder / "beta.las",
                   las_text({"FT", 900, 1400, 5, " UWI. 100-02 :\n EDF.FT 80 :\n"}));
        write_file(folder / "gamma.las", METRE_WELL_WITH_TOPS);
        write_file(folder / "tops.csv",
                   "Well,Top,MD,Colour\nalpha 1,BRENT_TOP,1200,\nAlpha 1,Ness,1250,#00ff00\n"
                   "100-02,Brent,1100,\nDelta,Brent,10,\n");
        write_file(folder / "aliases.csv", "Top Brent,Brent\nBRENT_TOP,Brent\n");
        request.wells = {folder / "alpha.las", folder / "beta.las", folder / "gamma.las"};
        request.datum = {DatumKind::Top, "Top Brent"};
        request.tops_table = folder / "tops.csv";
        request.alias_table = folder / "aliases.csv";
    }
};

TEST(SectionModel, HangsFeetAndMetreWellsOnATopAndJoinTheirTops) {
    SectionFixture f;
    const SectionModel model = build_section(f.request);
    EXPECT_EQ(model.datum.top, "Brent");
    EXPECT_EQ(model.depth_unit, DepthUnit::Feet);  // the first well's
    EXPECT_EQ(model.scale.caption, "5 in / 100 ft");
    ASSERT_EQ(model.columns.size(), 3u);
    for (const SectionColumn& column : model.columns) {
        const std::optional<double> brent = top_depth(column.well, "Brent");
        ASSERT_TRUE(brent) << column.well.file_name;
        EXPECT_EQ(section_depth(column.hanging, *brent), 0.0) << column.well.file_name;
    }
    EXPECT_EQ(model.columns[2].well.tops,
              (std::vector<FormationTop>{{"Brent", 320.0}, {"Ness", 345.5}}));
    // Window: the union of the data, from 200 ft above Brent (alpha and beta; gamma starts only
    // 20 m above it) to 300 ft below it.
    EXPECT_EQ(model.window.top, -200.0);
    EXPECT_EQ(model.window.base, 300.0);
    EXPECT_EQ(model.gaps_inches, (std::vector<double>{1.0, 1.0}));
    ASSERT_EQ(model.lines.size(), 3u);
    EXPECT_EQ(model.lines[1].top, "Ness");
    EXPECT_EQ(model.lines[1].left, 0u);
    EXPECT_EQ(model.lines[1].right, 2u);
    EXPECT_TRUE(model.lines[1].dashed);
    EXPECT_NEAR(model.lines[1].right_depth, 25.5 / 0.3048, 1e-9);
    EXPECT_EQ(model.lines[1].color, (RgbColor{0, 255, 0}));
    EXPECT_EQ(model.notes,
              (Notes{{"Delta",
                      "No well of the section is named so; its 1 tops table row is left "
                      "out."}}));
}

TEST(SectionModel, HangsOnElevationOrDepthInTheUnitAskedFor) {
    SectionFixture f;
    f.request.datum = {DatumKind::Elevation};
    f.request.depth_unit = DepthUnit::Metres;
    f.request.above = -280.0;  // from 280 m below sea level
    f.request.below = 400.0;
    const SectionModel elevation = build_section(f.request);
    EXPECT_EQ(elevation.scale.caption, "1:200");
    // alpha: 1000 ft below a 100 ft kelly bushing is 900 ft = 274.32 m below sea level.
    EXPECT_NEAR(section_depth(elevation.columns[0].hanging, 1000.0), 274.32, 1e-9);
    EXPECT_NEAR(section_depth(elevation.columns[2].hanging, 300.0), 270.0, 1e-9);
    // Each shows from 280 m subsea: alpha at 100 ft + 280 m, gamma at 310 m of its own; beta
    // ends at 1400 ft - 80 ft = 402.336 m subsea, below the window: cut at 400 m; gamma ends
    // at 370 m, inside it, at its own last depth.
    EXPECT_NEAR(elevation.columns[0].shown->top, 100.0 + 280.0 / 0.3048, 1e-9);
    EXPECT_NEAR(elevation.columns[2].shown->top, 310.0, 1e-9);
    EXPECT_NEAR(elevation.columns[1].shown->base, 80.0 + 400.0 / 0.3048, 1e-9);
    EXPECT_EQ(elevation.columns[2].shown->base, 400.0);

    f.request.datum = {DatumKind::Depth};
    f.request.above = std::nullopt;
    f.request.below = std::nullopt;
    const SectionModel depth = build_section(f.request);
    EXPECT_EQ(depth.window, (DepthSpan{274.32, 1500.0 * 0.3048}));
}

TEST(SectionModel, LeavesOutWellsThatCannotHangOnlyWhenAskedAndNeedsTwoLeft) {
    SectionFixture f;
    write_file(f.folder / "bare.las", las_text({"FT", 1000, 1100, 10}));
    f.request.wells.insert(f.request.wells.begin() + 1, f.folder / "bare.las");
    f.request.datum = {DatumKind::Elevation};
    EXPECT_THROW(build_section(f.request), UserError);
    f.request.leave_out_unhung = true;
    const SectionModel model = build_section(f.request);
    ASSERT_EQ(model.columns.size(), 3u);
    EXPECT_EQ(model.columns[1].well.file_name, "beta.las");
    EXPECT_EQ(model.notes.back().subject, "bare.las");

    f.request.wells = {f.folder / "alpha.las", f.folder / "bare.las"};
    try {
        build_section(f.request);
        ADD_FAILURE();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Only 1 of the wells can hang on elevation; a section needs 2.");
    }
}

TEST(SectionModel, EachFailureIsOneSentenceNamingTheWellAndTheFault) {
    SectionFixture f;
    write_file(f.folder / "broken.las", "~Version\n VERS. 2.0 :\n~Well\n~Curve\n DEPT.FT :\n");
    write_file(f.folder / "deg.las", las_text({"DEG", 1000, 1100, 10}));
    struct Case {
        std::function<void(SectionRequest&)> change;
        std::string sentence_start;
    } cases[] = {
        {[&](SectionRequest& r) { r.wells.resize(1); }, "A section holds 2 to 20 wells; 1 given."},
        {[&](SectionRequest& r) { r.wells.resize(21, r.wells.front()); },
         "A section holds 2 to 20 wells; 21 given."},
        {[&](SectionRequest& r) { r.wells.push_back(f.folder / "broken.las"); }, "broken.las: "},
        {[&](SectionRequest& r) { r.wells.push_back(f.folder / "deg.las"); },
         "deg.las: Unsupported LAS depth unit 'DEG'; expected ft or m."},
        {[&](SectionRequest& r) { r.wells.push_back(f.folder / "missing.las"); }, "missing.las: "},
        {[&](SectionRequest& r) { r.datum.top = "Etive"; }, "alpha.las has no top named Etive."},
        {[&](SectionRequest& r) { r.vertical_scale = 200; },
         "The vertical scale 200 is not one of the in / 100 ft scales of ft."},
        {[&](SectionRequest& r) { r.above = -5000.0; },
         "The window of depth from 5000 to 300 ft holds no data of any well."},
        {[&](SectionRequest& r) { r.spacing.kind = SpacingKind::Proportional; },
         "alpha.las states no coordinates (X and Y, or LATI and LONG) for proportional spacing."},
    };
    for (const Case& c : cases) {
        SectionRequest request = f.request;
        c.change(request);
        try {
            build_section(request);
            ADD_FAILURE() << c.sentence_start;
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, c.sentence_start.size()),
                      c.sentence_start);
            EXPECT_EQ(std::string(error.what()).back(), '.') << error.what();
        }
    }
}

TEST(SectionModel, AWellWithoutDataInTheWindowIsABlankColumnWithANote) {
    SectionFixture f;
    f.request.datum = {DatumKind::Depth};
    f.request.above = -1450.0;  // from 1450 ft: below gamma's data (to 400 m = 1312 ft)
    f.request.below = 1500.0;
    const SectionModel model = build_section(f.request);
    EXPECT_FALSE(model.columns[2].shown);
    EXPECT_EQ(model.notes.back(),
              (Note{"gamma.las", "Holds no data in the window of depth; its column is blank."}));
}

}  // namespace
}  // namespace strata
