#include "plot/svg_path_data.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace strata::plot {

namespace {

// The text write_hundredths gives for a value without a leading zero, measured without writing.
struct Number {
    long long value = 0;
    unsigned long long magnitude = 0;
    unsigned fraction = 0;  // magnitude % 100
    int length = 1;
    bool negative = false;
    bool has_dot = false;
    bool starts_with_point = false;  // ".5": ends a number that has a point without a separator

    Number() = default;
    explicit Number(long long hundredths)
        : value(hundredths),
          magnitude(hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                   : static_cast<unsigned long long>(hundredths)),
          // Positions within a figure fit 32 bits, whose division is cheaper.
          fraction(magnitude <= 0xFFFFFFFFULL ? static_cast<std::uint32_t>(magnitude) % 100U
                                              : static_cast<unsigned>(magnitude % 100U)),
          negative(hundredths < 0) {
        has_dot = fraction != 0;
        int digits = 0;  // of the whole part; none for ".5"
        if (magnitude < 100) {
            digits = has_dot ? 0 : 1;
        } else if (magnitude < 1'000) {
            digits = 1;
        } else if (magnitude < 10'000) {
            digits = 2;
        } else if (magnitude < 100'000) {
            digits = 3;
        } else {
            digits = 4;
            for (unsigned long long rest = magnitude / 1'000'000; rest != 0; rest /= 10) {
                ++digits;
            }
        }
        starts_with_point = !negative && digits == 0;
        length = (negative ? 1 : 0) + digits + (!has_dot ? 0 : fraction % 10U == 0 ? 2 : 3);
    }
};

// Writes the number's text, which is `length` characters long, from its end backwards.
char* write_number(char* out, const Number& number) {
    char* const end = out + number.length;
    char* p = end;
    if (number.fraction != 0) {
        if (number.fraction % 10U != 0) {
            *--p = static_cast<char>('0' + number.fraction % 10U);
        }
        *--p = static_cast<char>('0' + number.fraction / 10U);
        *--p = '.';
    }
    if (number.magnitude >= 100 || number.fraction == 0) {
        unsigned long long whole = number.magnitude / 100;
        if (whole <= 0xFFFFFFFFULL) {
            auto small = static_cast<std::uint32_t>(whole);
            do {
                *--p = static_cast<char>('0' + small % 10U);
                small /= 10U;
            } while (small != 0);
        } else {
            do {
                *--p = static_cast<char>('0' + whole % 10U);
                whole /= 10U;
            } while (whole != 0);
        }
    }
    if (number.negative) {
        *--p = '-';
    }
    return end;
}

// A bare number needs a separator after another one, unless its sign or its point (after a
// number that already has one) ends the one before.
bool needs_separator(bool after_number, bool after_dot, const Number& next) {
    return after_number && !next.negative && !(next.starts_with_point && after_dot);
}

// Characters of a command with its numbers, the letter left out where it repeats `command`.
int step_length(char command, bool after_number, bool after_dot, char letter, const Number& first) {
    return (command == letter ? needs_separator(after_number, after_dot, first) : 1) + first.length;
}
int step_length(char command, bool after_number, bool after_dot, char letter, const Number& first,
                const Number& second) {
    return step_length(command, after_number, after_dot, letter, first) +
           needs_separator(true, first.has_dot, second) + second.length;
}

// No fewer characters than the number's text has: its sign and whole digits, or two for ".5".
int fewest_characters(long long value) {
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const int sign = value < 0 ? 1 : 0;
    if (magnitude < 100) {
        return sign + (magnitude == 0 ? 1 : 2);
    }
    if (magnitude < 1'000) {
        return sign + 1;
    }
    if (magnitude < 10'000) {
        return sign + 2;
    }
    if (magnitude < 100'000) {
        return sign + 3;
    }
    return sign + 4;
}

// No fewer characters than a step with these numbers takes, found without measuring them in full:
// a form whose exact length is no shorter than this bound need not be measured against it.
int fewest_characters(char command, char letter, long long first) {
    return (command == letter ? 0 : 1) + fewest_characters(first);
}
int fewest_characters(char command, char letter, long long first, long long second) {
    // A second number that starts with a digit always follows a separator.
    const bool separator = second == 0 || second >= 100;
    return fewest_characters(command, letter, first) + (separator ? 1 : 0) +
           fewest_characters(second);
}

// Writes a command with its numbers as measured above; returns the end.
char* write_step(char* out, char command, bool after_number, bool after_dot, char letter,
                 const Number& first, const Number* second = nullptr) {
    if (command != letter) {
        *out++ = letter;
    } else if (needs_separator(after_number, after_dot, first)) {
        *out++ = ' ';
    }
    out = write_number(out, first);
    if (second != nullptr) {
        if (needs_separator(true, first.has_dot, *second)) {
            *out++ = ' ';
        }
        out = write_number(out, *second);
    }
    return out;
}

}  // namespace

