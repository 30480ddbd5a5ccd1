#include "section/well_hanging.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/user_error.h"
#include "section/depth_conversion.h"
#include "section/section_fixtures.h"
#include "section/section_window.h"

namespace strata {
namespace {

using test_support::fixture_well;
using test_support::WellText;

const WellText FEET_KB_120{"FT", 1000.0, 1500.0, 10.0, " EKB.FT 120 : Kelly bushing\n"};
const WellText METRES_KB_40{"M", 300.0, 460.0, 0.5, " EKB.M 40 : Kelly bushing\n"};

TEST(DepthConversion, AFootIsExactlyPointThreeZeroFourEightMetresBothWays) {
    EXPECT_EQ(convert_depth(100.0, DepthUnit::Feet, DepthUnit::Metres), 30.48);
    EXPECT_EQ(convert_depth(30.48, DepthUnit::Metres, DepthUnit::Feet), 100.0);
    EXPECT_EQ(convert_depth(1234.5, DepthUnit::Metres, DepthUnit::Metres), 1234.5);
    // One rounding: the division, not a multiplication by a rounded 1/0.3048.
    EXPECT_EQ(convert_depth(1.0, DepthUnit::Metres, DepthUnit::Feet), 1.0 / 0.3048);
}

// Where a depth of a well lands on the section's axis, for each datum and pair of units.
TEST(WellHanging, PutsEachDepthWhereItsDatumAndUnitSay) {
    const SectionWell feet = fixture_well("F.las", FEET_KB_120, {{"Brent", 1200.0}});
    const SectionWell metres = fixture_well("M.las", METRES_KB_40, {{"BRENT", 365.76}});
    struct Case {
        const SectionWell* well;
        SectionDatum datum;
        DepthUnit section_unit;
        double depth;     // in the well's unit
        double expected;  // on the section's axis
    } cases[] = {
        {&feet, {DatumKind::Depth}, DepthUnit::Feet, 1250.0, 1250.0},
        {&feet, {DatumKind::Depth}, DepthUnit::Metres, 1250.0, 381.0},
        {&metres, {DatumKind::Depth}, DepthUnit::Feet, 30.48, 100.0},
        {&feet, {DatumKind::Top, "brent"}, DepthUnit::Feet, 1250.0, 50.0},
        {&feet, {DatumKind::Top, "Brent"}, DepthUnit::Metres, 1200.0, 0.0},
        {&metres, {DatumKind::Top, " Brent"}, DepthUnit::Feet, 365.76, 0.0},
        {&metres, {DatumKind::Top, "Brent"}, DepthUnit::Metres, 375.76, 10.0},
        {&feet, {DatumKind::Elevation}, DepthUnit::Feet, 1000.0, 880.0},
        {&metres, {DatumKind::Elevation}, DepthUnit::Metres, 300.0, 260.0},
        {&metres, {DatumKind::Elevation}, DepthUnit::Feet, 300.0, 260.0 / 0.3048},
    };
    for (const Case& c : cases) {
        const WellHanging hanging = hang_well(*c.well, c.datum, c.section_unit);
        EXPECT_NEAR(section_depth(hanging, c.depth), c.expected, 1e-9)
            << c.well->file_name << " " << datum_kind_text(c.datum.kind) << " " << c.depth;
        EXPECT_NEAR(well_depth(hanging, c.expected), c.depth, 1e-9) << c.well->file_name;
    }
}

// Flattened on a top, the top of a feet well and of a metre well both lie exactly at zero.
TEST(WellHanging, TheDatumTopLiesExactlyAtZeroInEveryWell) {
    const SectionWell feet = fixture_well("F.las", FEET_KB_120, {{"Brent", 1234.567}});
    const SectionWell metres = fixture_well("M.las", METRES_KB_40, {{"Brent", 376.2891}});
    for (const DepthUnit unit : {DepthUnit::Feet, DepthUnit::Metres}) {
        for (const SectionWell* well : {&feet, &metres}) {
            const WellHanging hanging = hang_well(*well, {DatumKind::Top, "Brent"}, unit);
            EXPECT_EQ(section_depth(hanging, well->tops.front().depth), 0.0) << well->file_name;
        }
    }
}

TEST(WellHanging, TheDatumTopIsFoundThroughTheAliasTable) {
    const SectionWell well = fixture_well("F.las", {}, {{"Brent", 1050.0}});
    const TopAliases aliases{{{"topbrent", "Brent"}}};
    const WellHanging hanging =
        hang_well(well, {DatumKind::Top, "TOP BRENT"}, DepthUnit::Feet, aliases);
    EXPECT_EQ(section_depth(hanging, 1050.0), 0.0);
}

// The reference elevation is a sentence naming the well, as is a missing datum top.
TEST(WellHanging, AWellLackingWhatItsDatumNeedsIsOneSentenceNamingIt) {
    const SectionWell bare = fixture_well("BARE.las", {}, {{"Ness", 1050.0}});
    struct Case {
        SectionDatum datum;
        const char* sentence;
    } cases[] = {
        {{DatumKind::Top, "Brent"}, "BARE.las has no top named Brent."},
        {{DatumKind::Elevation},
         "BARE.las states no reference elevation (EREF, EKB, KB, EDF, EPD with APD, EGL, GL, EPD or ELEV)."},
    };
    for (const Case& c : cases) {
        try {
            hang_well(bare, c.datum, DepthUnit::Feet);
            ADD_FAILURE() << c.sentence;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), c.sentence);
        }
    }
}

