/*
 * Keeps fuzz inputs on disk in a directory named after the process id, so parallel fuzzing
 * processes do not overwrite each other's files.
 */
#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace strata::fuzz {

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path;
    Folder() : path(fs::temp_directory_path() / ("strata-fuzz-" + std::to_string(::getpid()))) {
        // Clears leftovers of a killed run whose process id was reused.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        // With an error code, a failed removal does not throw from the destructor, which would
        // terminate the process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

const fs::path& fuzz_folder() {
    static const Folder folder;
    return folder.path;
}

void write_bytes(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing first exposes buffered write errors; a failed open also ends here.
    if (!out.flush()) {
        std::abort();  // the harness itself failed, not the code under test
    }
}

}  // namespace strata::fuzz
