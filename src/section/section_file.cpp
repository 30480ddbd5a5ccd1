#include "section/section_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "config/fill_patterns.h"
#include "config/json_file.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 21> MEMBERS{
    "name",      "wells",    "datum",      "datum_top",   "above",   "below",     "unit",
    "scale",     "template", "tops_table", "alias_table", "spacing", "gap",       "least_gap",
    "leave_out", "zone",     "paper",      "roll_width",  "tiles",   "max_pages", "surveys"};
constexpr std::array<std::string_view, 4> ZONE_MEMBERS{"top", "base", "color", "pattern"};

std::string relative_text(const fs::path& path, const fs::path& folder) {
    const fs::path absolute = fs::absolute(path).lexically_normal();
    const fs::path relative = absolute.lexically_relative(fs::absolute(folder).lexically_normal());
    return (relative.empty() ? absolute : relative).generic_string();
}

fs::path from_folder(const std::string& text, const fs::path& folder) {
    const fs::path path(text);
    return path.is_absolute() ? path : (folder / path).lexically_normal();
}

// A template named by its file (as find_template_file tells them apart) is a path.
bool names_template_file(std::string_view text) {
    return text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos ||
           (text.size() >= 5 && text.substr(text.size() - 5) == ".json");
}

// Reads the members of one JSON object, each fault a sentence naming the member.
class MemberReader {
  public:
    MemberReader(const CompanionJson& object, std::string label)
        : object_(object), label_(std::move(label)) {}

    [[noreturn]] void fail(std::string_view member, std::string_view what) const {
        throw UserError(label_ + "the member " + std::string(member) + " must be " +
                        std::string(what) + ".");
    }

    template <std::size_t N>
    void refuse_unknown(const std::array<std::string_view, N>& known) const {
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                throw UserError(label_ + "the member " + key + " is not one of a section's.");
            }
        }
    }

    const CompanionJson* find(std::string_view member) const {
        const auto found = object_.find(member);
        return found != object_.end() ? &*found : nullptr;
    }

    const CompanionJson& required(std::string_view member) const {
        const CompanionJson* value = find(member);
        if (value == nullptr) {
            throw UserError(label_ + "the member " + std::string(member) + " is missing.");
        }
        return *value;
    }

    std::optional<std::string> text(std::string_view member) const {
        const CompanionJson* value = find(member);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_string()) {
            fail(member, "text");
        }
        return value->get<std::string>();
    }

    std::optional<double> number(std::string_view member) const {
        const CompanionJson* value = find(member);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            fail(member, "a number");
        }
        return value->get<double>();
    }

    // A word among those `parse` takes; `words` names them for the sentence.
    template <typename Parse>
    auto word(std::string_view member, const Parse& parse, std::string_view words) const
        -> decltype(parse(std::string_view())) {
        const std::optional<std::string> word_text = text(member);
        if (!word_text) {
            return std::nullopt;
        }
        const auto parsed = parse(*word_text);
        if (!parsed) {
            fail(member, words);
        }
        return parsed;
    }

  private:
    const CompanionJson& object_;
    std::string label_;
};

std::vector<fs::path> wells_of(const MemberReader& reader, const fs::path& folder) {
    const CompanionJson& list = reader.required("wells");
    if (!list.is_array()) {
        reader.fail("wells", "a list of texts");
    }
    std::vector<fs::path> wells;
    for (const CompanionJson& entry : list) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            reader.fail("wells", "a list of texts");
        }
        wells.push_back(from_folder(entry.get<std::string>(), folder));
    }
    return wells;
}

// A whole number above zero (and within reason) under `member`, where given.
std::optional<int> whole_number_of(const MemberReader& reader, const std::string& member) {
    const CompanionJson* value = reader.find(member);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number_integer() || value->get<long long>() <= 0 ||
        value->get<long long>() > 100000) {
        reader.fail(member, "a whole number");
    }
    return static_cast<int>(value->get<long long>());
}

