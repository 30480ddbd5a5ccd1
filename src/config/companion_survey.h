#pragma once
// The companion file's survey members: "survey": "FILE.csv" (relative to the LAS file),
// {"curves": ["DEVI", "HAZI"]} or a LAS 3.0 survey data set {"section": "Inclinometry"}, and
// "depth_labels": ["md", "tvd", "tvdss"]. Absent, nothing is read and nothing is written.

#include <optional>
#include <string>
#include <vector>

#include "config/companion_json.h"
#include "config/survey_request.h"

namespace strata {

// The survey member of `data`, checked against the well's plottable curves. Throws UserError
// "Configuration member survey must be a CSV file name, {\"curves\": [INCLINATION, AZIMUTH]} or
// {\"section\": NAME}."
// or "Configuration member survey names curve {c}, which is not in the LAS file."
std::optional<SurveySource> survey_member(const CompanionJson& data,
                                          const std::vector<std::string>& curves);

// The depth_labels member: md first, then tvd and/or tvdss, each once; TVD asks for a survey.
// Throws UserError "Configuration member depth_labels must list md, then tvd or tvdss, each
// once." or "Configuration member depth_labels asks for TVD, but the record names no survey."
std::vector<DepthLabel> depth_labels_member(const CompanionJson& data,
                                            const std::optional<SurveySource>& survey);

// The depth_axis member: "md" (as when absent) or "tvd", which asks for a survey. Throws
// UserError "Configuration member depth_axis must be md or tvd." or "Configuration member
// depth_axis asks for TVD, but the record names no survey."
DepthAxis depth_axis_member(const CompanionJson& data, const std::optional<SurveySource>& survey);

// Adds "depth_axis": "tvd" to `record` for a log drawn in TVD; MD writes nothing.
void write_depth_axis_member(DepthAxis axis, CompanionJson& record);

// Adds the members to `record` when they say something.
void write_survey_members(const std::optional<SurveySource>& survey,
                          const std::vector<DepthLabel>& labels, CompanionJson& record);

}  // namespace strata
