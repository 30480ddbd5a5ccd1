/*
 * Looks up curves and well items by linear search. The pointers that the lookups return lead into
 * the data set's own vectors, so they last only while those vectors stay unchanged.
 */
#include "las/las_dataset.h"

#include "common/ascii_case.h"
#include "common/user_error.h"

namespace strata {

const std::vector<double>& LasDataSet::index() const {
    static const std::vector<double> no_samples;
    return curves.empty() ? no_samples : curves.front().samples;
}

const LasCurve* LasDataSet::find(std::string_view mnemonic) const {
    for (const LasCurve& c : curves) {
        if (c.mnemonic == mnemonic) {
            return &c;
        }
    }
    // A separate pass, so an exact match anywhere wins over an earlier inexact one: with curves
    // "gr" and "GR", "GR" finds the second.
    for (const LasCurve& c : curves) {
        if (ascii_equal_ignoring_case(c.mnemonic, mnemonic)) {
            return &c;
        }
    }
    return nullptr;
}

const LasCurve& LasDataSet::curve(std::string_view mnemonic) const {
    const LasCurve* found = find(mnemonic);
    if (found == nullptr) {
        throw UserError("Curve " + std::string(mnemonic) + " not found in LAS file.");
    }
    return *found;
}

const LasHeaderItem* LasDataSet::well_item(std::string_view mnemonic) const {
    for (const LasHeaderItem& item : well) {
        if (ascii_equal_ignoring_case(item.mnemonic, mnemonic)) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace strata
