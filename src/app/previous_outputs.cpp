#include "app/previous_outputs.h"

#include <system_error>

#include "common/atomic_file.h"
#include "common/user_error.h"

namespace strata {

namespace {

std::filesystem::path kept_name(const std::filesystem::path& file) {
    // Appended rather than concatenated: g++ 12 warns wrongly about "." + std::string.
    std::string name = ".";
    name.append(file.filename().string()).append(".previous");
    return file.parent_path() / name;
}

}  // namespace

PreviousOutputs::PreviousOutputs(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& target : files) {
        const std::filesystem::path file = link_destination(target);
        Kept entry{file, {}};
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            const std::filesystem::path kept = kept_name(file);
            std::filesystem::remove(kept, error);
            std::filesystem::create_hard_link(file, kept, error);
            if (error) {
                error.clear();
                std::filesystem::copy_file(file, kept, error);
            }
            if (error) {
                throw UserError("Could not keep the previous file " + file.string() + ": " +
                                error.message() + ".");
            }
            entry.kept = kept;
        }
        files_.push_back(entry);
    }
}

PreviousOutputs::~PreviousOutputs() {
    for (const Kept& entry : files_) {
        if (!entry.kept.empty()) {
            std::error_code ignored;
            std::filesystem::remove(entry.kept, ignored);
        }
    }
}

void PreviousOutputs::restore() {
    for (Kept& entry : files_) {
        std::error_code error;
        if (entry.kept.empty()) {
            std::filesystem::remove(entry.file, error);
        } else {
            // The earlier content takes the file's place in one step. A file never replaced is
            // still the kept one, and renaming a file onto itself leaves both names: the second
            // goes after. A rename refused keeps the earlier content under its second name.
            std::filesystem::rename(entry.kept, entry.file, error);
            if (!error) {
                std::filesystem::remove(entry.kept, error);
                entry.kept.clear();
            }
        }
    }
}

}  // namespace strata
