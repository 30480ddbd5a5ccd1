#include "config/lithology_validation.h"

#include <cmath>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "config/lithology_keys.h"
#include "config/request_validation.h"

namespace strata {

namespace {

std::string lithology_label(std::size_t number) {
    return "Track " + std::to_string(number) + " lithology";
}

}  // namespace

void check_lithology_cutoffs(std::size_t number, const std::vector<LithologyCutoff>& cutoffs) {
    for (std::size_t k = 0; k < cutoffs.size(); ++k) {
        const std::optional<double>& below = cutoffs[k].below;
        const bool last = k + 1 == cutoffs.size();
        const bool rises =
            !below || k == 0 || (cutoffs[k - 1].below && *cutoffs[k - 1].below < *below);
        if ((!below && !last) || (below && !std::isfinite(*below)) || !rises) {
            throw UserError(lithology_label(number) +
                            " cutoffs must rise: each below a finite value above the one before, "
                            "only the last without below.");
        }
        checked_lithology_key(number, cutoffs[k].lithology);
    }
}

std::string checked_lithology_key(std::size_t number, std::string_view text) {
    if (std::optional<std::string> key = lithology_key(text)) {
        return *key;
    }
    throw UserError(lithology_label(number) + " " + strata::quoted(printable(text)) +
                    " is not known; use one of " + lithology_key_list() + " or an FGDC number.");
}

void check_lithology_track(std::size_t number, const TrackRequest& track,
                           const std::vector<std::string>& curves) {
    const LithologySource& source = *track.lithology;
    const int sources = static_cast<int>(!source.file.empty() || !source.intervals.empty()) +
                        static_cast<int>(!source.codes.empty()) +
                        static_cast<int>(!source.cutoffs.empty());
    if (sources != 1) {
        throw UserError(lithology_label(number) + " takes one source: a file, codes or cutoffs.");
    }
    if (!source.codes.empty() || !source.cutoffs.empty()) {
        check_track_curve(number, track.curve, curves);
    }
    for (const LithologyCode& code : source.codes) {
        if (!std::isfinite(code.code)) {
            throw UserError(lithology_label(number) + " codes must be finite numbers.");
        }
        checked_lithology_key(number, code.lithology);
    }
    check_lithology_cutoffs(number, source.cutoffs);
}

}  // namespace strata
