#include "cli/section_arguments.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "cli/usage_error.h"
#include "config/sheet.h"
#include "section/section_file.h"

namespace strata::cli {

namespace {

double number_of(const std::string& option, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        throw UsageError(option + " needs a number, not '" + text + "'");
    }
    return value;
}

int whole_number_of(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError(option + " needs a whole number, not '" + text + "'");
    }
    return value;
}

SectionDatum datum_of(const std::string& text) {
    const std::optional<DatumKind> kind = parse_datum_kind(text);
    if (kind == DatumKind::Elevation || kind == DatumKind::Depth) {
        return {*kind, {}};
    }
    if (text.empty()) {
        throw UsageError("--datum needs a top's name, elevation or depth");
    }
    return {DatumKind::Top, text};
}

DepthUnit unit_of(const std::string& text) {
    if (text == "ft") {
        return DepthUnit::Feet;
    }
    if (text == "m") {
        return DepthUnit::Metres;
    }
    throw UsageError("--unit takes ft or m, not '" + text + "'");
}

SpacingKind spacing_of(const std::string& text) {
    const std::optional<SpacingKind> kind = parse_spacing_kind(text);
    if (!kind) {
        throw UsageError("--spacing takes fixed or proportional, not '" + text + "'");
    }
    return *kind;
}

// A zone's colour when the option gives none: a pale sand yellow.
constexpr RgbColor DEFAULT_ZONE_COLOR{255, 230, 140};

// "TOP:BASE" or "TOP:BASE:#rrggbb".
ZoneShading zone_of(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t colon = text.find(':', from);
        parts.push_back(text.substr(from, colon - from));
        if (colon == std::string::npos) {
            break;
        }
        from = colon + 1;
    }
    std::optional<RgbColor> color = DEFAULT_ZONE_COLOR;
    if (parts.size() == 3) {
        color = parse_rgb_color(parts[2]);
    }
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty() || !color) {
        throw UsageError("--zone takes TOP:BASE or TOP:BASE:#rrggbb, not '" + text + "'");
    }
    return {parts[0], parts[1], *color};
}

// "tabloid", "a3", "roll" (a roll as wide as the section) or "roll:W".
void paper_of(const std::string& text, SectionPaper& paper) {
    if (text == "tabloid" || text == "a3" || text == "roll") {
        paper.sheet = *parse_section_sheet(text);
        return;
    }
    if (text.starts_with("roll:")) {
        const double width = number_of("--paper", text.substr(5));
        if (width >= LEAST_ROLL_WIDTH_IN && width <= WIDEST_ROLL_WIDTH_IN) {
            paper.sheet = SectionSheet::Roll;
            paper.roll_width_inches = width;
            return;
        }
    }
    throw UsageError(
        "--paper takes tabloid, a3, roll or roll:W with W from 8.5 to 44 inches "
        "(a section on Letter or A4 is printed with --tiles), not '" +
        text + "'");
}

const std::set<std::string> VALUED{"--datum",    "--above", "--below",   "--scale",     "--unit",
                                   "--template", "--tops",  "--aliases", "--gap",       "--spacing",
                                   "--zone",     "--paper", "--tiles",   "--max-pages", "-o",
                                   "--save",     "--survey"};
// Options that only a command line of wells takes; a section file holds their choices.
const std::set<std::string> SECTION_CHOICES{"--datum", "--above",     "--below",     "--scale",
                                            "--unit",  "--template",  "--tops",      "--aliases",
                                            "--gap",   "--spacing",   "--zone",      "--paper",
                                            "--tiles", "--max-pages", "--leave-out", "--survey"};

// "WELL.las=FILE.csv", split at the first '='.
std::pair<std::filesystem::path, std::filesystem::path> survey_of(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
        throw UsageError("--survey takes WELL.las=FILE.csv, not '" + text + "'");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The surveys keyed by the well each names: the well given by that path, or else the one well of
// that file name.
std::map<std::filesystem::path, std::filesystem::path> surveys_of(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& named,
    const std::vector<std::filesystem::path>& wells) {
    std::map<std::filesystem::path, std::filesystem::path> surveys;
    for (const auto& [well, survey] : named) {
        std::vector<std::filesystem::path> matches;
        for (const std::filesystem::path& candidate : wells) {
            if (candidate.lexically_normal() == well.lexically_normal()) {
                matches = {candidate};
                break;
            }
            if (candidate.filename() == well.filename()) {
                matches.push_back(candidate);
            }
        }
        if (matches.size() != 1) {
            throw UsageError("--survey names " + well.string() +
                             (matches.empty() ? ", which is not one of the section's wells"
                                              : ", which more than one well is called; give its "
                                                "path as the well list does"));
        }
        if (!surveys.emplace(matches.front(), survey).second) {
            throw UsageError("--survey names " + well.string() + " twice");
        }
    }
    return surveys;
}

}  // namespace

