/*
 * Fills a plot form's track rows from a log template, resolved over the interval that the form's
 * own depth texts give.
 */
#include "workflow/form_template.h"

#include <utility>

#include "config/template_resolution.h"

namespace strata {

PlotForm form_with_template(PlotForm form, const LogTemplate& log_template, const LasDataSet& data,
                            const std::filesystem::path& las_path, const LasInspection& well) {
    const PlotRequest interval = request_from_form(las_path, well, form);
    std::vector<TrackRequest> tracks =
        resolve_template(log_template, data, interval.depth_start, interval.depth_end);
    form.track_count = static_cast<int>(tracks.size());
    // Rows are only added, never dropped: two tracks put into six rows leave the last four
    // unchanged but beyond track_count.
    if (form.rows.size() < tracks.size()) {
        form.rows.resize(tracks.size());
    }
    std::move(tracks.begin(), tracks.end(), form.rows.begin());
    return form;
}

}  // namespace strata
