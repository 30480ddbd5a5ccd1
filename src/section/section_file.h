#pragma once
// The section file: a section's settings saved as a small JSON object, its wells, tops table,
// alias table and template file as paths relative to the file's folder, and every choice, so that
// reading it back gives the same request. Members, in the order written:
//   "name", "wells": [PATH, ...], "datum": "top"|"elevation"|"depth", "datum_top": NAME (with
//   "top"), "above", "below" (numbers, where given), "unit": "ft"|"m" (where given), "scale" (where
//   given), "template" (where given), "tops_table", "alias_table" (where given), "spacing":
//   "fixed"|"proportional", "gap", "least_gap", "leave_out": true|false, "zone": {"top", "base",
//   "color": "#rrggbb"} (where given), "paper": "roll"|"tabloid"|"a3"|"tiles", "roll_width"
//   (where given), "tiles": "letter"|"a4", "max_pages" (where not the default bound), "surveys":
//   {WELL: FILE} (where a well's survey CSV is named; WELL as "wells" writes it).

#include <filesystem>
#include <string>

#include "config/companion_json.h"
#include "section/section_request.h"

namespace strata {

// The JSON of `request`, its paths relative to `folder` (absolute where no relative path leads
// there), written with '/' between folders.
CompanionJson section_json(const SectionRequest& request, const std::filesystem::path& folder);

// The request a section file's JSON holds, its relative paths taken from `folder`. Throws
// UserError "Section file {file}: ..." naming the first member at fault: "the member {m} is not
// one of a section's.", "the member {m} is missing.", "the member {m} must be {what}." (text, a
// list of texts, a number, a whole number, true or false, one of the words it takes, #rrggbb, an
// object giving wells of the section their survey files);
// and the well count sentence of check_section_well_count.
SectionRequest section_from_json(const CompanionJson& data, const std::filesystem::path& folder,
                                 const std::string& file_name);

// Writes the section file at `path` whole or not at all (atomic_file.h); paths relative to its
// folder. Throws UserError "Could not write the section file {path}: {reason}." and its kin.
void save_section_file(const std::filesystem::path& path, const SectionRequest& request);

// The request of the section file at `path` (read_json_file's sentences, then those above).
SectionRequest read_section_file(const std::filesystem::path& path);

}  // namespace strata
