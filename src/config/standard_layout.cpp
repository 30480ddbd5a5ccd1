#include "config/standard_layout.h"

#include <string>

#include "common/user_error.h"

namespace strata {

std::string_view depth_track_text(DepthTrack place) {
    return place == DepthTrack::AfterFirst ? "after_first" : "left_of_first";
}

std::optional<DepthTrack> parse_depth_track(std::string_view text) {
    if (text == "left_of_first") {
        return DepthTrack::LeftOfFirst;
    }
    if (text == "after_first") {
        return DepthTrack::AfterFirst;
    }
    return std::nullopt;
}

std::string_view track_grid_text(TrackGrid grid) {
    return grid == TrackGrid::Decimal ? "decimal" : "ticks";
}

std::optional<TrackGrid> parse_track_grid(std::string_view text) {
    if (text == "ticks") {
        return TrackGrid::Ticks;
    }
    if (text == "decimal") {
        return TrackGrid::Decimal;
    }
    return std::nullopt;
}

namespace {

// The member's text, or nothing when it is absent; a value that is not text parses as nothing.
template <typename Parse>
auto word_member(const CompanionJson& data, std::string_view name, Parse parse,
                 std::string_view words) {
    using Value = decltype(parse(std::string_view{}));
    const auto member = data.find(std::string(name));
    if (member == data.end()) {
        return Value{};
    }
    Value value = member->is_string() ? parse(member->get_ref<const std::string&>()) : Value{};
    if (!value) {
        throw UserError("Configuration member " + std::string(name) + " must be " +
                        std::string(words) + ".");
    }
    return value;
}

}  // namespace

void read_standard_layout(const CompanionJson& data, PlotRequest& request) {
    request.depth_track =
        word_member(data, "depth_track", parse_depth_track, "left_of_first or after_first")
            .value_or(DepthTrack::LeftOfFirst);
    request.grid =
        word_member(data, "grid", parse_track_grid, "ticks or decimal").value_or(TrackGrid::Ticks);
}

void write_standard_layout(const PlotRequest& request, CompanionJson& record) {
    if (request.depth_track != DepthTrack::LeftOfFirst) {
        record["depth_track"] = depth_track_text(request.depth_track);
    }
    if (request.grid != TrackGrid::Ticks) {
        record["grid"] = track_grid_text(request.grid);
    }
}

}  // namespace strata
