#pragma once
// Names of formation tops as a section compares them: letter case and blanks aside, and spellings
// of one top merged into one name by an alias table (a CSV of alias and name, one a row: "Top
// Brent,Brent" and "BRENT_TOP,Brent" make both read as "Brent").

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace strata {

// The key two spellings of one name (of a top, of a well) share: ASCII letters lower-cased,
// every blank dropped.
// "Top  Brent " -> "topbrent".
std::string name_key(std::string_view name);

// Alias keys to the names they stand for. A name is its own alias without a row.
struct TopAliases {
    std::map<std::string, std::string> names;  // name_key(alias) -> name

    bool operator==(const TopAliases&) const = default;
};

// The name `name` stands for: its alias's name, or itself.
std::string aliased_top_name(const TopAliases& aliases, std::string_view name);

// The alias table at `path`, read with the tops CSV's separators and quoting. A first row whose
// first cell is "alias" (as a column title) is a header; blank rows are skipped. Throws UserError
// with the reader's sentence or "Alias table {file} row {r} has {c} columns; expected 2 (alias,
// name).", "Alias table {file} row {r}: the alias or the name is empty.", or "Alias table {file}
// row {r} gives {alias} the name {name}, and row {s} the name {other}."
TopAliases read_top_aliases(const std::filesystem::path& path);

}  // namespace strata
