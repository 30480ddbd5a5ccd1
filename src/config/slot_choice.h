#pragma once
// Which curve of a well fills one slot of a template: the first candidate mnemonic the well has
// (exactly as written, then ASCII letter case aside) that holds a finite value in the interval,
// is no flag where the slot refuses flags and is not yet drawn in the track, one with a known
// unit before one without; after every mnemonic, a curve no family lists whose description or
// TLFamily parameter names one of the slot's families.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/curve_families.h"
#include "config/log_template.h"
#include "las/las_dataset.h"

namespace strata {

// The well as slots see it: its plottable curves (file order) and the interval.
struct SlotWell {
    const LasDataSet& data;
    const CurveFamilies& families;
    std::vector<std::string> plottable;
    double depth_start;
    double depth_end;

    // The plottable curve named `mnemonic`, exactly as written first, then letter case aside.
    const LasCurve* plottable_curve(std::string_view mnemonic) const;
};

struct SlotPick {
    const LasCurve* curve = nullptr;
    const MnemonicFamily* measurement = nullptr;  // the family it was found through, if any
};

std::optional<SlotPick> pick_slot_curve(const CurveCandidates& candidates, const SlotWell& well,
                                        const std::vector<const LasCurve*>& taken);

// Why pick_slot_curve found nothing, without a full stop: "no candidate curve in this well",
// "its candidate curves hold only flags (0 and 1)", "no candidate curve holds values between
// {low} and {high}", "its candidate curves are already drawn in the track".
std::string empty_slot_reason(const CurveCandidates& candidates, const SlotWell& well,
                              const std::vector<const LasCurve*>& taken);

// The slot's name in notes: the label of its first family, else of the family of its first
// mnemonic, else that mnemonic.
std::string slot_label(const CurveCandidates& candidates, const CurveFamilies& families);

// True when `curve` holds at least one finite value at the stations of `well` between the two
// depths (inclusive, in either order).
bool holds_values_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                          double depth_end);

// True when every finite value of `curve` between the two depths is 0 or 1.
bool is_flag_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                     double depth_end);

// The finite values of `curve` between the two depths, in station order.
std::vector<double> values_between(const LasDataSet& well, const LasCurve& curve,
                                   double depth_start, double depth_end);

}  // namespace strata
