#include "config/fill_patterns.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/json_file.h"
#include "config/shipped_patterns.h"
#include "config/template_files.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

constexpr double MIN_TILE_IN = 0.02;
constexpr double MAX_TILE_IN = 2.0;
constexpr double MAX_WIDTH_PT = 5.0;
constexpr std::size_t MAX_LINES = 400;
constexpr std::size_t MAX_LINE_POINTS = 2000;
constexpr std::size_t MAX_DOTS = 400;
// Tile points may reach a tile beyond their own, so that a stroke runs on across the seam.
constexpr double TILE_REACH = 2.0;

[[noreturn]] void fault(const std::string& name, const std::string& member,
                        const std::string& what) {
    throw UserError(name + " has " + member + " " + what + ".");
}

double number_in(const CompanionJson& data, const char* member, double low, double high,
                 const char* range, double fallback, const std::string& name) {
    const auto it = data.find(member);
    if (it == data.end()) {
        return fallback;
    }
    if (!it->is_number() || !(it->get<double>() >= low && it->get<double>() <= high)) {
        fault(name, member, std::string("that is not a number from ") + range);
    }
    return it->get<double>();
}

TilePoint tile_point(const CompanionJson& value, const std::string& name, const char* member) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        fault(name, member, "with a point that is not two numbers [x, y]");
    }
    const TilePoint p{value[0].get<double>(), value[1].get<double>()};
    if (!(std::abs(p.x) <= TILE_REACH && std::abs(p.y) <= TILE_REACH)) {
        fault(name, member, "with a point more than two tiles away from its tile");
    }
    return p;
}

std::string folded(std::string_view text) {
    std::string result;
    for (const char c : trim_blanks(text)) {
        const char f = c == '-' || c == '_' || c == ' ' || c == '\t' ? ' ' : ascii_lower(c);
        if (f != ' ' || (!result.empty() && result.back() != ' ')) {
            result += f;
        }
    }
    return result;
}

bool is_key(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void add_pattern(PatternLibrary& library, PatternDefinition pattern) {
    const auto same =
        std::find_if(library.patterns.begin(), library.patterns.end(),
                     [&](const PatternDefinition& p) { return p.key == pattern.key; });
    if (same != library.patterns.end()) {
        *same = std::move(pattern);
        return;
    }
    library.patterns.push_back(std::move(pattern));
}

}  // namespace

