#include "las/las_mnemonics.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace strata {

namespace {

// "second", "third", ... "tenth", then "11th", "21st", "22nd".
std::string ordinal(std::size_t n) {
    static constexpr std::array<std::string_view, 10> WORDS{"first", "second", "third",   "fourth",
                                                            "fifth", "sixth",  "seventh", "eighth",
                                                            "ninth", "tenth"};
    if (n >= 1 && n <= WORDS.size()) {
        return std::string(WORDS[n - 1]);
    }
    const std::size_t last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    const char* suffix = teen        ? "th"
                         : last == 1 ? "st"
                         : last == 2 ? "nd"
                         : last == 3 ? "rd"
                                     : "th";
    return std::to_string(n) + suffix;
}

}  // namespace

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

std::optional<Note> renamed_mnemonic_note(const std::vector<LasCurve>& curves, std::size_t i) {
    const LasCurve& curve = curves[i];
    if (curve.written_mnemonic.empty() || curve.mnemonic == curve.written_mnemonic) {
        return std::nullopt;
    }
    std::size_t occurrence = 1;
    for (std::size_t j = 0; j < i; ++j) {
        occurrence += curves[j].written_mnemonic == curve.written_mnemonic ? 1 : 0;
    }
    return Note{curve.mnemonic, ordinal(occurrence) + " curve named " + curve.written_mnemonic +
                                    " in the file; named " + curve.mnemonic + " here."};
}

}  // namespace strata
