#include "config/slot_choice.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/number_format.h"

namespace strata {

namespace {

// The stations of `curve` inside the interval, visited with their value until `visit` says stop.
template <typename Visit>
void for_each_value_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                            double depth_end, Visit visit) {
    const double low = std::min(depth_start, depth_end);
    const double high = std::max(depth_start, depth_end);
    const std::vector<double>& index = well.index();
    const std::size_t count = std::min(index.size(), curve.samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (index[i] >= low && index[i] <= high && !visit(curve.samples[i])) {
            return;
        }
    }
}

bool is_taken(const LasCurve* curve, const std::vector<const LasCurve*>& taken) {
    return std::find(taken.begin(), taken.end(), curve) != taken.end();
}

bool usable(const LasCurve& curve, const CurveCandidates& candidates, const SlotWell& well,
            const std::vector<const LasCurve*>& taken) {
    return !is_taken(&curve, taken) &&
           holds_values_between(well.data, curve, well.depth_start, well.depth_end) &&
           !(candidates.refuse_flags &&
             is_flag_between(well.data, curve, well.depth_start, well.depth_end));
}

// The family that lists `mnemonic`: one the slot names first, then any.
const MnemonicFamily* measurement_of(std::string_view mnemonic, const CurveCandidates& candidates,
                                     const CurveFamilies& families) {
    for (const std::string& name : candidates.families) {
        const MnemonicFamily* family = families.mnemonic_family(name);
        if (family != nullptr && std::any_of(family->mnemonics.begin(), family->mnemonics.end(),
                                             [&](const std::string& m) {
                                                 return ascii_equal_ignoring_case(m, mnemonic);
                                             })) {
            return family;
        }
    }
    return families.family_of_mnemonic(mnemonic);
}

// The family a TLFamily_{mnemonic} parameter of the well names; nullptr when there is none.
const MnemonicFamily* tl_family(const LasCurve& curve, const SlotWell& well) {
    constexpr std::string_view PREFIX = "TLFamily_";
    for (const LasHeaderItem& item : well.data.parameters) {
        const std::string_view mnemonic = item.mnemonic;
        if (mnemonic.size() > PREFIX.size() &&
            ascii_equal_ignoring_case(mnemonic.substr(0, PREFIX.size()), PREFIX) &&
            ascii_equal_ignoring_case(mnemonic.substr(PREFIX.size()), curve.mnemonic)) {
            return well.families.family_named(item.value);
        }
    }
    return nullptr;
}

// A curve whose mnemonic no family lists, named as one of the slot's families by its
// description or TLFamily parameter.
std::optional<SlotPick> named_curve(const CurveCandidates& candidates, const SlotWell& well,
                                    const std::vector<const LasCurve*>& taken) {
    for (const std::string& name : candidates.families) {
        for (const std::string& mnemonic : well.plottable) {
            const LasCurve* curve = well.data.find(mnemonic);
            if (curve == nullptr || well.families.family_of_mnemonic(curve->mnemonic) != nullptr ||
                !usable(*curve, candidates, well, taken)) {
                continue;
            }
            for (const MnemonicFamily* named :
                 {well.families.family_named(curve->description), tl_family(*curve, well)}) {
                if (named != nullptr && named->name == name) {
                    return SlotPick{curve, named};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

const LasCurve* SlotWell::plottable_curve(std::string_view mnemonic) const {
    auto found = std::find(plottable.begin(), plottable.end(), mnemonic);
    if (found == plottable.end()) {
        found = std::find_if(plottable.begin(), plottable.end(), [&](const std::string& name) {
            return ascii_equal_ignoring_case(name, mnemonic);
        });
    }
    return found == plottable.end() ? nullptr : data.find(*found);
}

std::optional<SlotPick> pick_slot_curve(const CurveCandidates& candidates, const SlotWell& well,
                                        const std::vector<const LasCurve*>& taken) {
    // A curve with a known unit first: a template can place it.
    for (const bool known_unit_only : {true, false}) {
        for (const std::string& mnemonic : candidates.mnemonics) {
            const LasCurve* curve = well.plottable_curve(mnemonic);
            if (curve != nullptr && usable(*curve, candidates, well, taken) &&
                !(known_unit_only && well.families.says_no_unit(curve->unit))) {
                return SlotPick{curve, measurement_of(mnemonic, candidates, well.families)};
            }
        }
    }
    return named_curve(candidates, well, taken);
}

std::string empty_slot_reason(const CurveCandidates& candidates, const SlotWell& well,
                              const std::vector<const LasCurve*>& taken) {
    bool present = false;
    bool with_values = false;
    bool free = false;
    for (const std::string& mnemonic : candidates.mnemonics) {
        const LasCurve* curve = well.plottable_curve(mnemonic);
        if (curve == nullptr) {
            continue;
        }
        present = true;
        if (holds_values_between(well.data, *curve, well.depth_start, well.depth_end)) {
            with_values = true;
            free = free || !is_taken(curve, taken);
        }
    }
    if (!present) {
        return "no candidate curve in this well";
    }
    if (!with_values) {
        return "no candidate curve holds values between " +
               format_depth(std::min(well.depth_start, well.depth_end)) + " and " +
               format_depth(std::max(well.depth_start, well.depth_end));
    }
    return free ? "its candidate curves hold only flags (0 and 1)"
                : "its candidate curves are already drawn in the track";
}

std::string slot_label(const CurveCandidates& candidates, const CurveFamilies& families) {
    const MnemonicFamily* family =
        candidates.families.empty() ? nullptr : families.mnemonic_family(candidates.families[0]);
    if (family == nullptr && !candidates.mnemonics.empty()) {
        family = families.family_of_mnemonic(candidates.mnemonics[0]);
    }
    if (family != nullptr) {
        return family_label(*family);
    }
    return candidates.mnemonics.empty() ? std::string() : candidates.mnemonics[0];
}

bool holds_values_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                          double depth_end) {
    bool found = false;
    for_each_value_between(well, curve, depth_start, depth_end, [&](double value) {
        found = std::isfinite(value);
        return !found;
    });
    return found;
}

bool is_flag_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                     double depth_end) {
    bool flag = true;
    for_each_value_between(well, curve, depth_start, depth_end, [&](double value) {
        flag = !std::isfinite(value) || value == 0.0 || value == 1.0;
        return flag;
    });
    return flag;
}

std::vector<double> values_between(const LasDataSet& well, const LasCurve& curve,
                                   double depth_start, double depth_end) {
    std::vector<double> values;
    for_each_value_between(well, curve, depth_start, depth_end, [&](double value) {
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        return true;
    });
    return values;
}

}  // namespace strata
