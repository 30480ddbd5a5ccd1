#pragma once
// One table of formation tops for every well of a section: a CSV whose rows give a well, a top's
// name and its depth (in that well's own depth unit), and optionally the colour its correlation
// lines take. Read with the rules of the tops CSV: its separators, quoting and column titles.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/plot_request.h"

namespace strata {

struct TableTop {
    std::string well;  // as the row writes it: a UWI or API, a well name or a file stem
    FormationTop top;
    std::optional<RgbColor> color;
    std::size_t row = 0;  // the row of the file, counting from 1

    bool operator==(const TableTop&) const = default;
};

// The rows of the table at `path`. The first row names the columns when it holds a well title
// (Well, Well Name, UWI, API, Well ID), a name title and a depth title of the tops CSV, and
// optionally Color or Colour, in any order among others; without such a header the columns are
// well, name, depth. Throws UserError with the reader's sentence or one naming the row:
// "Tops table row {r} has {c} columns; expected 3 (well, name, depth)." (or "{n} (as the
// header)."), "Tops table row {r}: the well is empty.", "... the name is empty.", "... the depth
// is empty.", "... the depth '{text}' is not a finite number.", "... the colour '{text}' is not
// written as #rrggbb."; and "The tops table holds no tops." for a table without a row.
std::vector<TableTop> read_tops_table(const std::filesystem::path& path);

}  // namespace strata
