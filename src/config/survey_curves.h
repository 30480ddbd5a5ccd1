#pragma once
// A deviation survey from the LAS file itself: its inclination and azimuth curves against the
// depth index, one station at every depth where both hold a value.

#include <optional>
#include <string>
#include <string_view>

#include "config/deviation_survey.h"
#include "las/las_dataset.h"

namespace strata {

struct SurveyCurveNames {
    std::string inclination;
    std::string azimuth;

    bool operator==(const SurveyCurveNames&) const = default;
};

// The first curves of `well` named as inclination (DEVI, INCL, INC, DEV, INCLINATION, DEVIATION,
// ZENI, ZENIT, ZENITH) and azimuth (HAZI, AZIM, AZI, AZ, AZM, AZIMUTH), without regard to letter
// case; nothing unless both.
std::optional<SurveyCurveNames> find_survey_curves(const LasDataSet& well);

// The survey of `names`' curves in the well's depth unit. Depths where either is NULL are left
// out, and a station repeating the one before exactly is read once, each with a note counting
// them. Throws UserError "Curve {mnemonic} not found in LAS file.",
// "The survey curves {inc} and {azi} hold no station." or the sentences of deviation_survey
// (naming the data line by its station number from 1).
DeviationSurvey survey_from_curves(const LasDataSet& well, const SurveyCurveNames& names,
                                   DepthUnit well_unit);

// The survey of the well's LAS 3.0 survey data set `name` (letter case aside): its measured depth
// (MD, DEPT, DEPTH), inclination and azimuth columns, named as above, in the measured depth
// column's unit (the well's when it has none); rows missing a value or repeating the one before
// are left out as for curves.
// Throws UserError "The LAS file holds no survey data set {name}.", "The survey data set {name}
// names no {measured depth|inclination|azimuth} column.", "The survey data set {name} gives its
// depths in '{unit}'; expected ft or m.", "The survey data set {name} holds no station." or the
// sentences of deviation_survey (naming the row from 1).
DeviationSurvey survey_from_section(const LasDataSet& well, std::string_view name,
                                    DepthUnit well_unit);

}  // namespace strata
