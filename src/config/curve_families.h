#pragma once
// Curve families read from a data file: the mnemonics vendors give one measurement (gamma ray,
// deep resistivity, bulk density...) and the spellings of one unit (g/cm3, g/cc, G/C3...).
// Templates name a family where they would list mnemonics, and name their limits per unit family.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/companion_json.h"

namespace strata {

struct MnemonicFamily {
    std::string name;
    std::vector<std::string> mnemonics;  // most usual first
    // A measurement slot (gamma ray, resistivity, density, neutron, sonic): a curve holding only
    // 0 and 1 is a flag, never that measurement.
    bool refuse_flags = false;
};

struct UnitFamily {
    std::string name;
    std::vector<std::string> spellings;  // matched trimmed, ASCII letter case aside
};

struct CurveFamilies {
    std::vector<MnemonicFamily> mnemonic_families;
    std::vector<UnitFamily> unit_families;

    const MnemonicFamily* mnemonic_family(std::string_view name) const;  // nullptr when unknown
    const UnitFamily* unit_family(std::string_view name) const;          // nullptr when unknown
};

// True when `unit` (trimmed of blanks) is one of `spellings`, ASCII letter case aside.
bool unit_among(std::string_view unit, const std::vector<std::string>& spellings);

// unit_among the family's spellings.
bool unit_in_family(const UnitFamily& family, std::string_view unit);

// The families of `data`: {"mnemonic_families": {NAME: {"mnemonics": [TEXT...], "refuse_flags":
// BOOL}}, "unit_families": {NAME: [TEXT...]}}; other members are ignored. Throws UserError
// "{source} ..." naming the first fault.
CurveFamilies curve_families_from_json(const CompanionJson& data, const std::string& source);

// The families file read and checked as above ("Curve families file {path}").
CurveFamilies load_curve_families(const std::filesystem::path& path);

}  // namespace strata
