#include "config/unit_placement.h"

#include "common/blank_text.h"

namespace strata {

namespace {

bool holds(const UnitRange& range, double median) {
    return median >= range.low && median <= range.high;
}

}  // namespace

UnitPlacement place_unit(const LasCurve& curve, double median, const MnemonicFamily* measurement,
                         const CurveFamilies& families) {
    static const std::vector<UnitRange> NONE;
    const std::vector<UnitRange>& ranges = measurement == nullptr ? NONE : measurement->units;
    if (families.says_no_unit(curve.unit)) {
        for (const UnitRange& range : ranges) {
            if (holds(range, median)) {
                const UnitFamily& unit = *families.unit_family(range.unit_family);
                return {&unit,
                        "no unit in the file; read as " + unit_label(unit) + " from its values."};
            }
        }
        if (ranges.empty()) {
            return {};
        }
        return {nullptr, "no unit in the file and its values fit no unit of " +
                             family_label(*measurement) + "; automatic limits."};
    }
    const UnitFamily* written = families.family_of_unit(curve.unit);
    const UnitRange* own = nullptr;
    for (const UnitRange& range : ranges) {
        own = written != nullptr && range.unit_family == written->name ? &range : own;
    }
    if (own == nullptr || holds(*own, median)) {
        return {written, std::nullopt};
    }
    for (const UnitRange& range : ranges) {
        if (&range != own && holds(range, median)) {
            const UnitFamily& unit = *families.unit_family(range.unit_family);
            return {&unit, "written in " + std::string(trim_blanks(curve.unit)) +
                               " but its values are in " + unit_label(unit) + "; read as " +
                               unit_label(unit) + "."};
        }
    }
    return {written, std::nullopt};
}

}  // namespace strata
