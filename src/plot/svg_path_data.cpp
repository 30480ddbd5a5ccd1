#include "plot/svg_path_data.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace strata::plot {

long long to_hundredths(double px) {
    if (!std::isfinite(px)) return 0;
    double v = px * 100.0;
    if (v > 1e15) v = 1e15;
    if (v < -1e15) v = -1e15;
    // llround without the library call: halves away from zero. v - trunc(v) is exact here.
    long long whole = static_cast<long long>(v);
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5) ++whole;
    if (rest <= -0.5) --whole;
    return whole;
}

char* write_hundredths(char* out, long long hundredths, bool leading_zero) {
    if (hundredths < 0) {
        *out++ = '-';
        hundredths = -hundredths;
    }
    const long long whole = hundredths / 100;
    const int fraction = static_cast<int>(hundredths % 100);
    if (whole != 0 || fraction == 0 || leading_zero) out = std::to_chars(out, out + 20, whole).ptr;
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *out++ = static_cast<char>('0' + fraction % 10);
    }
    return out;
}

struct SvgPathData::Draft {
    // A move and a line with two numbers each: at most 2 x (1 + 2 x 25) characters.
    char text[112];
    char* end = text;
    State state;

    explicit Draft(const State& from) : state(from) {}
    Draft(const Draft& other) : end(text + other.size()), state(other.state) {
        std::memcpy(text, other.text, other.size());
    }
    Draft& operator=(const Draft& other) {
        end = text + other.size();
        state = other.state;
        std::memcpy(text, other.text, other.size());
        return *this;
    }

    std::size_t size() const { return static_cast<std::size_t>(end - text); }

    void command(char letter) {
        *end++ = letter;
        state.command = letter;
        state.number = false;
    }
    // A bare number needs a separator after another one, unless its sign or its point (after a
    // number that already has one) ends the one before.
    void number(long long hundredths) {
        char digits[25];
        char* const last = write_hundredths(digits, hundredths, false);
        const std::size_t length = static_cast<std::size_t>(last - digits);
        if (state.number && digits[0] != '-' && !(digits[0] == '.' && state.has_dot)) *end++ = ' ';
        std::memcpy(end, digits, length);
        end += length;
        state.number = true;
        state.has_dot = std::memchr(digits, '.', length) != nullptr;
    }
    // A command with its numbers; the letter is left out where it would repeat the last one.
    void step(char letter, long long first) {
        if (state.command != letter) command(letter);
        number(first);
    }
    void step(char letter, long long first, long long second) {
        step(letter, first);
        number(second);
    }
};

void SvgPathData::write_move(Draft& draft, long long x, long long y) {
    Draft absolute = draft;
    absolute.command('M');
    absolute.number(x);
    absolute.number(y);
    absolute.state.command = 'L';  // numbers after a move repeat as lines
    if (draft.state.command != 0) {
        Draft relative = draft;
        relative.command('m');
        relative.number(x - draft.state.x);
        relative.number(y - draft.state.y);
        relative.state.command = 'l';
        if (relative.size() < absolute.size()) absolute = relative;
    }
    draft = absolute;
    draft.state.x = x;
    draft.state.y = y;
}

void SvgPathData::write_line(Draft& draft, long long x, long long y) {
    const long long dx = x - draft.state.x;
    const long long dy = y - draft.state.y;
    Draft relative = draft;
    Draft absolute = draft;
    if (dy == 0) {
        relative.step('h', dx);
        absolute.step('H', x);
    } else if (dx == 0) {
        relative.step('v', dy);
        absolute.step('V', y);
    } else {
        relative.step('l', dx, dy);
        absolute.step('L', x, y);
    }
    draft = absolute.size() < relative.size() ? absolute : relative;
    draft.state.x = x;
    draft.state.y = y;
}

void SvgPathData::add_segment(long long ax, long long ay, long long bx, long long by) {
    Draft forward(state_);
    write_move(forward, ax, ay);
    write_line(forward, bx, by);
    Draft backward(state_);
    write_move(backward, bx, by);
    write_line(backward, ax, ay);
    const Draft& kept = backward.size() < forward.size() ? backward : forward;
    text_.append(kept.text, kept.size());
    state_ = kept.state;
}

void SvgPathData::move_to(long long x, long long y) {
    Draft draft(state_);
    write_move(draft, x, y);
    text_.append(draft.text, draft.size());
    state_ = draft.state;
}

void SvgPathData::line_to(long long x, long long y) {
    Draft draft(state_);
    write_line(draft, x, y);
    text_.append(draft.text, draft.size());
    state_ = draft.state;
}

}  // namespace strata::plot
