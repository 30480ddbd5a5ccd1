#include "las/las_mnemonics.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace strata {

void make_mnemonics_unique(std::vector<LasCurve>& curves) {
    for (LasCurve& curve : curves) {
        if (curve.mnemonic.empty()) {
            curve.mnemonic = UNNAMED_CURVE_MNEMONIC;
        }
        // Kept from the first pass: the rules run again when a data comment adds columns.
        if (curve.written_mnemonic.empty()) {
            curve.written_mnemonic = curve.mnemonic;
        }
    }
    // Names as written are reserved first, so a renamed curve never takes the name of a later one.
    std::unordered_set<std::string> taken;
    for (const LasCurve& curve : curves) {
        taken.insert(curve.mnemonic);
    }
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, int> occurrences;
    for (LasCurve& curve : curves) {
        const std::string written = curve.mnemonic;
        int& count = occurrences[written];
        ++count;
        if (seen.insert(written).second) {
            continue;
        }
        int n = count;
        std::string renamed = written + ":" + std::to_string(n);
        while (taken.contains(renamed)) {
            renamed = written + ":" + std::to_string(++n);
        }
        count = n;
        taken.insert(renamed);
        curve.mnemonic = renamed;
    }
}

}  // namespace strata
