#pragma once
// The tops of each well of a section: those its own files bring, or the rows of one tops table
// for all wells that name it, with the spellings of one top merged by the alias table.

#include <map>
#include <string>
#include <vector>

#include "common/note.h"
#include "config/plot_request.h"
#include "section/section_well.h"
#include "section/top_aliases.h"
#include "section/tops_table.h"

namespace strata {

// The wells a table's well cell names, letter case and blanks aside (name_key): those whose
// stated UWI or API it is; if none, those whose stated WELL name it is; if none, those whose file
// stem it is. Empty when it names none.
std::vector<std::size_t> wells_named(const std::vector<SectionWell>& wells, std::string_view cell);

// What a tops table gives the wells: the colours it chose (by name_key of the top) and a note for
// each well cell naming no well of the section (subject the cell: "No well of the section is
// named so; its {n} tops table rows are left out.").
struct TableTops {
    std::map<std::string, RgbColor> colors;
    Notes notes;
};

// Replaces the tops of each well the table names by the table's rows for it, in their order; a
// well it does not name keeps its own tops. Then every top's name is the name its alias stands
// for (aliased_top_name).
TableTops assign_section_tops(std::vector<SectionWell>& wells, const std::vector<TableTop>& table,
                              const TopAliases& aliases);

}  // namespace strata
