// Real wells of the corpus that log their own inclination and azimuth: the survey curves are
// found under the names the files use, and the TVD computed from them is sane.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "config/depth_units.h"
#include "config/las_inspection.h"
#include "config/survey_curves.h"
#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

TEST(SurveyCorpus, RealWellsGiveTheirCurvesAndASaneTvd) {
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    const struct {
        const char* file;
        SurveyCurveNames names;
    } cases[] = {
        // Zenith angle and azimuth of an inclinometer run, in metres.
        {"wells/iGeophysix__gamma/test_data/petrophysics/HugeWell616_125D_1283V/616_616.las",
         {"ZENIT", "AZIMUTH"}},
        {"wells/iGeophysix__gamma/test_data/petrophysics/HugeWell616_125D_1283V/616_2.las",
         {"ZENI", "AZIM"}},
        // Survey stations in feet, beside the TVD their contractor computed.
        {"lasio-examples/3.0/0-d Array #1 (MS).las", {"INCLINATION", "AZIMUTH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const LasDataSet well = read_las(CORPUS / c.file);
        ASSERT_EQ(find_survey_curves(well), c.names);
        const DepthUnit unit = inspect_las(well).depth_unit;
        const DeviationSurvey survey = survey_from_curves(well, c.names, unit);
        ASSERT_GE(survey.stations.size(), 3u);
        double deepest_inclination = 0.0;
        for (std::size_t i = 1; i < survey.stations.size(); ++i) {
            const PathStation& here = survey.stations[i];
            const PathStation& above = survey.stations[i - 1];
            ASSERT_TRUE(std::isfinite(here.tvd));
            EXPECT_LE(here.tvd, here.measured.md + 1e-9);
            // Each arc drops no more than its length.
            EXPECT_LE(here.tvd - above.tvd, here.measured.md - above.measured.md + 1e-9);
            if (std::max(here.measured.inclination_deg, above.measured.inclination_deg) < 90.0) {
                EXPECT_GT(here.tvd, above.tvd) << "at MD " << here.measured.md;
            }
            deepest_inclination = std::max(deepest_inclination, here.measured.inclination_deg);
        }
        EXPECT_GT(deepest_inclination, 0.0) << "a survey, not a column of zeros";
        const std::vector<double> mds{survey.stations[1].measured.md,
                                      survey.stations.back().measured.md};
        const std::vector<double> tvds = tvd_at_depths(survey, mds);
        EXPECT_DOUBLE_EQ(tvds[1], survey.stations.back().tvd);
    }
}

// The contractor's TVD beside the stations agrees with minimum curvature to a hundredth of a foot
// over 10,000 ft of a deviated hole.
TEST(SurveyCorpus, TvdAgreesWithTheTvdLoggedBesideTheSurvey) {
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    const LasDataSet well = read_las(CORPUS / "lasio-examples/3.0/0-d Array #1 (MS).las");
    const DeviationSurvey survey =
        survey_from_curves(well, {"INCLINATION", "AZIMUTH"}, DepthUnit::Feet);
    const LasCurve& logged = well.curve("TVD");
    const std::vector<double> tvds = tvd_at_depths(survey, well.index());
    ASSERT_GT(tvds.size(), 50u);
    double worst = 0.0;
    for (std::size_t i = 0; i < tvds.size(); ++i) {
        worst = std::max(worst, std::abs(tvds[i] - logged.samples[i]));
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_LT(logged.samples.back(), well.index().back() - 100.0) << "a deviated hole";
}

}  // namespace
}  // namespace strata
