#include "config/lithology_keys.h"

#include <algorithm>
#include <array>

#include "common/ascii_case.h"

namespace strata {

namespace {

// One rock: its key, the FGDC pattern number that names it (0: none here), its plain colour and
// the other spellings that name it, written as word_key writes them.
struct Rock {
    std::string_view key;
    int fgdc = 0;
    RgbColor color;
    std::array<std::string_view, 4> spellings{};
};

constexpr std::array<Rock, 17> ROCKS{{
    {"sandstone", 607, {255, 230, 128}, {"sand", "sst", "ss", "sd"}},
    {"shaly_sandstone", 0, {230, 210, 120}, {"shalysand", "shalysst", "argillaceoussandstone"}},
    {"siltstone", 0, {214, 196, 150}, {"silt", "slt", "sltst"}},
    {"shale", 620, {160, 160, 160}, {"sh", "shl", "clayshale"}},
    {"claystone", 0, {178, 190, 168}, {"clay", "clst", "cly"}},
    {"marl", 0, {190, 200, 220}, {"mrl"}},
    {"limestone", 627, {128, 192, 255}, {"lime", "ls", "lst", "lms"}},
    {"dolomite", 642, {170, 140, 220}, {"dolostone", "dol", "dolo"}},
    {"chalk", 0, {235, 245, 255}, {"chk"}},
    {"conglomerate", 0, {240, 180, 110}, {"cgl", "congl", "gravel"}},
    {"breccia", 0, {220, 150, 110}, {"brec", "bx"}},
    {"coal", 0, {40, 40, 40}, {"lignite"}},
    {"anhydrite", 0, {210, 140, 200}, {"anhy", "anh"}},
    {"gypsum", 0, {240, 200, 230}, {"gyp"}},
    {"halite", 0, {200, 240, 240}, {"salt", "hal"}},
    {"chert", 0, {250, 200, 160}, {"cht"}},
    {"igneous", 0, {230, 120, 120}, {"basement", "granite", "ign", "volcanic"}},
}};

// Letter case, blanks, dashes and underscores aside: "Shaly Sand" -> "shalysand".
std::string word_key(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '-' && c != '_') {
            key.push_back(ascii_lower(c));
        }
    }
    return key;
}

const Rock* rock_of(std::string_view key) {
    const auto* found =
        std::find_if(ROCKS.begin(), ROCKS.end(), [&](const Rock& rock) { return rock.key == key; });
    return found == ROCKS.end() ? nullptr : &*found;
}

constexpr std::array<std::string_view, ROCKS.size()> KEYS = [] {
    std::array<std::string_view, ROCKS.size()> keys{};
    for (std::size_t i = 0; i < ROCKS.size(); ++i) {
        keys[i] = ROCKS[i].key;
    }
    return keys;
}();

}  // namespace

std::optional<std::string> lithology_key(std::string_view text) {
    const std::string word = word_key(text);
    if (word.empty()) {
        return std::nullopt;
    }
    for (const Rock& rock : ROCKS) {
        const bool named =
            word == word_key(rock.key) || (rock.fgdc != 0 && word == std::to_string(rock.fgdc)) ||
            std::find(rock.spellings.begin(), rock.spellings.end(), word) != rock.spellings.end();
        if (named) {
            return std::string(rock.key);
        }
    }
    return std::nullopt;
}

std::span<const std::string_view> lithology_keys() {
    return KEYS;
}

std::string lithology_key_list() {
    std::string list;
    for (const std::string_view key : KEYS) {
        if (!list.empty()) {
            list += ", ";
        }
        list += key;
    }
    return list;
}

RgbColor lithology_color(std::string_view key) {
    const Rock* rock = rock_of(key);
    return rock ? rock->color : RgbColor{200, 200, 200};
}

std::string lithology_name(std::string_view key) {
    std::string name(key);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty()) {
        name[0] = ascii_upper(name[0]);
    }
    return name;
}

}  // namespace strata