std::optional<ZoneShading> zone_of(const MemberReader& reader, const std::string& label) {
    const CompanionJson* value = reader.find("zone");
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        reader.fail("zone", "an object of top, base and color");
    }
    const MemberReader zone(*value, label + "the zone: ");
    zone.refuse_unknown(ZONE_MEMBERS);
    const std::optional<std::string> top = zone.text("top");
    const std::optional<std::string> base = zone.text("base");
    if (!top || top->empty()) {
        zone.required("top");
        zone.fail("top", "text");
    }
    if (!base || base->empty()) {
        zone.required("base");
        zone.fail("base", "text");
    }
    zone.required("color");
    const auto color = zone.word("color", parse_rgb_color, "written as #rrggbb");
    ZoneShading shading{*top, *base, *color};
    if (const CompanionJson* pattern =
            value->contains("pattern") ? &(*value)["pattern"] : nullptr) {
        const PatternLibrary library = installed_pattern_library();
        const PatternDefinition* found =
            pattern->is_string() ? find_pattern(library, pattern->get_ref<const std::string&>())
                                 : nullptr;
        if (found == nullptr) {
            zone.fail("pattern", "one of " + pattern_keys_text(library));
        }
        shading.pattern = found->key;
    }
    return shading;
}

// {WELL: SURVEY.csv}: each well named as `wells` names it.
std::map<fs::path, fs::path> surveys_of(const MemberReader& reader, const fs::path& folder,
                                        const std::vector<fs::path>& wells) {
    const CompanionJson* value = reader.find("surveys");
    if (value == nullptr) {
        return {};
    }
    constexpr std::string_view WHAT = "an object giving wells of the section their survey files";
    if (!value->is_object()) {
        reader.fail("surveys", WHAT);
    }
    std::map<fs::path, fs::path> surveys;
    for (const auto& [well, survey] : value->items()) {
        const fs::path path = from_folder(well, folder);
        if (std::find(wells.begin(), wells.end(), path) == wells.end() || !survey.is_string() ||
            survey.get_ref<const std::string&>().empty()) {
            reader.fail("surveys", WHAT);
        }
        surveys[path] = from_folder(survey.get<std::string>(), folder);
    }
    return surveys;
}

}  // namespace

CompanionJson section_json(const SectionRequest& request, const fs::path& folder) {
    CompanionJson data = CompanionJson::object();
    data["name"] = request.name;
    CompanionJson wells = CompanionJson::array();
    for (const fs::path& well : request.wells) {
        wells.push_back(relative_text(well, folder));
    }
    data["wells"] = wells;
    data["datum"] = datum_kind_text(request.datum.kind);
    if (request.datum.kind == DatumKind::Top) {
        data["datum_top"] = request.datum.top;
    }
    if (request.above) {
        data["above"] = *request.above;
    }
    if (request.below) {
        data["below"] = *request.below;
    }
    if (request.depth_unit) {
        data["unit"] = depth_unit_text(*request.depth_unit);
    }
    if (request.vertical_scale) {
        data["scale"] = *request.vertical_scale;
    }
    if (!request.log_template.empty()) {
        data["template"] = names_template_file(request.log_template)
                               ? relative_text(request.log_template, folder)
                               : request.log_template;
    }
    if (request.tops_table) {
        data["tops_table"] = relative_text(*request.tops_table, folder);
    }
    if (request.alias_table) {
        data["alias_table"] = relative_text(*request.alias_table, folder);
    }
    data["spacing"] = spacing_kind_text(request.spacing.kind);
    data["gap"] = request.spacing.gap_inches;
    data["least_gap"] = request.spacing.least_gap_inches;
    data["leave_out"] = request.leave_out_unhung;
    if (request.zone) {
        data["zone"] = {{"top", request.zone->top},
                        {"base", request.zone->base},
                        {"color", rgb_color_text(request.zone->color)}};
        if (request.zone->pattern) {
            data["zone"]["pattern"] = *request.zone->pattern;
        }
    }
    data["paper"] = section_sheet_text(request.paper.sheet);
    if (request.paper.roll_width_inches) {
        data["roll_width"] = *request.paper.roll_width_inches;
    }
    data["tiles"] = tile_paper_text(request.paper.tiles);
    if (request.paper.page_bound != DEFAULT_SECTION_PAGE_BOUND) {
        data["max_pages"] = request.paper.page_bound;
    }
    if (!request.surveys.empty()) {
        CompanionJson surveys = CompanionJson::object();
        for (const auto& [well, survey] : request.surveys) {
            surveys[relative_text(well, folder)] = relative_text(survey, folder);
        }
        data["surveys"] = surveys;
    }
    return data;
}

