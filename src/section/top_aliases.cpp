#include "section/top_aliases.h"

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_reader.h"
#include "csv_import/tops_csv_rules.h"

namespace strata {

namespace {

constexpr std::size_t ALIAS_COLUMNS = 2;

}  // namespace

std::string name_key(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (BLANKS.find(c) == std::string_view::npos) {
            key.push_back(ascii_lower(c));
        }
    }
    return key;
}

std::string aliased_top_name(const TopAliases& aliases, std::string_view name) {
    const auto found = aliases.names.find(name_key(name));
    return found != aliases.names.end() ? found->second : std::string(trim_blanks(name));
}

TopAliases read_top_aliases(const std::filesystem::path& path) {
    const std::string label = "Alias table " + path.filename().string();
    CsvReader reader(path, std::size_t{1} << 20, tops_csv_separator(path));
    CsvRecord record;
    TopAliases aliases;
    std::map<std::string, std::size_t> rows;  // alias key -> the row that named it
    bool first = true;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        const bool header = first && title_key(record.fields[0]) == "alias";
        first = false;
        if (header) {
            continue;
        }
        const std::size_t cells = counted_cells(record, ALIAS_COLUMNS);
        const std::string row = label + " row " + std::to_string(reader.row());
        if (cells != ALIAS_COLUMNS) {
            throw UserError(row + " has " + std::to_string(cells) +
                            (cells == 1 ? " column" : " columns") + "; expected 2 (alias, name).");
        }
        const std::string_view alias = trim_cell(record.fields[0]);
        const std::string_view name = trim_cell(record.fields[1]);
        if (alias.empty() || name.empty()) {
            throw UserError(row + ": the alias or the name is empty.");
        }
        const std::string key = name_key(alias);
        const auto [entry, added] = aliases.names.emplace(key, std::string(name));
        if (!added && name_key(entry->second) != name_key(name)) {
            throw UserError(row + " gives " + strata::quoted(alias) + " the name " +
                            strata::quoted(name) + ", and row " + std::to_string(rows[key]) +
                            " the name " + strata::quoted(entry->second) + ".");
        }
        rows.emplace(key, reader.row());
    }
    return aliases;
}

}  // namespace strata
