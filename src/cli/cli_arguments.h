#pragma once
// The command line of stratareel-cli: a command (inspect, convert, plot) and its options, parsed
// and checked before any file is touched. A malformed line throws UsageError (exit status 2).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_help.h"
#include "cli/track_option.h"
#include "cli/usage_error.h"
#include "config/plot_request.h"
#include "render/segment_ranges.h"

namespace strata::cli {

enum class Command { Help, Version, Inspect, Convert, Plot };

struct ConvertOptions {
    std::filesystem::path csv_path;
    std::optional<std::filesystem::path> las_path;  // -o; default: the CSV path with ".las"
    bool force = false;                             // replace an existing LAS file
};

// What `plot` replaces in each well's form, and where and how it writes.
struct PlotOptions {
    std::vector<std::filesystem::path> wells;
    std::filesystem::path out_dir = ".";
    std::optional<std::string> depth_start;  // entry text, known to parse
    std::optional<std::string> depth_end;    // entry text, known to parse
    std::optional<int> vertical_scale;       // a number of the well's unit family
    std::vector<TrackRequest> tracks;        // empty: the tracks of the form; at most MAX_TRACKS
    // A log template (a shipped one's name or a file) whose tracks, resolved on each well,
    // replace the form's; excludes --track.
    std::optional<std::string> log_template;
    // Replace the fills of the tracks they name (of --track when given, else of the form); with
    // --track, each names one of them.
    std::vector<TrackFill> fills;
    std::optional<std::filesystem::path> tops_file;    // replaces the form's tops
    // Intervals of the column placed by --track lithology (or a column after the form's tracks).
    std::optional<std::filesystem::path> lithology_file;
    bool well_header = false;                          // true: turns the well header on
    std::optional<Paper> paper;                        // replaces the form's paper
    bool scale_ruler = false;                          // true: turns the scale ruler on
    std::optional<std::filesystem::path> survey_file;  // a survey CSV; TVD labels beside MD
    bool page_headers = false;  // true: turns the later pages' compact headers on
    bool tail = false;          // true: turns the log's tail on
    std::optional<DepthAxis> depth_axis;               // replaces the form's depth axis
    std::optional<std::filesystem::path> config_file;  // instead of the companion file
    bool write_pdf = true;
    bool write_html = true;
    double segment_inches = DEFAULT_SEGMENT_INCHES;
    std::optional<std::filesystem::path> logo;         // PDF watermark
    std::optional<std::filesystem::path> header_logo;  // HTML header logo
    bool save_config = false;
    int jobs = 1;
    bool quiet = false;
    std::optional<HeadingStyle> heading;  // replaces the form's heading
    std::optional<DepthTrack> depth_track;  // replaces the form's place of the depth labels
    std::optional<TrackGrid> grid;          // replaces the form's ruling of the tracks
};

struct CliArguments {
    Command command = Command::Help;
    std::filesystem::path inspect_path;
    ConvertOptions convert;
    PlotOptions plot;
};

// `args` without the program name. `default_jobs` is the -j value when none is given.
CliArguments parse_arguments(const std::vector<std::string>& args, int default_jobs);

}  // namespace strata::cli