SectionRequest section_from_json(const CompanionJson& data, const fs::path& folder,
                                 const std::string& file_name) {
    const std::string label = "Section file " + file_name + ": ";
    if (!data.is_object()) {
        throw UserError(label + "it must hold one JSON object.");
    }
    const MemberReader reader(data, label);
    reader.refuse_unknown(MEMBERS);
    SectionRequest request;
    request.name = reader.text("name").value_or("");
    request.wells = wells_of(reader, folder);
    check_section_well_count(request.wells.size());
    reader.required("datum");
    request.datum.kind = *reader.word("datum", parse_datum_kind, "top, elevation or depth");
    if (request.datum.kind == DatumKind::Top) {
        reader.required("datum_top");
        request.datum.top = *reader.text("datum_top");
        if (request.datum.top.empty()) {
            reader.fail("datum_top", "the name of a top");
        }
    } else if (reader.find("datum_top") != nullptr) {
        reader.fail("datum_top", "left out unless the datum is a top");
    }
    request.above = reader.number("above");
    request.below = reader.number("below");
    request.depth_unit = reader.word(
        "unit",
        [](std::string_view text) -> std::optional<DepthUnit> {
            if (text == "ft") {
                return DepthUnit::Feet;
            }
            return text == "m" ? std::optional(DepthUnit::Metres) : std::nullopt;
        },
        "ft or m");
    request.vertical_scale = whole_number_of(reader, "scale");
    if (const std::optional<std::string> name = reader.text("template")) {
        request.log_template =
            names_template_file(*name) ? from_folder(*name, folder).string() : *name;
    }
    if (const std::optional<std::string> table = reader.text("tops_table")) {
        request.tops_table = from_folder(*table, folder);
    }
    if (const std::optional<std::string> table = reader.text("alias_table")) {
        request.alias_table = from_folder(*table, folder);
    }
    request.spacing.kind = reader.word("spacing", parse_spacing_kind, "fixed or proportional")
                               .value_or(SpacingKind::Fixed);
    for (const auto& [member, value] :
         {std::pair{"gap", &request.spacing.gap_inches},
          std::pair{"least_gap", &request.spacing.least_gap_inches}}) {
        const std::optional<double> inches = reader.number(member);
        if (inches && *inches <= 0.0) {
            reader.fail(member, "a number of inches above zero");
        }
        *value = inches.value_or(*value);
    }
    if (const CompanionJson* leave_out = reader.find("leave_out")) {
        if (!leave_out->is_boolean()) {
            reader.fail("leave_out", "true or false");
        }
        request.leave_out_unhung = leave_out->get<bool>();
    }
    request.zone = zone_of(reader, label);
    request.paper.sheet = reader.word("paper", parse_section_sheet, "roll, tabloid, a3 or tiles")
                              .value_or(SectionSheet::Roll);
    request.paper.roll_width_inches = reader.number("roll_width");
    if (request.paper.roll_width_inches && *request.paper.roll_width_inches <= 0.0) {
        reader.fail("roll_width", "a number of inches above zero");
    }
    request.paper.tiles =
        reader.word("tiles", parse_tile_paper, "letter or a4").value_or(TilePaper::Letter);
    request.paper.page_bound =
        whole_number_of(reader, "max_pages").value_or(DEFAULT_SECTION_PAGE_BOUND);
    request.surveys = surveys_of(reader, folder, request.wells);
    return request;
}

void save_section_file(const fs::path& path, const SectionRequest& request) {
    const fs::path folder = fs::absolute(path).parent_path();
    write_file_atomically(path, companion_json_text(section_json(request, folder)),
                          "the section file");
}

SectionRequest read_section_file(const fs::path& path) {
    const std::string file_name = path.filename().string();
    const CompanionJson data = read_json_file(path, "Section file " + file_name);
    return section_from_json(data, fs::absolute(path).parent_path(), file_name);
}

}  // namespace strata
