#pragma once
// The small company logo at the foot of the main window (WATERMARK_LOGO_FILE, logo_files.h): the
// logo file decoded and subsampled.

#include <QImage>
#include <filesystem>
#include <optional>

namespace strata {

inline constexpr int LOGO_SUBSAMPLE = 12;
inline constexpr char LOGO_FAILURE_MESSAGE[] =
    "Logo could not be displayed; plotting remains available.";

// Every `factor`-th pixel of every `factor`-th row, starting with the first of each:
// a 1201 x 600 image gives 101 x 50.
QImage subsample(const QImage& image, int factor);

enum class LogoState { absent, shown, undecodable };

struct WindowLogo {
    LogoState state = LogoState::absent;
    std::optional<QImage> image;  // present only when shown
};

// Nothing under `path`: absent. Otherwise the decoded file subsampled by LOGO_SUBSAMPLE, or
// undecodable when it is damaged, not an image, or a folder.
WindowLogo load_window_logo(const std::filesystem::path& path);

}  // namespace strata
