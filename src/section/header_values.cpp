#include "section/header_values.h"

#include <array>
#include <charconv>
#include <string>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_header_line.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 4> NO_VALUE_WORDS{"UNKNOWN", "NONE", "N/A", "-"};

std::string_view null_text(const LasDataSet& well) {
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
    const std::optional<double> number = header_number(value);
    const std::optional<double> null_number = header_number(null);
    return value == null || (number && null_number && *number == *null_number);
}

const LasHeaderItem* item_in(const std::vector<LasHeaderItem>& items, std::string_view mnemonic,
                             std::string_view null) {
    for (const LasHeaderItem& item : items) {
        if (ascii_equal_ignoring_case(trim_las_text(item.mnemonic), mnemonic)) {
            return says_nothing(trim_las_text(item.value), null) ? nullptr : &item;
        }
    }
    return nullptr;
}

}  // namespace

const LasHeaderItem* stated_header_item(const LasDataSet& well, std::string_view mnemonic) {
    const std::string_view null = null_text(well);
    const LasHeaderItem* item = item_in(well.well, mnemonic, null);
    return item != nullptr ? item : item_in(well.parameters, mnemonic, null);
}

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

std::optional<DepthUnit> length_unit(const LasHeaderItem& item, DepthUnit well_unit) {
    const std::string_view unit = trim_las_text(item.unit);
    if (unit.empty()) {
        return well_unit;
    }
    try {
        return normalize_depth_unit(unit);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace strata
