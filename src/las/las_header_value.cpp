#include "las/las_header_value.h"

#include <array>
#include <charconv>

#include "common/ascii_case.h"
#include "las/las_header_line.h"

namespace strata {

namespace {

// The words files write where they know no value.
constexpr std::array<std::string_view, 4> NO_VALUE_WORDS{"UNKNOWN", "NONE", "N/A", "-"};

}  // namespace

std::optional<double> header_number(std::string_view value) {
    value = trim_las_text(value);
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    double number = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return number;
}

std::string_view header_null(const LasDataSet& well) {
    const LasHeaderItem* null_item = well.well_item("NULL");
    return null_item != nullptr ? trim_las_text(null_item->value) : std::string_view{};
}

bool says_nothing(std::string_view value, std::string_view null) {
    if (value.empty()) {
        return true;
    }
    for (const std::string_view word : NO_VALUE_WORDS) {
        if (ascii_equal_ignoring_case(value, word)) {
            return true;
        }
    }
    if (null.empty()) {
        return false;
    }
    if (value == null) {
        return true;
    }
    const std::optional<double> number = header_number(value);
    const std::optional<double> null_number = header_number(null);
    return number && null_number && *number == *null_number;
}

}  // namespace strata
