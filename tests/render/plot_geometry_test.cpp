// Page geometry, vertical scales, depth ticks, track columns and the data window.

#include "render/plot_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/user_error.h"
#include "render/data_window.h"
#include "render/depth_ticks.h"
#include "render/track_columns.h"
#include "render/vertical_scale.h"

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Runs the action and returns the message of the UserError it throws. Another type of exception
// passes through and fails the test, and an action that throws nothing yields a text that matches
// no expected message.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(PageGeometry, TheLetterSheetGivesTheCapacitiesAndTrackWidth) {
    const Sheet letter = paper_sheet(Paper{});
    EXPECT_DOUBLE_EQ(letter.column_width_in, 7.35);
    EXPECT_DOUBLE_EQ(first_page_log_inches(letter), 9.25);
    EXPECT_DOUBLE_EQ(later_page_log_inches(letter), 10.5);
    EXPECT_EQ(METERS_TO_INCHES, 39.37007874015748);
    EXPECT_EQ(PALETTE[0], "blue");
    EXPECT_EQ(PALETTE[5], "brown");
}

// A request of `number` in `unit` (text as a LAS file might write it).
PlotRequest scale_request(std::string_view unit, int number) {
    // The number is stored unchecked, so that pairs such as metres with 250 reach
    // resolve_vertical_scale, which has to refuse them.
    PlotRequest request;
    request.depth_unit = normalize_depth_unit(unit);
    request.vertical_scale = number;
    return request;
}

TEST(VerticalScaleResolution, EveryAllowedScaleIsTheRowOfTheTable) {
    // The loop runs over the table itself, so a row added later is tested without a change here.
    // The row's own unit serves as index unit too, which keeps the unit check out of play.
    for (const VerticalScale& row : VERTICAL_SCALES) {
        SCOPED_TRACE(row.caption);
        const std::string unit(depth_unit_text(row.unit));
        const VerticalScale resolved = resolve_vertical_scale(scale_request(unit, row.number), unit,
                                                              VerticalScaleWording::Pdf);
        EXPECT_EQ(resolved.unit, row.unit);
        EXPECT_EQ(resolved.number, row.number);
        EXPECT_EQ(resolved.inches_per_unit, row.inches_per_unit);
        EXPECT_EQ(resolved.major, row.major);
        EXPECT_EQ(resolved.minor, row.minor);
        EXPECT_EQ(resolved.caption, row.caption);
    }
}

