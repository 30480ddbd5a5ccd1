#pragma once
// Fill patterns as data: each pattern file (JSON) names a lithology key, its title, its FGDC
// number and other spellings, and draws one tile (its size in inches, polylines and dots in
// fractions of the tile from its top-left corner, the default background colour). The shipped
// files are built into the program; files in a user's folder add to them or replace one by key.
//
// A pattern file:
//   {"key": "sandstone", "title": "Sandstone", "fgdc": 607, "spellings": ["sand", "sst"],
//    "tile_in": {"width": 0.2, "height": 0.2}, "background": "#ffe680",
//    "line_width_pt": 0.5, "dot_diameter_pt": 1.3,
//    "lines": [[[0, 0.5], [1, 0.5]]], "dots": [[0.25, 0.25]]}
// key and title are required, fgdc, spellings, background, widths, lines and dots optional.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/companion_json.h"
#include "config/plot_request.h"

namespace strata {

struct TilePoint {
    double x = 0.0;  // fraction of the tile's width from its left edge
    double y = 0.0;  // fraction of the tile's height from its top edge
    bool operator==(const TilePoint&) const = default;
};

struct PatternDefinition {
    std::string key;    // lower-case word: "sandstone", "shaly_sandstone"
    std::string title;  // as a legend shows it: "Shaly sandstone"
    std::optional<int> fgdc;
    std::vector<std::string> spellings;
    double tile_width_in = 0.2;
    double tile_height_in = 0.2;
    double line_width_pt = 0.5;
    double dot_diameter_pt = 1.2;
    std::vector<std::vector<TilePoint>> lines;  // polylines of two points or more
    std::vector<TilePoint> dots;
    std::optional<RgbColor> background;
    bool operator==(const PatternDefinition&) const = default;
};

struct PatternLibrary {
    std::vector<PatternDefinition> patterns;  // by key, each key once
};

// Tile sides are 0.02 in to 2 in; widths up to 5 pt; at most 400 polylines, 2000 points and 400
// dots. Throws UserError opening with `name` ("Pattern file x.json"): "{name} must be a JSON
// object.", "{name} needs a key of lower-case letters, digits and underscores.", "{name} needs
// a title.", "{name} has {member} {fault}." for the other members.
PatternDefinition pattern_from_json(const CompanionJson& data, const std::string& name);

// The patterns built into the program (the shipped pattern files), by key.
PatternLibrary shipped_pattern_library();

// `base` with every *.json of `folder` added in name order, a file replacing the pattern of its
// key. A missing folder adds nothing; a file in error throws its sentence naming the file.
PatternLibrary load_pattern_library(const std::filesystem::path& folder, PatternLibrary base);

// The shipped patterns with the user's own from the "patterns" folder of the templates.
PatternLibrary installed_pattern_library();

// The pattern `text` names: its key, its FGDC number or one of its spellings or its title, in
// any letter case and with blanks, hyphens and underscores alike. Null when none does.
const PatternDefinition* find_pattern(const PatternLibrary& library, std::string_view text);

// "sandstone, shaly_sandstone, ..." for the sentences that list what is accepted.
std::string pattern_keys_text(const PatternLibrary& library);

}  // namespace strata
