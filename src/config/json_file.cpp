/*
 * Loads a small file whole into memory and hands its bytes to the JSON parser, turning file errors
 * into UserError sentences that open with the caller's name for the file.
 */
#include "config/json_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/user_error.h"

namespace strata {

CompanionJson read_json_file(const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw UserError(name + " could not be read: " + error.message() + ".");
    }
    // Tested before the file is opened, so a huge file is never loaded. Exactly 1048576 bytes
    // still pass.
    if (size > MAX_JSON_FILE_BYTES) {
        throw UserError(name + " is larger than 1 MB.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UserError(name + " could not be read: " + std::strerror(errno) + ".");
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw UserError(name + " could not be read: " + std::strerror(errno) + ".");
    }
    return parse_json_text(bytes, name);
}

}  // namespace strata
