#include "render/section_logs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/template_resolution.h"
#include "render/prepared_log.h"
#include "section/depth_conversion.h"
#include "section/well_tvd.h"

namespace strata {

namespace {

// The well's measured depths its tracks are resolved and their limits taken over: those of the
// part the window shows, or all of its data where the window shows less than an interval of it.
DepthInterval resolving_interval(const SectionColumn& column) {
    if (column.shown && column.shown->top < column.shown->base) {
        if (const auto md = measured_span(column.well, column.shown->top, column.shown->base);
            md && md->first < md->second) {
            return {md->first, md->second};
        }
    }
    return {column.well.inspection.depth_min, column.well.inspection.depth_max};
}

SectionLog prepare_column(const SectionColumn& column, const VerticalScale& section_scale,
                          const std::optional<LogTemplate>& log_template, Notes& notes) {
    const SectionWell& well = column.well;
    const DepthInterval interval = resolving_interval(column);
    PlotRequest request;
    request.source_las = well.file_name;
    request.depth_unit = well.unit();
    request.vertical_scale = default_vertical_scale(well.unit());
    request.depth_start = interval.start;
    request.depth_end = interval.end;
    if (log_template) {
        TemplateTracks resolved =
            resolve_template(*log_template, well.data, interval.start, interval.end);
        request.tracks = std::move(resolved.tracks);
        for (const Note& note : resolved.notes) {
            notes.push_back({well.file_name, note_text(note)});
        }
    } else {
        request.tracks = load_companion(well.path, well.inspection).request.tracks;
    }
    PreparedLog log = prepare_log(well.data, request);
    SectionLog prepared;
    for (const TrackRequest& track : request.tracks) {
        prepared.track_widths_in.push_back(track.width_in.value_or(SECTION_TRACK_WIDTH_IN));
    }
    prepared.tracks = std::move(log.tracks);
    prepared.depth_grid = depth_grid_scale(section_scale, well.unit());
    if (well.tvd) {
        LogSurvey survey;
        survey.survey = well.tvd->survey;
        survey.axis = DepthAxis::Tvd;
        survey.labels = {DepthLabel::Md, DepthLabel::Tvdss};
        if (well.elevation) {
            survey.reference_elevation = well.elevation->value;
        }
        prepared.survey = std::move(survey);
    }
    return prepared;
}

struct ColumnFailure {
    std::filesystem::path path;
    std::string sentence;
};

}  // namespace

VerticalScale depth_grid_scale(const VerticalScale& section_scale, DepthUnit unit) {
    // Inches of paper per one unit of `unit`.
    const double inches =
        section_scale.inches_per_unit * convert_depth(1.0, unit, section_scale.unit);
    const auto scales = vertical_scales_of(unit);
    return *std::min_element(scales.begin(), scales.end(), [&](const auto& a, const auto& b) {
        return std::abs(std::log(a.inches_per_unit / inches)) <
               std::abs(std::log(b.inches_per_unit / inches));
    });
}

PreparedSection prepare_section(const SectionRequest& request,
                                const std::optional<LogTemplate>& log_template,
                                const SectionWellReader& read_well) {
    SectionRequest asked = request;
    Notes left_out;
    for (;;) {
        PreparedSection section{build_section(asked, read_well), {}};
        Notes notes;
        std::vector<ColumnFailure> failures;
        for (const SectionColumn& column : section.model.columns) {
            try {
                section.logs.push_back(
                    prepare_column(column, section.model.scale, log_template, notes));
            } catch (const UserError& error) {
                const std::string sentence = column.well.file_name + ": " + error.what();
                if (!asked.leave_out_unhung) {
                    throw UserError(sentence);
                }
                failures.push_back({column.well.path, error.what()});
                left_out.push_back({column.well.file_name,
                                    "Left out of the section: " + std::string(error.what())});
            }
        }
        if (failures.empty()) {
            section.model.notes.insert(section.model.notes.end(), left_out.begin(), left_out.end());
            section.model.notes.insert(section.model.notes.end(), notes.begin(), notes.end());
            return section;
        }
        std::erase_if(asked.wells, [&](const std::filesystem::path& path) {
            return std::any_of(failures.begin(), failures.end(),
                               [&](const ColumnFailure& failure) { return failure.path == path; });
        });
        if (asked.wells.size() < MIN_SECTION_WELLS) {
            throw UserError("Only " + std::to_string(asked.wells.size()) +
                            " of the wells can be drawn; a section needs 2.");
        }
    }
}

}  // namespace strata
