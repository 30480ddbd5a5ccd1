#include "las/las_survey_tables.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/ascii_case.h"
#include "las/las_tops.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 4> SURVEY_SET_NAMES{"Inclinometry", "Survey", "Deviation",
                                                           "Directional"};

}  // namespace

std::optional<std::string_view> survey_set_name(std::string_view word, bool& definition) {
    constexpr std::string_view DEFINITION = "_DEFINITION";
    constexpr std::string_view DATA = "_DATA";
    std::string_view stem;
    if (word.ends_with(DEFINITION)) {
        stem = word.substr(0, word.size() - DEFINITION.size());
        definition = true;
    } else if (word.ends_with(DATA)) {
        stem = word.substr(0, word.size() - DATA.size());
        definition = false;
    } else {
        return std::nullopt;
    }
    for (const std::string_view name : SURVEY_SET_NAMES) {
        if (ascii_equal_ignoring_case(stem, name)) {
            return name;
        }
    }
    return std::nullopt;
}

std::optional<LasSurveyTable> plain_las_survey_table(std::string_view name,
                                                     const std::vector<LasHeaderItem>& definition,
                                                     const std::vector<std::string_view>& rows,
                                                     LasDelimiter delimiter,
                                                     std::optional<double> null_value) {
    if (definition.empty()) {
        return std::nullopt;
    }
    LasSurveyTable table{std::string(name), definition, {}};
    for (const std::string_view row : rows) {
        const std::vector<std::string> fields = las_data_set_fields(row, delimiter);
        if (fields.size() != definition.size()) {
            return std::nullopt;
        }
        std::vector<double> values;
        for (const std::string& field : fields) {
            const std::optional<double> value = las_data_set_number(field);
            if (!value || std::isinf(*value)) {
                return std::nullopt;
            }
            values.push_back(null_value && *value == *null_value
                                 ? std::numeric_limits<double>::quiet_NaN()
                                 : *value);
        }
        table.rows.push_back(std::move(values));
    }
    return table;
}

}  // namespace strata
