#pragma once
// Who the application says it is: the window title, the heading of the form, the console banner
// and the title printed on every log. Shared by the desktop application and the command-line tool.

#include <string_view>

namespace strata {

inline constexpr std::string_view APP_NAME = "strataReel";
inline constexpr std::string_view APP_VERSION = "0.5.4.1";
inline constexpr std::string_view APP_COMPANY = "Quillmere Consulting LLC";
// "{APP_NAME} Version {APP_VERSION}", one blank on each side of "Version".
inline constexpr std::string_view APP_TITLE = "strataReel Version 0.5.4.1";

namespace detail {
constexpr bool title_is_name_and_version(std::string_view title) {
    constexpr std::string_view middle = " Version ";
    return title.size() == APP_NAME.size() + middle.size() + APP_VERSION.size() &&
           title.substr(0, APP_NAME.size()) == APP_NAME &&
           title.substr(APP_NAME.size(), middle.size()) == middle &&
           title.substr(APP_NAME.size() + middle.size()) == APP_VERSION;
}
}  // namespace detail

static_assert(detail::title_is_name_and_version(APP_TITLE),
              "APP_TITLE must read '{APP_NAME} Version {APP_VERSION}'");

}  // namespace strata
