#pragma once
// A real failing write for tests: while a FileSizeLimit lives, every write past `limit` bytes of a
// file fails with EFBIG, as on a full disk (SIGXFSZ is ignored so the process lives on).

#include <sys/resource.h>

#include <csignal>

namespace strata::test_support {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

}  // namespace strata::test_support
