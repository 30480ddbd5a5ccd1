#include "config/companion_lithology.h"

#include <limits>

#include "common/number_format.h"
#include "common/user_error.h"
#include "config/lithology_validation.h"
#include "config/request_validation.h"

namespace strata {

namespace {

[[noreturn]] void bad_source(std::size_t number) {
    throw UserError("Track " + std::to_string(number) +
                    " lithology must be {\"file\": NAME}, {\"curve\": NAME, \"codes\": {...}} or "
                    "{\"curve\": NAME, \"cutoffs\": [...]}.");
}

std::string text_member(const CompanionJson& object, const char* key, std::size_t number) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) {
        bad_source(number);
    }
    return member->get<std::string>();
}

std::vector<LithologyCode> codes_of(const CompanionJson& codes, std::size_t number) {
    if (!codes.is_object() || codes.empty()) {
        bad_source(number);
    }
    std::vector<LithologyCode> result;
    for (const auto& [code, lithology] : codes.items()) {
        if (!lithology.is_string()) {
            bad_source(number);
        }
        std::size_t used = 0;
        double value = std::numeric_limits<double>::quiet_NaN();
        try {
            value = std::stod(code, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != code.size()) {
            value = std::numeric_limits<double>::quiet_NaN();
        }
        result.push_back(
            {value, checked_lithology_key(number, lithology.get_ref<const std::string&>())});
    }
    return result;
}

std::vector<LithologyCutoff> cutoffs_of(const CompanionJson& cutoffs, std::size_t number) {
    if (!cutoffs.is_array() || cutoffs.empty()) {
        bad_source(number);
    }
    std::vector<LithologyCutoff> result;
    for (const CompanionJson& cutoff : cutoffs) {
        if (!cutoff.is_object()) {
            bad_source(number);
        }
        LithologyCutoff entry;
        if (const auto below = cutoff.find("below"); below != cutoff.end()) {
            entry.below = below->is_number() ? below->get<double>()
                                             : std::numeric_limits<double>::quiet_NaN();
        }
        entry.lithology = checked_lithology_key(number, text_member(cutoff, "lithology", number));
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace

bool is_lithology_track_json(const CompanionJson& track, std::size_t number) {
    if (!track.is_object()) {
        return false;
    }
    const auto kind = track.find("kind");
    if (kind == track.end()) {
        return false;
    }
    if (kind->is_string() && kind->get_ref<const std::string&>() == "lithology") {
        return true;
    }
    if (kind->is_string() && kind->get_ref<const std::string&>() == "curve") {
        return false;
    }
    throw UserError("Track " + std::to_string(number) + " kind must be curve or lithology.");
}

TrackRequest lithology_track_request(const CompanionJson& track, std::size_t number,
                                     const std::vector<std::string>& curves) {
    const auto member = track.find("lithology");
    if (member == track.end()) {
        throw UserError("Track " + std::to_string(number) + " member lithology is missing.");
    }
    const CompanionJson& source = *member;
    if (!source.is_object()) {
        bad_source(number);
    }
    TrackRequest result;
    LithologySource& lithology = result.lithology.emplace();
    if (source.contains("file")) {
        lithology.file = text_member(source, "file", number);
    }
    if (source.contains("codes") || source.contains("cutoffs")) {
        result.curve = text_member(source, "curve", number);
    }
    if (const auto codes = source.find("codes"); codes != source.end()) {
        lithology.codes = codes_of(*codes, number);
    }
    if (const auto cutoffs = source.find("cutoffs"); cutoffs != source.end()) {
        lithology.cutoffs = cutoffs_of(*cutoffs, number);
    }
    check_lithology_track(number, result, curves);
    if (const auto background = track.find("pattern_background"); background != track.end()) {
        if (!background->is_boolean()) {
            throw UserError("Track " + std::to_string(number) +
                            " member pattern_background must be true or false.");
        }
        lithology.pattern_background = background->get<bool>();
    }
    if (const auto width = track.find("width_in"); width != track.end()) {
        const double inches =
            width->is_number() ? width->get<double>() : std::numeric_limits<double>::quiet_NaN();
        check_track_width(number, inches);
        result.width_in = inches;
    }
    return result;
}

CompanionJson lithology_track_json(const TrackRequest& track) {
    const LithologySource& lithology = *track.lithology;
    CompanionJson source = CompanionJson::object();
    if (!lithology.file.empty()) {
        source["file"] = lithology.file;
    }
    if (!lithology.codes.empty() || !lithology.cutoffs.empty()) {
        source["curve"] = track.curve;
    }
    if (!lithology.codes.empty()) {
        CompanionJson codes = CompanionJson::object();
        for (const LithologyCode& code : lithology.codes) {
            codes[format_exact_depth(code.code)] = code.lithology;
        }
        source["codes"] = std::move(codes);
    }
    if (!lithology.cutoffs.empty()) {
        CompanionJson cutoffs = CompanionJson::array();
        for (const LithologyCutoff& cutoff : lithology.cutoffs) {
            CompanionJson item = CompanionJson::object();
            if (cutoff.below) {
                item["below"] = *cutoff.below;
            }
            item["lithology"] = cutoff.lithology;
            cutoffs.push_back(std::move(item));
        }
        source["cutoffs"] = std::move(cutoffs);
    }
    CompanionJson row = CompanionJson::object();
    row["kind"] = "lithology";
    row["lithology"] = std::move(source);
    if (!lithology.pattern_background) {
        row["pattern_background"] = false;
    }
    if (track.width_in) {
        row["width_in"] = *track.width_in;
    }
    return row;
}

}  // namespace strata
