#pragma once
// A curve's members for where it leaves its scale, in a companion file's track or overlay:
// "backup": {"scale_factor": NUMBER} or {"limits": [LEFT, RIGHT]}, and "wrap": true. Absent, a
// curve is read and written exactly as without them.

#include <optional>
#include <string>

#include "config/companion_json.h"
#include "config/off_scale_rules.h"
#include "config/plot_request.h"

namespace strata {

struct OffScaleMembers {
    std::optional<BackupRequest> backup;
    bool wrap = false;
};

// Reads the two members of `curve`; `label` opens each sentence ("Track 2", "Track 2 overlay 1")
// and `scale` is the curve's horizontal scale. Throws UserError "{label} backup must hold either
// scale_factor or limits.", "{label} wrap must be true or false." and check_off_scale's sentences.
OffScaleMembers off_scale_members(const CompanionJson& curve, const std::string& label,
                                  HorizontalScale scale);

// Writes the members a curve has into `curve`: the backup's limits when it has them, else its
// factor; "wrap" only when true.
void write_off_scale_members(const std::optional<BackupRequest>& backup, bool wrap,
                             CompanionJson& curve);

}  // namespace strata
