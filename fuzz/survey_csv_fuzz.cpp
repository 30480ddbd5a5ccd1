// Fuzzes the survey CSV reader: the input is the file. Every refusal is a UserError sentence; every
// survey read has stations from MD 0 with finite positions, and TVD along it stays finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/user_error.h"
#include "config/deviation_survey.h"
#include "csv_import/survey_csv.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = strata::fuzz::fuzz_folder() / "survey.csv";
    strata::fuzz::write_bytes(file, data, size);
    strata::DeviationSurvey survey;
    try {
        survey = strata::read_survey_csv(file, strata::DepthUnit::Metres);
    } catch (const strata::UserError& error) {
        if (std::string_view(error.what()).empty()) {
            std::abort();
        }
        return 0;
    }
    if (survey.stations.size() < 2 || survey.stations.front().measured.md != 0.0) {
        std::abort();
    }
    for (const strata::PathStation& station : survey.stations) {
        if (!std::isfinite(station.tvd) || !std::isfinite(station.north) ||
            !std::isfinite(station.east)) {
            std::abort();
        }
    }
    const double deepest = strata::deepest_known_md(survey);
    for (double md : {0.0, deepest / 3.0, deepest / 2.0, deepest}) {
        if (!std::isfinite(strata::tvd_at(survey, md))) {
            std::abort();
        }
    }
    return 0;
}
