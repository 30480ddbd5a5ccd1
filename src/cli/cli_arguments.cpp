#include "cli/cli_arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "common/user_error.h"
#include "csv_import/csv_number.h"
#include "render/segment_ranges.h"
#include "workflow/form_texts.h"

namespace strata::cli {

namespace fs = std::filesystem;

namespace {

struct OptionShape {
    std::string_view long_name;  // without "--"
    char short_name;             // 0 when none
    bool takes_value;
};

constexpr OptionShape CONVERT_OPTIONS[] = {
    {"out", 'o', true},
    {"force", 0, false},
};

constexpr OptionShape PLOT_OPTIONS[] = {
    {"out-dir", 'o', true}, {"start", 0, true},        {"end", 0, true},
    {"scale", 0, true},     {"track", 0, true},        {"config", 0, true},
    {"pdf-only", 0, false}, {"html-only", 0, false},   {"segment-inches", 0, true},
    {"logo", 0, true},      {"header-logo", 0, true},  {"save-config", 0, false},
    {"jobs", 'j', true},    {"quiet", 'q', false},     {"fill", 0, true},
    {"tops", 0, true},      {"well-header", 0, false}, {"template", 0, true},
};

struct ParsedOption {
    std::string name;  // long name
    std::string value;
};

// Splits a command's arguments into options (in order) and operands. "--" ends the options;
// a value may be attached ("--jobs=4", "-j4") or be the next argument, even one starting with
// "-" (so that "--start -120" works).
void split_arguments(const std::vector<std::string>& args, std::size_t first,
                     std::span<const OptionShape> specs, std::vector<ParsedOption>& options,
                     std::vector<std::string>& operands) {
    bool only_operands = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (only_operands || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            only_operands = true;
            continue;
        }
        const OptionShape* option_shape = nullptr;
        std::optional<std::string> inline_value;
        std::string shown;
        if (arg.starts_with("--")) {
            const auto equals = arg.find('=');
            const std::string_view name = std::string_view(arg).substr(2, equals - 2);
            shown = "--" + std::string(name);
            for (const auto& s : specs) {
                if (s.long_name == name) {
                    option_shape = &s;
                }
            }
            if (equals != std::string::npos) {
                inline_value = arg.substr(equals + 1);
            }
        } else {
            shown = arg.substr(0, 2);
            for (const auto& s : specs) {
                if (s.short_name != 0 && s.short_name == arg[1]) {
                    option_shape = &s;
                }
            }
            if (arg.size() > 2) {
                inline_value = arg.substr(2);
            }
        }
        if (option_shape == nullptr) {
            throw UsageError("unknown option " + shown);
        }
        if (!option_shape->takes_value) {
            if (inline_value) {
                throw UsageError("option " + shown + " takes no value");
            }
            options.push_back({std::string(option_shape->long_name), {}});
            continue;
        }
        if (!inline_value) {
            if (i + 1 >= args.size()) {
                throw UsageError("option " + shown + " needs a value");
            }
            inline_value = args[++i];
        }
        options.push_back({std::string(option_shape->long_name), *inline_value});
    }
}

int parse_int(const std::string& text, std::string_view option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("--" + std::string(option) + " needs a whole number, not '" + text + "'");
    }
    return value;
}

// A depth option is kept as the text the form would hold, once it is known to parse.
std::string depth_text(const std::string& text, std::string_view option) {
    try {
        parse_depth_text(option, text);
    } catch (const UserError&) {
        throw UsageError("--" + std::string(option) + " needs a number, not '" + text + "'");
    }
    return text;
}

fs::path existing_file(const std::string& text, std::string_view option) {
    fs::path path(text);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw UsageError("--" + std::string(option) + ": no such file: " + text);
    }
    return path;
}