TEST(VerticalScaleResolution, MessagesDifferByRenderer) {
    struct Case {
        PlotRequest request;
        const char* index_unit;
        VerticalScaleWording messages;
        const char* message;
    };
    // 5 is a scale for feet and 200 one for metres, so using them with the other unit shows that a
    // number is looked up within its unit. The request for 1:200 on an index in feet is valid by
    // itself and fails on the units alone; an unknown index unit is reported by name, not as a
    // mismatch.
    const Case cases[] = {
        {scale_request("m", 250), "m", VerticalScaleWording::Pdf,
         "Metric scale must be 1:1000, 1:500, 1:200, 1:100, or 1:50."},
        {scale_request("m", 250), "m", VerticalScaleWording::Html, "Unsupported metric scale."},
        {scale_request("m", 5), "metres", VerticalScaleWording::Html, "Unsupported metric scale."},
        {scale_request("ft", 3), "ft", VerticalScaleWording::Pdf,
         "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft."},
        {scale_request("ft", 3), "ft", VerticalScaleWording::Html, "Unsupported imperial scale."},
        {scale_request("ft", 200), "FT", VerticalScaleWording::Html, "Unsupported imperial scale."},
        {scale_request("m", 200), "ft", VerticalScaleWording::Pdf,
         "Configuration depth unit does not match LAS depth unit."},
        {scale_request("ft", 5), "cm", VerticalScaleWording::Html,
         "Unsupported LAS depth unit 'cm'; expected ft or m."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(error_of([&] { resolve_vertical_scale(c.request, c.index_unit, c.messages); }),
                  c.message);
    }
}

// Capitals, a full word and a trailing dot must not count as a unit mismatch.
TEST(VerticalScaleResolution, TheIndexUnitMayBeWrittenInAnyAcceptedForm) {
    EXPECT_EQ(resolve_vertical_scale(scale_request("m", 200), "Metres", VerticalScaleWording::Pdf)
                  .caption,
              "1:200");
    EXPECT_EQ(
        resolve_vertical_scale(scale_request("ft", 10), "F.", VerticalScaleWording::Pdf).caption,
        "10 in / 100 ft");
}

struct TickCase {
    double start, end, increment;
    std::vector<double> expected;
};

TEST(DepthTicks, AreMultiplesFromDepthZeroWithTheTolerance) {
    std::vector<double> zero_to_180;
    for (int k = 0; k <= 9; ++k) zero_to_180.push_back(k * 20.0);
    // The interval starts at 185, yet the first tick is 10 x 20 = 200: ticks are counted from
    // depth 0, not from the top of the page.
    std::vector<double> two_hundred_to_380;
    for (int k = 10; k <= 19; ++k) two_hundred_to_380.push_back(k * 20.0);
    // A multiple 5e-10 outside an end still counts, as with 180 for a start of 180.0000000005,
    // whereas one 2e-9 outside does not. An interval between two multiples gives an empty list,
    // and negative depths follow the same rule: from -45 the first multiple is -40.
    const TickCase cases[] = {
        {0, 185, 20, zero_to_180},
        {185, 395, 20, two_hundred_to_380},
        {180, 200, 20, {180, 200}},
        {199.9999999995, 200.1, 20, {200}},
        {180.0000000005, 200.0 - 5e-10, 20, {180, 200}},
        {180.000000002, 199.999999998, 20, {}},
        {3.0, 3.5, 20, {}},
        {-45, -5, 20, {-40, -20}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        EXPECT_EQ(depth_ticks(c.start, c.end, c.increment), c.expected);
    }
    // Compared exactly: each tick must be a whole number times 0.2, since adding 0.2 repeatedly
    // would gather rounding error. The last is 5058 x 0.2 = 1011.6, as 1011.8 lies past the end.
    const std::vector<double> fine = depth_ticks(1000, 1011.7475, 0.2);
    ASSERT_GE(fine.size(), 3u);
    EXPECT_EQ(fine[0], 5000 * 0.2);
    EXPECT_EQ(fine[1], 5001 * 0.2);
    EXPECT_EQ(fine[2], 5002 * 0.2);
    EXPECT_EQ(fine.back(), 5058 * 0.2);
}

TEST(TrackColumns, MatchTheTableForOneToSixTracks) {
    struct Case {
        int n;
        double gap, width;
        std::vector<double> lefts;
        double rotation;
    };
    const Case cases[] = {
        {1, 0.12, 7.35, {0.9}, 0},
        {2, 0.12, 3.615, {0.9, 4.635}, 0},
        {3, 0.12, 2.37, {0.9, 3.39, 5.88}, 0},
        {4, 0.12, 1.7475, {0.9, 2.7675, 4.635, 6.5025}, 0},
        {5, 0.085, 1.402, {0.9, 2.387, 3.874, 5.361, 6.848}, 45},
        {6, 0.085, 1.154167, {0.9, 2.139167, 3.378333, 4.6175, 5.856667, 7.095833}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const TrackColumns columns = track_columns(c.n);
        EXPECT_EQ(columns.gap, c.gap);
        ASSERT_EQ(columns.lefts.size(), c.lefts.size());
        ASSERT_EQ(columns.widths.size(), c.lefts.size());
        for (std::size_t i = 0; i < c.lefts.size(); ++i) {
            EXPECT_NEAR(columns.lefts[i], c.lefts[i], 1e-6);
            EXPECT_NEAR(columns.widths[i], c.width, 1e-6);
        }
        EXPECT_NEAR(columns.lefts.back() + columns.widths.back(), 8.25, 1e-12);
        EXPECT_EQ(columns.page_width, 8.5);
        EXPECT_EQ(columns.label_rotation_deg, c.rotation);
    }
}

TEST(DataWindow, ReachesOneStationBeyondTheIntervalAndIsCutAtTheEnds) {
    const std::vector<double> depth = {100, 101, 102, 103, 104, 105};
    // First and last are inclusive indices. Stations 102 and 103 (indices 2 and 3) lie inside, and
    // one neighbour on each side widens that to 1 and 4.
    const auto middle = data_window(depth, 101.5, 103);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->first, 1u);
    EXPECT_EQ(middle->last, 4u);
    // Only index 0 lies inside. It has no neighbour before it, so the window grows at one end
    // only.
    const auto head = data_window(depth, 100, 100.5);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->first, 0u);
    EXPECT_EQ(head->last, 1u);
    const auto tail = data_window(depth, 104.5, 105);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->first, 4u);
    EXPECT_EQ(tail->last, 5u);
    const auto boundary = data_window(depth, 103, 103);  // both ends inclusive
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->first, 2u);
    EXPECT_EQ(boundary->last, 4u);
}

