#include "atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "user_error.h"

namespace strata {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string system_reason(int error_number) { return std::strerror(error_number); }

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error_number) {
    throw UserError("Could not " + what + " " + path.string() + ": " + system_reason(error_number) +
                    ".");
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temp)
    : target_(std::move(target)), temp_(std::move(temp)) {
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        fail("create", temp_, errno);
    }
    buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() {
    if (!committed_) {
        discard();
    }
}

void AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) {
        throw UserError("Could not write " + temp_.string() + ": the file is already closed.");
    }
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flush_buffer();
    }
    if (bytes.size() >= kBufferSize) {
        buffer_.assign(bytes);
        flush_buffer();
        return;
    }
    buffer_.append(bytes);
}

void AtomicFile::flush_buffer() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error_number = errno;
            discard();
            fail("write", temp_, error_number);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void AtomicFile::commit() {
    flush_buffer();
    if (::fsync(fd_) != 0) {
        const int error_number = errno;
        discard();
        fail("write", temp_, error_number);
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int error_number = errno;
        discard();
        fail("write", temp_, error_number);
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error_number = errno;
        discard();
        fail("replace", target_, error_number);
    }
    committed_ = true;
}

void AtomicFile::discard() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    buffer_.clear();
    if (!committed_) {
        ::unlink(temp_.c_str());
    }
}

std::filesystem::path private_temp_path(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += "." + std::to_string(::getpid()) + ".tmp";
    return temp;
}

void write_file_atomically(const std::filesystem::path& target, std::string_view content) {
    AtomicFile file(target, private_temp_path(target));
    file.write(content);
    file.commit();
}

}  // namespace strata
