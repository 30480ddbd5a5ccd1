/*
 * Turns a JSON object into lookup lists of curve mnemonics and unit spellings, and answers
 * questions about them. Loading reads the file, then checks and copies the two member objects
 * family by family, throwing at the first fault, so a caller never gets a half-filled result.
 * Texts are trimmed while loading, and the unit comparison relies on that because it trims only
 * the unit it is given. Family names are matched exactly, unit spellings without regard to ASCII
 * letter case.
 */
#include "config/curve_families.h"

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

}  // namespace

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
    for (const auto& [name, entry] : object_member(data, "mnemonic_families", source).items()) {
        const std::string what = source + " mnemonic family " + name;
        if (!entry.is_object()) {
            throw UserError(what + " must be a JSON object.");
        }
        MnemonicFamily family{name, {}, false};
        const auto mnemonics = entry.find("mnemonics");
        // An absent member is passed on as JSON null, which text_list refuses as not being a list,
        // so it needs no check of its own.
        family.mnemonics =
            text_list(mnemonics == entry.end() ? CompanionJson() : *mnemonics, what + " mnemonics");
        const auto refuse = entry.find("refuse_flags");
        if (refuse != entry.end()) {
            if (!refuse->is_boolean()) {
                throw UserError(what + " refuse_flags must be true or false.");
            }
            family.refuse_flags = refuse->get<bool>();
        }
        families.mnemonic_families.push_back(std::move(family));
    }
    for (const auto& [name, entry] : object_member(data, "unit_families", source).items()) {
        families.unit_families.push_back({name, text_list(entry, source + " unit family " + name)});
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
