#pragma once
// What the wells picked for a section offer its datum, before it is drawn: each well read once
// (its tops from its own files or the tops table, merged by the alias table; its deviation survey),
// the tops they all share, and the sentence for each well that cannot hang on a datum. Plain C++,
// no Qt.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/note.h"
#include "section/section_request.h"
#include "section/section_well.h"
#include "section/top_aliases.h"

namespace strata {

// One picked well: what the datum needs of it (its curve data dropped; its TVD when its survey
// reads), or the sentence its reading failed with.
struct SurveyedWell {
    std::filesystem::path path;
    std::optional<SectionWell> well;
    std::string fault;
    std::string survey_fault;  // add_section_surveys' sentence; the well then hangs by MD here
};

struct SectionSurvey {
    std::vector<SurveyedWell> wells;  // in the order picked
    TopAliases aliases;
    std::string tables_fault;  // the tops or alias table's sentence; their tops are then unused
    Notes notes;               // tops table rows that name no picked well
};

// Reads the wells of `request`, their surveys (request.surveys over their companion files') and its
// tops and alias tables. Faults never throw: they are kept beside the well or the tables they
// concern.
SectionSurvey survey_section(const SectionRequest& request);

// The tops a datum could be: those two or more read wells have, as the alias table names them;
// those more wells have first, then in the order the wells give them (left to right, each well's
// by depth).
std::vector<std::string> datum_top_names(const SectionSurvey& survey);

// One sentence a well that cannot be read or cannot hang on `datum` (hang_well's), in the order
// picked; the tables' fault first.
std::vector<std::string> datum_lacks(const SectionSurvey& survey, const SectionDatum& datum);

// The sentence of each survey that does not read, in the order picked.
std::vector<std::string> survey_faults(const SectionSurvey& survey);

// The file names of the read wells that hang by TVD, in the order picked.
std::vector<std::string> tvd_well_names(const SectionSurvey& survey);

}  // namespace strata
