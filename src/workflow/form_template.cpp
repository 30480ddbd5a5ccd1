#include "workflow/form_template.h"

#include <utility>

#include "config/template_resolution.h"

namespace strata {

PlotForm form_with_template(PlotForm form, const LogTemplate& log_template, const LasDataSet& data,
                            const std::filesystem::path& las_path, const LasInspection& well) {
    const PlotRequest interval = request_from_form(las_path, well, form);
    TemplateTracks resolved =
        resolve_template(log_template, data, interval.depth_start, interval.depth_end);
    form.track_count = static_cast<int>(resolved.tracks.size());
    if (form.rows.size() < resolved.tracks.size()) {
        form.rows.resize(resolved.tracks.size());
    }
    std::move(resolved.tracks.begin(), resolved.tracks.end(), form.rows.begin());
    // The template's notes replace those of one applied before: the form now holds its tracks.
    form.notes = std::move(resolved.notes);
    return form;
}

}  // namespace strata
