// The log's layout beside its tracks: the depth labels' own column and the decimal ruling, as
// the companion record holds them and as the column of tracks makes room for the depth column.

#include "config/standard_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "common/user_error.h"
#include "config/companion_request.h"
#include "config/request_validation.h"
#include "config/sheet.h"
#include "config/track_layout.h"
#include "support/record_readings.h"

namespace strata {
namespace {

using Json = CompanionJson;

const LasInspection kWell{{"GR", "ILD", "RHOB"}, 1000.0, 2500.75, DepthUnit::Feet};

// A record of three tracks with `members` merged into it.
Json record_with(const char* members) {
    Json record = Json::parse(R"({
        "schema_version": 1, "source_las": "A-1.las", "depth_start": 1000.0,
        "depth_end": 2500.5, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"},
                   {"curve": "ILD", "scale": "log", "type": "res"},
                   {"curve": "RHOB", "scale": "linear", "type": "auto"}]})");
    record.merge_patch(Json::parse(members));
    return record;
}

TEST(StandardLayoutMembers, AreReadWrittenBackAndLeftOutWhenTheyAreTheDefaults) {
    struct Case {
        const char* members;
        DepthTrack depth_track;
        TrackGrid grid;
        const char* written;  // the layout members of the record written back
    };
    const Case cases[] = {
        {"{}", DepthTrack::LeftOfFirst, TrackGrid::Ticks, "{}"},
        {R"({"depth_track": "left_of_first", "grid": "ticks"})", DepthTrack::LeftOfFirst,
         TrackGrid::Ticks, "{}"},
        {R"({"depth_track": "after_first"})", DepthTrack::AfterFirst, TrackGrid::Ticks,
         R"({"depth_track":"after_first"})"},
        {R"({"grid": "decimal"})", DepthTrack::LeftOfFirst, TrackGrid::Decimal,
         R"({"grid":"decimal"})"},
        {R"({"depth_track": "after_first", "grid": "decimal"})", DepthTrack::AfterFirst,
         TrackGrid::Decimal, R"({"depth_track":"after_first","grid":"decimal"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        const PlotRequest request = request_from_json(record_with(c.members), "A-1.las", kWell);
        EXPECT_EQ(request.depth_track, c.depth_track);
        EXPECT_EQ(request.grid, c.grid);
        const Json written = request_json(request);
        Json layout = Json::object();
        for (const char* name : {"depth_track", "grid"}) {
            if (written.contains(name)) {
                layout[name] = written.at(name);
            }
        }
        EXPECT_EQ(layout.dump(), c.written);
        EXPECT_EQ(request_from_json(written, "A-1.las", kWell), request);
    }
}

TEST(StandardLayoutMembers, AnUnknownWordIsRefusedWithTheWordsTheMemberTakes) {
    const std::string depth_track =
        "Configuration member depth_track must be left_of_first or after_first.";
    const std::string grid = "Configuration member grid must be ticks or decimal.";
    const struct {
        const char* members;
        const std::string& sentence;
    } cases[] = {
        {R"({"depth_track": "After_First"})", depth_track},
        {R"({"depth_track": "right"})", depth_track},
        {R"({"depth_track": true})", depth_track},
        {R"({"depth_track": ""})", depth_track},
        {R"({"grid": "Decimal"})", grid},
        {R"({"grid": 10})", grid},
        {R"({"grid": ["decimal"]})", grid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        EXPECT_EQ(test_support::reading_of(record_with(c.members), "A-1.las", kWell), c.sentence);
    }
}

TEST(StandardLayoutWords, ReadBackExactlyAndNothingElse) {
    for (const DepthTrack place : {DepthTrack::LeftOfFirst, DepthTrack::AfterFirst}) {
        EXPECT_EQ(parse_depth_track(depth_track_text(place)), place);
    }
    for (const TrackGrid grid : {TrackGrid::Ticks, TrackGrid::Decimal}) {
        EXPECT_EQ(parse_track_grid(track_grid_text(grid)), grid);
    }
    for (const char* text : {"after first", " after_first", "AFTER_FIRST", "left"}) {
        EXPECT_FALSE(parse_depth_track(text)) << text;
    }
    for (const char* text : {"Ticks", "tenths", "decimal "}) {
        EXPECT_FALSE(parse_track_grid(text)) << text;
    }
}

// The depth column stands right against the first track and the second, in place of their gap;
// the tracks share what it leaves and the last still ends at the column's right edge.
TEST(DepthColumnLayout, StandsBetweenTheFirstAndSecondTrackOnEverySheet) {
    struct Case {
        const char* what;
        Paper paper;
        std::vector<std::optional<double>> widths;
    };
    const Case cases[] = {
        {"one track", {}, {std::nullopt}},
        {"two tracks", {}, {std::nullopt, std::nullopt}},
        {"four tracks", {}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"six tracks", {}, std::vector<std::optional<double>>(6)},
        {"first of a width", {PaperSize::A4}, {2.0, std::nullopt, std::nullopt}},
        {"a roll", {PaperSize::Roll, 20.0}, {3.0, std::nullopt, 4.0, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet sheet = paper_sheet(c.paper);
        const TrackLayout plain = track_layout(sheet, c.widths);
        const TrackLayout layout = track_layout(sheet, c.widths, DepthTrack::AfterFirst);
        EXPECT_FALSE(plain.depth_column);
        ASSERT_TRUE(layout.depth_column);
        const std::size_t count = c.widths.size();
        EXPECT_DOUBLE_EQ(layout.lefts.front(), sheet.column_left_in);
        EXPECT_DOUBLE_EQ(layout.depth_column->left, layout.lefts[0] + layout.widths[0]);
        EXPECT_DOUBLE_EQ(layout.depth_column->width, DEPTH_COLUMN_WIDTH_IN);
        const double column_right = layout.depth_column->left + layout.depth_column->width;
        if (count > 1) {
            EXPECT_DOUBLE_EQ(layout.lefts[1], column_right);
        }
        for (std::size_t i = 2; i < count; ++i) {
            EXPECT_NEAR(layout.lefts[i] - layout.lefts[i - 1] - layout.widths[i - 1], layout.gap,
                        1e-12);
        }
        const double right = count > 1 ? layout.lefts.back() + layout.widths.back() : column_right;
        EXPECT_NEAR(right, column_right_in(sheet), 1e-9);
        for (std::size_t i = 0; i < count; ++i) {
            if (c.widths[i]) {
                EXPECT_DOUBLE_EQ(layout.widths[i], *c.widths[i]) << "track " << i + 1;
            }
        }
    }
}

TEST(DepthColumnLayout, TakesItsWidthFromTheColumnWhenTracksAreCheckedToFit) {
    const Sheet sheet = paper_sheet(Paper{});
    const double gap = track_gap_in(2);
    const double half = (sheet.column_width_in - gap) / 2.0;
    // Two tracks that fill the column exactly fit beside the labels left of it, not with the
    // depth column between them.
    const std::vector<std::optional<double>> filling{half, half};
    EXPECT_FALSE(first_track_beyond_column(sheet, filling));
    const auto beyond = first_track_beyond_column(sheet, filling, DepthTrack::AfterFirst);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->track, 1u);
    EXPECT_NEAR(beyond->reach_in, 2 * half + DEPTH_COLUMN_WIDTH_IN, 1e-12);
    // One track as wide as the column leaves no room for the depth column after it.
    const std::vector<std::optional<double>> whole{sheet.column_width_in};
    EXPECT_FALSE(first_track_beyond_column(sheet, whole));
    const auto alone = first_track_beyond_column(sheet, whole, DepthTrack::AfterFirst);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->track, 0u);

    // A log with the depth column has no labels left of its column, which takes their room.
    const Sheet with_column = log_sheet(Paper{}, DepthTrack::AfterFirst);
    EXPECT_NEAR(with_column.column_width_in, sheet.column_width_in + 0.55, 1e-12);
    EXPECT_EQ(log_sheet(Paper{}, DepthTrack::LeftOfFirst), sheet);
    PlotRequest request;
    request.tracks.resize(2);
    const double beside_column = (with_column.column_width_in - DEPTH_COLUMN_WIDTH_IN) / 2.0;
    request.tracks[0].width_in = beside_column;
    request.tracks[1].width_in = beside_column;
    EXPECT_NO_THROW(check_track_widths_fit(request.tracks, Paper{}, DepthTrack::AfterFirst));
    request.tracks[1].width_in = beside_column + 0.01;
    try {
        check_track_widths_fit(request.tracks, Paper{}, DepthTrack::AfterFirst);
        ADD_FAILURE() << "tracks that leave no room for the depth column were accepted";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 37), "Track 2 does not fit the 7.9 in log c");
    }
    // The shipped four-track triple combo (1.68 in a track) fits with the depth column on Letter
    // and A4.
    request.tracks.assign(4, TrackRequest{});
    for (TrackRequest& track : request.tracks) {
        track.width_in = 1.68;
    }
    for (const PaperSize size : {PaperSize::Letter, PaperSize::A4}) {
        EXPECT_NO_THROW(check_track_widths_fit(request.tracks, Paper{size}, DepthTrack::AfterFirst))
            << paper_name(Paper{size});
    }
}

}  // namespace
}  // namespace strata
