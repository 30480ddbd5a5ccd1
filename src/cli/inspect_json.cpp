#include "cli/inspect_json.h"

namespace strata::cli {

nlohmann::ordered_json inspection_json(const LasInspection& well, const Notes& notes) {
    nlohmann::ordered_json result;
    result["curves"] = well.curves;
    result["depth_min"] = well.depth_min;
    result["depth_max"] = well.depth_max;
    result["depth_unit"] = depth_unit_text(well.depth_unit);
    result["notes"] = nlohmann::ordered_json::array();
    for (const Note& note : notes) {
        result["notes"].push_back({{"subject", note.subject}, {"sentence", note.sentence}});
    }
    return result;
}

}  // namespace strata::cli