SectionOptions parse_section_arguments(const std::vector<std::string>& args) {
    SectionOptions options;
    SectionRequest& request = options.request;
    std::vector<std::filesystem::path> positional;
    std::optional<std::filesystem::path> out_dir;
    std::vector<std::string> choices;
    bool datum_given = false;
    bool tiles_given = false;
    bool paper_given = false;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> surveys;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!word.starts_with("-") || word == "-") {
            positional.emplace_back(word);
            continue;
        }
        if (word != "--leave-out" && VALUED.count(word) == 0) {
            throw UsageError("unknown option " + word);
        }
        if (SECTION_CHOICES.count(word) != 0) {
            choices.push_back(word);
        }
        if (word == "--leave-out") {
            request.leave_out_unhung = true;
            continue;
        }
        if (i + 1 == args.size()) {
            throw UsageError("option " + word + " needs a value");
        }
        const std::string& value = args[++i];
        paper_given = paper_given || word == "--paper";
        if (word == "--datum") {
            request.datum = datum_of(value);
            datum_given = true;
        } else if (word == "--above") {
            request.above = number_of(word, value);
        } else if (word == "--below") {
            request.below = number_of(word, value);
        } else if (word == "--scale") {
            request.vertical_scale = whole_number_of(word, value);
        } else if (word == "--unit") {
            request.depth_unit = unit_of(value);
        } else if (word == "--template") {
            request.log_template = value;
        } else if (word == "--tops") {
            request.tops_table = value;
        } else if (word == "--aliases") {
            request.alias_table = value;
        } else if (word == "--gap") {
            request.spacing.gap_inches = number_of(word, value);
            if (request.spacing.gap_inches <= 0) {
                throw UsageError("--gap needs a positive number of inches, not '" + value + "'");
            }
        } else if (word == "--spacing") {
            request.spacing.kind = spacing_of(value);
        } else if (word == "--zone") {
            request.zone = zone_of(value);
        } else if (word == "--paper") {
            paper_of(value, request.paper);
        } else if (word == "--tiles") {
            const std::optional<TilePaper> tiles = parse_tile_paper(value);
            if (!tiles) {
                throw UsageError("--tiles takes letter or a4, not '" + value + "'");
            }
            request.paper.sheet = SectionSheet::Tiles;
            request.paper.tiles = *tiles;
            tiles_given = true;
        } else if (word == "--max-pages") {
            request.paper.page_bound = whole_number_of(word, value);
            if (request.paper.page_bound <= 0) {
                throw UsageError("--max-pages needs a whole number above zero, not '" + value +
                                 "'");
            }
        } else if (word == "--survey") {
            surveys.push_back(survey_of(value));
        } else if (word == "-o") {
            out_dir = value;
        } else {
            options.save = value;
        }
    }
    if (tiles_given && paper_given) {
        throw UsageError("--paper and --tiles each choose the sheet; give one of them");
    }
    if (positional.size() == 1 && positional[0].extension() == ".json") {
        if (!choices.empty()) {
            throw UsageError(choices.front() + " cannot stand beside a section file, which holds " +
                             "the section's choices");
        }
        options.section_file = positional[0];
        options.request = read_section_file(positional[0]);
        options.request.name = positional[0].stem().string();
        options.out_dir = out_dir.value_or(positional[0].parent_path());
    } else {
        if (positional.empty()) {
            throw UsageError("section needs the LAS files of its wells");
        }
        if (!out_dir) {
            throw UsageError("section needs an output folder: -o FOLDER");
        }
        if (!datum_given) {
            throw UsageError("section needs a datum: --datum TOP|elevation|depth");
        }
        request.wells = std::move(positional);
        request.surveys = surveys_of(surveys, request.wells);
        options.out_dir = *out_dir;
    }
    if (options.save) {
        options.request.name = options.save->stem().string();
    }
    if (options.request.name.empty()) {
        options.request.name = section_name(options.request);
    }
    return options;
}

std::string section_usage_text() {
    return "usage: stratareel-cli section WELL.las... --datum TOP|elevation|depth\n"
           "           [--above D --below D] [--scale N] [--unit ft|m] [--template NAME|FILE]\n"
           "           [--tops TABLE.csv] [--aliases FILE.csv] [--gap IN | --spacing "
           "proportional]\n"
           "           [--zone TOP:BASE[:#rrggbb]] [--paper tabloid|a3|roll[:W] | --tiles "
           "letter|a4]\n"
           "           [--max-pages N] [--leave-out] [--survey WELL.las=FILE.csv]...\n"
           "           -o FOLDER [--save SECTION.json]\n"
           "       stratareel-cli section SECTION.json [-o FOLDER]\n";
}

}  // namespace strata::cli
