#pragma once
// A whole file's bytes in one buffer, read with one pass of read(2) (a large regular file in
// stretches, one thread per processor, then read(2) to its end). Large buffers are mapped and
// offered to the kernel for huge pages: on a 100 MB log, page faults otherwise cost more than
// parsing the numbers.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace strata {

class FileBytes {
  public:
    // Throws UserError "Cannot read the LAS file {path}: {reason}." when the file cannot be read.
    explicit FileBytes(const std::filesystem::path& path);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return {data_, size_}; }

  private:
    void allocate(std::size_t capacity);
    void release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool mapped_ = false;
};

// Asks the kernel to back [data, data + bytes) with huge pages (2 MB) when they are first touched:
// those it covers whole, and the one it begins in when its mapping starts there (behind an
// allocator's header). A hint only: does nothing for small ranges or when refused.
void advise_huge_pages(const void* data, std::size_t bytes) noexcept;

// The room to reserve for `count` doubles so that the block, with its allocator's header, fills
// whole huge pages: glibc's malloc then maps it on its own, and recent kernels start such a
// mapping on a huge page boundary, so that no part of it is left to small pages (on a 100 MB log
// these cost more than reading the numbers). For `count` of at least a huge page of doubles: then
// less than one huge page more, so that the room stays below twice the doubles; else `count`.
std::size_t huge_page_capacity(std::size_t count);

}  // namespace strata