// Neighbours are added only to a window that exists: 100 and 200 enclose 120 to 180, but neither
// lies inside, and NaN never does.
TEST(DataWindow, IsEmptyWhenNoFiniteDepthLiesInside) {
    const std::vector<double> depth = {100, NaN, NaN, 200};
    EXPECT_FALSE(data_window(depth, 120, 180));
    EXPECT_FALSE(data_window(std::vector<double>{}, 0, 1));
}

TEST(DataWindow, TakesEveryStationBetweenFirstAndLastInsideWhateverItsDepth) {
    const std::vector<double> depth = {50, 10, NaN, 900, 12, 70};
    // Depths 10 and 12 lie inside, at indices 1 and 4. The NaN and the 900 between them are kept,
    // and one neighbour on each side makes it 0 to 5.
    const auto window = data_window(depth, 10, 20);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->first, 0u);
    EXPECT_EQ(window->last, 5u);
}

// Equal neighbours are allowed and an empty index passes, but an infinite depth is refused even
// where it stands in order.
TEST(DataWindow, AscendingIndexIsRecognisedOnlyWhenEveryDepthIsFiniteAndInOrder) {
    EXPECT_TRUE(is_ascending_index(std::vector<double>{}));
    EXPECT_TRUE(is_ascending_index(std::vector<double>{100, 100.5, 100.5, 101}));
    EXPECT_FALSE(is_ascending_index(std::vector<double>{100, NaN, 101}));
    EXPECT_FALSE(is_ascending_index(std::vector<double>{101, 100}));
    EXPECT_FALSE(
        is_ascending_index(std::vector<double>{100, std::numeric_limits<double>::infinity()}));
}

TEST(DataWindow, BinarySearchOnAnAscendingIndexFindsTheWindowsOfTheScan) {
    std::vector<double> depth;
    for (int i = 0; i < 400; ++i) {
        // Each seventh station is moved by 0.25, less than the 0.5 step, so the spacing is uneven
        // but the order holds.
        depth.push_back(1000.0 + 0.5 * i + (i % 7 == 0 ? 0.25 : 0.0));
    }
    // Depth 1050 now stands at indices 100 and 101, so a search has to treat a run of equal depths
    // as the scan does.
    depth.insert(depth.begin() + 100, depth[100]);  // a repeated station
    ASSERT_TRUE(is_ascending_index(depth));
    // The tops run from 10 ft above the first station to beyond the last at 1199.75, so the
    // windows include empty ones, ones cut at either end and, with a span of 400, the whole index.
    for (double top = 990.0; top < 1210.0; top += 3.7) {
        for (double span : {0.0, 0.25, 0.5, 1.3, 17.0, 400.0}) {
            const auto scanned = data_window(depth, top, top + span);
            // The scan makes no assumption about order and serves as the reference. Passing true
            // states that the index is ascending, which the assertion above has confirmed.
            const auto searched = data_window(depth, top, top + span, true);
            ASSERT_EQ(scanned.has_value(), searched.has_value()) << top << " " << span;
            if (scanned) {
                EXPECT_EQ(scanned->first, searched->first) << top << " " << span;
                EXPECT_EQ(scanned->last, searched->last) << top << " " << span;
            }
        }
    }
}

}  // namespace
}  // namespace strata
