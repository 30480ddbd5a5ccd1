#pragma once
// The depths a well hangs by in a section: its measured depths, or where it has a deviation
// survey their true vertical depth, so that a deviated well sits at its true structural depth. The
// one rule every part of the section (hanging, window, lines, drawing) takes a well's depth from.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "config/deviation_survey.h"
#include "config/plot_request.h"
#include "section/section_well.h"

namespace strata {

// Gives `well` its survey (in the well's unit): TVD at every station (tvd_at_depths). Returns the
// survey's notes and its reach over the well's data (check_survey_reaches, whose UserError it
// throws), each with the well's file name as subject.
Notes add_well_tvd(SectionWell& well, DeviationSurvey survey);

// The well's depth at measured depth `md`: `md`, or its TVD.
double hung_depth(const SectionWell& well, double md);
// The depth of every station: the index, or its TVD.
std::span<const double> hung_stations(const SectionWell& well);
// The least and greatest depth of the well's data: its depth range, or the TVD range.
std::pair<double, double> hung_range(const SectionWell& well);
// The well's tops at their hung depths.
std::vector<FormationTop> hung_tops(const SectionWell& well);
// The hung depth of the first of the well's tops that is `top` (top_depth); nullopt when none.
std::optional<double> hung_top_depth(const SectionWell& well, std::string_view top);

// The measured depths of the stations whose hung depth lies in [top, base]: their least and
// greatest MD, or `top` and `base` themselves for a well without a survey; nullopt when no station
// lies there.
std::optional<std::pair<double, double>> measured_span(const SectionWell& well, double top,
                                                       double base);

}  // namespace strata
