#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#include "user_error.h"

namespace strata {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// As the kernel's own limit on following links when it opens a path.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameAttempts = 100;

std::string system_reason(int error_number) {
    return std::strerror(error_number);
}

std::string named(const std::string& label, const fs::path& target) {
    return label.empty() ? target.string() : label + " " + target.string();
}

// A short name of its own, whatever the length of the target's name: a well name may take the
// whole of the file system's limit on a name.
std::string temporary_name() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device random;
    std::string name = ".stratareel-";
    for (int i = 0; i < 4; ++i) {
        const unsigned bits = random();
        for (int shift = 0; shift < 8; shift += 4) {
            name += kHex[(bits >> shift) & 0xF];
        }
    }
    return name + ".tmp";
}

// The replaced file's owner where the system lets us keep it (as the superuser, or a group of
// ours), and its permission bits always: a file shared through its group stays shared.
bool take_over_access(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        // Refused for an ordinary user giving a file away; the new file is then the user's own.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    return ::fchmod(fd, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file's own content
// is already on disk by then, so a refusal here loses nothing that the user could act on.
void sync_folder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void create_parent_folder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw UserError("Could not create the folder " + folder.string() + ": " + error.message() +
                        ".");
    }
}

fs::path link_destination(const fs::path& target) {
    fs::path current = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(current, error)) {
            return current;
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

AtomicFile::AtomicFile(fs::path target, std::string label)
    : label_(std::move(label)), target_(std::move(target)) {
    destination_ = link_destination(target_);
    const auto refuse = [this](int error_number) {
        throw UserError("Could not create a temporary file for " + named(label_, target_) + ": " +
                        system_reason(error_number) + ".");
    };
    std::error_code error;
    if (fs::is_symlink(destination_, error)) {
        refuse(ELOOP);
    }
    struct stat old {};
    const bool replaces = ::stat(destination_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 1; fd_ < 0; ++attempt) {
        temp_ = destination_.parent_path() / temporary_name();
        fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == kMaxNameAttempts)) {
            refuse(errno);
        }
    }
    if (replaces && !take_over_access(fd_, old)) {
        fail_write(errno);
    }
    buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() {
    if (!finished_) {
        remove_temp();
    }
}

void AtomicFile::write(std::string_view bytes) {
    if (finished_) {
        throw UserError("Could not write " + named(label_, target_) +
                        ": the file is already closed.");
    }
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flush_buffer();
    }
    size_ += bytes.size();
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
            fail_write(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

std::string AtomicFile::read(std::uint64_t offset, std::size_t length) {
    if (finished_) {
        throw UserError("Could not read back " + named(label_, target_) +
                        ": the file is already closed.");
    }
    flush_buffer();
    std::string bytes(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail_write(errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void AtomicFile::commit() {
    if (finished_) {
        throw UserError("Could not write " + named(label_, target_) +
                        ": the file is already closed.");
    }
    flush_buffer();
    if (::fsync(fd_) != 0) {
        fail_write(errno);
    }
    if (::close(std::exchange(fd_, -1)) != 0) {
        fail_write(errno);
    }
    if (::rename(temp_.c_str(), destination_.c_str()) != 0) {
        fail_write(errno);
    }
    finished_ = true;
    sync_folder(destination_.parent_path());
}

void AtomicFile::fail_write(int error_number) {
    discard();
    throw UserError("Could not write " + named(label_, target_) + ": " +
                    system_reason(error_number) + ".");
}

void AtomicFile::discard() {
    if (finished_) {
        return;
    }
    finished_ = true;
    buffer_.clear();
    const int error_number = remove_temp();
    if (error_number != 0) {
        throw UserError("Could not remove the temporary file " + temp_.string() + ": " +
                        system_reason(error_number) + ".");
    }
}

int AtomicFile::remove_temp() noexcept {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
    // Already gone is what removal wants.
    if (::unlink(temp_.c_str()) != 0 && errno != ENOENT) {
        return errno;
    }
    return 0;
}

void write_file_atomically(const fs::path& target, std::string_view content,
                           const std::string& label) {
    write_atomically(target, label, [&](AtomicFile& file) { file.write(content); });
}

}  // namespace strata
