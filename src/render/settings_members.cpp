/*
 * Reads numbers and the track list out of a JSON-like settings record and turns a missing or
 * mistyped member into a UserError that names it. The public functions look members up through
 * find_member, which reports absence as a null pointer, so each caller decides whether absence is
 * an error or calls for a fallback. Type checks come before each conversion, so the JSON library's
 * own conversion errors don't surface in place of these messages.
 */
#include "render/settings_members.h"

#include <string>

#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

namespace {

// The result points into `settings` and is valid only as long as that record is alive and
// unchanged. A record that is not an object counts as having no members.
const PlotSettings* find_member(const PlotSettings& settings, std::string_view key) {
    if (!settings.is_object()) {
        return nullptr;
    }
    const auto found = settings.find(std::string(key));
    return found == settings.end() ? nullptr : &*found;
}

double number_of(const PlotSettings& value, std::string_view key) {
    // Booleans are no numbers here, although JSON libraries may convert them.
    if (!value.is_number()) {
        throw UserError("Plot settings member " + quoted(key) + " is not a number.");
    }
    return value.get<double>();
}

// `number` counts tracks from 1 and serves only the message.
std::string text_of(const PlotSettings& track, const char* key, std::size_t number) {
    const auto found = track.find(key);
    if (found == track.end() || !found->is_string()) {
        throw UserError("Track " + std::to_string(number) + " of the plot settings has no text " +
                        quoted(key) + ".");
    }
    return found->get<std::string>();
}

}  // namespace

double settings_number(const PlotSettings& settings, std::string_view key) {
    const PlotSettings* value = find_member(settings, key);
    if (value == nullptr) {
        throw UserError("Plot settings member " + quoted(key) + " is missing.");
    }
    return number_of(*value, key);
}

// The fallback covers absence only: a member that is present but holds null or text still throws.
double settings_number_or(const PlotSettings& settings, std::string_view key, double fallback) {
    const PlotSettings* value = find_member(settings, key);
    return value == nullptr ? fallback : number_of(*value, key);
}

std::vector<TrackSetting> settings_tracks(const PlotSettings& settings) {
    const PlotSettings* tracks = find_member(settings, "tracks");
    if (tracks == nullptr || !tracks->is_array()) {
        throw UserError("Plot settings member 'tracks' is missing or not a list.");
    }
    std::vector<TrackSetting> result;
    result.reserve(tracks->size());
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const PlotSettings& track = (*tracks)[i];
        if (!track.is_object()) {
            throw UserError("Track " + std::to_string(i + 1) +
                            " of the plot settings is not an object.");
        }
        // Braced initialisers run left to right, so a track lacking several texts is reported for
        // "curve" first, then "scale", then "type".
        result.push_back({text_of(track, "curve", i + 1), text_of(track, "scale", i + 1),
                          text_of(track, "type", i + 1)});
    }
    return result;
}

}  // namespace strata
