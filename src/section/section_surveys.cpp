#include "section/section_surveys.h"

#include "common/user_error.h"
#include "config/survey_curves.h"
#include "csv_import/survey_csv.h"
#include "section/well_tvd.h"

namespace strata {

namespace {

// The survey the section or the well's companion file names; nothing without one.
std::optional<DeviationSurvey> read_well_survey(const SectionWell& well,
                                                const SectionRequest& request) {
    if (const auto named = request.surveys.find(well.path); named != request.surveys.end()) {
        return read_survey_csv(named->second, well.unit());
    }
    if (!well.survey_source) {
        return std::nullopt;
    }
    const SurveySource& source = *well.survey_source;
    if (!source.file.empty()) {
        return read_survey_csv(well.path.parent_path() / source.file, well.unit());
    }
    return survey_from_curves(well.data, {source.inclination_curve, source.azimuth_curve},
                              well.unit());
}

}  // namespace

Notes add_section_surveys(std::vector<SectionWell>& wells, const SectionRequest& request) {
    Notes notes;
    for (SectionWell& well : wells) {
        try {
            std::optional<DeviationSurvey> survey = read_well_survey(well, request);
            if (survey) {
                const Notes added = add_well_tvd(well, std::move(*survey));
                notes.insert(notes.end(), added.begin(), added.end());
            }
        } catch (const UserError& error) {
            throw UserError(well.file_name + ": " + error.what());
        }
    }
    return notes;
}

}  // namespace strata
