/*
 * Checks the compact path text at three levels: rounding a pixel value to whole hundredths,
 * writing such an integer as short text, and joining moves, lines, segments and closes into path
 * data. Expected strings pin the exact spelling, while read_svg_path turns the text back into
 * points to prove that positions survive. Positions enter SvgPathData as integers in hundredths of
 * a pixel, so the tests with fractional input pass it through to_hundredths first.
 */
#include "plot/svg_path_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/svg_path_reader.h"

namespace strata::plot {
namespace {

using test_support::read_svg_path;

std::string hundredths_text(long long value, bool leading_zero) {
    char text[25];
    // The result of write_hundredths marks where the text stops, so the buffer needs no
    // terminating zero.
    return std::string(text, write_hundredths(text, value, leading_zero));
}

TEST(SvgPathNumbers, RoundHalvesAwayFromZeroAndWriteTheShortestText) {
    // The value 0.125 is exact in binary, so it is a true half: 12.5 goes to 13, and its negative
    // to -13. NaN and infinity become 0, and a huge finite value stops at 10^15 hundredths, which
    // keeps the integer in range.
    const std::vector<std::pair<double, long long>> rounding = {
        {0.125, 13},  // 12.5 hundredths exactly
        {-0.125, -13},
        {0.004999, 0},
        {-0.005, -1},
        {128.37, 12837},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, 1'000'000'000'000'000},
    };
    for (const auto& [px, grid] : rounding) EXPECT_EQ(to_hundredths(px), grid) << px;

    // The flag decides whether a value below one keeps its zero: 50 gives ".5" without it, 7 gives
    // "0.07" with it. Trailing zeros go in either case, so 100 is "1" and -120 is "-1.2".
    const std::vector<std::tuple<long long, bool, std::string>> texts = {
        {50, false, ".5"},         {-25, false, "-.25"},
        {0, false, "0"},           {100, false, "1"},
        {-1, true, "-0.01"},       {123456, false, "1234.56"},
        {-120, false, "-1.2"},     {7, true, "0.07"},
        {-100000, false, "-1000"}, {-1'000'000'000'000'000, false, "-10000000000000"},
    };
    for (const auto& [value, leading_zero, text] : texts) {
        EXPECT_EQ(hundredths_text(value, leading_zero), text) << value;
    }
}

struct Step {
    enum { Segment, Move, Line } kind;
    // The second point is read for a Segment only; Move and Line leave it at zero.
    long long x, y, x2 = 0, y2 = 0;
};

TEST(SvgPathData, WritesEachStepInItsShorterFormWithoutNeedlessSeparators) {
    // In the first case 12837 - 12816 = 21 gives ".21", and the equal x of 12848 turns a step into
    // "v10". In the grid case the second line starts at the right end, where the first one
    // stopped, so its move is only "m0 20" and "H90" draws it leftwards. In the last case "H1"
    // beats the relative "h-999".
    const std::vector<std::pair<std::vector<Step>, std::string>> cases = {
        // A curve one station (10 px) apart: relative steps, the letter written once, a vertical
        // step where the curve does not move sideways.
        {{{Step::Move, 12816, -1000},
          {Step::Line, 12837, 0},
          {Step::Line, 12848, 1000},
          {Step::Line, 12848, 2000},
          {Step::Line, 12835, 3000}},
         "M128.16-10l.21 10 .11 10v10l-.13 10"},
        // Grid lines across a panel: every other one drawn back, so the moves stay short.
        {{{Step::Segment, 9000, 2000, 20542, 2000},
          {Step::Segment, 9000, 4000, 20542, 4000},
          {Step::Segment, 9000, 6000, 20542, 6000}},
         "M90 20h115.42m0 20H90m0 20h115.42"},
        // A point ends a number that has one already; a sign always does.
        {{{Step::Move, 150, 25}, {Step::Line, 200, 75}, {Step::Line, 100, -25}},
         "M1.5.25l.5.5-1-1"},
        // An absolute position where it is the shorter text.
        {{{Step::Move, 100000, 537}, {Step::Line, 100, 537}, {Step::Line, 100, 200}},
         "M1000 5.37H1V2"},
    };
    for (const auto& [steps, text] : cases) {
        SvgPathData path;
        for (const Step& s : steps) {
            if (s.kind == Step::Segment) path.add_segment(s.x, s.y, s.x2, s.y2);
            if (s.kind == Step::Move) path.move_to(s.x, s.y);
            if (s.kind == Step::Line) path.line_to(s.x, s.y);
        }
        EXPECT_EQ(path.text(), text);
    }
}

// Relative steps are differences of rounded positions, so a long curve of small, uneven steps
// reads back to each rounded position, within half a hundredth of the exact one, to its end.
TEST(SvgPathData, ClosedPolygonsReturnToTheirStartAndTheNextMovesFromThere) {
    SvgPathData path;
    path.move_to(1000, 2000);
    path.line_to(1500, 2500);
    path.line_to(1000, 3000);
    path.close();
    // Closing puts the current point back at (10, 20), so this move is written "m2 0"; counted
    // from the last corner (10, 30) it would be "m2-10". The number pairs after an "m" are lines,
    // which is why no "l" follows it.
    path.move_to(1200, 2000);  // relative to the closed polygon's start, as a reader takes it
    path.line_to(1300, 2100);
    path.line_to(1200, 2200);
    path.close();
    EXPECT_EQ(path.text(), "M10 20l5 5-5 5Zm2 0 1 1-1 1Z");
    const auto polygons = read_svg_path(path.text());
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[1].front().x, 12.0);
    EXPECT_EQ(polygons[1].front().y, 20.0);
    EXPECT_EQ(polygons[1].back().x, 12.0);
}

TEST(SvgPathData, ReadsBackToEveryPositionWithoutDrift) {
    // A fixed seed gives the same sequence of engine values on each run.
    std::mt19937 random(17);
    std::uniform_real_distribution<double> small(-1.3, 1.3);
    std::uniform_real_distribution<double> large(-400.0, 400.0);
    std::vector<std::pair<double, double>> exact;
    double x = 300.123456, y = -10.0049;
    for (int i = 0; i < 5000; ++i) {
        exact.emplace_back(x, y);
        // Most steps are below half a pixel, where rounding each step on its own would add up to a
        // visible error. The rare large jumps make the writer deal with long steps of either sign
        // as well.
        x += i % 97 == 0 ? large(random) : small(random) / 3.0;
        y += i % 89 == 0 ? large(random) : 10.0 + small(random) * 1e-3;
    }
    SvgPathData curve;
    curve.move_to(to_hundredths(exact[0].first), to_hundredths(exact[0].second));
    for (std::size_t i = 1; i < exact.size(); ++i) {
        curve.line_to(to_hundredths(exact[i].first), to_hundredths(exact[i].second));
    }
    SvgPathData lines;
    // Points are taken in pairs, so 5000 points make 2500 separate segments.
    for (std::size_t i = 0; i + 1 < exact.size(); i += 2) {
        lines.add_segment(to_hundredths(exact[i].first), to_hundredths(exact[i].second),
                          to_hundredths(exact[i + 1].first), to_hundredths(exact[i + 1].second));
    }

    const auto read_curve = read_svg_path(curve.text());
    ASSERT_EQ(read_curve.size(), 1u);
    ASSERT_EQ(read_curve[0].size(), exact.size());
    for (std::size_t i = 0; i < exact.size(); ++i) {
        // Rounding to hundredths moves a point by at most 0.005; the extra 1e-9 allows for
        // floating-point sums in the reader.
        ASSERT_NEAR(read_curve[0][i].x, exact[i].first, 0.005 + 1e-9) << "point " << i;
        ASSERT_NEAR(read_curve[0][i].y, exact[i].second, 0.005 + 1e-9) << "point " << i;
        // This is the drift check proper: even the last point must sit on its own rounded
        // position, not merely near the exact one.
        ASSERT_NEAR(read_curve[0][i].x, to_hundredths(exact[i].first) / 100.0, 1e-8) << i;
    }
    const auto read_lines = read_svg_path(lines.text());
    ASSERT_EQ(read_lines.size(), exact.size() / 2);
    for (std::size_t k = 0; k < read_lines.size(); ++k) {
        ASSERT_EQ(read_lines[k].size(), 2u);
        const auto& [ax, ay] = exact[2 * k];
        const auto& [bx, by] = exact[2 * k + 1];
        // Either end may come first.
        const auto& first = read_lines[k][0];
        const auto& second = read_lines[k][1];
        // The first point read decides the direction, and both ends are then compared in that
        // direction. If it matches neither end, the checks below fail and name the line.
        const bool forward =
            std::abs(first.x - ax) <= 0.005 + 1e-9 && std::abs(first.y - ay) <= 0.005 + 1e-9;
        EXPECT_NEAR(first.x, forward ? ax : bx, 0.005 + 1e-9) << "line " << k;
        EXPECT_NEAR(first.y, forward ? ay : by, 0.005 + 1e-9) << "line " << k;
        EXPECT_NEAR(second.x, forward ? bx : ax, 0.005 + 1e-9) << "line " << k;
        EXPECT_NEAR(second.y, forward ? by : ay, 0.005 + 1e-9) << "line " << k;
    }
}

}  // namespace
}  // namespace strata::plot
