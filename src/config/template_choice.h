#pragma once
// The window's log-template choice, remembered across sessions in the application folder as
// template_choice.json ({"template": NAME}, or null for none): the template it applies to each
// well opened without a companion file. A preference, not plot settings: a missing or unreadable
// file means no template, never an error.

#include <filesystem>
#include <optional>
#include <string>

namespace strata {

inline constexpr const char* TEMPLATE_CHOICE_FILE = "template_choice.json";

// The remembered template name in `app_folder`, or nullopt for none (no file, an unreadable or
// malformed one, or an empty name).
std::optional<std::string> read_template_choice(const std::filesystem::path& app_folder);

// Remembers `name` (nullopt: no template), replacing the file whole. Throws UserError
// "Could not write the template choice {path}: {reason}." and its kin when the folder refuses it.
void write_template_choice(const std::filesystem::path& app_folder,
                           const std::optional<std::string>& name);

}  // namespace strata
