#include "app/section_survey.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "section/section_surveys.h"
#include "section/section_tops.h"
#include "section/tops_table.h"
#include "section/well_hanging.h"

namespace strata {

namespace {

// The tables the request names, read; an unread table stands as none.
std::vector<TableTop> read_tables(const SectionRequest& request, SectionSurvey& survey) {
    try {
        if (request.alias_table) {
            survey.aliases = read_top_aliases(*request.alias_table);
        }
        if (request.tops_table) {
            return read_tops_table(*request.tops_table);
        }
    } catch (const std::exception& error) {
        survey.aliases = {};
        survey.tables_fault = error.what();
    }
    return {};
}

// Gives `well` its survey while its curves (a survey's source) are still there; returns the
// survey's sentence when it does not read. Its notes are the drawn section's to give.
std::string add_survey(SectionWell& well, const SectionRequest& request) {
    std::vector<SectionWell> one;
    one.push_back(std::move(well));
    std::string fault;
    try {
        add_section_surveys(one, request);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    well = std::move(one.front());
    return fault;
}

}  // namespace

SectionSurvey survey_section(const SectionRequest& request) {
    SectionSurvey survey;
    const std::vector<TableTop> table = read_tables(request, survey);
    std::vector<SectionWell> read;
    for (const std::filesystem::path& path : request.wells) {
        SurveyedWell picked{path, std::nullopt, {}, {}};
        try {
            SectionWell well = read_section_well(path);
            picked.survey_fault = add_survey(well, request);
            // The datum needs the well's tops, unit, elevation, names and survey; its samples
            // (and their TVD) are let go.
            well.data.curves = {};
            if (well.tvd) {
                well.tvd->station_tvd = {};
            }
            read.push_back(std::move(well));
        } catch (const std::exception& error) {
            picked.fault = error.what();
        }
        survey.wells.push_back(std::move(picked));
    }
    survey.notes = assign_section_tops(read, table, survey.aliases).notes;
    auto next = read.begin();
    for (SurveyedWell& picked : survey.wells) {
        if (picked.fault.empty()) {
            picked.well = std::move(*next++);
        }
    }
    return survey;
}

std::vector<std::string> datum_top_names(const SectionSurvey& survey) {
    struct Candidate {
        std::string name;
        std::size_t wells = 0;
    };
    std::vector<Candidate> candidates;
    std::map<std::string, std::size_t> index_of;  // name_key -> candidate
    for (const SurveyedWell& picked : survey.wells) {
        if (!picked.well) {
            continue;
        }
        std::vector<FormationTop> tops = picked.well->tops;
        std::stable_sort(
            tops.begin(), tops.end(),
            [](const FormationTop& a, const FormationTop& b) { return a.depth < b.depth; });
        std::set<std::string> counted;  // a top a well gives twice counts once
        for (const FormationTop& top : tops) {
            const std::string key = name_key(top.name);
            if (!counted.insert(key).second) {
                continue;
            }
            const auto [found, added] = index_of.try_emplace(key, candidates.size());
            if (added) {
                candidates.push_back({top.name, 0});
            }
            ++candidates[found->second].wells;
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.wells > b.wells; });
    std::vector<std::string> names;
    for (const Candidate& candidate : candidates) {
        if (candidate.wells >= MIN_SECTION_WELLS) {
            names.push_back(candidate.name);
        }
    }
    return names;
}

std::vector<std::string> datum_lacks(const SectionSurvey& survey, const SectionDatum& datum) {
    std::vector<std::string> lacks;
    if (!survey.tables_fault.empty()) {
        lacks.push_back(survey.tables_fault);
    }
    for (const SurveyedWell& picked : survey.wells) {
        if (!picked.well) {
            lacks.push_back(picked.fault);
            continue;
        }
        try {
            hang_well(*picked.well, datum, picked.well->unit(), survey.aliases);
        } catch (const std::exception& error) {
            lacks.emplace_back(error.what());
        }
    }
    return lacks;
}

std::vector<std::string> survey_faults(const SectionSurvey& survey) {
    std::vector<std::string> faults;
    for (const SurveyedWell& picked : survey.wells) {
        if (!picked.survey_fault.empty()) {
            faults.push_back(picked.survey_fault);
        }
    }
    return faults;
}

std::vector<std::string> tvd_well_names(const SectionSurvey& survey) {
    std::vector<std::string> names;
    for (const SurveyedWell& picked : survey.wells) {
        if (picked.well && picked.well->tvd) {
            names.push_back(picked.well->file_name);
        }
    }
    return names;
}

}  // namespace strata
