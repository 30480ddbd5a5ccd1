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

// Asks the kernel to back the whole 2 MB pages inside [data, data + bytes) with huge pages when
// they are first touched. A hint only: does nothing for small ranges or when refused.
void advise_huge_pages(const void* data, std::size_t bytes) noexcept;

// Maps in, writable, the pages of [data, data + bytes) in one call: far cheaper than a fault on
// every first write, when the whole range is about to be written anyway. A hint only: does
// nothing where the kernel does not offer it.
void populate_pages(void* data, std::size_t bytes) noexcept;

}  // namespace strata
