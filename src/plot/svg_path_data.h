#pragma once
// Compact SVG number and path-data text. Every position is first rounded to a grid of hundredths
// of a pixel, so that a drawn point lies within 0.005 px of its exact place; path data then
// carries each step as the shorter of its absolute and relative forms (M/m, L/l, H/h, V/v), taken
// as differences of the rounded positions, so that relative steps never add up to a drift.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace strata::plot {

// A position on the grid of hundredths of a pixel: llround(px * 100). Non-finite values give 0
// and values beyond 1e13 px are held there, so that the text stays a plain number.
inline long long to_hundredths(double px) {
    constexpr double kLimit = 1e15;
    const double v = px * 100.0;
    if (!(v > -kLimit && v < kLimit)) {
        if (!std::isfinite(px)) {
            return 0;
        }
        return v > 0 ? static_cast<long long>(kLimit) : -static_cast<long long>(kLimit);
    }
    // llround without the library call: halves away from zero; v - trunc(v) is exact here.
    auto whole = static_cast<long long>(v);
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5) {
        ++whole;
    }
    if (rest <= -0.5) {
        --whole;
    }
    return whole;
}

// Writes `hundredths` / 100 as the shortest decimal text: no trailing zeros, no "-0", and, when
// `leading_zero` is false, no zero before the point (".5", "-.25"). At most 24 characters; the
// end of the text is returned. No locale plays a part.
char* write_hundredths(char* out, long long hundredths, bool leading_zero);

// The "d" attribute of a <path>, built one subpath at a time in grid units. Numbers follow one
// another with a separator only where the grammar needs one, and a command letter is left out
// where it would repeat the one before.
class SvgPathData {
  public:
    // A straight line as a subpath of its own, started from the end nearer the current point:
    // with butt caps and no dashes both directions draw the same pixels, and the move is short.
    void add_segment(long long ax, long long ay, long long bx, long long by);
    // A new subpath at (x, y), continued by line_to.
    void move_to(long long x, long long y);
    void line_to(long long x, long long y);
    // Closes the current subpath ("Z"); the current point goes back to its start.
    void close();

    std::string_view text() const { return {text_.data(), size_}; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t bytes);

  private:
    // Where the text stands: the current point and what a following token has to respect.
    struct State {
        long long x = 0, y = 0;
        char command = 0;      // the command that bare numbers would repeat; 0 before the first
        bool number = false;   // the text ends in a number
        bool has_dot = false;  // that number has a decimal point
    };

    // Room for one more step at the end of the text, where it is written in place.
    char* room() {
        if (text_.size() - size_ < kLongestStep) {
            grow();
        }
        return text_.data() + size_;
    }
    void grow();
    // The longest step: a letter and two numbers of 24 characters with a separator.
    static constexpr std::size_t kLongestStep = 1 + 24 + 1 + 24;

    std::vector<char> text_;  // the first size_ characters are the path data
    std::size_t size_ = 0;
    State state_;
    long long start_x_ = 0, start_y_ = 0;  // the current subpath's start
};

}  // namespace strata::plot
