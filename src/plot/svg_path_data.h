#pragma once
// Compact SVG number and path-data text. Every position is first rounded to a grid of hundredths
// of a pixel, so that a drawn point lies within 0.005 px of its exact place; path data then
// carries each step as the shorter of its absolute and relative forms (M/m, L/l, H/h, V/v), taken
// as differences of the rounded positions, so that relative steps never add up to a drift.

#include <string>
#include <string_view>

namespace strata::plot {

// A position on the grid of hundredths of a pixel: llround(px * 100). Non-finite values give 0
// and values beyond 1e13 px are held there, so that the text stays a plain number.
long long to_hundredths(double px);

// Writes `hundredths` / 100 as the shortest decimal text: no trailing zeros, no "-0", and, when
// `leading_zero` is false, no zero before the point (".5", "-.25"). At most 24 characters; the
// end of the text is returned. No locale plays a part.
char* write_hundredths(char* out, long long hundredths, bool leading_zero);

// The "d" attribute of a <path>, built one subpath at a time in grid units. Numbers follow one
// another with a separator only where the grammar needs one, and a command letter is left out
// where it would repeat the one before.
class SvgPathData {
  public:
    // A straight line as a subpath of its own, started from whichever end makes the text
    // shorter: with butt caps and no dashes both directions draw the same pixels.
    void add_segment(long long ax, long long ay, long long bx, long long by);
    // A new subpath at (x, y), continued by line_to.
    void move_to(long long x, long long y);
    void line_to(long long x, long long y);

    std::string_view text() const { return text_; }
    bool empty() const { return text_.empty(); }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

  private:
    // Where the text stands: the current point and what a following token has to respect.
    struct State {
        long long x = 0, y = 0;
        char command = 0;      // the command that bare numbers would repeat
        bool number = false;   // the text ends in a number
        bool has_dot = false;  // that number has a decimal point
    };
    // Builds tokens in a small buffer so that alternatives can be measured before one is kept.
    struct Draft;

    static void write_move(Draft& draft, long long x, long long y);
    static void write_line(Draft& draft, long long x, long long y);

    std::string text_;
    State state_;
};

}  // namespace strata::plot