TEST(WellHanging, LeavingOutKeepsTheOrderOfTheOthersAndNotesEachWellLeftOut) {
    std::vector<SectionWell> wells{fixture_well("A.las", {}, {{"Brent", 1010.0}}),
                                   fixture_well("B.las"),
                                   fixture_well("C.las", {}, {{"brent", 1020.0}}),
                                   fixture_well("D.las", {}, {{"Ness", 1030.0}})};
    const HungWells hung =
        hang_wells(wells, {DatumKind::Top, "Brent"}, DepthUnit::Feet, /*leave_out=*/true);
    ASSERT_EQ(hung.wells.size(), 2u);
    EXPECT_EQ(hung.wells[0].file_name, "A.las");
    EXPECT_EQ(hung.wells[1].file_name, "C.las");
    EXPECT_EQ(hung.hangings[1].shift, -1020.0);
    EXPECT_EQ(hung.notes,
              (Notes{{"B.las", "Left out of the section: B.las has no top named Brent."},
                     {"D.las", "Left out of the section: D.las has no top named Brent."}}));
    EXPECT_THROW(hang_wells(wells, {DatumKind::Top, "Brent"}, DepthUnit::Feet, false), UserError);
}

// The window: given distances around the datum, or the span of the data; each well's part of it.
TEST(SectionWindow, RunsFromAboveToBelowTheDatumOrOverTheDataOfAllWells) {
    const std::vector<SectionWell> wells{
        fixture_well("F.las", FEET_KB_120, {{"Brent", 1200.0}}),   // 1000..1500 ft
        fixture_well("M.las", METRES_KB_40, {{"Brent", 400.0}})};  // 300..460 m
    std::vector<WellHanging> hangings;
    for (const SectionWell& well : wells) {
        hangings.push_back(hang_well(well, {DatumKind::Top, "Brent"}, DepthUnit::Feet));
    }
    // Data on the axis: F from -200 to 300 ft; M from -100 m to 60 m = -328.08.. to 196.85.. ft.
    const DepthSpan all = section_window(std::nullopt, std::nullopt, wells, hangings);
    EXPECT_NEAR(all.top, -100.0 / 0.3048, 1e-9);
    EXPECT_EQ(all.base, 300.0);
    const DepthSpan around = section_window(50.0, 250.0, wells, hangings);
    EXPECT_EQ(around, (DepthSpan{-50.0, 250.0}));
    // Each well shows its own depths: F 1150..1450 ft; M 400 m - 50 ft .. its base at 460 m.
    const auto f = shown_well_span(wells[0], hangings[0], around);
    const auto m = shown_well_span(wells[1], hangings[1], around);
    ASSERT_TRUE(f && m);
    EXPECT_EQ(*f, (DepthSpan{1150.0, 1450.0}));
    EXPECT_NEAR(m->top, 400.0 - 15.24, 1e-9);
    EXPECT_EQ(m->base, 460.0);  // the well's own last depth, not a round trip through the axis
    const DepthSpan only_below = section_window(std::nullopt, 10.0, wells, hangings);
    EXPECT_EQ(only_below.top, all.top);
    EXPECT_EQ(only_below.base, 10.0);
}

TEST(SectionWindow, AWindowWithoutDataOfAnyWellIsOneSentenceAndAWellOutsideItIsBlank) {
    const std::vector<SectionWell> wells{fixture_well("A.las", {"FT", 1000.0, 1100.0, 10.0}),
                                         fixture_well("B.las", {"FT", 2000.0, 2100.0, 10.0})};
    const std::vector<WellHanging> hangings(2, WellHanging{});
    EXPECT_FALSE(shown_well_span(wells[1], hangings[1], {1000.0, 1100.0}));
    try {
        section_window(-3000.0, 4000.0, wells, hangings);
        ADD_FAILURE();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(),
                     "The window of depth from 3000 to 4000 ft holds no data of any well.");
    }
    EXPECT_THROW(section_window(std::nan(""), 10.0, wells, hangings), UserError);
}

}  // namespace
}  // namespace strata
