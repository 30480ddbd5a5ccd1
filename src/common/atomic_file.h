#pragma once
// Replacing an output file without ever leaving a half-written one in its place: the content goes
// to a temporary file with a short name of its own in the destination's folder, which is flushed
// to disk and renamed over the destination only when complete. The destination is the file the
// target names: a target that is a symbolic link is written through (the link stays and the file
// it points to gets the new content), and a replaced file keeps its permission bits. On any
// failure the temporary file is removed and the destination is untouched.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace strata {

// Creates the folder that `file` goes into, with its missing parents; an existing folder and a
// bare file name need nothing. Throws UserError "Could not create the folder {folder}: {reason}."
void create_parent_folder(const std::filesystem::path& file);

// The file that writing to `target` reaches: `target` itself, or for a symbolic link the file at
// the end of its chain of links (which need not exist yet).
std::filesystem::path link_destination(const std::filesystem::path& target);

class AtomicFile {
  public:
    // Creates a new temporary file beside the destination of `target`. `label` names the kind of
    // file in error sentences ("the PDF" gives "Could not write the PDF {target}: …"). Throws
    // UserError "Could not create a temporary file for {label} {target}: {reason}." when the
    // folder refuses it.
    explicit AtomicFile(std::filesystem::path target, std::string label = {});
    // Not committed: closes and removes the temporary file, silently (see discard()).
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Buffered. Throws UserError "Could not write {label} {target}: {reason}." when the file
    // system refuses the bytes (full disk, size limit), after removing the temporary file.
    void write(std::string_view bytes);
    // The number of bytes written so far.
    std::uint64_t size() const { return size_; }
    // Up to `length` of the bytes written so far, from `offset`: a last look before commit().
    std::string read(std::uint64_t offset, std::size_t length);
    // Flushes, syncs, closes and renames over the destination in one step. Throws UserError
    // "Could not write {label} {target}: {reason}." on failure, after removing the temporary file.
    void commit();
    // Closes and removes the temporary file; nothing happens after commit() or a first discard().
    // Throws UserError "Could not remove the temporary file {temp}: {reason}." when it stays.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& destination() const { return destination_; }
    const std::filesystem::path& temp() const { return temp_; }

  private:
    void flush_buffer();
    [[noreturn]] void fail_write(int error_number);
    int remove_temp() noexcept;

    std::string label_;
    std::filesystem::path target_;
    std::filesystem::path destination_;
    std::filesystem::path temp_;
    std::string buffer_;
    std::uint64_t size_ = 0;
    int fd_ = -1;
    bool finished_ = false;  // committed, or discarded
};

// Runs `write(file)` on a new AtomicFile for `target`, then commits it. On any failure the
// temporary file is removed and the failure propagates, unless the removal fails too: then the
// removal's sentence propagates in its place.
template <typename Write>
void write_atomically(const std::filesystem::path& target, const std::string& label,
                      Write&& write) {
    AtomicFile file(target, label);
    try {
        write(file);
        file.commit();
    } catch (...) {
        file.discard();
        throw;
    }
}

// Writes `content` as the whole new content of `target`.
void write_file_atomically(const std::filesystem::path& target, std::string_view content,
                           const std::string& label = {});

}  // namespace strata
