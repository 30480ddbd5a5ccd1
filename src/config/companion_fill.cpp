#include "config/companion_fill.h"

#include "common/user_error.h"

namespace strata {

namespace {

std::optional<RgbColor> color_member(const CompanionJson& data, const char* member) {
    const auto it = data.find(member);
    if (it == data.end() || !it->is_string()) {
        return std::nullopt;
    }
    return parse_rgb_color(it->get_ref<const std::string&>());
}

}  // namespace

void read_fill_extras(const CompanionJson& data, const std::string& label,
                      const PatternLibrary& library, FillRequest& fill) {
    if (const auto pattern = data.find("pattern"); pattern != data.end()) {
        const PatternDefinition* found =
            pattern->is_string() ? find_pattern(library, pattern->get_ref<const std::string&>())
                                 : nullptr;
        if (found == nullptr) {
            throw UserError(label + " pattern must be one of " + pattern_keys_text(library) + ".");
        }
        fill.pattern = found->key;
    }
    if (const auto background = data.find("pattern_background"); background != data.end()) {
        if (!background->is_boolean()) {
            throw UserError(label + " pattern_background must be true or false.");
        }
        fill.pattern_background = background->get<bool>();
    }
    if (const auto gradient = data.find("gradient"); gradient != data.end()) {
        const std::optional<RgbColor> from =
            gradient->is_object() ? color_member(*gradient, "from") : std::nullopt;
        const std::optional<RgbColor> to =
            gradient->is_object() ? color_member(*gradient, "to") : std::nullopt;
        if (!from || !to) {
            throw UserError(label +
                            " gradient must be an object with the colours from and to, each "
                            "written #rrggbb.");
        }
        fill.gradient = FillGradient{*from, *to};
    }
}

void write_fill_extras(const FillRequest& fill, CompanionJson& item) {
    if (fill.pattern) {
        item["pattern"] = *fill.pattern;
    }
    if (!fill.pattern_background) {
        item["pattern_background"] = false;
    }
    if (fill.gradient) {
        CompanionJson gradient = CompanionJson::object();
        gradient["from"] = rgb_color_text(fill.gradient->from);
        gradient["to"] = rgb_color_text(fill.gradient->to);
        item["gradient"] = std::move(gradient);
    }
}

}  // namespace strata
