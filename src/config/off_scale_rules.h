#pragma once
// The rules for a curve's backup and wrap, wherever a request is made (companion file, template,
// track dialog).

#include <optional>
#include <string>

#include "config/plot_request.h"

namespace strata {

// Throws UserError "{label} backup limits must be two different finite numbers.", "{label} backup
// limits must be above zero on a log scale.", "{label} backup scale_factor must be a number above
// 1." (without limits) and "{label} cannot both wrap and have a backup.", in that order.
void check_off_scale(const std::string& label, const std::optional<BackupRequest>& backup,
                     bool wrap, HorizontalScale scale);

}  // namespace strata