char* write_hundredths(char* out, long long hundredths, bool leading_zero) {
    auto magnitude = static_cast<unsigned long long>(hundredths);
    if (hundredths < 0) {
        *out++ = '-';
        magnitude = 0ULL - magnitude;
    }
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    if (magnitude >= 100 || fraction == 0 || leading_zero) {
        unsigned long long whole = magnitude / 100;
        char digits[20];
        char* d = digits + sizeof digits;
        do {
            *--d = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (d != digits + sizeof digits) {
            *out++ = *d++;
        }
    }
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            *out++ = static_cast<char>('0' + fraction % 10);
        }
    }
    return out;
}

void SvgPathData::reserve(std::size_t bytes) {
    if (text_.size() < bytes) {
        text_.resize(bytes);
    }
}

void SvgPathData::grow() {
    text_.resize(2 * text_.size() + 4 * kLongestStep);
}

void SvgPathData::add_segment(long long ax, long long ay, long long bx, long long by) {
    const long long to_a = std::llabs(ax - state_.x) + std::llabs(ay - state_.y);
    const long long to_b = std::llabs(bx - state_.x) + std::llabs(by - state_.y);
    if (to_b < to_a) {
        move_to(bx, by);
        line_to(ax, ay);
    } else {
        move_to(ax, ay);
        line_to(bx, by);
    }
}

// A move always writes its letter (bare numbers after it are lines); the relative form needs a
// point to start from and is taken only when shorter.
void SvgPathData::move_to(long long x, long long y) {
    Number nx;
    Number ny;
    bool relative = false;
    if (state_.command != 0) {
        nx = Number(x - state_.x);
        ny = Number(y - state_.y);
        const int relative_cost = step_length(0, false, false, 'm', nx, ny);
        relative = relative_cost < fewest_characters(0, 'M', x, y);
        if (!relative) {
            const Number ax(x);
            const Number ay(y);
            relative = relative_cost < step_length(0, false, false, 'M', ax, ay);
            if (!relative) {
                nx = ax, ny = ay;
            }
        }
    } else {
        nx = Number(x);
        ny = Number(y);
    }
    char* const text = room();
    char* const end = write_step(text, 0, false, false, relative ? 'm' : 'M', nx, &ny);
    size_ += static_cast<std::size_t>(end - text);
    state_ = State{x, y, relative ? 'l' : 'L', true, ny.has_dot};
    start_x_ = x;
    start_y_ = y;
}

// Nothing repeats a close: the next step writes its letter.
void SvgPathData::close() {
    char* const text = room();
    *text = 'Z';
    ++size_;
    state_ = State{start_x_, start_y_, 'Z', false, false};
}

// The shorter of the relative and the absolute form; relative on a tie. The absolute form is
// measured only when it might be shorter.
void SvgPathData::line_to(long long x, long long y) {
    const long long dx = x - state_.x;
    const long long dy = y - state_.y;
    const State& s = state_;
    char* const text = room();
    char* end = text;
    bool has_dot = false;
    char letter = 0;
    if (dy == 0 || dx == 0) {
        const bool horizontal = dy == 0;
        const long long absolute = horizontal ? x : y;
        Number n(horizontal ? dx : dy);
        letter = horizontal ? 'h' : 'v';
        const char absolute_letter = horizontal ? 'H' : 'V';
        const int relative_cost = step_length(s.command, s.number, s.has_dot, letter, n);
        if (relative_cost > fewest_characters(s.command, absolute_letter, absolute)) {
            const Number a(absolute);
            if (step_length(s.command, s.number, s.has_dot, absolute_letter, a) < relative_cost) {
                n = a;
                letter = absolute_letter;
            }
        }
        end = write_step(text, s.command, s.number, s.has_dot, letter, n);
        has_dot = n.has_dot;
    } else {
        Number nx(dx);
        Number ny(dy);
        letter = 'l';
        const int relative_cost = step_length(s.command, s.number, s.has_dot, 'l', nx, ny);
        if (relative_cost > fewest_characters(s.command, 'L', x, y)) {
            const Number ax(x);
            const Number ay(y);
            if (step_length(s.command, s.number, s.has_dot, 'L', ax, ay) < relative_cost) {
                nx = ax, ny = ay;
                letter = 'L';
            }
        }
        end = write_step(text, s.command, s.number, s.has_dot, letter, nx, &ny);
        has_dot = ny.has_dot;
    }
    size_ += static_cast<std::size_t>(end - text);
    state_ = State{x, y, letter, true, has_dot};
}

}  // namespace strata::plot
