#include "las/las_well_identity.h"

#include <array>
#include <string_view>

#include "common/ascii_case.h"
#include "las/converter_company.h"
#include "las/las_header_line.h"
#include "las/las_header_value.h"

namespace strata {

namespace {

struct IdentityMnemonic {
    std::string_view mnemonic;
    std::string_view label;
};

// UWI must stay ahead of API: the loop leaves out API only when UWI has already been taken.
constexpr std::array<IdentityMnemonic, 8> IDENTITY{{{"WELL", "Well"},
                                                    {"COMP", "Company"},
                                                    {"FLD", "Field"},
                                                    {"LOC", "Location"},
                                                    {"UWI", "UWI"},
                                                    {"API", "API"},
                                                    {"SRVC", "Service company"},
                                                    {"DATE", "Date"}}};

}  // namespace

std::vector<WellIdentityItem> well_identity(const LasDataSet& well) {
    const std::string_view null = header_null(well);
    std::vector<WellIdentityItem> items;
    bool has_uwi = false;
    for (const IdentityMnemonic& entry : IDENTITY) {
        const LasHeaderItem* item = well.well_item(entry.mnemonic);
        if (item == nullptr) {
            continue;
        }
        const std::string_view value = trim_las_text(item->value);
        if (says_nothing(value, null) || (entry.mnemonic == "API" && has_uwi) ||
            (entry.mnemonic == "COMP" && value == CONVERTER_COMPANY)) {
            continue;
        }
        has_uwi = has_uwi || entry.mnemonic == "UWI";
        items.push_back({std::string(entry.label), std::string(value)});
    }
    return items;
}

}  // namespace strata
