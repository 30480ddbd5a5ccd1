#include "las/las_well_identity.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "common/ascii_case.h"
#include "las/converter_company.h"
#include "las/las_header_line.h"

namespace strata {

namespace {

struct IdentityMnemonic {
    std::string_view mnemonic;
    std::string_view label;
};

constexpr std::array<IdentityMnemonic, 8> IDENTITY{{{"WELL", "Well"},
                                                    {"COMP", "Company"},
                                                    {"FLD", "Field"},
                                                    {"LOC", "Location"},
                                                    {"UWI", "UWI"},
                                                    {"API", "API"},
                                                    {"SRVC", "Service company"},
                                                    {"DATE", "Date"}}};

// The words files write where they know no value.
constexpr std::array<std::string_view, 4> NO_VALUE_WORDS{"UNKNOWN", "NONE", "N/A", "-"};

std::optional<double> number_of(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// True for a value that says nothing: blank, a word for "no value", or the file's NULL (as
// written, or as the same number: -999.2500 is -999.25).
bool is_no_value(std::string_view value, std::string_view null) {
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
    const std::optional<double> number = number_of(value);
    const std::optional<double> null_number = number_of(null);
    return number && null_number && *number == *null_number;
}

}  // namespace

std::vector<WellIdentityItem> well_identity(const LasDataSet& well) {
    const LasHeaderItem* null_item = well.well_item("NULL");
    const std::string_view null =
        null_item != nullptr ? trim_las_text(null_item->value) : std::string_view{};
    std::vector<WellIdentityItem> items;
    bool has_uwi = false;
    for (const IdentityMnemonic& entry : IDENTITY) {
        const LasHeaderItem* item = well.well_item(entry.mnemonic);
        if (item == nullptr) {
            continue;
        }
        const std::string_view value = trim_las_text(item->value);
        if (is_no_value(value, null) || (entry.mnemonic == "API" && has_uwi) ||
            (entry.mnemonic == "COMP" && value == CONVERTER_COMPANY)) {
            continue;
        }
        has_uwi = has_uwi || entry.mnemonic == "UWI";
        items.push_back({std::string(entry.label), std::string(value)});
    }
    return items;
}

}  // namespace strata
