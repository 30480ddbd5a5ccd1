#include "config/survey_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/ascii_case.h"
#include "common/user_error.h"

namespace strata {

namespace {

// Zenith angle (ZENI, ZENIT) is the inclination's name in wells logged to Russian practice.
constexpr std::array<std::string_view, 9> INCLINATION_NAMES{
    "DEVI", "INCL", "INC", "DEV", "INCLINATION", "DEVIATION", "ZENI", "ZENIT", "ZENITH"};
constexpr std::array<std::string_view, 6> AZIMUTH_NAMES{"HAZI", "AZIM", "AZI",
                                                        "AZ",   "AZM",  "AZIMUTH"};
constexpr std::array<std::string_view, 3> MEASURED_DEPTH_NAMES{"MD", "DEPT", "DEPTH"};

const LasCurve* first_of(const LasDataSet& well, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // The index is never a survey curve.
        if (const LasCurve* curve = well.find(name);
            curve != nullptr && curve != well.curves.data()) {
            return curve;
        }
    }
    return nullptr;
}

// The first column of `table` named as one of `names` (in their order), letter case aside.
std::optional<std::size_t> column_of(const LasSurveyTable& table,
                                     std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (ascii_equal_ignoring_case(table.columns[c].mnemonic, name)) {
                return c;
            }
        }
    }
    return std::nullopt;
}

// Drops each station that repeats the one before it exactly (real logs end on a repeated last
// row); the count of those dropped, for a note. A repeated depth with other angles stays a fault.
std::size_t drop_repeated_stations(std::vector<SurveyStation>& stations,
                                   std::vector<std::size_t>& rows) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (kept > 0 && stations[i] == stations[kept - 1]) {
            continue;
        }
        stations[kept] = stations[i];
        rows[kept] = rows[i];
        ++kept;
    }
    const std::size_t dropped = stations.size() - kept;
    stations.resize(kept);
    rows.resize(kept);
    return dropped;
}

Note repeated_note(const std::string& subject, std::size_t dropped) {
    return {subject, std::to_string(dropped) +
                         (dropped == 1 ? " station repeats" : " stations repeat") +
                         " the one before and is read once."};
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
    const std::size_t repeated = drop_repeated_stations(stations, rows);
    DeviationSurvey survey = deviation_survey(stations, rows, well_unit, well_unit);
    if (repeated > 0) {
        survey.notes.push_back(repeated_note(inclination.mnemonic, repeated));
    }
    if (left_out > 0) {
        survey.notes.push_back({inclination.mnemonic,
                                std::to_string(left_out) + (left_out == 1 ? " depth" : " depths") +
                                    " without " + inclination.mnemonic + " or " + azimuth.mnemonic +
                                    " are left out of the survey."});
    }
    return survey;
}

DeviationSurvey survey_from_section(const LasDataSet& well, std::string_view name,
                                    DepthUnit well_unit) {
    const auto found = std::find_if(well.surveys.begin(), well.surveys.end(), [&](const auto& t) {
        return ascii_equal_ignoring_case(t.name, name);
    });
    if (found == well.surveys.end()) {
        throw UserError("The LAS file holds no survey data set " + std::string(name) + ".");
    }
    const LasSurveyTable& table = *found;
    const auto needed = [&](std::span<const std::string_view> names, const char* what) {
        const std::optional<std::size_t> column = column_of(table, names);
        if (!column) {
            throw UserError("The survey data set " + table.name + " names no " + what + " column.");
        }
        return *column;
    };
    const std::size_t md = needed(MEASURED_DEPTH_NAMES, "measured depth");
    const std::size_t inc = needed(INCLINATION_NAMES, "inclination");
    const std::size_t azi = needed(AZIMUTH_NAMES, "azimuth");
    const std::string& unit_text = table.columns[md].unit;
    DepthUnit survey_unit = well_unit;
    if (!unit_text.empty()) {
        try {
            survey_unit = normalize_depth_unit(unit_text);
        } catch (const UserError&) {
            throw UserError("The survey data set " + table.name + " gives its depths in '" +
                            unit_text + "'; expected ft or m.");
        }
    }
    std::vector<SurveyStation> stations;
    std::vector<std::size_t> rows;
    std::size_t left_out = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<double>& row = table.rows[r];
        if (std::isnan(row[md]) || std::isnan(row[inc]) || std::isnan(row[azi])) {
            ++left_out;
            continue;
        }
        stations.push_back({row[md], row[inc], row[azi]});
        rows.push_back(r + 1);
    }
    if (stations.empty()) {
        throw UserError("The survey data set " + table.name + " holds no station.");
    }
    const std::size_t repeated = drop_repeated_stations(stations, rows);
    DeviationSurvey survey = deviation_survey(stations, rows, survey_unit, well_unit);
    if (repeated > 0) {
        survey.notes.push_back(repeated_note(table.name, repeated));
    }
    if (left_out > 0) {
        survey.notes.push_back({table.name, std::to_string(left_out) +
                                                (left_out == 1 ? " row" : " rows") +
                                                " missing a value are left out of the survey."});
    }
    return survey;
}

}  // namespace strata
