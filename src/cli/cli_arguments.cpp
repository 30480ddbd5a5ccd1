#include "cli/cli_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "common/user_error.h"
#include "config/companion_heading.h"
#include "config/sheet.h"
#include "config/standard_layout.h"
#include "render/segment_ranges.h"
#include "workflow/form_texts.h"

namespace strata::cli {

namespace fs = std::filesystem;

namespace {

// One row of a command's option table. The table decides what is accepted, and the command's
// parser then compares long names, so a new row also needs a branch there: without one the option
// would be accepted and have no effect.
struct OptionShape {
    std::string_view long_name;  // without "--"
    char short_name;             // 0 when none
    bool takes_value;
};

// Help is absent from both tables because asks_for_help looks for it before the arguments are
// split.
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
    {"paper", 0, true},     {"scale-ruler", 0, false}, {"page-headers", 0, false},
    {"tail", 0, false},     {"survey", 0, true},       {"lithology", 0, true},
    {"heading", 0, true},   {"depth-track", 0, true},  {"grid", 0, true},
    {"depth-axis", 0, true},
};

// The name is the long one even when the short one was typed, so "-o x" and "--out x" look alike
// to the parsers. The value is empty for a flag and also for "--out=", which is why some parsers
// test for an empty value.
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
        // A lone "-" and an empty argument are too short to be options and count as operands.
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
        // The option as typed but without its value, for the messages: "--jobs=4" is shown as
        // "--jobs".
        std::string shown;
        if (arg.starts_with("--")) {
            const auto equals = arg.find('=');
            // For "--out=x" the sign is at 5, so three characters from position 2 give "out".
            // Without a sign, equals is npos and the count stays so large that substr runs to the
            // end of the argument.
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
                // A row without a short name holds 0 and must not take part in the match.
                if (s.short_name != 0 && s.short_name == arg[1]) {
                    option_shape = &s;
                }
            }
            // Everything after the letter is the value, so short flags cannot be bundled: "-qj4"
            // is read as -q with the value "j4" and refused.
            if (arg.size() > 2) {
                inline_value = arg.substr(2);
            }
        }
        if (option_shape == nullptr) {
            throw UsageError("unknown option " + shown);
        }
        if (!option_shape->takes_value) {
            // Tests for the presence of a value, not its content, so "--force=" is refused as
            // well.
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
            // Stepping i here keeps the loop from reading the value again as an option or operand.
            // The next argument is taken whatever it is, even "--".
            inline_value = args[++i];
        }
        options.push_back({std::string(option_shape->long_name), *inline_value});
    }
}

// The whole text must be one number that fits an int. "12x" stops before the end, "+5" and " 5" do
// not start with a digit or minus, and an overflowing number sets the error; all are refused.
// Negative numbers pass, so a caller with a lower bound checks it itself.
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
    // The parsed number is dropped, since the call serves only as a check. Its UserError is
    // replaced so that a bad depth counts as a usage error, like other malformed values.
    try {
        parse_depth_text(option, text);
    } catch (const UserError&) {
        throw UsageError("--" + std::string(option) + " needs a number, not '" + text + "'");
    }
    return text;
}

// "letter", "a4", "legal", "tabloid", "a3" or "roll:W" with W in inches.
Paper paper_option(const std::string& text) {
    Paper paper;
    if (const auto size = parse_paper_size(text)) {
        paper.size = *size;
        return paper;
    }
    const std::string_view width =
        std::string_view(text).substr(std::min<std::size_t>(5, text.size()));
    double inches = std::nan("");
    const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), inches);
    if (!text.starts_with("roll:") || width.empty() || error != std::errc{} ||
        end != width.data() + width.size() ||
        !(inches >= LEAST_ROLL_WIDTH_IN && inches <= WIDEST_ROLL_WIDTH_IN)) {
        throw UsageError(
            "--paper takes letter, a4, legal, tabloid, a3 or roll:W with W from 8.5 to 44 "
            "inches, not '" +
            text + "'");
    }
    paper.size = PaperSize::Roll;
    paper.roll_width_in = inches;
    return paper;
}

