#pragma once
// What one plot draws, as typed values: the well's file name, the depth interval, the vertical
// scale and one request per track. The Plot command builds it from the form, the companion file
// code from JSON; validation checks it against the well and the renderers draw it. A track request
// is a record that grows with what a track can show.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/depth_units.h"
#include "config/lithology_intervals.h"
#include "config/survey_request.h"

namespace strata {

// The most tracks a log holds side by side (and the rows of the window's form).
inline constexpr std::size_t MAX_TRACKS = 6;

enum class HorizontalScale { Linear, Log };

// Where a track's horizontal limits come from: the data (Auto), or fixed resistivity (0.2 to 2000,
// logarithmic) or gamma-ray (0 to 200, linear) limits.
enum class RangePreset { Auto, Resistivity, Gamma };

// The most curves drawn over a track's main curve.
inline constexpr std::size_t MAX_OVERLAYS = 3;

enum class LineDash { Solid, Dashed, Dotted };

// A curve's colour as the companion file writes it ("#rrggbb").
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const RgbColor&) const = default;
};

// The values at a track's left and right edges; left greater than right draws the scale reversed.
struct CurveLimits {
    double left = 0.0;
    double right = 0.0;

    bool operator==(const CurveLimits&) const = default;
};

// A second scale for a curve where it runs off its own (off_scale_lines.h): a factor for the
// scale's next span (2 puts 150-300 API beside 0-150 API), or limits of its own.
struct BackupRequest {
    double scale_factor = 2.0;          // used without limits; greater than 1
    std::optional<CurveLimits> limits;  // on the curve's horizontal scale

    bool operator==(const BackupRequest&) const = default;
};

// A curve drawn across the same track as its main curve, on its own horizontal scale. What is
// not given follows the track: its scale, the curve's automatic limits, the next palette colour.
struct OverlayRequest {
    std::string curve;
    std::optional<HorizontalScale> horizontal_scale;
    std::optional<CurveLimits> limits;
    std::optional<RgbColor> color;
    std::optional<LineDash> dash;
    // Optional members for where the curve leaves its scale; a backup and a wrap exclude each other.
    std::optional<BackupRequest> backup;  // a backup curve beyond the edge
    bool wrap = false;                    // the curve continues from the opposite edge

    bool operator==(const OverlayRequest&) const = default;
};

// One side of a shading: a curve of the track, a value (on the scale of the curve at the other
// side, or of the main curve), or a track edge.
struct FillSide {
    enum class Kind { Curve, Value, LeftEdge, RightEdge };
    Kind kind = Kind::Curve;
    std::string curve;   // with Kind::Curve
    double value = 0.0;  // with Kind::Value

    bool operator==(const FillSide&) const = default;
};

// A colour ramp across a track: `from` at its left limit, `to` at its right.
struct FillGradient {
    RgbColor from;
    RgbColor to;

    bool operator==(const FillGradient&) const = default;
};

// Shading between two sides, drawn at each depth where `from` lies left of `to`.
struct FillRequest {
    FillSide from;
    FillSide to;
    RgbColor color;
    double opacity = 0.4;
    // A fill pattern's key: its line work over `color` (none with pattern_background false).
    std::optional<std::string> pattern = std::nullopt;
    bool pattern_background = true;
    // The colour of the fill's curve at each station on this ramp, in place of `color`.
    std::optional<FillGradient> gradient = std::nullopt;

    bool operator==(const FillRequest&) const = default;
};

struct TrackRequest {
    std::string curve;  // mnemonic as chosen; matched to the well's without regard to case
    HorizontalScale horizontal_scale = HorizontalScale::Linear;
    RangePreset preset = RangePreset::Auto;
    // Optional members; a track without them draws and is written exactly as a one-curve track.
    std::optional<CurveLimits> limits;  // only with RangePreset::Auto
    std::optional<RgbColor> color;      // default: the track's palette colour
    std::optional<LineDash> dash;       // default: solid
    std::vector<OverlayRequest> overlays;
    std::vector<FillRequest> fills;
    // Inches across the track; without it the track shares what the log column leaves.
    std::optional<double> width_in;
    // A lithology column in place of the curve, whose intervals come from this source; `curve`
    // is then the curve of its codes or cutoffs, empty for a table file.
    std::optional<LithologySource> lithology;
    // Where the main curve leaves its scale; a backup and a wrap exclude each other.
    std::optional<BackupRequest> backup;  // a backup curve beyond the edge
    bool wrap = false;                    // the curve continues from the opposite edge

