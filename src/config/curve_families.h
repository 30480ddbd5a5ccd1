#pragma once
// Curve families read from a data file: the mnemonics vendors give one measurement (gamma ray,
// deep resistivity, bulk density...) and the spellings of one unit (g/cm3, g/cc, G/C3...).
// Templates name a family where they would list mnemonics, and name their limits per unit family.
// A measurement also carries its names in words (for curve descriptions and TLFamily parameters)
// and the units it is read in, each with the range of a curve's median value in that unit.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/companion_json.h"

namespace strata {

// A unit a measurement is read in, and where the median of a curve in that unit lies.
struct UnitRange {
    std::string unit_family;
    double low = 0.0;
    double high = 0.0;

    bool operator==(const UnitRange&) const = default;
};

struct MnemonicFamily {
    std::string name;
    std::vector<std::string> mnemonics;  // most usual first
    // A measurement slot (gamma ray, resistivity, density, neutron, sonic): a curve holding only
    // 0 and 1 is a flag, never that measurement.
    bool refuse_flags = false;
    std::vector<std::string> names{};  // in words, the first its label: "Deep Resistivity"
    std::vector<UnitRange> units{};    // most usual first
};

struct UnitFamily {
    std::string name;
    std::vector<std::string> spellings;  // matched trimmed, ASCII letter case aside
};

struct CurveFamilies {
    std::vector<MnemonicFamily> mnemonic_families;
    std::vector<UnitFamily> unit_families;
    std::vector<std::string> no_unit{};  // spellings that say nothing of the unit: "UNKNOWN", "-"

    const MnemonicFamily* mnemonic_family(std::string_view name) const;  // nullptr when unknown
    const UnitFamily* unit_family(std::string_view name) const;          // nullptr when unknown
    // The first family listing `mnemonic` (ASCII letter case aside); nullptr when none does.
    const MnemonicFamily* family_of_mnemonic(std::string_view mnemonic) const;
    // The unit family with `unit` among its spellings (unit_among); nullptr when none has it.
    const UnitFamily* family_of_unit(std::string_view unit) const;
    // The family whose name opens `words` (a curve description or a TLFamily value), the longest
    // name winning, so that "Bulk Density Correction" is no "Bulk Density". A leading curve
    // number ("3  BULK DENSITY") and a closing {format} are passed over; letter case aside.
    const MnemonicFamily* family_named(std::string_view words) const;
    // True when `unit` is blank or one of no_unit (unit_among).
    bool says_no_unit(std::string_view unit) const;
};

// The family's label for notes: its first name in lower case ("deep resistivity"), else its
// key with blanks for underscores.
std::string family_label(const MnemonicFamily& family);

// The unit family's spelling for notes: its first.
inline const std::string& unit_label(const UnitFamily& family) {
    return family.spellings.front();
}

// True when `unit` (trimmed of blanks) is one of `spellings`, ASCII letter case aside.
bool unit_among(std::string_view unit, const std::vector<std::string>& spellings);

// unit_among the family's spellings.
bool unit_in_family(const UnitFamily& family, std::string_view unit);

// The families of `data`: {"mnemonic_families": {NAME: {"mnemonics": [TEXT...], "refuse_flags":
// BOOL, "names": [TEXT...], "units": [{"unit": UNIT_FAMILY, "median": [LOW, HIGH]}...]}},
// "unit_families": {NAME: [TEXT...]}, "no_unit": [TEXT...]}; names, units and no_unit may be left
// out, other members are ignored. Throws UserError "{source} ..." naming the first fault.
CurveFamilies curve_families_from_json(const CompanionJson& data, const std::string& source);

// The families file read and checked as above ("Curve families file {path}").
CurveFamilies load_curve_families(const std::filesystem::path& path);

}  // namespace strata