PlotOptions parse_plot(const std::vector<std::string>& args, int default_jobs) {
    std::vector<ParsedOption> options;
    std::vector<std::string> operands;
    split_arguments(args, 1, PLOT_OPTIONS, options, operands);

    PlotOptions plot;
    plot.jobs = default_jobs;
    bool pdf_only = false;
    bool html_only = false;
    for (const auto& [name, value] : options) {
        if (name == "out-dir") {
            if (value.empty()) {
                throw UsageError("--out-dir needs a folder");
            }
            plot.out_dir = value;
        } else if (name == "start") {
            plot.depth_start = depth_text(value, name);
        } else if (name == "end") {
            plot.depth_end = depth_text(value, name);
        } else if (name == "scale") {
            plot.vertical_scale = parse_int(value, name);
        } else if (name == "track") {
            plot.tracks.push_back(parse_track_option(value));
        } else if (name == "template") {
            if (value.empty()) {
                throw UsageError("--template needs a template name or file");
            }
            plot.log_template = value;
        } else if (name == "fill") {
            plot.fills.push_back(parse_fill_option(value));
        } else if (name == "tops") {
            plot.tops_file = existing_file(value, name);
        } else if (name == "well-header") {
            plot.well_header = true;
        } else if (name == "config") {
            plot.config_file = existing_file(value, name);
        } else if (name == "pdf-only") {
            pdf_only = true;
        } else if (name == "html-only") {
            html_only = true;
        } else if (name == "segment-inches") {
            double inches = std::nan("");
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), inches);
            if (value.empty() || error != std::errc{} || end != value.data() + value.size() ||
                !is_segment_height(inches)) {  // before any PDF is written, not after it
                throw UsageError("--segment-inches must be a number from 0.5 to 20, not '" + value +
                                 "'");
            }
            plot.segment_inches = inches;
        } else if (name == "logo") {
            plot.logo = existing_file(value, name);
        } else if (name == "header-logo") {
            plot.header_logo = existing_file(value, name);
        } else if (name == "save-config") {
            plot.save_config = true;
        } else if (name == "jobs") {
            plot.jobs = parse_int(value, name);
            if (plot.jobs < 1) {
                throw UsageError("--jobs needs at least 1");
            }
        } else if (name == "quiet") {
            plot.quiet = true;
        }
    }
    // The form has six track rows; a seventh --track is a malformed line, not a bad well.
    if (plot.tracks.size() > MAX_TRACKS) {
        throw UsageError("--track can be given at most " + std::to_string(MAX_TRACKS) + " times");
    }
    if (plot.log_template && !plot.tracks.empty()) {
        throw UsageError("--template and --track exclude each other");
    }
    // With --track the tracks are known here; without it, the form's count is checked per well.
    for (const TrackFill& fill : plot.fills) {
        if (!plot.tracks.empty() && fill.track > plot.tracks.size()) {
            throw UsageError("--fill " + std::to_string(fill.track) + " names a track beyond the " +
                             std::to_string(plot.tracks.size()) + " given with --track");
        }
    }
    if (pdf_only && html_only) {
        throw UsageError("--pdf-only and --html-only exclude each other");
    }
    // The companion file records a plot whose PDF was written; without a PDF there is none.
    if (html_only && plot.save_config) {
        throw UsageError(
            "--save-config writes the companion file after the PDF; "
            "it cannot go with --html-only");
    }
    plot.write_pdf = !html_only;
    plot.write_html = !pdf_only;
    if (operands.empty()) {
        throw UsageError("plot needs at least one LAS file");
    }
    for (const auto& operand : operands) {
        plot.wells.emplace_back(operand);
    }
    return plot;
}

ConvertOptions parse_convert(const std::vector<std::string>& args) {
    std::vector<ParsedOption> options;
    std::vector<std::string> operands;
    split_arguments(args, 1, CONVERT_OPTIONS, options, operands);
    ConvertOptions convert;
    for (const auto& [name, value] : options) {
        if (name == "out") {
            if (value.empty()) {
                throw UsageError("--out needs a file name");
            }
            convert.las_path = value;
        } else if (name == "force") {
            convert.force = true;
        }
    }
    if (operands.size() != 1) {
        throw UsageError("convert needs exactly one CSV file");
    }
    convert.csv_path = operands.front();
    return convert;
}

