#include "config/template_lithology.h"

#include <algorithm>
#include <utility>

#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/lithology_validation.h"
#include "config/log_template.h"
#include "config/slot_choice.h"
#include "config/unit_placement.h"

namespace strata {

namespace {

[[noreturn]] void bad_cutoffs(const std::string& place) {
    throw UserError(place +
                    " cutoffs must be a list of {\"below\": NUMBER, \"lithology\": NAME} or "
                    "{UNIT_FAMILY: [...]}.");
}

std::vector<LithologyCutoff> cutoff_list(const CompanionJson& list, const std::string& place) {
    if (!list.is_array() || list.empty()) {
        bad_cutoffs(place);
    }
    std::vector<LithologyCutoff> cutoffs;
    for (const CompanionJson& item : list) {
        const auto lithology = item.is_object() ? item.find("lithology") : item.end();
        if (!item.is_object() || lithology == item.end() || !lithology->is_string() ||
            item.size() > (item.contains("below") ? 2U : 1U)) {
            bad_cutoffs(place);
        }
        LithologyCutoff cutoff;
        if (const auto below = item.find("below"); below != item.end()) {
            if (!below->is_number()) {
                bad_cutoffs(place);
            }
            cutoff.below = below->get<double>();
        }
        cutoff.lithology = lithology->get<std::string>();
        cutoffs.push_back(std::move(cutoff));
    }
    try {
        // The record's own rule, its sentence placed in the template.
        check_lithology_cutoffs(0, cutoffs);
    } catch (const UserError& error) {
        const std::string sentence = error.what();
        throw UserError(place + sentence.substr(sentence.find(" lithology")));
    }
    for (LithologyCutoff& cutoff : cutoffs) {
        cutoff.lithology = checked_lithology_key(0, cutoff.lithology);
    }
    return cutoffs;
}

double median_of(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

bool is_template_lithology(const CompanionJson& track, const std::string& place) {
    const auto kind = track.is_object() ? track.find("kind") : track.end();
    if (kind == track.end() || *kind == "curve") {
        return false;
    }
    if (*kind != "lithology") {
        throw UserError(place + " kind must be curve or lithology.");
    }
    return true;
}

TemplateLithology template_lithology(const CompanionJson& track, const CurveFamilies& families,
                                     const std::string& place) {
    const auto member = track.find("cutoffs");
    if (member == track.end()) {
        throw UserError(place + " member cutoffs is missing.");
    }
    TemplateLithology lithology;
    if (!member->is_object()) {
        lithology.cutoffs.push_back({{}, cutoff_list(*member, place)});
        return lithology;
    }
    if (member->empty()) {
        bad_cutoffs(place);
    }
    for (const auto& [name, list] : member->items()) {
        const UnitFamily* unit = families.unit_family(name);
        if (unit == nullptr) {
            std::string message = place;
            message += " cutoffs: there is no unit family named ";
            message += name;
            message += ".";
            throw UserError(message);
        }
        std::string what = place;
        what += " cutoffs for ";
        what += name;
        lithology.cutoffs.push_back({unit->spellings, cutoff_list(list, what)});
    }
    return lithology;
}

std::optional<TrackRequest> lithology_track_request(const TemplateTrack& track,
                                                    const SlotWell& well, Notes& notes) {
    const std::string label = slot_label(track.curve, well.families);
    const std::optional<SlotPick> pick = pick_slot_curve(track.curve, well, {});
    if (!pick) {
        notes.push_back({label, empty_slot_reason(track.curve, well, {}) +
                                    "; the lithology column is left out."});
        return std::nullopt;
    }
    const LasCurve& curve = *pick->curve;
    const UnitPlacement unit = place_unit(
        curve, median_of(values_between(well.data, curve, well.depth_start, well.depth_end)),
        pick->measurement, well.families);
    if (unit.sentence) {
        notes.push_back({curve.mnemonic, *unit.sentence});
    }
    const auto fits =
        std::find_if(track.lithology->cutoffs.begin(), track.lithology->cutoffs.end(),
                     [&](const UnitCutoffs& entry) {
                         return entry.units.empty() ||
                                (unit.unit != nullptr && entry.units == unit.unit->spellings);
                     });
    if (fits == track.lithology->cutoffs.end()) {
        // A cutoff means something only in the unit it is given in.
        const std::string written = std::string(trim_blanks(curve.unit));
        notes.push_back(
            {curve.mnemonic,
             (written.empty()
                  ? std::string("no unit in the file, so no cutoff of the template applies")
                  : "unit " + written + " has no cutoffs in the template") +
                 "; the lithology column is left out."});
        return std::nullopt;
    }
    notes.push_back({label, "lithology column cut from " + curve.mnemonic + "."});
    TrackRequest request;
    request.curve = curve.mnemonic;
    LithologySource source;
    source.cutoffs = fits->cutoffs;
    request.lithology = std::move(source);
    request.width_in = track.width_in;
    return request;
}

}  // namespace strata
