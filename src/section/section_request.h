#pragma once
// What one correlation section draws, as typed values: its wells left to right, the datum they
// hang on, the window of depth, the vertical scale, the template, the tops and their aliases, the
// spacing of the columns, a shaded zone and the paper. The command line and the section file
// build it; build_section turns it into the section's model.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/depth_units.h"
#include "config/plot_request.h"

namespace strata {

inline constexpr std::size_t MIN_SECTION_WELLS = 2;
inline constexpr std::size_t MAX_SECTION_WELLS = 20;

// How the wells are hung: on a named top (flattened), by subsea depth (structural) or by their
// own depths.
enum class DatumKind { Top, Elevation, Depth };

struct SectionDatum {
    DatumKind kind = DatumKind::Depth;
    std::string top;  // with DatumKind::Top: the top's name (aliases apply)

    bool operator==(const SectionDatum&) const = default;
};

// The gap between neighbouring columns: fixed, or proportional to the distance between the wells,
// never narrower than the least gap.
enum class SpacingKind { Fixed, Proportional };

inline constexpr double DEFAULT_COLUMN_GAP_INCHES = 1.0;
inline constexpr double DEFAULT_LEAST_GAP_INCHES = 0.5;

struct ColumnSpacing {
    SpacingKind kind = SpacingKind::Fixed;
    double gap_inches = DEFAULT_COLUMN_GAP_INCHES;       // fixed; the mean gap when proportional
    double least_gap_inches = DEFAULT_LEAST_GAP_INCHES;  // proportional only

    bool operator==(const ColumnSpacing&) const = default;
};

// A zone between two named tops shaded across the gaps.
struct ZoneShading {
    std::string top;
    std::string base;
    RgbColor color;
    std::optional<std::string> pattern = std::nullopt;  // a fill pattern's key, over the colour

    bool operator==(const ZoneShading&) const = default;
};

// The sheet the section is printed on: one sheet sized to it (a plotter roll), Tabloid or A3
// landscape, or tiles of Letter or A4 to tape together.
enum class SectionSheet { Roll, Tabloid, A3, Tiles };
enum class TilePaper { Letter, A4 };

// Pages (roll pages or tiles) a section may take unless the user raises the bound.
inline constexpr int DEFAULT_SECTION_PAGE_BOUND = 50;

struct SectionPaper {
    SectionSheet sheet = SectionSheet::Roll;
    std::optional<double> roll_width_inches;  // with SectionSheet::Roll; default: the section's
    TilePaper tiles = TilePaper::Letter;      // with SectionSheet::Tiles
    int page_bound = DEFAULT_SECTION_PAGE_BOUND;

    bool operator==(const SectionPaper&) const = default;
};

struct SectionRequest {
    std::string name;                          // the output's name; empty: "section"
    std::vector<std::filesystem::path> wells;  // LAS files, left to right
    SectionDatum datum;
    std::optional<double> above;          // distance shown above the datum, in the section's unit
    std::optional<double> below;          // distance shown below the datum
    std::optional<DepthUnit> depth_unit;  // default: the first well's
    std::optional<int> vertical_scale;    // default: default_vertical_scale of the unit
    std::string log_template;  // a template name or file; empty: each well's companion tracks
    std::optional<std::filesystem::path> tops_table;
    std::optional<std::filesystem::path> alias_table;
    ColumnSpacing spacing;
    bool leave_out_unhung = false;  // leave out wells lacking what the hanging needs, with a note
    std::optional<ZoneShading> zone;
    SectionPaper paper;
    // A well's survey CSV by the well's path as `wells` holds it, over its companion file's.
    std::map<std::filesystem::path, std::filesystem::path> surveys;

    bool operator==(const SectionRequest&) const = default;
};

// The name outputs take: the request's, or "section".
std::string section_name(const SectionRequest& request);

// Throws UserError "A section holds 2 to 20 wells; {n} given." unless the count is in range.
void check_section_well_count(std::size_t count);

// The words of the section file and the command line; parsing is exact (letter case counts).
// Datum: "top" | "elevation" | "depth"; spacing: "fixed" | "proportional";
// sheet: "roll" | "tabloid" | "a3" | "tiles"; tiles: "letter" | "a4".
std::string_view datum_kind_text(DatumKind kind);
std::optional<DatumKind> parse_datum_kind(std::string_view text);
std::string_view spacing_kind_text(SpacingKind kind);
std::optional<SpacingKind> parse_spacing_kind(std::string_view text);
std::string_view section_sheet_text(SectionSheet sheet);
std::optional<SectionSheet> parse_section_sheet(std::string_view text);
std::string_view tile_paper_text(TilePaper paper);
std::optional<TilePaper> parse_tile_paper(std::string_view text);

}  // namespace strata