bool asks_for_help(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "-h" || arg == "--help") {
            return true;
        }
    }
    return false;
}

std::vector<std::string> split_at(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const auto at = text.find(separator, begin);
        parts.emplace_back(text.substr(begin, at - begin));
        if (at == std::string_view::npos) {
            return parts;
        }
        begin = at + 1;
    }
}

// A decimal number as the CSV import reads one, finite, not "nan" or "inf".
std::optional<double> decimal_number(std::string_view text) {
    const std::string_view unsigned_text =
        !text.empty() && (text.front() == '+' || text.front() == '-') ? text.substr(1) : text;
    if (unsigned_text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(unsigned_text[0])) != 0 ||
          unsigned_text[0] == '.')) {
        return std::nullopt;
    }
    const auto value = parse_csv_number(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// True when a "+" ending `part` so far would be a number's sign rather than the start of the
// next curve: in a field after the curve name, right after ":" or "..", or after the "e" of an
// exponent ("2e+3").
bool plus_is_a_sign(std::string_view part) {
    const auto colon = part.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view field = part.substr(colon + 1);
    if (field.empty() || field.ends_with("..")) {
        return true;
    }
    if (field.size() >= 2 && (field.back() == 'e' || field.back() == 'E')) {
        const char before = field[field.size() - 2];
        return std::isdigit(static_cast<unsigned char>(before)) != 0 || before == '.';
    }
    return false;
}

std::vector<std::string> curve_parts(std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '+' && !plus_is_a_sign(parts.back())) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// "LEFT..RIGHT" as limits. A text such as "1...5" splits two ways and is refused.
std::optional<CurveLimits> limits_text(std::string_view text) {
    std::optional<CurveLimits> found;
    int ways = 0;
    for (auto at = text.find(".."); at != std::string_view::npos; at = text.find("..", at + 1)) {
        const auto left = decimal_number(text.substr(0, at));
        const auto right = decimal_number(text.substr(at + 2));
        if (left && right) {
            found = CurveLimits{*left, *right};
            ++ways;
        }
    }
    return ways == 1 ? found : std::nullopt;
}

// One curve of a --track text with its fields; `main` allows the res and gamma presets.
struct CurvePart {
    std::string curve;
    std::optional<HorizontalScale> horizontal_scale;
    std::optional<RangePreset> preset;
    std::optional<CurveLimits> limits;
};

// True for a field of digits alone: the number the LAS reader gives a repeated mnemonic ("GR:2"
// is the second GR). No scale, preset or limits field is a bare number.
bool is_repeat_number(std::string_view field) {
    return !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
}

CurvePart curve_part(const std::string& part, bool main, const std::string& text) {
    const std::vector<std::string> fields = split_at(part, ':');
    CurvePart result;
    result.curve = fields.front();
    if (result.curve.empty()) {
        throw UsageError("--track needs a curve name: '" + text + "'");
    }
    std::size_t first_field = 1;
    if (fields.size() > 1 && is_repeat_number(fields[1])) {
        result.curve += ":" + fields[1];
        first_field = 2;
    }
    const auto malformed = [&] {
        return UsageError(
            "--track takes CURVE[:linear|log][:auto|res|gamma|LEFT..RIGHT], several joined by +, "
            "not '" +
            text + "'");
    };
    bool have_range = false;  // a preset or limits, the last field
    for (std::size_t i = first_field; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        const auto scale = parse_horizontal_scale(field);
        if (scale && !result.horizontal_scale && !have_range) {
            result.horizontal_scale = *scale;
            continue;
        }
        if (have_range) {
            throw malformed();
        }
        have_range = true;
        if (const auto preset = parse_range_preset(field)) {
            if (!main && *preset != RangePreset::Auto) {
                throw UsageError("--track: an overlay takes limits or auto, not the preset '" +
                                 field + "'");
            }
            result.preset = *preset;
        } else if (field.find("..") != std::string::npos) {
            result.limits = limits_text(field);
            if (!result.limits) {
                throw UsageError("--track limits must be two finite numbers LEFT..RIGHT, not '" +
                                 field + "'");
            }
        } else {
            throw malformed();
        }
    }
    return result;
}

FillSide fill_side_text(const std::string& text, const std::string& option) {
    FillSide side;
    if (text == "left" || text == "right") {
        side.kind = text == "left" ? FillSide::Kind::LeftEdge : FillSide::Kind::RightEdge;
        return side;
    }
    if (const auto value = decimal_number(text)) {
        side.kind = FillSide::Kind::Value;
        side.value = *value;
        return side;
    }
    // A number out of range ("1e999") is no curve name, though "2ND_GR" may be one.
    const bool number_like = text.find_first_not_of("0123456789.eE+-") == std::string::npos;
    if (text.empty() || number_like) {
        throw UsageError("--fill sides are a curve, a finite number, left or right, not '" + text +
                         "' in '" + option + "'");
    }
    side.kind = FillSide::Kind::Curve;
    side.curve = text;
    return side;
}

}  // namespace

