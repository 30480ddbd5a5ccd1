// The quick conversion of data values against std::from_chars: every double, stopping point and
// error must be the same, since the reader's results may not depend on which path a value took.
#include "las/las_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace strata {
namespace {

std::uint64_t bits_of(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Compares both conversions of `text`; returns false (after one failure message) on a difference.
bool same_as_from_chars(const std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    constexpr double UNTOUCHED = -12345.678;
    double expected = UNTOUCHED;
    double actual = UNTOUCHED;
    const std::from_chars_result want = std::from_chars(begin, end, expected);
    const std::from_chars_result got = las_from_chars(begin, end, actual);
    if (want.ec != got.ec || want.ptr != got.ptr || bits_of(expected) != bits_of(actual)) {
        ADD_FAILURE() << "'" << text << "': from_chars stops at " << (want.ptr - begin) << " with "
                      << static_cast<int>(want.ec) << " and " << std::to_string(expected)
                      << ", the quick path at " << (got.ptr - begin) << " with "
                      << static_cast<int>(got.ec) << " and " << std::to_string(actual);
        return false;
    }
    return true;
}

TEST(LasNumber, TheEdgesOfTheQuickPathConvertAsFromChars) {
    const char* const cases[] = {
        // plain decimals as logs write them
        "0", "-0", "0.0", "-0.000", "1670.0", "-999.25", "-999.2500", "123.45", ".5", "-.5", "5.",
        "-5.", "0000123.4500", "2550", "1071.8568",
        // no digits, or no number at all
        "", "-", ".", "-.", "--1", "+1", " 1", "inf", "-inf", "nan", "NaN", "-nan", "infinity",
        "(null)", "****", "-1.#IND", "1.#QNAN",
        // an exponent may follow, or only look as if it did
        "1e5", "1E5", "1.5e-3", "1e", "1e+", "1E-", "2.5e+300", "1e400", "1e-400", ".e1", "1.5D+03",
        // what follows the number
        "1.5 2", "1.5,2", "1.5\t2", "1.5\r\n", "1.5.3", "-999.25-999.25", "7.330-19508.961",
        "0x1p3", "12abc", "1..2", "1.-2",
        // digit counts at the limits: 2^53, 19 and 20 digits, 22 and 23 decimals
        "9007199254740992", "9007199254740993", "-9007199254740993", "9007199254740991.5",
        "1234567890123456789", "12345678901234567890", "99999999999999999999",
        "0.0000000000000000000001", "0.00000000000000000000001", "1.2345678901234567890123", "0.1",
        "0.2", "0.3", "2.2250738585072014", "1.7976931348623157", "4.9406564584124654",
        "0.30000000000000004", "123456789012345.678"};
    for (const char* text : cases) {
        EXPECT_TRUE(same_as_from_chars(text));
    }
}

TEST(LasNumber, EveryShortDecimalConvertsAsFromChars) {
    // Every integer of up to five digits, with the decimal point at each place and a sign or none.
    int failures = 0;
    std::string text;
    for (int n = 0; n < 100000 && failures < 5; ++n) {
        const std::string digits = std::to_string(n);
        for (std::size_t point = 0; point <= digits.size() && failures < 5; ++point) {
            for (const char* sign : {"", "-"}) {
                text = sign;
                text += digits.substr(0, point);
                text += '.';
                text += digits.substr(point);
                failures += same_as_from_chars(text) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Random tokens near and inside the quick path: digits of every count, points, signs, exponents
// and the characters that end a value in a row.
std::string random_token(std::mt19937_64& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string text;
    if (pick(3) == 0) {
        text += '-';
    }
    const int integer_digits = pick(4) == 0 ? pick(25) : pick(8);
    const char* const leading = pick(4) == 0 ? "0" : "123456789";
    for (int i = 0; i < integer_digits; ++i) {
        text += i == 0 ? leading[pick(static_cast<int>(std::strlen(leading)))]
                       : static_cast<char>('0' + pick(10));
    }
    if (pick(5) != 0) {
        text += '.';
        const int decimals = pick(4) == 0 ? pick(26) : pick(10);
        for (int i = 0; i < decimals; ++i) {
            text += static_cast<char>('0' + pick(10));
        }
    }
    if (pick(10) == 0) {
        text += pick(2) == 0 ? 'e' : 'E';
        if (pick(2) == 0) {
            text += pick(2) == 0 ? '-' : '+';
        }
        const int exponent_digits = pick(4);
        for (int i = 0; i < exponent_digits; ++i) {
            text += static_cast<char>('0' + pick(10));
        }
    }
    const char tails[] = " ,\t\n\r.-eE#x*";
    if (pick(3) == 0) {
        text += tails[pick(sizeof tails - 1)];
        text += static_cast<char>('0' + pick(10));
    }
    return text;
}

TEST(LasNumber, RandomTokensConvertAsFromChars) {
    std::mt19937_64 random(20240917);
    int failures = 0;
    for (int i = 0; i < 2000000 && failures < 5; ++i) {
        failures += same_as_from_chars(random_token(random)) ? 0 : 1;
    }
    EXPECT_EQ(failures, 0);
}

TEST(LasNumber, PrintedDoublesConvertAsFromChars) {
    // Values as writers print them: fixed with 0 to 17 decimals, and the shortest form.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> magnitude(-6.0, 9.0);
    int failures = 0;
    char buffer[64];
    for (int i = 0; i < 300000 && failures < 5; ++i) {
        const double value = (random() % 2 == 0 ? -1.0 : 1.0) * std::pow(10.0, magnitude(random));
        const int decimals = static_cast<int>(random() % 18);
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        failures += same_as_from_chars(buffer) ? 0 : 1;
        const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        failures += same_as_from_chars(std::string(buffer, ptr)) ? 0 : 1;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace strata
