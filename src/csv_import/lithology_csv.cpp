#include "csv_import/lithology_csv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "config/lithology_keys.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_reader.h"
#include "csv_import/tops_csv_rules.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 8> TOP_TITLES{"top",   "from",  "topdepth", "depthfrom",
                                                     "topmd", "mdtop", "depthtop", "fromdepth"};
constexpr std::array<std::string_view, 10> BASE_TITLES{"base",        "bottom", "to",  "basedepth",
                                                       "depthto",     "basemd", "bot", "btm",
                                                       "bottomdepth", "todepth"};
constexpr std::array<std::string_view, 5> LITHOLOGY_TITLES{"lithology", "lith", "rock", "rocktype",
                                                           "lithologycode"};
constexpr std::array<std::string_view, 5> DESCRIPTION_TITLES{"description", "desc", "remarks",
                                                             "remark", "comment"};

struct LithologyColumns {
    std::size_t top = 0;
    std::size_t base = 0;
    std::size_t lithology = 0;
    std::optional<std::size_t> description;
    std::size_t width = 0;  // the titled cells of the header, blank titles at its end aside
};

struct RowInterval {
    LithologyInterval interval;
    std::size_t row = 0;
};

class RowFaults {
  public:
    explicit RowFaults(std::string file) : file_(std::move(file)) {}
    [[noreturn]] void fail(std::size_t row, const std::string& what) const {
        throw UserError("Row " + std::to_string(row) + " of " + file_ + ": " + what);
    }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

std::string_view cell_at(const CsvRecord& record, std::size_t column) {
    return column < record.size ? trim_cell(record.fields[column]) : std::string_view{};
}

double depth_cell(const CsvRecord& record, std::size_t column, const char* name, char separator,
                  const RowFaults& faults, std::size_t row) {
    const std::string_view cell = cell_at(record, column);
    if (cell.empty()) {
        faults.fail(row, std::string("the ") + name + " is empty.");
    }
    const std::optional<double> depth = tops_csv_depth(cell, separator);
    if (!depth || !std::isfinite(*depth)) {
        faults.fail(row, std::string("the ") + name + " " + strata::quoted(printable(cell)) +
                             " is not a finite number.");
    }
    return *depth;
}

LithologyColumns header_columns(const CsvRecord& record, const RowFaults& faults, std::size_t row) {
    const auto top = titled_column(record, TOP_TITLES);
    const auto base = titled_column(record, BASE_TITLES);
    const auto lithology = titled_column(record, LITHOLOGY_TITLES);
    if (!top || !base || !lithology) {
        throw UserError("Row " + std::to_string(row) + " of " + faults.file() +
                        " names no top, base and lithology columns; title them Top, Base and "
                        "Lithology.");
    }
    return {*top, *base, *lithology, titled_column(record, DESCRIPTION_TITLES),
            counted_cells(record, 0)};
}

RowInterval row_interval(const CsvRecord& record, const LithologyColumns& columns, char separator,
                         const RowFaults& faults, std::size_t row) {
    // A cell past the header's stands under no title: most often a description holding an
    // unquoted comma, which would otherwise be cut short without a word.
    if (const std::size_t cells = counted_cells(record, columns.width); cells > columns.width) {
        throw UserError("Row " + std::to_string(row) + " of " + faults.file() + " has " +
                        std::to_string(cells) + " columns; expected " +
                        std::to_string(columns.width) + " (as the header).");
    }
    RowInterval result;
    result.row = row;
    LithologyInterval& interval = result.interval;
    interval.top = depth_cell(record, columns.top, "top", separator, faults, row);
    interval.base = depth_cell(record, columns.base, "base", separator, faults, row);
    if (interval.base <= interval.top) {
        faults.fail(row, "the base " + format_depth(interval.base) +
                             (interval.base < interval.top ? " lies above" : " lies at") +
                             " the top " + format_depth(interval.top) + ".");
    }
    const std::string_view lithology = cell_at(record, columns.lithology);
    if (lithology.empty()) {
        faults.fail(row, "the lithology is empty.");
    }
    const std::optional<std::string> key = lithology_key(lithology);
    if (!key) {
        faults.fail(row, "the lithology " + strata::quoted(printable(lithology)) +
                             " is not known; use one of " + lithology_key_list() +
                             " or an FGDC number.");
    }
    interval.lithology = *key;
    if (columns.description) {
        interval.description = std::string(cell_at(record, *columns.description));
    }
    return result;
}

std::string span_text(const LithologyInterval& interval) {
    return format_depth(interval.top) + "\u2013" + format_depth(interval.base);
}

}  // namespace

std::vector<LithologyInterval> read_lithology_csv(const std::filesystem::path& path) {
    const RowFaults faults(printable(path.filename().string()));
    const char separator = tops_csv_separator(path, "lithology");
    CsvReader reader(path, std::size_t{1} << 20, separator);
    CsvRecord record;
    std::optional<LithologyColumns> columns;
    std::vector<RowInterval> rows;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        if (!columns) {
            columns = header_columns(record, faults, reader.row());
            continue;
        }
        rows.push_back(row_interval(record, *columns, separator, faults, reader.row()));
    }
    if (rows.empty()) {
        throw UserError(faults.file() + " holds no lithology intervals.");
    }
    std::stable_sort(rows.begin(), rows.end(), [](const RowInterval& a, const RowInterval& b) {
        return a.interval.top < b.interval.top;
    });
    std::vector<LithologyInterval> intervals;
    intervals.reserve(rows.size());
    std::size_t deepest = 0;  // the interval read so far whose base lies lowest
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].interval.top < rows[deepest].interval.base) {
            // Name the later row of the file, against the one it runs into.
            const auto [first, second] = std::minmax(
                rows[deepest], rows[i],
                [](const RowInterval& a, const RowInterval& b) { return a.row < b.row; });
            faults.fail(second.row, "the interval " + span_text(second.interval) +
                                        " overlaps row " + std::to_string(first.row) + " (" +
                                        span_text(first.interval) + ").");
        }
        if (rows[i].interval.base > rows[deepest].interval.base) {
            deepest = i;
        }
        intervals.push_back(rows[i].interval);
    }
    return intervals;
}

void read_lithology_tables(PlotRequest& request, const std::filesystem::path& las_folder) {
    for (TrackRequest& track : request.tracks) {
        if (track.lithology && !track.lithology->file.empty() &&
            track.lithology->intervals.empty()) {
            track.lithology->intervals =
                read_lithology_csv(las_folder / std::filesystem::path(track.lithology->file));
        }
    }
}

}  // namespace strata
