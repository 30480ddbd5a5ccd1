#include "section/reference_elevation.h"

#include <gtest/gtest.h>

#include <optional>

#include "las/las_reader.h"
#include "section/section_fixtures.h"
#include "section/well_coordinates.h"

namespace strata {
namespace {

using test_support::las_text;
using test_support::WellText;

std::optional<ReferenceElevation> elevation_of(const std::string& unit, const std::string& well,
                                               const std::string& parameters = {}) {
    const LasDataSet data = parse_las(las_text({unit, 1000.0, 1010.0, 10.0, well, parameters}));
    return reference_elevation(data, normalize_depth_unit(unit));
}

TEST(ReferenceElevation,
     TakesTheFirstStatedOfReferenceKellyBushingDrillFloorLogZeroGroundDatumAndElev) {
    struct Case {
        const char* label;
        std::string well;
        std::string parameters;
        std::optional<ReferenceElevation> expected;
    } cases[] = {
        {"kelly bushing before ground", " EGL.FT 100 :\n EKB.FT 120 :\n", "", {{"EKB", 120.0}}},
        {"drill floor before ground", " EGL.FT 100 :\n EDF.FT 118 :\n", "", {{"EDF", 118.0}}},
        {"ground before ELEV", " ELEV.FT 90 :\n EGL.FT 100 :\n", "", {{"EGL", 100.0}}},
        {"ELEV alone", " ELEV.FT 90 :\n", "", {{"ELEV", 90.0}}},
        {"permanent datum raised by APD", " EPD.FT 100 :\n APD.FT 21.5 :\n", "", {{"EPD", 121.5}}},
        // Offshore files state the seabed as EGL and the rotary table as EPD with APD.
        {"the log zero over the datum before the ground",
         " EPD.FT 0 :\n APD.FT 36.8 :\n EGL.FT -37.2 :\n",
         "",
         {{"EPD", 36.8}}},
        {"the permanent datum alone after the ground",
         " EPD.FT 90 :\n EGL.FT 100 :\n",
         "",
         {{"EGL", 100.0}}},
        {"the reference the file declares first",
         " EKB.FT 120 :\n EREF.FT 118 :\n",
         "",
         {{"EREF", 118.0}}},
        {"KB and GL as CWLS files write them",
         " GL.FT 600 :\n KB.FT 604.5 :\n",
         "",
         {{"KB", 604.5}}},
        {"GL alone", " GL.FT 600 :\n", "", {{"GL", 600.0}}},
        {"~Parameter when ~Well lacks it", "", " EKB.FT 130 : Kelly bushing\n", {{"EKB", 130.0}}},
        {"~Well before ~Parameter", " EDF.FT 118 :\n", " EDF.FT 999 :\n", {{"EDF", 118.0}}},
        {"a value that says nothing is passed over",
         " EKB.FT UNKNOWN :\n EGL.FT 100 :\n",
         "",
         {{"EGL", 100.0}}},
        {"the NULL value is passed over",
         " EKB.FT -999.2500 :\n EDF.FT 105 :\n",
         "",
         {{"EDF", 105.0}}},
        {"text is no elevation", " EKB.FT high :\n", "", std::nullopt},
        {"a unit that is no length", " EKB.DEG 120 :\n", "", std::nullopt},
        {"no item", " COMP. ACME : Company\n", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elevation_of("FT", c.well, c.parameters), c.expected) << c.label;
    }
}

TEST(ReferenceElevation, IsGivenInTheWellsDepthUnitWhateverUnitTheItemStates) {
    EXPECT_EQ(elevation_of("FT", " EKB.M 30.48 :\n"), (ReferenceElevation{"EKB", 100.0}));
    EXPECT_EQ(elevation_of("M", " EKB.F 100 :\n"), (ReferenceElevation{"EKB", 30.48}));
    EXPECT_EQ(elevation_of("M", " EKB. 25 :\n"), (ReferenceElevation{"EKB", 25.0}));  // no unit
}

TEST(WellCoordinates, ReadsMapAndGeographicPairsOnlyWhenBothMembersAreStated) {
    const auto coordinates = [](const std::string& items) {
        return well_coordinates(parse_las(las_text({"FT", 1000.0, 1010.0, 10.0, items})),
                                DepthUnit::Feet);
    };
    const WellCoordinates both =
        coordinates(" X.M 500000 :\n Y.FT 1000 :\n LATI. 58.5 N :\n LONG. 1.75W :\n");
    EXPECT_EQ(both.map, (MapPosition{500000.0, 304.8}));
    EXPECT_EQ(both.geographic, (GeographicPosition{58.5, -1.75}));
    EXPECT_EQ(coordinates(" X.M 1 :\n LAT. -33.9 :\n LON. 151.2 :\n").map, std::nullopt);
    EXPECT_EQ(coordinates(" LAT. -33.9 :\n LON. 151.2 :\n").geographic,
              (GeographicPosition{-33.9, 151.2}));
    EXPECT_EQ(coordinates(" LATI. 58 30 0 N :\n LONG. 1.75 :\n").geographic, std::nullopt);
    EXPECT_EQ(coordinates(" LATI. 95 :\n LONG. 1.75 :\n").geographic, std::nullopt);
}

TEST(WellCoordinates, MeasuresStraightMapAndGreatCircleDistances) {
    EXPECT_DOUBLE_EQ(map_distance({0.0, 0.0}, {3000.0, 4000.0}), 5000.0);
    // One degree of longitude on the equator: 2 pi R / 360.
    EXPECT_NEAR(great_circle_distance({0.0, 0.0}, {0.0, 1.0}), 111195.08, 0.01);
    // Across the antimeridian the short way round.
    EXPECT_NEAR(great_circle_distance({0.0, 179.5}, {0.0, -179.5}), 111195.08, 0.01);
}

}  // namespace
}  // namespace strata
