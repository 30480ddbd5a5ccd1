#include "config/companion_survey.h"

#include <algorithm>

#include "common/user_error.h"

namespace strata {

namespace {

const char* const SURVEY_SHAPE =
    "Configuration member survey must be a CSV file name, {\"curves\": [INCLINATION, AZIMUTH]} "
    "or {\"section\": NAME}.";
const char* const LABELS_SHAPE =
    "Configuration member depth_labels must list md, then tvd or tvdss, each once.";

std::string curve_of(const CompanionJson& value, const std::vector<std::string>& curves) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw UserError(SURVEY_SHAPE);
    }
    std::string curve = value.get<std::string>();
    if (std::find(curves.begin(), curves.end(), curve) == curves.end()) {
        throw UserError("Configuration member survey names curve " + curve +
                        ", which is not in the LAS file.");
    }
    return curve;
}

}  // namespace

std::optional<SurveySource> survey_member(const CompanionJson& data,
                                          const std::vector<std::string>& curves) {
    const auto member = data.find("survey");
    if (member == data.end()) {
        return std::nullopt;
    }
    if (member->is_string() && !member->get<std::string>().empty()) {
        return SurveySource{member->get<std::string>(), "", ""};
    }
    if (member->is_object() && member->size() == 1 && member->contains("section")) {
        const CompanionJson& name = member->at("section");
        if (!name.is_string() || name.get<std::string>().empty()) {
            throw UserError(SURVEY_SHAPE);
        }
        return SurveySource{"", "", "", name.get<std::string>()};
    }
    if (!member->is_object() || member->size() != 1 || !member->contains("curves")) {
        throw UserError(SURVEY_SHAPE);
    }
    const CompanionJson& pair = member->at("curves");
    if (!pair.is_array() || pair.size() != 2) {
        throw UserError(SURVEY_SHAPE);
    }
    return SurveySource{"", curve_of(pair[0], curves), curve_of(pair[1], curves)};
}

std::vector<DepthLabel> depth_labels_member(const CompanionJson& data,
                                            const std::optional<SurveySource>& survey) {
    const auto member = data.find("depth_labels");
    if (member == data.end()) {
        return {};
    }
    if (!member->is_array() || member->empty()) {
        throw UserError(LABELS_SHAPE);
    }
    std::vector<DepthLabel> labels;
    for (const CompanionJson& item : *member) {
        const std::optional<DepthLabel> label =
            item.is_string() ? parse_depth_label(item.get<std::string>()) : std::nullopt;
        const bool first = labels.empty();
        if (!label || (*label == DepthLabel::Md) != first ||
            std::find(labels.begin(), labels.end(), *label) != labels.end()) {
            throw UserError(LABELS_SHAPE);
        }
        labels.push_back(*label);
    }
    if (labels.size() > 1 && !survey) {
        throw UserError(
            "Configuration member depth_labels asks for TVD, but the record names no "
            "survey.");
    }
    return labels;
}

DepthAxis depth_axis_member(const CompanionJson& data, const std::optional<SurveySource>& survey) {
    const auto member = data.find("depth_axis");
    if (member == data.end()) {
        return DepthAxis::Md;
    }
    const std::optional<DepthAxis> axis =
        member->is_string() ? parse_depth_axis(member->get<std::string>()) : std::nullopt;
    if (!axis) {
        throw UserError("Configuration member depth_axis must be md or tvd.");
    }
    if (*axis == DepthAxis::Tvd && !survey) {
        throw UserError(
            "Configuration member depth_axis asks for TVD, but the record names no survey.");
    }
    return *axis;
}

void write_depth_axis_member(DepthAxis axis, CompanionJson& record) {
    if (axis == DepthAxis::Tvd) {
        record["depth_axis"] = depth_axis_text(axis);
    }
}

void write_survey_members(const std::optional<SurveySource>& survey,
                          const std::vector<DepthLabel>& labels, CompanionJson& record) {
    if (survey) {
        if (!survey->file.empty()) {
            record["survey"] = survey->file;
        } else if (!survey->section.empty()) {
            record["survey"] = CompanionJson{{"section", survey->section}};
        } else {
            CompanionJson curves = CompanionJson::object();
            curves["curves"] =
                CompanionJson::array({survey->inclination_curve, survey->azimuth_curve});
            record["survey"] = std::move(curves);
        }
    }
    if (!labels.empty()) {
        CompanionJson words = CompanionJson::array();
        for (const DepthLabel label : labels) {
            words.push_back(depth_label_text(label));
        }
        record["depth_labels"] = std::move(words);
    }
}

}  // namespace strata
