#pragma once
// The lithology keys a column names its rocks by ("sandstone", "shale", ...): the keys of the
// pattern files (config/fill_patterns.h), with the FGDC pattern numbers and spellings that name
// them, each rock's default colour (its pattern's background) and its title.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/plot_request.h"

namespace strata {

// The key that `text` names: a key, an FGDC number ("607") or a common spelling ("sst", "Lime",
// "shaly sand"), letter case, blanks, dashes and underscores aside. nullopt for anything else.
std::optional<std::string> lithology_key(std::string_view text);

// Every key, in the order the accepted words are listed to a user.
std::span<const std::string_view> lithology_keys();

// "sandstone, shaly_sandstone, ..." for a sentence naming the words accepted.
std::string lithology_key_list();

// The plain colour of the rock a key names (grey for a key not known).
RgbColor lithology_color(std::string_view key);

// "Sandstone", "Shaly sandstone": the key as a name on the log.
std::string lithology_name(std::string_view key);

}  // namespace strata
