#pragma once
// Replacing a file without ever leaving a half-written one in its place: the content goes to a
// temporary file in the target's folder, which is flushed to disk and renamed over the target
// only when complete. On any failure the temporary file is removed and the target is untouched.

#include <filesystem>
#include <string>
#include <string_view>

namespace strata {

class AtomicFile {
public:
    // Creates (or empties) `temp` for writing; `temp` must be in the same folder as `target`.
    // Throws UserError naming the file when it cannot be created.
    AtomicFile(std::filesystem::path target, std::filesystem::path temp);
    // Not committed: closes and removes the temporary file.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Buffered; throws UserError when the file system refuses the bytes (full disk, size limit).
    void write(std::string_view bytes);
    // Flushes, syncs, closes and renames over the target in one step. Throws UserError on failure,
    // after removing the temporary file.
    void commit();
    // Closes and removes the temporary file; never throws. Safe to call more than once.
    void discard() noexcept;

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temp() const { return temp_; }

private:
    void flush_buffer();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::string buffer_;
    int fd_ = -1;
    bool committed_ = false;
};

// A temporary name beside `target` that no other process of ours uses at the same time:
// "{name}.{pid}.tmp" in the target's folder.
std::filesystem::path private_temp_path(const std::filesystem::path& target);

// Writes `content` as the whole new content of `target` through a private temporary file.
void write_file_atomically(const std::filesystem::path& target, std::string_view content);

}  // namespace strata
