#include "config/curve_statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace strata {
namespace {

// Depths 100..104 every 1; GR has one NULL, ILD is all NULL below 102, RHOB is not in the data.
LasDataSet sample_well() {
    LasDataSet data;
    data.curves = {{"DEPT", "M", "", {100, 101, 102, 103, 104}},
                   {"GR", "GAPI", "Gamma ray", {40, NAN, 90, 20, 30}},
                   {"ILD", "ohm.m", "Deep resistivity", {NAN, NAN, NAN, 8, 2}}};
    return data;
}

LasInspection described(std::vector<CurveDescription> curves) {
    LasInspection well;
    for (const auto& curve : curves) {
        well.curves.push_back(curve.mnemonic);
    }
    well.curve_descriptions = std::move(curves);
    return well;
}

TEST(CurveStatistics, CountsLeastGreatestAndMissingOverTheIntervalEndsIncluded) {
    const LasInspection well = described({{"GR", "GAPI", "Gamma ray"}, {"ILD", "ohm.m", ""}});
    struct Case {
        double top, bottom;
        std::size_t stations;
        std::optional<double> gr_least, gr_greatest;
        double gr_missing;
        std::optional<double> ild_least, ild_greatest;
        double ild_missing;
    };
    for (const Case& c : {
             Case{100, 104, 5, 20, 90, 0.2, 2, 8, 0.6},
             Case{104, 100, 5, 20, 90, 0.2, 2, 8, 0.6},  // either order
             Case{101, 102, 2, 90, 90, 0.5, std::nullopt, std::nullopt, 1.0},
             Case{102.5, 103.5, 1, 20, 20, 0.0, 8, 8, 0.0},
         }) {
        const auto statistics = curve_statistics(sample_well(), well, c.top, c.bottom);
        ASSERT_EQ(statistics.size(), 2U);
        const CurveStatistics& gr = statistics[0];
        const CurveStatistics& ild = statistics[1];
        const std::string at = std::to_string(c.top) + "-" + std::to_string(c.bottom);
        EXPECT_EQ(gr.curve, (CurveDescription{"GR", "GAPI", "Gamma ray"})) << at;
        EXPECT_EQ(gr.stations, c.stations) << at;
        EXPECT_EQ(gr.least, c.gr_least) << at;
        EXPECT_EQ(gr.greatest, c.gr_greatest) << at;
        EXPECT_DOUBLE_EQ(gr.missing_share, c.gr_missing) << at;
        EXPECT_EQ(ild.least, c.ild_least) << at;
        EXPECT_EQ(ild.greatest, c.ild_greatest) << at;
        EXPECT_DOUBLE_EQ(ild.missing_share, c.ild_missing) << at;
    }
}

TEST(CurveStatistics, AnIntervalOutsideTheWellOrACurveNotInTheDataIsAllMissing) {
    const LasInspection well = described({{"GR", "GAPI", ""}, {"RHOB", "g/cm3", ""}});
    const auto outside = curve_statistics(sample_well(), well, 200, 300);
    EXPECT_EQ(outside[0].stations, 0U);
    EXPECT_EQ(outside[0].least, std::nullopt);
    EXPECT_DOUBLE_EQ(outside[0].missing_share, 1.0);
    const auto lacking = curve_statistics(sample_well(), well, 100, 104);
    EXPECT_EQ(lacking[1].curve.mnemonic, "RHOB");
    EXPECT_EQ(lacking[1].greatest, std::nullopt);
    EXPECT_DOUBLE_EQ(lacking[1].missing_share, 1.0);
}

}  // namespace
}  // namespace strata
