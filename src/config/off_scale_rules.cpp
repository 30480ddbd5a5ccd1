#include "config/off_scale_rules.h"

#include <cmath>

#include "common/user_error.h"

namespace strata {

void check_off_scale(const std::string& label, const std::optional<BackupRequest>& backup,
                     bool wrap, HorizontalScale scale) {
    if (backup) {
        if (backup->limits) {
            const CurveLimits& limits = *backup->limits;
            if (!std::isfinite(limits.left) || !std::isfinite(limits.right) ||
                limits.left == limits.right) {
                throw UserError(label + " backup limits must be two different finite numbers.");
            }
            if (scale == HorizontalScale::Log && !(limits.left > 0 && limits.right > 0)) {
                throw UserError(label + " backup limits must be above zero on a log scale.");
            }
        } else if (!std::isfinite(backup->scale_factor) || !(backup->scale_factor > 1.0)) {
            throw UserError(label + " backup scale_factor must be a number above 1.");
        }
    }
    if (backup && wrap) {
        throw UserError(label + " cannot both wrap and have a backup.");
    }
}

}  // namespace strata
