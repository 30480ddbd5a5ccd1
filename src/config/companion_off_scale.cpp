#include "config/companion_off_scale.h"

#include <cmath>
#include <limits>

#include "common/user_error.h"

namespace strata {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double number_or_nan(const CompanionJson& value) {
    return value.is_number() ? value.get<double>() : NaN;
}

}  // namespace

OffScaleMembers off_scale_members(const CompanionJson& curve, const std::string& label,
                                  HorizontalScale scale) {
    OffScaleMembers members;
    if (const auto backup = curve.find("backup"); backup != curve.end()) {
        const bool has_factor = backup->is_object() && backup->contains("scale_factor");
        const bool has_limits = backup->is_object() && backup->contains("limits");
        if (has_factor == has_limits || backup->size() != 1) {
            throw UserError(label + " backup must hold either scale_factor or limits.");
        }
        BackupRequest request;
        if (has_factor) {
            request.scale_factor = number_or_nan(backup->at("scale_factor"));
        } else {
            const CompanionJson& limits = backup->at("limits");
            const bool pair = limits.is_array() && limits.size() == 2;
            request.limits = CurveLimits{pair ? number_or_nan(limits[0]) : NaN,
                                         pair ? number_or_nan(limits[1]) : NaN};
        }
        members.backup = request;
    }
    if (const auto wrap = curve.find("wrap"); wrap != curve.end()) {
        if (!wrap->is_boolean()) {
            throw UserError(label + " wrap must be true or false.");
        }
        members.wrap = wrap->get<bool>();
    }
    check_off_scale(label, members.backup, members.wrap, scale);
    return members;
}

void write_off_scale_members(const std::optional<BackupRequest>& backup, bool wrap,
                             CompanionJson& curve) {
    if (backup) {
        CompanionJson item = CompanionJson::object();
        if (backup->limits) {
            item["limits"] = CompanionJson::array({backup->limits->left, backup->limits->right});
        } else {
            item["scale_factor"] = backup->scale_factor;
        }
        curve["backup"] = std::move(item);
    }
    if (wrap) {
        curve["wrap"] = true;
    }
}

}  // namespace strata
