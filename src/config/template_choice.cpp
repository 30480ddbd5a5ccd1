/*
 * Stores one optional name as a small JSON object in the application folder and reads it back; a
 * missing or damaged file reads as no choice, while a failed write reaches the caller.
 */
#include "config/template_choice.h"

#include "common/atomic_file.h"
#include "config/companion_json.h"
#include "config/json_file.h"

namespace strata {

namespace {

constexpr const char* TEMPLATE_MEMBER = "template";

}  // namespace

std::optional<std::string> read_template_choice(const std::filesystem::path& app_folder) {
    const std::filesystem::path path = app_folder / TEMPLATE_CHOICE_FILE;
    std::error_code missing;
    // With the error_code overload a path that cannot be queried gives false instead of throwing,
    // since this call stands outside the try block.
    if (!std::filesystem::exists(path, missing)) {
        return std::nullopt;
    }
    try {
        const CompanionJson choice = read_json_file(path, "The template choice");
        if (!choice.is_object()) {
            return std::nullopt;
        }
        const auto name = choice.find(TEMPLATE_MEMBER);
        // The end test must come first, because the later tests dereference the iterator. The null
        // written for no choice fails is_string here and so reads back as nullopt.
        if (name == choice.end() || !name->is_string() || name->get<std::string>().empty()) {
            return std::nullopt;
        }
        return name->get<std::string>();
    } catch (const std::exception&) {
        // A damaged preference falls back to no template; the next choice rewrites it.
        return std::nullopt;
    }
}

void write_template_choice(const std::filesystem::path& app_folder,
                           const std::optional<std::string>& name) {
    CompanionJson choice = CompanionJson::object();
    choice[TEMPLATE_MEMBER] = name ? CompanionJson(*name) : CompanionJson(nullptr);
    write_file_atomically(app_folder / TEMPLATE_CHOICE_FILE, companion_json_text(choice),
                          "the template choice");
}

}  // namespace strata
