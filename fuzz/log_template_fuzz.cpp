// Fuzzes log templates: the input is a template file, read with the shipped curve families and
// resolved for a small well holding vendor mnemonics, a flag curve and an all-null curve, over
// three intervals. Every refusal is a UserError sentence; tracks a template resolves to must pass
// the checks of a request built in the window and be written by the companion file's writer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "config/las_inspection.h"
#include "config/plot_request.h"
#include "config/request_validation.h"
#include "config/template_files.h"
#include "config/template_resolution.h"
#include "fuzz_folder.h"
#include "las/las_reader.h"

namespace {

namespace fs = std::filesystem;

struct Well {
    strata::LasDataSet data;
    strata::LasInspection inspection;
};

const Well& well() {
    static const Well w = [] {
        const fs::path las = strata::fuzz::fuzz_folder() / "well.las";
        const std::string text =
            "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Well\n NULL. -999.25 :\n"
            "~Curve\n DEPT.FT :\n CARB_FLAG. :\n GR_EDTC.GAPI :\n AT90.OHMM :\n AT10.OHMM :\n"
            " NPHI.% :\n RHOB.K/M3 :\n DT.US/F :\n CALI.MM :\n BS.IN :\n"
            "~A\n"
            "1000 0 45 12 2 35 2350 -999.25 216 8.5\n"
            "1000.5 1 80 8 3 20 2450 -999.25 230 8.5\n"
            "1001 1 120 0.3 4 15 2550 -999.25 250 8.5\n"
            "1001.5 0 60 200 -999.25 -999.25 -999.25 -999.25 -999.25 8.5\n";
        strata::fuzz::write_bytes(las, reinterpret_cast<const std::uint8_t*>(text.data()),
                                  text.size());
        Well made;
        made.data = strata::read_las(las);
        made.inspection = strata::inspect_las(made.data);
        return made;
    }();
    return w;
}

void check_sentence(const strata::UserError& error) {
    if (std::string_view(error.what()).empty()) {
        std::abort();
    }
}

const std::vector<fs::path>& shipped_folders() {
    static const std::vector<fs::path> folders{fs::path(STRATA_SOURCE_DIR) / "templates"};
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Well& w = well();
    const fs::path file = strata::fuzz::fuzz_folder() / "template.json";
    strata::fuzz::write_bytes(file, data, size);
    strata::LogTemplate log_template;
    try {
        log_template = strata::load_log_template(file.string(), shipped_folders());
    } catch (const strata::UserError& error) {
        check_sentence(error);
        return 0;
    }
    const double intervals[][2] = {{1000, 1001.5}, {1001.5, 1000}, {1001.2, 1001.5}};
    for (const auto& interval : intervals) {
        std::vector<strata::TrackRequest> tracks;
        try {
            strata::TemplateTracks resolved =
                strata::resolve_template(log_template, w.data, interval[0], interval[1]);
            // Every note is a sentence about something named.
            for (const strata::Note& note : resolved.notes) {
                if (note.sentence.empty() || note.sentence.back() != '.') {
                    std::abort();
                }
            }
            tracks = std::move(resolved.tracks);
        } catch (const strata::UserError& error) {
            check_sentence(error);
            continue;
        }
        if (tracks.empty()) {
            std::abort();
        }
        strata::PlotRequest request;
        request.source_las = "well.las";
        request.depth_start = 1000;
        request.depth_end = 1001.5;
        request.tracks = tracks;
        // More tracks than a log holds are refused as a request's are; anything else a
        // template resolves to must be a request the window could have built.
        try {
            strata::validate_request(request, w.inspection);
        } catch (const strata::UserError& error) {
            check_sentence(error);
            if (tracks.size() <= strata::MAX_TRACKS) {
                std::abort();
            }
        }
        (void)strata::tracks_json(tracks).dump();
    }
    return 0;
}
