/*
 * Turns a template name or path into a checked LogTemplate. load_log_template drives the work: it
 * finds the file, loads the curve families shared by the templates, then parses the JSON against
 * them. The search functions take the folder list as a parameter and try it in order, so an
 * earlier folder hides a file of the same name in a later one.
 */
#include "config/template_files.h"

#include <algorithm>
#include <system_error>

#include "common/user_error.h"
#include "config/app_folders.h"
#include "config/json_file.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

const fs::path FAMILIES_FILE = fs::path("families") / "curve_families.json";

bool is_file(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool names_a_path(std::string_view text) {
    return text.find('/') != std::string_view::npos ||
           (text.size() > 5 && text.substr(text.size() - 5) == ".json");
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "none" : text;
}

}  // namespace

std::vector<fs::path> template_folders() {
    return {app_directory() / "templates"};
}

std::vector<std::string> template_names(const std::vector<fs::path>& folders) {
    std::vector<std::string> names;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // The walk does not enter subfolders, so the families file is not listed as a template. A
        // missing folder sets `error` and adds no names.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().extension() == ".json" && is_file(it->path())) {
                names.push_back(it->path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end());
    // unique drops only adjacent repeats, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

fs::path find_template_file(std::string_view name_or_file, const std::vector<fs::path>& folders) {
    if (names_a_path(name_or_file)) {
        fs::path path(name_or_file);
        if (!is_file(path)) {
            throw UserError("Template file " + path.string() + " does not exist.");
        }
        return path;
    }
    for (const fs::path& folder : folders) {
        fs::path path = folder / (std::string(name_or_file) + ".json");
        // Without the empty test, an empty name would look for a file called just ".json".
        if (!name_or_file.empty() && is_file(path)) {
            return path;
        }
    }
    throw UserError("There is no template named " + std::string(name_or_file) +
                    "; the shipped templates are " + joined(template_names(folders)) + ".");
}

CurveFamilies load_template_families(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (is_file(folder / FAMILIES_FILE)) {
            // The first families file found decides: if loading it throws, later folders are not
            // tried.
            return load_curve_families(folder / FAMILIES_FILE);
        }
    }
    const fs::path expected = folders.empty() ? FAMILIES_FILE : folders.front() / FAMILIES_FILE;
    throw UserError("The curve families of the templates are missing: " + expected.string() + ".");
}

LogTemplate load_log_template(std::string_view name_or_file, const std::vector<fs::path>& folders) {
    const fs::path path = find_template_file(name_or_file, folders);
    const CurveFamilies families = load_template_families(folders);
    // A template given by path carries the whole path as its name, one given by name just that
    // name; resolve_template quotes it in its error message.
    const std::string name = names_a_path(name_or_file) ? path.string() : std::string(name_or_file);
    return log_template_from_json(read_json_file(path, "Template file " + path.string()), families,
                                  name);
}

}  // namespace strata
