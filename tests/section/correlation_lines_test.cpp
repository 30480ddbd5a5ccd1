#include "section/correlation_lines.h"

#include <gtest/gtest.h>

#include <set>

#include "section/section_fixtures.h"
#include "section/top_colors.h"

namespace strata {
namespace {

using test_support::fixture_well;

struct HungFixture {
    std::vector<SectionWell> wells;
    std::vector<WellHanging> hangings;
};

// Four wells hung on Brent: A in feet, B in metres, C lacking Ness, D in feet.
HungFixture four_wells() {
    HungFixture f;
    f.wells = {
        fixture_well("A.las", {"FT", 1000, 2000, 10},
                     {{"Brent", 1200.0}, {"Ness", 1250.0}, {"Etive", 1300.0}}),
        fixture_well("B.las", {"M", 300, 600, 1}, {{"BRENT", 400.0}, {"Ness", 410.0}}),
        fixture_well("C.las", {"FT", 1000, 2000, 10}, {{"Brent", 1500.0}, {"Etive", 1600.0}}),
        fixture_well("D.las", {"FT", 1000, 2000, 10}, {{"Ness", 1700.0}, {"Brent", 1650.0}})};
    for (const SectionWell& well : f.wells) {
        f.hangings.push_back(hang_well(well, {DatumKind::Top, "Brent"}, DepthUnit::Feet));
    }
    return f;
}

TEST(CorrelationLines, JoinNeighboursSharingATopAndRunDashedOverWellsLackingIt) {
    const HungFixture f = four_wells();
    const std::vector<CorrelationLine> lines = correlation_lines(f.wells, f.hangings);
    struct Expected {
        const char* top;
        std::size_t left;
        std::size_t right;
        double left_depth;
        double right_depth;
        bool dashed;
    } expected[] = {
        {"Brent", 0, 1, 0.0, 0.0, false},    {"Ness", 0, 1, 50.0, 10.0 / 0.3048, false},
        {"Etive", 0, 2, 100.0, 100.0, true},  // over B, which lacks it
        {"BRENT", 1, 2, 0.0, 0.0, false},    {"Ness", 1, 3, 10.0 / 0.3048, 50.0, true},  // over C
        {"Brent", 2, 3, 0.0, 0.0, false},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(lines[i].top, e.top) << i;
        EXPECT_EQ(lines[i].left, e.left) << i;
        EXPECT_EQ(lines[i].right, e.right) << i;
        EXPECT_NEAR(lines[i].left_depth, e.left_depth, 1e-9) << i;
        EXPECT_NEAR(lines[i].right_depth, e.right_depth, 1e-9) << i;
        EXPECT_EQ(lines[i].dashed, e.dashed) << i;
        EXPECT_EQ(lines[i].color, top_color(e.top)) << i;
    }
}

TEST(CorrelationLines, TakeTheTableColourOfATopAndOtherwiseOneStableColourPerName) {
    const HungFixture f = four_wells();
    const RgbColor chosen{10, 20, 30};
    for (const CorrelationLine& line : correlation_lines(f.wells, f.hangings, {{"ness", chosen}})) {
        if (name_key(line.top) == "ness") {
            EXPECT_EQ(line.color, chosen);
        } else {
            EXPECT_NE(line.color, chosen);
        }
    }
    EXPECT_EQ(top_color("Brent"), top_color(" BRENT"));
    std::set<std::tuple<int, int, int>> colours;
    for (const char* name :
         {"Brent", "Ness", "Etive", "Rannoch", "Tarbert", "Dunlin", "Statfjord"}) {
        const RgbColor c = top_color(name);
        colours.insert({c.red, c.green, c.blue});
    }
    EXPECT_GE(colours.size(), 4u);  // names spread over the palette rather than one colour
}

TEST(ZonePolygons, ShadeBetweenWellsHoldingBothTopsAndSpanWellsLackingOne) {
    const HungFixture f = four_wells();
    const ZoneShading zone{"Brent", "Ness", RgbColor{255, 200, 0}};
    const std::vector<ZonePolygon> polygons = zone_polygons(f.wells, f.hangings, zone);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].left, 0u);
    EXPECT_EQ(polygons[0].right, 1u);
    EXPECT_NEAR(polygons[0].left_base, 50.0, 1e-9);
    EXPECT_NEAR(polygons[0].right_base, 10.0 / 0.3048, 1e-9);
    EXPECT_FALSE(polygons[0].spans_wells);
    EXPECT_EQ(polygons[1].left, 1u);
    EXPECT_EQ(polygons[1].right, 3u);  // C has no Ness
    EXPECT_TRUE(polygons[1].spans_wells);
    EXPECT_EQ(polygons[1].color, zone.color);
    EXPECT_TRUE(zone_polygons(f.wells, f.hangings, {"Brent", "Heather"}).empty());
}

}  // namespace
}  // namespace strata
