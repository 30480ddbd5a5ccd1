#pragma once
// The fields of a log's full heading read from a data file beside the curve families: by section
// (the well, elevations, the run, the mud, remarks), each field with the header mnemonics vendors
// write it with. From them, the heading a LAS file states: only what its ~Well and ~Parameter
// sections say, as they say it, empty fields left out.

#include <filesystem>
#include <string>
#include <vector>

#include "config/companion_json.h"
#include "las/las_dataset.h"

namespace strata {

// The total depth a field holds, for the tail's end line: the logger's is taken before the
// driller's.
enum class TotalDepthRole { None, Logger, Driller };

struct HeadingField {
    std::string label;                   // "Company", "Rm", "Logged interval"
    std::vector<std::string> mnemonics;  // most usual first
    // A second value joined to the first by `pair_word` ("@" for a temperature, "to" for the
    // bottom of an interval); without it the field stands alone only when `pair_optional`.
    std::vector<std::string> pair{};
    std::string pair_word{};
    bool pair_optional = false;
    TotalDepthRole total_depth = TotalDepthRole::None;  // "total_depth": "logger" | "driller"
};

struct HeadingSection {
    std::string title;  // "Well", "Elevations", "Run", "Mud", "Remarks"
    std::vector<HeadingField> fields;
    bool every_line = false;  // every stated mnemonic a line of its own (remarks)
};

struct HeadingFields {
    std::vector<HeadingSection> sections;
};

// The fields of `data`: {"sections": [{"title": TEXT, "every_line": BOOL, "fields": [{"label":
// TEXT, "mnemonics": [TEXT...], "pair": [TEXT...], "pair_word": TEXT, "pair_optional": BOOL,
// "total_depth": "logger" | "driller"}]}]}; every_line, pair, pair_word, pair_optional and
// total_depth may be left out, other members are ignored. Throws UserError "{source} ..." naming
// the first fault, a mnemonic listed twice among them.
HeadingFields heading_fields_from_json(const CompanionJson& data, const std::string& source);

// The fields file read and checked as above ("Heading fields file {path}").
HeadingFields load_heading_fields(const std::filesystem::path& path);

// The heading fields of the first folder holding families/heading_fields.json. Throws UserError
// "The heading fields of the templates are missing: {folder}/families/heading_fields.json." or
// the file's fault.
HeadingFields load_template_heading_fields(const std::vector<std::filesystem::path>& folders);

// One stated line of the heading: "Rm" and "3.5 @ 66 F".
struct HeadingEntry {
    std::string label;
    std::string value;  // as the file writes it, with the item's unit after it when it has one

    bool operator==(const HeadingEntry&) const = default;
};

struct HeadingBlock {
    std::string title;
    std::vector<HeadingEntry> entries;  // in the fields' order
    bool every_line = false;            // entries are lines of remarks, their labels the title

    bool operator==(const HeadingBlock&) const = default;
};

// What `well` states of `fields`, section by section; sections it states nothing of are left
// out. A mnemonic is looked up in ~Well, then ~Parameter (ASCII letter case aside); a value says
// nothing when says_nothing (las_header_value.h) holds. A label already given is not given again.
std::vector<HeadingBlock> stated_heading(const LasDataSet& well, const HeadingFields& fields);

// A total depth as the file states it: the item's mnemonic, value and unit, trimmed.
struct StatedTotalDepth {
    std::string mnemonic;
    std::string value;
    std::string unit;

    bool operator==(const StatedTotalDepth&) const = default;
};

// Every total depth `well` states for the total-depth fields of `fields`, the logger's fields
// before the driller's, each field's mnemonics in their order, looked up as stated_heading looks
// them up; values that say nothing are left out, values that are not numbers are kept.
std::vector<StatedTotalDepth> stated_total_depths(const LasDataSet& well,
                                                  const HeadingFields& fields);

}  // namespace strata
