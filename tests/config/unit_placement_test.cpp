// The unit a template reads a curve in: as written, inferred from its values where the file says
// nothing, or changed where the values belie the written unit by a fixed factor; with the shipped
// families, whose ranges these cases judge.
#include "config/unit_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace strata {
namespace {

const CurveFamilies& shipped() {
    static const CurveFamilies families =
        load_curve_families(std::filesystem::path(STRATA_SOURCE_DIR) / "templates" / "families" /
                            "curve_families.json");
    return families;
}

struct PlacementCase {
    const char* name;
    const char* family;  // the curve's measurement; "" for none
    const char* unit;    // as the file writes it
    double median;
    const char* read_as;   // the unit family; "" for none
    const char* sentence;  // "" for no note
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitPlacementCase : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(UnitPlacementCase, ReadsTheUnitTheValuesBearOut) {
    const PlacementCase& c = GetParam();
    const LasCurve curve{"X", c.unit, "", {}};
    const MnemonicFamily* measurement =
        std::string(c.family).empty() ? nullptr : shipped().mnemonic_family(c.family);
    const UnitPlacement placed = place_unit(curve, c.median, measurement, shipped());
    EXPECT_EQ(placed.unit == nullptr ? std::string() : placed.unit->name, c.read_as);
    EXPECT_EQ(placed.sentence.value_or(""), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, UnitPlacementCase,
    ::testing::Values(
        PlacementCase{"WrittenUnitBorneOut", "neutron", "v/v", 0.22, "porosity_fraction", ""},
        PlacementCase{"PercentNeutronInPercent", "neutron", "%", 22, "porosity_percent", ""},
        PlacementCase{"LimestonePorosityUnitsArePercent", "neutron", "LPU", 19, "porosity_percent",
                      ""},
        PlacementCase{"PercWrittenForPercent", "neutron", "PERC", 19, "porosity_percent", ""},
        PlacementCase{"NeutronInPuWithFractions", "neutron", "PU", 0.22, "porosity_fraction",
                      "written in PU but its values are in v/v; read as v/v."},
        PlacementCase{"FractionNeutronWithPercent", "neutron", "V/V", 24, "porosity_percent",
                      "written in V/V but its values are in %; read as %."},
        PlacementCase{"DensityInGccNear2000", "density", "g/cc", 2380, "density_kg_m3",
                      "written in g/cc but its values are in kg/m3; read as kg/m3."},
        PlacementCase{"DensityWithoutUnit", "density", "", 2.41, "density_g_cm3",
                      "no unit in the file; read as g/cm3 from its values."},
        PlacementCase{"NeutronUnknown", "neutron", "UNKNOWN", 0.3, "porosity_fraction",
                      "no unit in the file; read as v/v from its values."},
        PlacementCase{"SonicWithoutUnit", "sonic", "", 88, "sonic_us_ft",
                      "no unit in the file; read as us/ft from its values."},
        PlacementCase{"ResistivityWithoutUnit", "resistivity_deep", "-", 12, "resistivity_ohm_m",
                      "no unit in the file; read as ohm.m from its values."},
        PlacementCase{"GammaWithoutUnit", "gamma_ray", "", 75, "gamma_api",
                      "no unit in the file; read as API from its values."},
        PlacementCase{"DensityWithoutUnitFitsNothing", "density", "", 45, "",
                      "no unit in the file and its values fit no unit of bulk density; automatic "
                      "limits."},
        // us/m and us/ft overlap: a unit borne out by its values is never changed.
        PlacementCase{"SonicInUsPerMetreOfFastRock", "sonic", "US/M", 180, "sonic_us_m", ""},
        PlacementCase{"WrittenUnitOfAnotherMeasurement", "gamma_ray", "uR/h", 9, "gamma_dose_rate",
                      ""},
        PlacementCase{"UnitNoFamilyKnows", "gamma_ray", "CPS", 300, "", ""},
        PlacementCase{"NoMeasurementNoUnit", "", "", 3, "", ""}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace strata
