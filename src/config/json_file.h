#pragma once
// A small JSON data file of ours (a template, the curve families) read whole as UTF-8 JSON.

#include <filesystem>
#include <string>

#include "config/companion_json.h"

namespace strata {

// Files larger than this are no data file of ours and are refused before reading.
inline constexpr std::uintmax_t MAX_JSON_FILE_BYTES = 1 << 20;

// The JSON value of the file at `path`. Throws UserError opening with `name` ("Template file
// x.json"): "{name} could not be read: {reason}.", "{name} is larger than 1 MB." or the
// sentences of parse_json_text.
CompanionJson read_json_file(const std::filesystem::path& path, const std::string& name);

}  // namespace strata
