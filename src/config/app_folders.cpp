#include "config/app_folders.h"

#include <cerrno>
#include <system_error>

namespace strata {

namespace fs = std::filesystem;

namespace {

fs::path working_folder(const fs::path& app_folder, const char* name) {
    fs::path folder = app_folder / name;
    fs::create_directories(folder);
    // An existing file of that name is not a folder to write into.
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error("Could not create the working folder", folder,
                                   std::make_error_code(std::errc::not_a_directory));
    }
    return folder;
}

}  // namespace

fs::path app_directory() {
    // The kernel's link to the running image names the real file, links already resolved.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path input_directory() {
    return input_directory_in(app_directory());
}

fs::path output_directory() {
    return output_directory_in(app_directory());
}

fs::path input_directory_in(const fs::path& app_folder) {
    return working_folder(app_folder, "input_files");
}

fs::path output_directory_in(const fs::path& app_folder) {
    return working_folder(app_folder, "output_files");
}

}  // namespace strata
