#include "section/section_surveys.h"

#include "common/user_error.h"
#include "csv_import/survey_csv.h"
#include "csv_import/well_survey.h"
#include "section/well_tvd.h"

namespace strata {

namespace {

// The survey the section or the well's companion file names; nothing without one.
std::optional<DeviationSurvey> section_well_survey(const SectionWell& well,
                                                   const SectionRequest& request) {
    if (const auto named = request.surveys.find(well.path); named != request.surveys.end()) {
        return read_survey_csv(named->second, well.unit());
    }
    if (!well.survey_source) {
        return std::nullopt;
    }
    return read_well_survey(*well.survey_source, well.path, well.data, well.unit());
}

}  // namespace

Notes add_section_surveys(std::vector<SectionWell>& wells, const SectionRequest& request) {
    Notes notes;
    for (SectionWell& well : wells) {
        try {
            std::optional<DeviationSurvey> survey = section_well_survey(well, request);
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
