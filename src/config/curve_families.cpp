#include "config/curve_families.h"

#include <cctype>
#include <cmath>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/json_file.h"

namespace strata {

namespace {

// An empty list and a blank item are refused like a wrong type, so a loaded family has at least
// one text and none of its texts is empty.
std::vector<std::string> text_list(const CompanionJson& value, const std::string& what) {
    if (!value.is_array() || value.empty()) {
        throw UserError(what + " must be a list of texts.");
    }
    std::vector<std::string> texts;
    for (const CompanionJson& item : value) {
        if (!item.is_string() || trim_blanks(item.get_ref<const std::string&>()).empty()) {
            throw UserError(what + " must be a list of texts.");
        }
        texts.emplace_back(trim_blanks(item.get_ref<const std::string&>()));
    }
    return texts;
}

const CompanionJson& object_member(const CompanionJson& data, const char* key,
                                   const std::string& source) {
    const auto member = data.find(key);
    if (member == data.end() || !member->is_object()) {
        throw UserError(source + " must hold an object " + key + ".");
    }
    return *member;
}

std::vector<UnitRange> unit_ranges(const CompanionJson& value, const CurveFamilies& families,
                                   const std::string& what) {
    if (!value.is_array()) {
        throw UserError(what + " must be a list of {\"unit\": NAME, \"median\": [LOW, HIGH]}.");
    }
    std::vector<UnitRange> ranges;
    for (const CompanionJson& item : value) {
        const auto unit = item.is_object() ? item.find("unit") : item.end();
        const auto median = item.is_object() ? item.find("median") : item.end();
        if (unit == item.end() || median == item.end() || !unit->is_string() ||
            !median->is_array() || median->size() != 2 || !(*median)[0].is_number() ||
            !(*median)[1].is_number()) {
            throw UserError(what + " must be a list of {\"unit\": NAME, \"median\": [LOW, HIGH]}.");
        }
        const UnitRange range{unit->get<std::string>(), (*median)[0].get<double>(),
                              (*median)[1].get<double>()};
        if (families.unit_family(range.unit_family) == nullptr) {
            throw UserError(what + ": there is no unit family named " + range.unit_family + ".");
        }
        if (!std::isfinite(range.low) || !std::isfinite(range.high) || !(range.low < range.high)) {
            throw UserError(what + " median must be two finite numbers, the lower first.");
        }
        ranges.push_back(range);
    }
    return ranges;
}

// `words` without a leading curve number and a closing {format}: "3  BULK DENSITY {F13.4}" ->
// "BULK DENSITY".
std::string_view bare_words(std::string_view words) {
    words = trim_blanks(words);
    std::size_t digits = 0;
    while (digits < words.size() && std::isdigit(static_cast<unsigned char>(words[digits]))) {
        ++digits;
    }
    if (digits > 0 && digits < words.size() && (words[digits] == ' ' || words[digits] == '\t')) {
        words = trim_blanks(words.substr(digits));
    }
    if (!words.empty() && words.back() == '}') {
        const auto open = words.rfind('{');
        if (open != std::string_view::npos) {
            words = trim_blanks(words.substr(0, open));
        }
    }
    return words;
}

// True when `name` opens `words` and ends there or before a character that is no letter or digit.
bool opens_with(std::string_view words, std::string_view name) {
    if (name.empty() || words.size() < name.size() ||
        !ascii_equal_ignoring_case(words.substr(0, name.size()), name)) {
        return false;
    }
    return words.size() == name.size() ||
           !std::isalnum(static_cast<unsigned char>(words[name.size()]));
}

}  // namespace

const MnemonicFamily* CurveFamilies::family_of_mnemonic(std::string_view mnemonic) const {
    for (const MnemonicFamily& family : mnemonic_families) {
        for (const std::string& member : family.mnemonics) {
            if (ascii_equal_ignoring_case(member, mnemonic)) {
                return &family;
            }
        }
    }
    return nullptr;
}

const UnitFamily* CurveFamilies::family_of_unit(std::string_view unit) const {
    for (const UnitFamily& family : unit_families) {
        if (unit_in_family(family, unit)) {
            return &family;
        }
    }
    return nullptr;
}

const MnemonicFamily* CurveFamilies::family_named(std::string_view words) const {
    const std::string_view bare = bare_words(words);
    const MnemonicFamily* named = nullptr;
    std::size_t longest = 0;
    for (const MnemonicFamily& family : mnemonic_families) {
        for (const std::string& name : family.names) {
            if (name.size() > longest && opens_with(bare, name)) {
                named = &family;
                longest = name.size();
            }
        }
    }
    return named;
}

bool CurveFamilies::says_no_unit(std::string_view unit) const {
    return trim_blanks(unit).empty() || unit_among(unit, no_unit);
}

std::string family_label(const MnemonicFamily& family) {
    if (!family.names.empty()) {
        return ascii_lower(family.names.front());
    }
    std::string label = family.name;
    for (char& c : label) {
        c = c == '_' ? ' ' : c;
    }
    return label;
}

// The pointer refers into the vector, so it holds only while this object lives and its list is not
// changed.
const MnemonicFamily* CurveFamilies::mnemonic_family(std::string_view name) const {
    for (const MnemonicFamily& family : mnemonic_families) {
        if (family.name == name) {
            return &family;
        }
    }
    return nullptr;
}

const UnitFamily* CurveFamilies::unit_family(std::string_view name) const {
    for (const UnitFamily& family : unit_families) {
        if (family.name == name) {
            return &family;
        }
    }
    return nullptr;
}

// A blank unit matches no loaded spelling, because text_list lets no empty one through.
bool unit_among(std::string_view unit, const std::vector<std::string>& spellings) {
    const std::string_view written = trim_blanks(unit);
    for (const std::string& spelling : spellings) {
        if (ascii_equal_ignoring_case(spelling, written)) {
            return true;
        }
    }
    return false;
}

bool unit_in_family(const UnitFamily& family, std::string_view unit) {
    return unit_among(unit, family.spellings);
}

CurveFamilies curve_families_from_json(const CompanionJson& data, const std::string& source) {
    if (!data.is_object()) {
        throw UserError(source + " must hold a JSON object.");
    }
    CurveFamilies families;
    // Unit families first: a measurement names the units it is read in.
    for (const auto& [name, entry] : object_member(data, "unit_families", source).items()) {
        families.unit_families.push_back({name, text_list(entry, source + " unit family " + name)});
    }
    const auto no_unit = data.find("no_unit");
    if (no_unit != data.end()) {
        families.no_unit = text_list(*no_unit, source + " no_unit");
    }
    for (const auto& [name, entry] : object_member(data, "mnemonic_families", source).items()) {
        const std::string what = source + " mnemonic family " + name;
        if (!entry.is_object()) {
            throw UserError(what + " must be a JSON object.");
        }
        MnemonicFamily family{name, {}, false};
        const auto mnemonics = entry.find("mnemonics");
        family.mnemonics =
            text_list(mnemonics == entry.end() ? CompanionJson() : *mnemonics, what + " mnemonics");
        const auto refuse = entry.find("refuse_flags");
        if (refuse != entry.end()) {
            if (!refuse->is_boolean()) {
                throw UserError(what + " refuse_flags must be true or false.");
            }
            family.refuse_flags = refuse->get<bool>();
        }
        const auto names = entry.find("names");
        if (names != entry.end()) {
            family.names = text_list(*names, what + " names");
        }
        const auto units = entry.find("units");
        if (units != entry.end()) {
            family.units = unit_ranges(*units, families, what + " units");
        }
        families.mnemonic_families.push_back(std::move(family));
    }
    return families;
}

CurveFamilies load_curve_families(const std::filesystem::path& path) {
    // The same text opens the messages of both reading and checking, so either fault names the
    // file.
    const std::string source = "Curve families file " + path.string();
    return curve_families_from_json(read_json_file(path, source), source);
}

}  // namespace strata
