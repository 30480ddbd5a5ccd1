#include "csv_import/survey_csv.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_reader.h"
#include "csv_import/tops_csv_rules.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 5> DEPTH_TITLES{"md", "dept", "depth", "measureddepth",
                                                       "mdepth"};
constexpr std::array<std::string_view, 6> INCLINATION_TITLES{"inc", "incl",        "devi",
                                                             "dev", "inclination", "deviation"};
constexpr std::array<std::string_view, 5> AZIMUTH_TITLES{"azi", "azim", "hazi", "az", "azimuth"};

struct SurveyColumn {
    std::string_view name;  // as sentences name it
    std::span<const std::string_view> titles;
    std::string_view expected;  // the titles as the sentence lists them
};

const std::array<SurveyColumn, 3> COLUMNS{{
    {"measured depth", DEPTH_TITLES, "MD, DEPT or DEPTH"},
    {"inclination", INCLINATION_TITLES, "INC, INCL, DEVI or DEV"},
    {"azimuth", AZIMUTH_TITLES, "AZI, AZIM, HAZI or AZ"},
}};

// The unit in brackets after a title: "MD (ft)" -> "ft"; nothing without brackets.
std::optional<std::string> bracketed_unit(std::string_view title) {
    const std::size_t open = title.find_first_of("([");
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = title.find_first_of(")]", open + 1);
    return std::string(trim_cell(
        title.substr(open + 1, close == std::string_view::npos ? close : close - open - 1)));
}

DepthUnit survey_unit(std::string_view depth_title, DepthUnit well_unit) {
    const std::optional<std::string> unit = bracketed_unit(depth_title);
    if (!unit || unit->empty()) {
        return well_unit;
    }
    try {
        return normalize_depth_unit(*unit);
    } catch (const UserError&) {
        throw UserError("The survey CSV gives its depths in " + strata::quoted(printable(*unit)) +
                        "; expected ft or m.");
    }
}

bool next_filled(CsvReader& reader, CsvRecord& record) {
    while (reader.next(record)) {
        if (!is_blank_row(record)) {
            return true;
        }
    }
    return false;
}

}  // namespace

DeviationSurvey read_survey_csv(const std::filesystem::path& path, DepthUnit well_unit) {
    const char separator = tops_csv_separator(path, "survey");
    CsvReader reader(path, std::size_t{1} << 20, separator);
    CsvRecord record;
    if (!next_filled(reader, record)) {
        throw UserError("The survey CSV has no header row naming its columns.");
    }
    std::array<std::size_t, 3> at{};
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
        const std::optional<std::size_t> found = titled_column(record, COLUMNS[c].titles);
        if (!found) {
            throw UserError("The survey CSV names no " + std::string(COLUMNS[c].name) +
                            " column; expected one titled " + std::string(COLUMNS[c].expected) +
                            ".");
        }
        at[c] = *found;
    }
    const DepthUnit unit = survey_unit(trim_cell(record.fields[at[0]]), well_unit);
    const std::size_t width = counted_cells(record, record.size);

    std::vector<SurveyStation> stations;
    std::vector<std::size_t> rows;
    while (next_filled(reader, record)) {
        const std::size_t cells = counted_cells(record, width);
        if (cells != width) {
            throw UserError("Survey CSV row " + std::to_string(reader.row()) + " has " +
                            std::to_string(cells) + (cells == 1 ? " column" : " columns") +
                            "; expected " + std::to_string(width) + " (as the header).");
        }
        std::array<double, 3> values{};
        for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
            const std::string_view cell = trim_cell(record.fields[at[c]]);
            const std::optional<double> value = tops_csv_depth(cell, separator);
            if (!value) {
                throw UserError("Survey CSV row " + std::to_string(reader.row()) + ": the " +
                                std::string(COLUMNS[c].name) + " " + strata::quoted(printable(cell)) +
                                " is not a number.");
            }
            values[c] = *value;
        }
        stations.push_back({values[0], values[1], values[2]});
        rows.push_back(reader.row());
    }
    return deviation_survey(stations, rows, unit, well_unit);
}

}  // namespace strata
