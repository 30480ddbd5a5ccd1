#pragma once
// The colour picker the window's dialogs ask beside a colour entry: shows `current` (none: the
// picker's own start) and gives the colour picked, or nullopt when the user cancels.

#include <functional>
#include <optional>
#include <string>

#include "config/plot_request.h"

namespace strata {

using ColorPicker = std::function<std::optional<RgbColor>(const std::string& title,
                                                          std::optional<RgbColor> current)>;

}  // namespace strata