TrackRequest parse_track_option(const std::string& text) {
    const std::vector<std::string> parts = curve_parts(text);
    if (parts.size() > 1 + MAX_OVERLAYS) {
        throw UsageError("--track takes a curve and at most three overlays, not '" + text + "'");
    }
    const CurvePart main = curve_part(parts.front(), true, text);
    TrackRequest track;
    track.curve = main.curve;
    track.horizontal_scale = main.horizontal_scale.value_or(HorizontalScale::Linear);
    track.preset = main.preset.value_or(RangePreset::Auto);
    track.limits = main.limits;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const CurvePart part = curve_part(parts[i], false, text);
        OverlayRequest overlay;
        overlay.curve = part.curve;
        overlay.horizontal_scale = part.horizontal_scale;
        overlay.limits = part.limits;
        track.overlays.push_back(std::move(overlay));
    }
    return track;
}

TrackFill parse_fill_option(const std::string& text) {
    const std::vector<std::string> fields = split_at(text, ':');
    if (fields.size() != 3 && fields.size() != 4) {
        throw UsageError("--fill takes N:FROM:TO[:#rrggbb], not '" + text + "'");
    }
    TrackFill result;
    int number = 0;
    const std::string& number_text = fields[0];
    const auto [end, error] =
        std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    if (number_text.empty() || error != std::errc{} ||
        end != number_text.data() + number_text.size() || number < 1 ||
        static_cast<std::size_t>(number) > MAX_TRACKS) {
        throw UsageError("--fill needs a track number from 1 to " + std::to_string(MAX_TRACKS) +
                         ", not '" + number_text + "'");
    }
    result.track = static_cast<std::size_t>(number);
    result.fill.from = fill_side_text(fields[1], text);
    result.fill.to = fill_side_text(fields[2], text);
    if (fields.size() == 4) {
        const auto color = parse_rgb_color(fields[3]);
        if (!color) {
            throw UsageError("--fill colour must be #rrggbb, not '" + fields[3] + "'");
        }
        result.fill.color = *color;
    }
    return result;
}

CliArguments parse_arguments(const std::vector<std::string>& args, int default_jobs) {
    CliArguments parsed;
    if (args.empty()) {
        throw UsageError("no command given");
    }
    const std::string& command = args.front();
    if (command == "-h" || command == "--help" || command == "help") {
        parsed.command = Command::Help;
        return parsed;
    }
    if (command == "-V" || command == "--version") {
        parsed.command = Command::Version;
        return parsed;
    }
    if (command != "inspect" && command != "convert" && command != "plot") {
        throw UsageError(command.starts_with("-") ? "unknown option " + command
                                                  : "unknown command '" + command + "'");
    }
    if (asks_for_help(args)) {
        parsed.command = Command::Help;
        return parsed;
    }
    if (command == "inspect") {
        parsed.command = Command::Inspect;
        std::vector<ParsedOption> options;
        std::vector<std::string> operands;
        split_arguments(args, 1, {}, options, operands);
        if (operands.size() != 1) {
            throw UsageError("inspect needs exactly one LAS file");
        }
        parsed.inspect_path = operands.front();
    } else if (command == "convert") {
        parsed.command = Command::Convert;
        parsed.convert = parse_convert(args);
    } else {
        parsed.command = Command::Plot;
        parsed.plot = parse_plot(args, default_jobs);
    }
    return parsed;
}

