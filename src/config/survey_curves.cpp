#include "config/survey_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/user_error.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 6> INCLINATION_NAMES{"DEVI", "INCL",        "INC",
                                                            "DEV",  "INCLINATION", "DEVIATION"};
constexpr std::array<std::string_view, 5> AZIMUTH_NAMES{"HAZI", "AZIM", "AZI", "AZ", "AZIMUTH"};

const LasCurve* first_of(const LasDataSet& well, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // The index is never a survey curve.
        if (const LasCurve* curve = well.find(name); curve != nullptr && curve != &well.curves[0]) {
            return curve;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<SurveyCurveNames> find_survey_curves(const LasDataSet& well) {
    if (well.curves.empty()) {
        return std::nullopt;
    }
    const LasCurve* inclination = first_of(well, INCLINATION_NAMES);
    const LasCurve* azimuth = first_of(well, AZIMUTH_NAMES);
    if (inclination == nullptr || azimuth == nullptr) {
        return std::nullopt;
    }
    return SurveyCurveNames{inclination->mnemonic, azimuth->mnemonic};
}

DeviationSurvey survey_from_curves(const LasDataSet& well, const SurveyCurveNames& names,
                                   DepthUnit well_unit) {
    const LasCurve& inclination = well.curve(names.inclination);
    const LasCurve& azimuth = well.curve(names.azimuth);
    const std::vector<double>& index = well.index();
    std::vector<SurveyStation> stations;
    std::vector<std::size_t> rows;
    std::size_t left_out = 0;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const double inc = inclination.samples[i];
        const double azi = azimuth.samples[i];
        if (std::isnan(index[i]) || std::isnan(inc) || std::isnan(azi)) {
            ++left_out;
            continue;
        }
        // A log runs upward as often as downward; the survey is read from the top.
        stations.push_back({index[i], inc, azi});
        rows.push_back(i + 1);
    }
    if (stations.size() > 1 && stations.front().md > stations.back().md) {
        std::reverse(stations.begin(), stations.end());
        std::reverse(rows.begin(), rows.end());
    }
    if (stations.empty()) {
        throw UserError("The survey curves " + inclination.mnemonic + " and " + azimuth.mnemonic +
                        " hold no station.");
    }
    DeviationSurvey survey = deviation_survey(stations, rows, well_unit, well_unit);
    if (left_out > 0) {
        survey.notes.push_back({inclination.mnemonic,
                                std::to_string(left_out) + (left_out == 1 ? " depth" : " depths") +
                                    " without " + inclination.mnemonic + " or " + azimuth.mnemonic +
                                    " are left out of the survey."});
    }
    return survey;
}

}  // namespace strata
