#include "config/companion_config.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "config/companion_json.h"
#include "config/companion_request.h"
#include "config/vertical_scales.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void unreadable(const fs::path& path, int error_number) {
    throw UserError("Companion JSON file " + path.string() +
                    " could not be read: " + std::strerror(error_number) + ".");
}

std::string read_companion_bytes(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        unreadable(path, errno);
    }
    std::string bytes;
    char chunk[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept before close(), which may overwrite errno and so change the reason reported.
            const int error_number = errno;
            ::close(fd);
            unreadable(path, error_number);
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace

fs::path companion_path(const fs::path& las_path) {
    fs::path path = las_path;
    path.replace_extension(".json");
    return path;
}

PlotRequest default_request(const fs::path& las_path, const LasInspection& well) {
    if (well.curves.empty()) {
        throw UserError("LAS file does not contain any plottable curves.");
    }
    PlotRequest request;
    request.source_las = las_path.filename().string();
    request.depth_start = well.depth_min;
    request.depth_end = well.depth_max;
    request.depth_unit = well.depth_unit;
    request.vertical_scale = default_vertical_scale(well.depth_unit);
    // A curve without a single value would only make Plot refuse the defaults.
    std::vector<std::string> candidates;
    for (const std::string& curve : well.curves) {
        if (std::find(well.curves_without_values.begin(), well.curves_without_values.end(),
                      curve) == well.curves_without_values.end()) {
            candidates.push_back(curve);
        }
    }
    if (candidates.empty()) {
        candidates = well.curves;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        TrackRequest track;
        track.curve = candidates[i % candidates.size()];
        request.tracks.push_back(std::move(track));
    }
    request.tops = well.tops;
    return request;
}

LoadedCompanion load_companion(const fs::path& las_path, const LasInspection& well) {
    const fs::path path = companion_path(las_path);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return {default_request(las_path, well), false};
    }
    if (error) {
        // Not knowing whether the file exists must not turn into defaults that later overwrite it.
        unreadable(path, error.value());
    }
    const CompanionJson data = parse_companion_json(read_companion_bytes(path), path);
    return {request_from_json(data, las_path, well), true};
}

fs::path save_companion(const fs::path& las_path, const PlotRequest& request) {
    fs::path path = companion_path(las_path);
    if (path == las_path) {
        throw UserError("The plot settings of " + las_path.string() +
                        " cannot be saved: the companion file would replace the LAS file itself.");
    }
    // A companion file reached through a symbolic link is replaced where it really is; the link
    // stays.
    write_file_atomically(path, companion_json_text(request_json(request)), "the companion file");
    return path;
}

}  // namespace strata
