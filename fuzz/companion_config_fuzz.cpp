// Fuzzes the companion configuration: the input is the companion file of a small well.
// load_companion reads and validates it from disk; parse_companion_json and request_from_json take
// it for a well in feet and one in metres. Every refusal is a UserError sentence. A request that
// passes validation is saved, and the saved file must load again to the same request.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/companion_json.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"
#include "fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

struct Well {
    fs::path las;
    strata::LasInspection inspection;
};

const Well& well() {
    static const Well w = [] {
        Well made;
        made.las = strata::fuzz::fuzz_folder() / "well.las";
        const std::string text =
            "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Well\n NULL. -999.25 :\n"
            "~Curve\n DEPT.FT :\n GR.API :\n RHOB.G/C3 :\n ILD.OHMM :\n"
            "~A\n1000 50 2.3 10\n1000.5 60 2.4 20\n1001 70 -999.25 30\n1001.5 80 2.5 40\n";
        strata::fuzz::write_bytes(made.las, reinterpret_cast<const std::uint8_t*>(text.data()),
                                  text.size());
        made.inspection = strata::inspect_las(made.las);
        return made;
    }();
    return w;
}

void check_sentence(const strata::UserError& error) {
    if (std::string_view(error.what()).empty()) {
        std::abort();
    }
}

// A request that passed validation: saving it and loading it again gives the same request.
void check_round_trip(const strata::PlotRequest& request) {
    const Well& w = well();
    strata::save_companion(w.las, request);
    const strata::LoadedCompanion again = strata::load_companion(w.las, w.inspection);
    if (!again.existed || again.request != request) {
        std::fprintf(stderr, "Saved and loaded again as:\n%s\n",
                     strata::request_json(again.request).dump().c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Well& w = well();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path json = strata::companion_path(w.las);

    for (const strata::DepthUnit unit : {strata::DepthUnit::Feet, strata::DepthUnit::Metres}) {
        try {
            strata::LasInspection in_unit = w.inspection;
            in_unit.depth_unit = unit;
            strata::request_from_json(strata::parse_companion_json(bytes, json), w.las, in_unit);
        } catch (const strata::UserError& error) {
            check_sentence(error);
        }
    }

    strata::fuzz::write_bytes(json, data, size);
    strata::LoadedCompanion loaded;
    try {
        loaded = strata::load_companion(w.las, w.inspection);
    } catch (const strata::UserError& error) {
        check_sentence(error);
        return 0;
    }
    if (!loaded.existed) {
        std::abort();
    }
    check_round_trip(loaded.request);
    return 0;
}