// One of the words of a layout option ("--grid takes ticks or decimal, not 'x'").
template <typename Parse>
auto layout_word(std::string_view option, const std::string& text, Parse parse,
                 std::string_view words) {
    const auto word = parse(text);
    if (!word) {
        throw UsageError("--" + std::string(option) + " takes " + std::string(words) + ", not '" +
                         text + "'");
    }
    return *word;
}

// A folder is refused like a missing file. The error_code overload makes a path that cannot be
// examined give false instead of throwing, so it ends in the same message.
fs::path existing_file(const std::string& text, std::string_view option) {
    fs::path path(text);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw UsageError("--" + std::string(option) + ": no such file: " + text);
    }
    return path;
}

// A column placed by --track lithology takes its intervals from --lithology.
void check_lithology_column(const PlotOptions& plot) {
    const bool placed =
        std::any_of(plot.tracks.begin(), plot.tracks.end(),
                    [](const TrackRequest& track) { return track.lithology.has_value(); });
    if (placed && !plot.lithology_file) {
        throw UsageError("--track lithology needs --lithology FILE.csv");
    }
}

HeadingStyle heading_option(const std::string& text) {
    if (text == heading_style_text(HeadingStyle::Full)) {
        return HeadingStyle::Full;
    }
    if (text == heading_style_text(HeadingStyle::None)) {
        return HeadingStyle::None;
    }
    throw UsageError("--heading takes full or none, not '" + text + "'");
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
        } else if (name == "lithology") {
            plot.lithology_file = existing_file(value, name);
        } else if (name == "well-header") {
            plot.well_header = true;
        } else if (name == "paper") {
            plot.paper = paper_option(value);
        } else if (name == "scale-ruler") {
            plot.scale_ruler = true;
        } else if (name == "survey") {
            plot.survey_file = existing_file(value, name);
        } else if (name == "page-headers") {
            plot.page_headers = true;
        } else if (name == "tail") {
            plot.tail = true;
        } else if (name == "heading") {
            plot.heading = heading_option(value);
        } else if (name == "depth-track") {
            plot.depth_track =
                layout_word(name, value, parse_depth_track, "left_of_first or after_first");
        } else if (name == "grid") {
            plot.grid = layout_word(name, value, parse_track_grid, "ticks or decimal");
        } else if (name == "depth-axis") {
            plot.depth_axis = parse_depth_axis(value);
            if (!plot.depth_axis) {
                throw UsageError("--depth-axis takes md or tvd, not '" + value + "'");
            }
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
    check_lithology_column(plot);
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

// Without --out, las_path is left as ConvertOptions sets it up. Neither path is looked up on disk
// here.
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

// Runs before the options are checked, so "plot --bogus --help" shows the help rather than an
// error. After "--" the same words are operands, so a file may be called "-h".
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

}  // namespace

// Expects the arguments without the program's name, so the first is the command. Only the
// structure for the chosen command is filled; the others keep their initial state.
CliArguments parse_arguments(const std::vector<std::string>& args, int default_jobs) {
    CliArguments parsed;
    if (args.empty()) {
        throw UsageError("no command given");
    }
    const std::string& command = args.front();
    // Help and version as the first word end the parsing, and whatever follows is ignored.
    if (command == "-h" || command == "--help" || command == "help") {
        parsed.command = Command::Help;
        return parsed;
    }
    if (command == "-V" || command == "--version") {
        parsed.command = Command::Version;
        return parsed;
    }
    // Checked ahead of the search for --help, so an unknown command is an error even when help is
    // asked for behind it.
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
        // The table is empty, so any option is refused as unknown, while "--" still works for a
        // file name that starts with "-".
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

}  // namespace strata::cli