    bool operator==(const TrackRequest&) const = default;
};

// A formation top: a named depth drawn as a line across every track.
struct FormationTop {
    std::string name;
    double depth = 0.0;

    bool operator==(const FormationTop&) const = default;
};

// The paper a log is printed on, portrait: a cut sheet, or a roll of `roll_width_in` inches
// (with PaperSize::Roll only) whose pages are as long as a PDF reader accepts.
enum class PaperSize { Letter, A4, Legal, Tabloid, A3, Roll };

struct Paper {
    PaperSize size = PaperSize::Letter;
    double roll_width_in = 0.0;

    bool operator==(const Paper&) const = default;
};

// The full heading of a log: the well's identity and the logging run as its LAS header states
// them, in labelled boxes before the log (full_heading.h); None prints none.
enum class HeadingStyle { None, Full };
// Where the depth labels stand: left of the first track, or in a narrow column of their own
// between the first and the second track (the API layout).
enum class DepthTrack { LeftOfFirst, AfterFirst };

// How the tracks are ruled across: the ticks chosen for their labels, or ten divisions on linear
// tracks of fixed limits and lines at 1..9 of every decade on log tracks.
enum class TrackGrid { Ticks, Decimal };

struct PlotRequest {
    std::string source_las;  // the LAS file's name with its extension, no folder
    double depth_start = 0.0;
    double depth_end = 0.0;
    DepthUnit depth_unit = DepthUnit::Feet;
    int vertical_scale = 5;  // the number of a scale of the unit's family (see vertical_scales.h)
    std::vector<TrackRequest> tracks;
    // Optional members; absent, the log is drawn and written exactly as without them.
    std::vector<FormationTop> tops;
    bool well_header = false;  // the well's identity from the LAS ~Well section on the first page
    Paper paper{};             // Letter unless chosen
    bool scale_ruler = false;  // a ruler in the first page's margin to check the print's size
    std::optional<SurveySource> survey;     // the well's deviation survey (survey_request.h)
    std::vector<DepthLabel> depth_labels;  // empty: MD alone, as always
    bool page_headers = false;  // a compact row of curve names and edge values atop later pages
    bool tail = false;  // the track headers repeated after the last station, with the end's depth
    HeadingStyle heading = HeadingStyle::None;  // Full: the well and the run heading the log
    DepthTrack depth_track = DepthTrack::LeftOfFirst;  // the depth labels' place
    TrackGrid grid = TrackGrid::Ticks;                 // the ruling of every track
    DepthAxis depth_axis = DepthAxis::Md;  // Tvd: the log drawn in TVD from the survey

    bool operator==(const PlotRequest&) const = default;
};

// The one rule that couples a track's two choices: the resistivity preset needs a logarithmic
// and the gamma preset a linear horizontal scale; Auto keeps the scale chosen.
HorizontalScale forced_horizontal_scale(RangePreset preset, HorizontalScale chosen);

// The same track with its horizontal scale forced by its preset.
TrackRequest with_forced_horizontal_scale(TrackRequest track);

// The words of the companion file, the window's lists and the command line:
// "linear" | "log" and "auto" | "res" | "gamma". Parsing is exact (letter case counts).
std::string_view horizontal_scale_text(HorizontalScale scale);
std::string_view range_preset_text(RangePreset preset);
std::optional<HorizontalScale> parse_horizontal_scale(std::string_view text);
std::optional<RangePreset> parse_range_preset(std::string_view text);

// A colour as "#rrggbb" (lower-case hexadecimal); parsing takes either letter case and nothing
// else: no blanks, no short "#rgb" form, no colour names.
std::string rgb_color_text(RgbColor color);
std::optional<RgbColor> parse_rgb_color(std::string_view text);

// The cut sheets' words "letter" | "a4" | "legal" | "tabloid" | "a3" (a roll has none); parsing
// is exact (letter case counts) and gives nothing for a roll.
std::string_view paper_size_text(PaperSize size);
std::optional<PaperSize> parse_paper_size(std::string_view text);

// "solid" | "dashed" | "dotted"; parsing is exact (letter case counts).
std::string_view line_dash_text(LineDash dash);
std::optional<LineDash> parse_line_dash(std::string_view text);

}  // namespace strata
