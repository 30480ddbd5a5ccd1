#include "cli/lithology_option.h"

#include <algorithm>
#include <vector>

#include "common/user_error.h"
#include "csv_import/lithology_csv.h"

namespace strata::cli {

namespace fs = std::filesystem;

void apply_lithology_table(const fs::path& csv, const fs::path& las_path, PlotForm& form) {
    LithologySource table;
    table.intervals = read_lithology_csv(csv);
    const fs::path relative = fs::absolute(csv).lexically_normal().lexically_relative(
        fs::absolute(las_path).parent_path().lexically_normal());
    table.file = (relative.empty() ? fs::absolute(csv) : relative).generic_string();

    const std::size_t shown =
        std::min(static_cast<std::size_t>(std::max(form.track_count, 0)), form.rows.size());
    bool given = false;
    for (std::size_t i = 0; i < shown; ++i) {
        TrackRequest& row = form.rows[i];
        if (row.lithology && row.lithology->codes.empty() && row.lithology->cutoffs.empty()) {
            row.curve.clear();
            row.lithology = table;
            given = true;
        }
    }
    if (given) {
        return;
    }
    if (shown >= MAX_TRACKS) {
        throw UserError("--lithology adds a column, but the plot has six tracks already.");
    }
    TrackRequest column;
    column.lithology = std::move(table);
    form.rows.resize(std::max(form.rows.size(), shown + 1));
    form.rows[shown] = std::move(column);
    form.track_count = static_cast<int>(shown + 1);
}

}  // namespace strata::cli
