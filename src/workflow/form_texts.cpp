/*
 * Converts between the form's texts and its numbers. Both parsers trim blanks, require the whole
 * remaining text to be a number and throw a UserError that starts with the caller's field name and
 * quotes the trimmed entry. The two label builders format their depths through the shared number
 * formatting.
 */
#include "workflow/form_texts.h"

#include <charconv>
#include <system_error>

#include "common/blank_text.h"
#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

namespace {

constexpr std::string_view EN_DASH = "\u2013";

std::string field_text(std::string_view field) {
    return std::string(field);
}

}  // namespace

double parse_depth_text(std::string_view field, std::string_view text) {
    const std::string_view number = trim_blanks(text);
    if (number.empty()) {
        throw UserError(field_text(field) + " is empty.");
    }
    // from_chars takes no leading plus; a sign after it ("+-5") stays an error.
    std::string_view digits = number;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5; a lone "+" is also
        // refused here.
        if (digits.empty() || digits.front() == '-' || digits.front() == '+') {
            throw UserError(field_text(field) + " " + quoted(number) + " is not a number.");
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    // Tested before the leftover check, so "1e999x" is reported as out of range, not as no number.
    if (error == std::errc::result_out_of_range) {
        throw UserError(field_text(field) + " " + quoted(number) + " is out of range.");
    }
    // from_chars stops at the first character it cannot use: "12ft" yields 12 without an error,
    // and only the end pointer shows the rest.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        throw UserError(field_text(field) + " " + quoted(number) + " is not a number.");
    }
    return value;
}

int parse_list_number(std::string_view field, std::string_view text) {
    const std::string_view number = trim_blanks(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The same end check refuses "5.0", which stops at the point. A leading plus and a value too
    // large for int get this sentence too.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
        throw UserError(field_text(field) + " " + quoted(number) + " is not a whole number.");
    }
    return value;
}

std::string depth_range_text(double depth_min, double depth_max, std::string_view unit) {
    std::string text = format_depth(depth_min);
    text += ' ';
    text += EN_DASH;
    text += ' ';
    text += format_depth(depth_max);
    text += ' ';
    text += unit;
    return text;
}

// The operands are swapped between the two ends so that a cut counts as positive: 1000 to 2000
// trimmed to 1010.5 to 1995 gives 10.5 leading and 5 trailing.
std::string trim_summary_text(double requested_start, double requested_end, double effective_start,
                              double effective_end, std::string_view unit) {
    const std::string u(unit);
    return "Depth " + format_depth(effective_start) + std::string(EN_DASH) +
           format_depth(effective_end) + " " + u + " (trimmed " +
           format_depth_difference(effective_start, requested_start) + " " + u + " leading, " +
           format_depth_difference(requested_end, effective_end) + " " + u + " trailing)";
}

}  // namespace strata