PatternDefinition pattern_from_json(const CompanionJson& data, const std::string& name) {
    if (!data.is_object()) {
        throw UserError(name + " must be a JSON object.");
    }
    PatternDefinition result;
    const auto key = data.find("key");
    if (key == data.end() || !key->is_string() || !is_key(key->get<std::string>())) {
        throw UserError(name + " needs a key of lower-case letters, digits and underscores.");
    }
    result.key = key->get<std::string>();
    const auto title = data.find("title");
    if (title == data.end() || !title->is_string() ||
        trim_blanks(title->get_ref<const std::string&>()).empty()) {
        throw UserError(name + " needs a title.");
    }
    result.title = std::string(trim_blanks(title->get_ref<const std::string&>()));
    if (const auto fgdc = data.find("fgdc"); fgdc != data.end() && !fgdc->is_null()) {
        if (!fgdc->is_number_integer() || fgdc->get<long long>() < 1 ||
            fgdc->get<long long>() > 9999) {
            fault(name, "fgdc", "that is not a whole number from 1 to 9999");
        }
        result.fgdc = static_cast<int>(fgdc->get<long long>());
    }
    if (const auto spellings = data.find("spellings"); spellings != data.end()) {
        if (!spellings->is_array() || spellings->size() > MAX_LINES) {
            fault(name, "spellings", "that are not a list of texts");
        }
        for (const CompanionJson& s : *spellings) {
            if (!s.is_string() || folded(s.get_ref<const std::string&>()).empty()) {
                fault(name, "spellings", "that are not a list of texts");
            }
            result.spellings.push_back(s.get<std::string>());
        }
    }
    if (const auto tile = data.find("tile_in"); tile != data.end()) {
        if (!tile->is_object()) {
            fault(name, "tile_in", "that is not an object with a width and a height");
        }
        result.tile_width_in = number_in(*tile, "width", MIN_TILE_IN, MAX_TILE_IN, "0.02 to 2",
                                         result.tile_width_in, name + " tile_in");
        result.tile_height_in = number_in(*tile, "height", MIN_TILE_IN, MAX_TILE_IN, "0.02 to 2",
                                          result.tile_height_in, name + " tile_in");
    }
    result.line_width_pt = number_in(data, "line_width_pt", 0.05, MAX_WIDTH_PT, "0.05 to 5",
                                     result.line_width_pt, name);
    result.dot_diameter_pt = number_in(data, "dot_diameter_pt", 0.05, MAX_WIDTH_PT, "0.05 to 5",
                                       result.dot_diameter_pt, name);
    if (const auto background = data.find("background");
        background != data.end() && !background->is_null()) {
        const auto color = background->is_string()
                               ? parse_rgb_color(background->get_ref<const std::string&>())
                               : std::nullopt;
        if (!color) {
            fault(name, "background", "that is not a colour written #rrggbb");
        }
        result.background = color;
    }
    if (const auto lines = data.find("lines"); lines != data.end()) {
        if (!lines->is_array() || lines->size() > MAX_LINES) {
            fault(name, "lines", "that are not a list of at most 400 polylines");
        }
        std::size_t points = 0;
        for (const CompanionJson& line : *lines) {
            if (!line.is_array() || line.size() < 2 || (points += line.size()) > MAX_LINE_POINTS) {
                fault(name, "lines",
                      "with a polyline that is not a list of two points or more (2000 in all)");
            }
            std::vector<TilePoint>& polyline = result.lines.emplace_back();
            for (const CompanionJson& p : line) {
                polyline.push_back(tile_point(p, name, "lines"));
            }
        }
    }
    if (const auto dots = data.find("dots"); dots != data.end()) {
        if (!dots->is_array() || dots->size() > MAX_DOTS) {
            fault(name, "dots", "that are not a list of at most 400 points");
        }
        for (const CompanionJson& p : *dots) {
            result.dots.push_back(tile_point(p, name, "dots"));
        }
    }
    return result;
}

PatternLibrary shipped_pattern_library() {
    PatternLibrary library;
    for (const ShippedPatternFile& file : shipped_pattern_files()) {
        const std::string name = "Pattern file " + std::string(file.name);
        add_pattern(library, pattern_from_json(parse_json_text(file.text, name), name));
    }
    return library;
}

PatternLibrary load_pattern_library(const fs::path& folder, PatternLibrary base) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->path().extension() == ".json" && fs::is_regular_file(it->path(), ignored)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = "Pattern file " + file.string();
        add_pattern(base, pattern_from_json(read_json_file(file, name), name));
    }
    return base;
}

PatternLibrary installed_pattern_library() {
    PatternLibrary library = shipped_pattern_library();
    for (const fs::path& folder : template_folders()) {
        library = load_pattern_library(folder / "patterns", std::move(library));
    }
    return library;
}

const PatternDefinition* find_pattern(const PatternLibrary& library, std::string_view text) {
    const std::string wanted = folded(text);
    if (wanted.empty()) {
        return nullptr;
    }
    for (const PatternDefinition& p : library.patterns) {
        if (folded(p.key) == wanted || folded(p.title) == wanted ||
            (p.fgdc && std::to_string(*p.fgdc) == wanted)) {
            return &p;
        }
    }
    for (const PatternDefinition& p : library.patterns) {
        if (std::any_of(p.spellings.begin(), p.spellings.end(),
                        [&](const std::string& s) { return folded(s) == wanted; })) {
            return &p;
        }
    }
    return nullptr;
}

std::string pattern_keys_text(const PatternLibrary& library) {
    std::string text;
    for (const PatternDefinition& p : library.patterns) {
        text += (text.empty() ? "" : ", ") + p.key;
    }
    return text.empty() ? "none" : text;
}

}  // namespace strata
