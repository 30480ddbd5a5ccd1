#include "config/heading_fields.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/json_file.h"
#include "las/converter_company.h"
#include "las/las_header_line.h"
#include "las/las_header_value.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

const fs::path HEADING_FIELDS_FILE = fs::path("families") / "heading_fields.json";

std::vector<std::string> mnemonic_list(const CompanionJson& value, const std::string& what) {
    if (!value.is_array() || value.empty()) {
        throw UserError(what + " must be a list of mnemonics.");
    }
    std::vector<std::string> mnemonics;
    for (const CompanionJson& item : value) {
        if (!item.is_string() || trim_blanks(item.get_ref<const std::string&>()).empty()) {
            throw UserError(what + " must be a list of mnemonics.");
        }
        mnemonics.emplace_back(trim_blanks(item.get_ref<const std::string&>()));
    }
    return mnemonics;
}

std::string text_member(const CompanionJson& object, const char* key, const std::string& what) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string() ||
        trim_blanks(member->get_ref<const std::string&>()).empty()) {
        throw UserError(what + " must have a text " + key + ".");
    }
    return std::string(trim_blanks(member->get_ref<const std::string&>()));
}

bool flag_member(const CompanionJson& object, const char* key, const std::string& what) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return false;
    }
    if (!member->is_boolean()) {
        throw UserError(what + " " + key + " must be true or false.");
    }
    return member->get<bool>();
}

HeadingField heading_field(const CompanionJson& item, const std::string& what) {
    if (!item.is_object()) {
        throw UserError(what + " must be an object.");
    }
    HeadingField field;
    field.label = text_member(item, "label", what);
    field.mnemonics = mnemonic_list(item.contains("mnemonics") ? item.at("mnemonics") : nullptr,
                                    what + " mnemonics");
    if (item.contains("pair")) {
        field.pair = mnemonic_list(item.at("pair"), what + " pair");
        field.pair_word = text_member(item, "pair_word", what);
    }
    field.pair_optional = flag_member(item, "pair_optional", what);
    if (item.contains("total_depth")) {
        const CompanionJson& role = item.at("total_depth");
        const std::string text = role.is_string() ? role.get<std::string>() : std::string();
        if (text != "logger" && text != "driller") {
            throw UserError(what + " total_depth must be logger or driller.");
        }
        field.total_depth = text == "logger" ? TotalDepthRole::Logger : TotalDepthRole::Driller;
    }
    return field;
}

// The first item of `section` named `mnemonic` (ASCII letter case aside), or nullptr.
const LasHeaderItem* item_named(const std::vector<LasHeaderItem>& section,
                                std::string_view mnemonic) {
    const auto found = std::find_if(section.begin(), section.end(), [&](const LasHeaderItem& item) {
        return ascii_equal_ignoring_case(trim_las_text(item.mnemonic), mnemonic);
    });
    return found == section.end() ? nullptr : &*found;
}

// The first item named `mnemonic` in ~Well, then ~Parameter, that states something; nullptr
// when none does.
const LasHeaderItem* stated_item(const LasDataSet& well, std::string_view mnemonic) {
    const std::string_view null = header_null(well);
    for (const std::vector<LasHeaderItem>* section : {&well.well, &well.parameters}) {
        const LasHeaderItem* item = item_named(*section, mnemonic);
        if (item == nullptr) {
            continue;
        }
        const std::string_view value = trim_las_text(item->value);
        // The company our CSV conversion writes is ours, not the file's.
        if (says_nothing(value, null) ||
            (ascii_equal_ignoring_case(mnemonic, "COMP") && value == CONVERTER_COMPANY)) {
            continue;
        }
        return item;
    }
    return nullptr;
}

// The value a stated item writes, with its unit after it ("2111.0 F"); nothing when it says
// nothing.
std::optional<std::string> stated_value(const LasDataSet& well, std::string_view mnemonic) {
    const LasHeaderItem* item = stated_item(well, mnemonic);
    if (item == nullptr) {
        return std::nullopt;
    }
    const std::string_view value = trim_las_text(item->value);
    const std::string_view unit = trim_las_text(item->unit);
    return unit.empty() ? std::string(value) : std::string(value) + " " + std::string(unit);
}

