#include "config/companion_config.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "config/companion_json.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

constexpr int DEFAULT_VERTICAL_SCALE = 5;
constexpr int DEFAULT_METRIC_SCALE = 200;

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

fs::path config_path(const fs::path& las_path) {
    fs::path path = las_path;
    path.replace_extension(".json");
    return path;
}

PlotSettings& prepare_scale_config(PlotSettings& data, std::string_view depth_unit) {
    const DepthUnit unit = normalize_depth_unit(depth_unit);
    if (!data.is_object()) {
        throw UserError("JSON configuration must be an object.");
    }
    const auto declared = data.find("depth_units");
    if (declared != data.end() && !declared->is_null() && normalize_depth_unit(*declared) != unit) {
        throw UserError("Saved depth units differ from the selected LAS file.");
    }
    // A vertical_scale in a metric well's record is an inches-per-100-ft value of an older file:
    // it is dropped, never read as a 1:N ratio.
    if (unit == "m") {
        if (!data.contains("metric_scale")) {
            data["metric_scale"] = DEFAULT_METRIC_SCALE;
        }
        data.erase("vertical_scale");
    } else {
        if (!data.contains("vertical_scale")) {
            data["vertical_scale"] = DEFAULT_VERTICAL_SCALE;
        }
        data.erase("metric_scale");
    }
    data["depth_units"] = unit;
    return data;
}

PlotSettings default_config(const fs::path& las_path, const std::vector<std::string>& curves,
                            double depth_min, double depth_max, std::string_view depth_unit) {
    if (curves.empty()) {
        throw UserError("LAS file does not contain any plottable curves.");
    }
    PlotSettings record = PlotSettings::object();
    record["schema_version"] = SCHEMA_VERSION;
    record["source_las"] = las_path.filename().string();
    record["depth_start"] = depth_min;
    record["depth_end"] = depth_max;
    record["vertical_scale"] = DEFAULT_VERTICAL_SCALE;
    record["depth_units"] = normalize_depth_unit(depth_unit);
    PlotSettings tracks = PlotSettings::array();
    for (std::size_t i = 0; i < 2; ++i) {
        PlotSettings track = PlotSettings::object();
        track["curve"] = curves[i % curves.size()];
        track["scale"] = "linear";
        track["type"] = "auto";
        tracks.push_back(std::move(track));
    }
    record["tracks"] = std::move(tracks);
    return prepare_scale_config(record, depth_unit);
}

LoadedConfig load_config(const fs::path& las_path, const std::vector<std::string>& curves,
                         double depth_min, double depth_max, std::string_view depth_unit) {
    const fs::path path = config_path(las_path);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return {default_config(las_path, curves, depth_min, depth_max, depth_unit), false};
    }
    if (error) {
        // Not knowing whether the file exists must not turn into defaults that later overwrite it.
        unreadable(path, error.value());
    }
    PlotSettings data = parse_companion_json(read_companion_bytes(path), path);
    validate_config(data, las_path, curves, depth_min, depth_max, depth_unit);
    return {std::move(data), true};
}

fs::path save_config(const fs::path& las_path, const PlotSettings& data) {
    const fs::path path = config_path(las_path);
    if (path == las_path) {
        throw UserError("The plot settings of " + las_path.string() +
                        " cannot be saved: the companion file would replace the LAS file itself.");
    }
    // A companion file reached through a symbolic link is replaced where it really is; the link
    // stays.
    write_file_atomically(path, companion_json_text(data), "the companion file");
    return path;
}

}  // namespace strata