std::string usage_text() {
    return "usage: stratareel-cli inspect WELL.las\n"
           "       stratareel-cli convert DATA.csv [-o OUT.las] [--force]\n"
           "       stratareel-cli plot WELL.las [WELL.las ...] [options]\n"
           "Try 'stratareel-cli --help' for the options.\n";
}

std::string help_text() {
    return R"(usage: stratareel-cli COMMAND ...

Plots well logs without the window, with the same settings, checks and output files.

Commands:
  inspect WELL.las         print the well's plottable curves, depth range and depth unit
                           as one JSON object
  convert DATA.csv         convert a CSV file of curves into a LAS 2.0 file and print its path
      -o, --out OUT.las    the LAS file to write (default: DATA.las beside the CSV file)
      --force              replace an existing LAS file
  plot WELL.las ...        write WELL.pdf and WELL.html for each well, from its companion
                           WELL.json (or the defaults) with the options below applied
      -o, --out-dir DIR    output folder, created when missing (default: the current folder)
      --start D, --end D   the depth interval
      --scale N            vertical scale: 1, 2, 5, 10, 20 (in / 100 ft) for a well in feet,
                           1000, 500, 200, 100, 50 (1:N) for a well in metres
      --track CURVE[:linear|log][:auto|res|gamma|LEFT..RIGHT]
                           a track (repeat for up to six; replaces all tracks); the preset
                           res forces log and gamma forces linear; LEFT..RIGHT are the
                           values at the track's edges (reversed when LEFT > RIGHT). Up to
                           three more curves joined by + are drawn over the first, each
                           with its own scale and limits (no preset):
                           'NPHI:linear:0.45..-0.15+RHOB:linear:1.95..2.95'.
                           A repeated mnemonic is named as inspect lists it: GR:2
      --template NAME|FILE.json
                           the tracks of a log template, its curves picked from each
                           well's own (instead of --track); the shipped templates are
                           triple-combo, gr-resistivity and porosity
      --fill N:FROM:TO[:#rrggbb]
                           shade track N where FROM lies left of TO; each side is a curve
                           of the track, a number, left or right (the edges); black at 40%
                           when no colour is given. The fills given for a track replace
                           its saved ones
      --tops FILE.csv      formation tops: rows of name and depth in the well's unit, an
                           optional header row first (replaces the saved tops)
      --well-header        show the well's name, company, field and the like from its
                           ~Well section on the first page and in the HTML head
      --config FILE.json   take the settings from this file instead of the companion file
      --pdf-only           write only the PDF
      --html-only          write only the HTML page
      --segment-inches X   height of one HTML segment, 0.5 to 20 (default 8)
      --logo PNG           faint watermark on every PDF page (default: none)
      --header-logo PNG    logo in the HTML header (default: none)
      --save-config        write the settings to the companion file after the PDF
      -j, --jobs N         plot N wells at a time (default: the number of cores)
      -q, --quiet          no progress and no lines for finished files on standard error

Standard output receives the trim summary line of each well's PDF, in the order of the wells.
Standard error receives progress (bars on a terminal, a line per written file otherwise) and
every error as "FILE: message".

Exit status: 0 when every well succeeded, 1 when any failed (the others are still
written), 2 for a usage error.

Other options:
  -h, --help               this text
  -V, --version            the program's version
)";
}

}  // namespace strata::cli
