#include "section/header_values.h"

#include <cmath>
#include <string>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "las/las_header_line.h"
#include "las/las_header_value.h"
#include "section/depth_conversion.h"

namespace strata {

namespace {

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
    const std::string_view null = header_null(well);
    const LasHeaderItem* item = item_in(well.well, mnemonic, null);
    return item != nullptr ? item : item_in(well.parameters, mnemonic, null);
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

std::optional<double> stated_length(const LasDataSet& well, std::string_view mnemonic,
                                    DepthUnit well_unit, DepthUnit unit) {
    const LasHeaderItem* item = stated_header_item(well, mnemonic);
    if (item == nullptr) {
        return std::nullopt;
    }
    const std::optional<double> number = header_number(item->value);
    const std::optional<DepthUnit> item_unit = length_unit(*item, well_unit);
    if (!number || !item_unit || !std::isfinite(*number)) {
        return std::nullopt;
    }
    return convert_depth(*number, *item_unit, unit);
}

}  // namespace strata
