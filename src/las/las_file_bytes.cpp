#include "las/las_file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "las/las_threads.h"

namespace strata {

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
constexpr std::size_t MAPPED_FROM = 4 * HUGE_PAGE;  // smaller files use the ordinary heap
constexpr std::size_t PIECE = 4 * HUGE_PAGE;        // a stretch of a large file read at once

#if defined(MADV_HUGEPAGE) && !defined(MADV_COLLAPSE)
constexpr int MADV_COLLAPSE = 25;  // Linux 6.1 and later; older kernels refuse it, as a hint
#endif

// Reads the first `size` bytes of a regular file into `data`, its stretches shared among one
// thread per processor: the kernel's copying and the first touch of fresh pages take most of
// the time. Returns how many bytes from the start were read without a gap (fewer when the file
// shrank meanwhile); sets `error` to the errno of a failed read.
std::size_t read_in_parallel(int fd, char* data, std::size_t size, int& error) {
    struct Stretch {
        std::size_t got = 0;
        int error = 0;
    };
    std::vector<Stretch> stretches((size + PIECE - 1) / PIECE);
    std::atomic<std::size_t> next{0};
    const auto threads =
        static_cast<unsigned>(std::min<std::size_t>(processor_count(), stretches.size()));
    run_on_threads(threads, [&](unsigned) {
        for (std::size_t i = next++; i < stretches.size(); i = next++) {
            const std::size_t begin = i * PIECE;
            const std::size_t length = std::min(PIECE, size - begin);
            Stretch& stretch = stretches[i];
            while (stretch.got < length) {
                const ssize_t got = ::pread(fd, data + begin + stretch.got, length - stretch.got,
                                            static_cast<off_t>(begin + stretch.got));
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got < 0) {
                    stretch.error = errno;
                }
                if (got <= 0) {
                    break;
                }
                stretch.got += static_cast<std::size_t>(got);
            }
        }
    });
    std::size_t read = 0;
    for (const Stretch& stretch : stretches) {
        read += stretch.got;
        if (stretch.error != 0) {
            error = stretch.error;
            break;
        }
        if (stretch.got < PIECE) {
            break;  // the end of the file, or the end of what it holds now
        }
    }
    return read;
}

}  // namespace

void advise_huge_pages(const void* data, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t PAGE = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = begin & ~(PAGE - 1);
    const std::uintptr_t last = (begin + bytes + PAGE - 1) & ~(PAGE - 1);
    if (bytes < HUGE_PAGE) {
        return;
    }
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    if ((first & (HUGE_PAGE - 1)) == 0) {
        // A block that starts just past a huge page boundary (behind its allocator's header,
        // already written) gets that first huge page now: it could no longer on a fault.
        ::madvise(reinterpret_cast<void*>(first), HUGE_PAGE, MADV_COLLAPSE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

std::size_t huge_page_capacity(std::size_t count) {
    // glibc's malloc maps a large block on its own, with 16 bytes of header and 8 more asked.
    constexpr std::size_t OVERHEAD = 24;
    const std::size_t bytes = count * sizeof(double) + OVERHEAD;
    if (count == 0 || bytes < HUGE_PAGE || count > (SIZE_MAX - OVERHEAD) / sizeof(double)) {
        return count;
    }
    const std::size_t pages = (bytes + HUGE_PAGE - 1) / HUGE_PAGE;
    return (pages * HUGE_PAGE - OVERHEAD) / sizeof(double);
}

void FileBytes::allocate(std::size_t capacity) {
    // The members change only once the new buffer exists, so that a failure keeps the old one.
    const bool mapped = capacity >= MAPPED_FROM;
    char* data = nullptr;
    if (mapped) {
        // Whole huge pages: a mapping of such a length starts on a huge page too (on recent
        // kernels), so that no end of the buffer is left to small pages.
        capacity = (capacity + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
        void* pages =
            ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::bad_alloc();
        }
        data = static_cast<char*>(pages);
        advise_huge_pages(data, capacity);
    } else {
        data = static_cast<char*>(std::malloc(capacity));
        if (data == nullptr) {
            throw std::bad_alloc();
        }
    }
    data_ = data;
    mapped_ = mapped;
    capacity_ = capacity;
}

void FileBytes::release() noexcept {
    if (data_ == nullptr) {
        return;
    }
    if (mapped_) {
        ::munmap(data_, capacity_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
}

FileBytes::FileBytes(const std::filesystem::path& path) {
    const auto fail = [&](int error) {
        release();
        throw UserError("Cannot read the LAS file " + path.string() + ": " + std::strerror(error) +
                        ".");
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
    }
    struct FdGuard {
        int fd;
        ~FdGuard() { ::close(fd); }
    } guard{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fail(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        fail(EISDIR);
    }
    // One byte more than the size, so that reaching the end is seen without a second buffer.
    try {
        allocate(static_cast<std::size_t>(info.st_size) + 1);
    } catch (const std::bad_alloc&) {
        fail(ENOMEM);
    }
    if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) >= 2 * PIECE) {
        int error = 0;
        size_ = read_in_parallel(fd, data_, static_cast<std::size_t>(info.st_size), error);
        if (error != 0) {
            fail(error);
        }
        // The rest (what the file gained meanwhile, or the end) as for any file.
        if (::lseek(fd, static_cast<off_t>(size_), SEEK_SET) < 0) {
            fail(errno);
        }
    }
    while (true) {
        if (size_ == capacity_) {
            // The file grew while being read, or reports no size (a pipe): make room.
            char* old = data_;
            const bool old_mapped = mapped_;
            const std::size_t old_capacity = capacity_;
            try {
                allocate(old_capacity * 2);
            } catch (const std::bad_alloc&) {
                fail(ENOMEM);  // the old buffer is still data_, released there
            }
            std::memcpy(data_, old, size_);
            if (old_mapped) {
                ::munmap(old, old_capacity);
            } else {
                std::free(old);
            }
        }
        const ssize_t got = ::read(fd, data_ + size_, capacity_ - size_);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        if (got == 0) {
            break;
        }
        size_ += static_cast<std::size_t>(got);
    }
}

FileBytes::~FileBytes() {
    release();
}

}  // namespace strata