std::optional<std::string> first_stated(const LasDataSet& well,
                                        const std::vector<std::string>& mnemonics) {
    for (const std::string& mnemonic : mnemonics) {
        if (std::optional<std::string> value = stated_value(well, mnemonic)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> field_value(const LasDataSet& well, const HeadingField& field) {
    std::optional<std::string> value = first_stated(well, field.mnemonics);
    if (!value || field.pair.empty()) {
        return value;
    }
    const std::optional<std::string> pair = first_stated(well, field.pair);
    if (!pair) {
        return field.pair_optional ? value : std::nullopt;
    }
    return *value + " " + field.pair_word + " " + *pair;
}

}  // namespace

HeadingFields heading_fields_from_json(const CompanionJson& data, const std::string& source) {
    const auto sections = data.is_object() ? data.find("sections") : data.end();
    if (sections == data.end() || !sections->is_array() || sections->empty()) {
        throw UserError(source + " must hold a list of sections.");
    }
    HeadingFields fields;
    std::set<std::string> seen;
    for (std::size_t s = 0; s < sections->size(); ++s) {
        const CompanionJson& item = (*sections)[s];
        const std::string what = source + " section " + std::to_string(s + 1);
        if (!item.is_object()) {
            throw UserError(what + " must be an object.");
        }
        HeadingSection section;
        section.title = text_member(item, "title", what);
        section.every_line = flag_member(item, "every_line", what);
        const auto list = item.find("fields");
        if (list == item.end() || !list->is_array() || list->empty()) {
            throw UserError(what + " must have a list of fields.");
        }
        for (std::size_t f = 0; f < list->size(); ++f) {
            HeadingField field =
                heading_field((*list)[f], what + " field " + std::to_string(f + 1));
            for (const std::vector<std::string>* names : {&field.mnemonics, &field.pair}) {
                for (const std::string& mnemonic : *names) {
                    if (!seen.insert(ascii_upper(mnemonic)).second) {
                        std::string message = source;
                        message += " lists the mnemonic ";
                        message += mnemonic;
                        message += " twice.";
                        throw UserError(message);
                    }
                }
            }
            section.fields.push_back(std::move(field));
        }
        fields.sections.push_back(std::move(section));
    }
    return fields;
}

HeadingFields load_heading_fields(const fs::path& path) {
    const std::string source = "Heading fields file " + path.string();
    return heading_fields_from_json(read_json_file(path, source), source);
}

HeadingFields load_template_heading_fields(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / HEADING_FIELDS_FILE, ignored)) {
            return load_heading_fields(folder / HEADING_FIELDS_FILE);
        }
    }
    const fs::path expected =
        folders.empty() ? HEADING_FIELDS_FILE : folders.front() / HEADING_FIELDS_FILE;
    throw UserError("The heading fields of the templates are missing: " + expected.string() + ".");
}

std::vector<HeadingBlock> stated_heading(const LasDataSet& well, const HeadingFields& fields) {
    std::vector<HeadingBlock> blocks;
    std::set<std::string> given;
    for (const HeadingSection& section : fields.sections) {
        HeadingBlock block{section.title, {}, section.every_line};
        for (const HeadingField& field : section.fields) {
            if (section.every_line) {
                for (const std::string& mnemonic : field.mnemonics) {
                    if (std::optional<std::string> line = stated_value(well, mnemonic)) {
                        block.entries.push_back({field.label, std::move(*line)});
                    }
                }
                continue;
            }
            if (given.contains(field.label)) {
                continue;
            }
            if (std::optional<std::string> value = field_value(well, field)) {
                given.insert(field.label);
                block.entries.push_back({field.label, std::move(*value)});
            }
        }
        if (!block.entries.empty()) {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

std::vector<StatedTotalDepth> stated_total_depths(const LasDataSet& well,
                                                  const HeadingFields& fields) {
    std::vector<StatedTotalDepth> stated;
    for (const TotalDepthRole role : {TotalDepthRole::Logger, TotalDepthRole::Driller}) {
        for (const HeadingSection& section : fields.sections) {
            for (const HeadingField& field : section.fields) {
                if (field.total_depth != role) {
                    continue;
                }
                for (const std::string& mnemonic : field.mnemonics) {
                    if (const LasHeaderItem* item = stated_item(well, mnemonic)) {
                        stated.push_back({std::string(trim_las_text(item->mnemonic)),
                                          std::string(trim_las_text(item->value)),
                                          std::string(trim_las_text(item->unit))});
                    }
                }
            }
        }
    }
    return stated;
}

}  // namespace strata
