#include "section/section_tops.h"

#include <array>
#include <functional>
#include <optional>

#include "las/las_header_line.h"
#include "section/header_values.h"

namespace strata {

namespace {

std::optional<std::string> stated_key(const SectionWell& well, std::string_view mnemonic) {
    const LasHeaderItem* item = stated_header_item(well.data, mnemonic);
    return item != nullptr ? std::optional(name_key(item->value)) : std::nullopt;
}

}  // namespace

std::vector<std::size_t> wells_named(const std::vector<SectionWell>& wells, std::string_view cell) {
    const std::string key = name_key(cell);
    using Matches = std::function<bool(const SectionWell&)>;
    const std::array<Matches, 3> levels{
        [&](const SectionWell& w) {
            return stated_key(w, "UWI") == key || stated_key(w, "API") == key;
        },
        [&](const SectionWell& w) { return stated_key(w, "WELL") == key; },
        [&](const SectionWell& w) { return name_key(w.path.stem().string()) == key; }};
    for (const Matches& matches : levels) {
        std::vector<std::size_t> named;
        for (std::size_t i = 0; i < wells.size(); ++i) {
            if (matches(wells[i])) {
                named.push_back(i);
            }
        }
        if (!named.empty()) {
            return named;
        }
    }
    return {};
}

TableTops assign_section_tops(std::vector<SectionWell>& wells, const std::vector<TableTop>& table,
                              const TopAliases& aliases) {
    TableTops result;
    std::vector<std::optional<std::vector<FormationTop>>> from_table(wells.size());
    std::map<std::string, std::vector<std::size_t>> named_by;              // well cell key -> wells
    std::map<std::string, std::pair<std::string, std::size_t>> unmatched;  // key -> cell, rows
    std::vector<std::string> unmatched_order;
    for (const TableTop& row : table) {
        const std::string key = name_key(row.well);
        auto found = named_by.find(key);
        if (found == named_by.end()) {
            found = named_by.emplace(key, wells_named(wells, row.well)).first;
        }
        if (found->second.empty()) {
            auto [entry, added] = unmatched.emplace(key, std::pair{row.well, std::size_t{0}});
            if (added) {
                unmatched_order.push_back(key);
            }
            ++entry->second.second;
            continue;
        }
        for (const std::size_t i : found->second) {
            from_table[i] = from_table[i].value_or(std::vector<FormationTop>{});
            from_table[i]->push_back(row.top);
        }
        if (row.color) {
            result.colors.emplace(name_key(aliased_top_name(aliases, row.top.name)), *row.color);
        }
    }
    for (const std::string& key : unmatched_order) {
        const auto& [cell, rows] = unmatched[key];
        result.notes.push_back({cell, "No well of the section is named so; its " +
                                          std::to_string(rows) + " tops table " +
                                          (rows == 1 ? "row is" : "rows are") + " left out."});
    }
    for (std::size_t i = 0; i < wells.size(); ++i) {
        if (from_table[i]) {
            wells[i].tops = std::move(*from_table[i]);
        }
        for (FormationTop& top : wells[i].tops) {
            top.name = aliased_top_name(aliases, top.name);
        }
    }
    return result;
}

}  // namespace strata
