// The sheets a log is printed on: the Letter page exactly as the log has always been laid out,
// the other papers with the same bands, and how one to six tracks stand in a sheet's column.

#include "config/sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "config/track_layout.h"

namespace strata {
namespace {

Paper roll(double width_in) {
    return {PaperSize::Roll, width_in};
}

TEST(PaperSheet, LetterIsTheClassicPageConstantByConstant) {
    const Sheet letter = paper_sheet(Paper{});
    EXPECT_EQ(letter.width_in, 8.5);
    EXPECT_EQ(letter.height_in, 11.0);
    EXPECT_EQ(letter.margin_in, 0.25);
    EXPECT_EQ(letter.column_left_in, 0.9);
    EXPECT_EQ(letter.column_width_in, 8.5 - 0.9 - 0.25);  // 7.35, bit for bit
    EXPECT_EQ(column_right_in(letter), 8.5 - 0.25);
    EXPECT_EQ(letter.first_top_in, 1.5);
    EXPECT_EQ(letter.later_top_in, 0.25);
    EXPECT_EQ(letter.bottom_in, 0.25);
    EXPECT_EQ(letter.header_bottom_in, 0.9);
    // The header's places as the page code derives them from fractions of the Letter page.
    EXPECT_EQ(letter.title_top_in, (1.0 - 0.976) * 11.0);
    EXPECT_EQ(letter.name_top_in, (1.0 - 0.942) * 11.0);
    EXPECT_EQ(letter.caption_left_in, 0.105 * 8.5);
    EXPECT_FALSE(letter.last_page_cut_to_log);
    EXPECT_EQ(first_page_log_inches(letter), 11.0 - 1.5 - 0.25);   // 9.25
    EXPECT_EQ(later_page_log_inches(letter), 11.0 - 0.25 - 0.25);  // 10.5
}

TEST(PaperSheet, EveryPaperKeepsTheLetterBandsAndWidensOrLengthensTheColumn) {
    struct Case {
        Paper paper;
        double width_in;
        double height_in;
        const char* name;
    };
    const Case cases[] = {
        {{PaperSize::A4}, 210.0 / 25.4, 297.0 / 25.4, "A4"},
        {{PaperSize::Legal}, 8.5, 14.0, "Legal"},
        {{PaperSize::Tabloid}, 11.0, 17.0, "Tabloid"},
        {{PaperSize::A3}, 297.0 / 25.4, 420.0 / 25.4, "A3"},
        {roll(8.5), 8.5, 200.0, "8.5 in roll"},
        {roll(36.0), 36.0, 200.0, "36 in roll"},
        {roll(44.0), 44.0, 200.0, "44 in roll"},
    };
    const Sheet letter = paper_sheet(Paper{});
    for (const Case& c : cases) {
        const Sheet sheet = paper_sheet(c.paper);
        EXPECT_DOUBLE_EQ(sheet.width_in, c.width_in) << c.name;
        EXPECT_DOUBLE_EQ(sheet.height_in, c.height_in) << c.name;
        EXPECT_DOUBLE_EQ(column_right_in(sheet), c.width_in - 0.25) << c.name;
        EXPECT_DOUBLE_EQ(first_page_log_inches(sheet), c.height_in - 1.75) << c.name;
        EXPECT_DOUBLE_EQ(later_page_log_inches(sheet), c.height_in - 0.5) << c.name;
        EXPECT_EQ(sheet.last_page_cut_to_log, c.paper.size == PaperSize::Roll) << c.name;
        EXPECT_EQ(paper_name(c.paper), c.name);
        // The bands of the Letter page on every paper: only size and column change.
        Sheet banded = sheet;
        banded.width_in = letter.width_in;
        banded.height_in = letter.height_in;
        banded.column_width_in = letter.column_width_in;
        banded.last_page_cut_to_log = false;
        EXPECT_EQ(banded, letter) << c.name;
    }
    EXPECT_EQ(paper_name(Paper{}), "Letter");
    EXPECT_EQ(paper_name(roll(24.75)), "24.75 in roll");
}

// The columns the log has always drawn: equal tracks filling 0.9 in to 8.25 in of a Letter page.
TEST(TrackLayout, WithoutWidthsGivesTodaysEqualColumnsExactly) {
    const Sheet letter = paper_sheet(Paper{});
    for (int count = 1; count <= 6; ++count) {
        const double gap = count <= 4 ? 0.12 : 0.085;
        const double width = ((8.5 - 0.9 - 0.25) - (count - 1) * gap) / count;
        const std::vector<std::optional<double>> none(static_cast<std::size_t>(count));
        const TrackLayout layout = track_layout(letter, none);
        EXPECT_EQ(layout.gap, gap) << count;
        EXPECT_EQ(layout.label_rotation_deg, count >= 5 ? 45.0 : 0.0) << count;
        ASSERT_EQ(layout.lefts.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(layout.widths[i], width) << count << " tracks, track " << i;
            EXPECT_EQ(layout.lefts[i], 0.9 + i * (width + gap)) << count << " tracks, track " << i;
        }
        EXPECT_NEAR(layout.lefts.back() + layout.widths.back(), 8.25, 1e-12) << count;
    }
    EXPECT_DOUBLE_EQ(track_layout(letter, std::vector<std::optional<double>>(4)).widths[0], 1.7475);
}

TEST(TrackLayout, TracksWithoutAWidthShareWhatTheGivenWidthsLeave) {
    struct Case {
        const char* what;
        Paper paper;
        std::vector<std::optional<double>> widths;
        std::vector<double> lefts;
        std::vector<double> expected_widths;
    };
    const Case cases[] = {
        {"one given, two sharing on Letter",
         {},
         {2.4, std::nullopt, std::nullopt},
         {0.9, 3.42, 5.895},
         {2.4, 2.355, 2.355}},
        {"a given width in the middle",
         {},
         {std::nullopt, 1.0, std::nullopt},
         {0.9, 4.075, 5.195},
         {3.055, 1.0, 3.055}},
        {"every width given: the column stays at the left margin",
         {},
         {2.4, 2.4},
         {0.9, 3.42},
         {2.4, 2.4}},
        {"one gamma-ray track on a wide roll", {PaperSize::Roll, 36.0}, {2.4}, {0.9}, {2.4}},
        {"sharing the rest of a Tabloid column",
         {PaperSize::Tabloid},
         {std::nullopt, 2.4, std::nullopt, 2.4},
         {0.9, 3.365, 5.885, 8.35},
         {2.345, 2.4, 2.345, 2.4}},
    };
    for (const Case& c : cases) {
        const TrackLayout layout = track_layout(paper_sheet(c.paper), c.widths);
        ASSERT_EQ(layout.lefts.size(), c.lefts.size()) << c.what;
        for (std::size_t i = 0; i < c.lefts.size(); ++i) {
            EXPECT_NEAR(layout.lefts[i], c.lefts[i], 1e-12) << c.what << ", track " << i;
            EXPECT_NEAR(layout.widths[i], c.expected_widths[i], 1e-12) << c.what << ", track " << i;
        }
    }
}

TEST(TrackLayout, ATrackBeyondTheColumnIsTheFirstThatEndsPastIt) {
    struct Case {
        const char* what;
        Paper paper;
        std::vector<std::optional<double>> widths;
        std::optional<std::size_t> beyond;
        double reach_in;
    };
    const Case cases[] = {
        {"three decimal widths that fill Letter exactly", {}, {2.37, 2.37, 2.37}, {}, 0.0},
        {"four usual tracks are too wide for Letter", {}, {2.4, 2.4, 2.4, 2.4}, 2, 7.44},
        {"a track without a width still needs half an inch", {}, {3.5, 3.5, std::nullopt}, 2, 7.74},
        {"six least tracks fit", {}, std::vector<std::optional<double>>(6), {}, 0.0},
        {"four of 1.74 in fit Letter", {}, {1.74, 1.74, 1.74, 1.74}, {}, 0.0},
        {"but not A4", {PaperSize::A4}, {1.74, 1.74, 1.74, 1.74}, 3, 7.32},
        {"a 12 in roll takes them", {PaperSize::Roll, 12.0}, {2.4, 2.4, 2.4, 2.4}, {}, 0.0},
        {"one track wider than the column", {}, {7.36}, 0, 7.36},
    };
    for (const Case& c : cases) {
        const auto beyond = first_track_beyond_column(paper_sheet(c.paper), c.widths);
        ASSERT_EQ(beyond.has_value(), c.beyond.has_value()) << c.what;
        if (beyond) {
            EXPECT_EQ(beyond->track, *c.beyond) << c.what;
            EXPECT_NEAR(beyond->reach_in, c.reach_in, 1e-12) << c.what;
        }
    }
}

}  // namespace
}  // namespace strata
