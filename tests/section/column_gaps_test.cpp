#include "section/column_gaps.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/user_error.h"
#include "section/section_fixtures.h"

namespace strata {
namespace {

using test_support::fixture_well;

SectionWell at_x(const std::string& file, double x_metres) {
    return fixture_well(
        file, {"FT", 1000, 1100, 10, " X.M " + std::to_string(x_metres) + " :\n Y.M 0 :\n"});
}

TEST(ColumnGaps, FixedGapsAreTheGapBetweenEveryPairOfNeighbours) {
    const std::vector<SectionWell> wells{fixture_well("A.las"), fixture_well("B.las"),
                                         fixture_well("C.las")};
    EXPECT_EQ(column_gaps({}, wells), (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(column_gaps({SpacingKind::Fixed, 1.5}, wells), (std::vector<double>{1.5, 1.5}));
}

TEST(ColumnGaps, ProportionalGapsFollowTheDistancesAndKeepTheLeastGap) {
    const std::vector<SectionWell> wells{at_x("A.las", 0), at_x("B.las", 1000), at_x("C.las", 4000),
                                         at_x("D.las", 4010)};
    const ColumnSpacing spacing{SpacingKind::Proportional, 1.0, 0.5};
    struct Case {
        std::optional<double> total;
        std::vector<double> expected;
    } cases[] = {
        // 1000 : 3000 : 10 over 10 in; the 10 m gap is raised to 0.5, the others share 9.5.
        {10.0, {9.5 / 4.0, 9.5 * 3.0 / 4.0, 0.5}},
        // Default total: the fixed gap per pair, 3 in.
        {std::nullopt, {2.5 / 4.0, 2.5 * 3.0 / 4.0, 0.5}},
        // A total the least gaps alone exceed: every gap the least.
        {1.0, {0.5, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        const std::vector<double> gaps = column_gaps(spacing, wells, c.total);
        ASSERT_EQ(gaps.size(), c.expected.size());
        for (std::size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_NEAR(gaps[i], c.expected[i], 1e-12) << i;
        }
    }
}

TEST(ColumnGaps, ProportionalGapsUseLatitudeAndLongitudeWhenNotEveryWellStatesXAndY) {
    const std::vector<SectionWell> wells{
        fixture_well("A.las",
                     {"FT", 1000, 1100, 10, " LATI. 0 :\n LONG. 0 :\n X.M 5 :\n Y.M 0 :\n"}),
        fixture_well("B.las", {"FT", 1000, 1100, 10, " LATI. 0 :\n LONG. 1 :\n"}),
        fixture_well("C.las", {"FT", 1000, 1100, 10, " LATI. 0 :\n LONG. 4 :\n"})};
    const std::vector<double> distances = neighbour_distances(wells);
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[1] / distances[0], 3.0, 1e-9);
}

TEST(ColumnGaps, AWellWithoutCoordinatesUnderProportionalSpacingIsOneSentence) {
    const std::vector<std::pair<std::vector<SectionWell>, std::string>> cases{
        {{at_x("A.las", 0), fixture_well("B.las")},
         "B.las states no coordinates (X and Y, or LATI and LONG) for proportional spacing."},
        {{at_x("A.las", 0),
          fixture_well("B.las", {"FT", 1000, 1100, 10, " LAT. 1 :\n LON. 2 :\n"})},
         "The wells do not all state one kind of coordinates: A.las states X and Y alone, B.las "
         "LATI and LONG alone."},
    };
    for (const auto& [wells, sentence] : cases) {
        try {
            column_gaps({SpacingKind::Proportional}, wells);
            ADD_FAILURE() << sentence;
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

}  // namespace
}  // namespace strata
