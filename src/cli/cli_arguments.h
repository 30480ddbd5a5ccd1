#pragma once
// The command line of stratareel-cli: a command (inspect, convert, plot) and its options, parsed
// and checked before any file is touched. A malformed line throws UsageError (exit status 2).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/plot_request.h"

namespace strata::cli {

class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& sentence) : std::runtime_error(sentence) {}
};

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
    std::optional<std::filesystem::path> config_file;  // instead of the companion file
    bool write_pdf = true;
    bool write_html = true;
    double segment_inches = 8.0;
    std::optional<std::filesystem::path> logo;         // PDF watermark
    std::optional<std::filesystem::path> header_logo;  // HTML header logo
    bool save_config = false;
    int jobs = 1;
    bool quiet = false;
};

struct CliArguments {
    Command command = Command::Help;
    std::filesystem::path inspect_path;
    ConvertOptions convert;
    PlotOptions plot;
};

// `args` without the program name. `default_jobs` is the -j value when none is given.
CliArguments parse_arguments(const std::vector<std::string>& args, int default_jobs);

// "CURVE[:linear|log][:auto|res|gamma]" as a track; throws UsageError.
TrackRequest parse_track_option(const std::string& text);

std::string usage_text();  // the short usage shown with a usage error
std::string help_text();   // the full --help text

}  // namespace strata::cli
