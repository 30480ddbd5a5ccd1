#pragma once
// The one runner of child processes for tests and benchmarks: a program run without a shell (so
// any file name is safe) with what it prints collected, and a piece of code run in a forked child
// for what must not touch the test's own process (a memory limit, a crash).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace strata::test_support {

struct ChildRun {
    int status = -1;  // exit status; -1 when the process did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error (the terminal's text when run on a terminal)
};

struct ChildSettings {
    std::filesystem::path cwd{};  // empty: the caller's own folder
    // Environment changes: a value sets the variable, nullopt removes it.
    std::vector<std::pair<std::string, std::optional<std::string>>> env{};
    bool terminal = false;     // standard error is a pseudo-terminal of 100 columns
    int silence_seconds = 60;  // how long it may print nothing before it counts as hung; 0: no end
};

namespace child_process_detail {

[[noreturn]] inline void exec_child(const std::vector<std::string>& argv,
                                    const ChildSettings& settings) {
    if (!settings.cwd.empty() && ::chdir(settings.cwd.c_str()) != 0) ::_exit(127);
    for (const auto& [name, value] : settings.env) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

// Reads both descriptors to their end (a pseudo-terminal ends with EIO once the child is gone).
inline void drain(int out_fd, int err_fd, int silence_seconds, const std::string& program,
                  std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&out, &err};
    int open_count = 2;
    std::array<char, 8192> buffer{};
    while (open_count > 0) {
        const int wait_ms = silence_seconds > 0 ? silence_seconds * 1000 : -1;
        if (::poll(fds.data(), fds.size(), wait_ms) <= 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(program + " printed nothing for " +
                                     std::to_string(silence_seconds) + " seconds");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

}  // namespace child_process_detail

// Runs `argv` (argv[0] a path, or a name looked up on PATH) with standard input empty, and waits
// for it. Throws std::runtime_error when it cannot start or prints nothing for longer than
// `settings.silence_seconds`.
inline ChildRun run_child(const std::vector<std::string>& argv,
                          const ChildSettings& settings = {}) {
    using namespace child_process_detail;
    int out_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    int err_fd = -1;
    pid_t pid = -1;
    if (settings.terminal) {
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 100;
        pid = ::forkpty(&err_fd, nullptr, nullptr, &size);
        if (pid == 0) {
            ::dup2(out_pipe[1], STDOUT_FILENO);
            exec_child(argv, settings);
        }
    } else {
        int err_pipe[2];
        if (::pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out_pipe[1], STDOUT_FILENO);
            ::dup2(err_pipe[1], STDERR_FILENO);
            const int null_in = ::open("/dev/null", O_RDONLY);
            ::dup2(null_in, STDIN_FILENO);
            exec_child(argv, settings);
        }
        ::close(err_pipe[1]);
        err_fd = err_pipe[0];
    }
    if (pid < 0) throw std::runtime_error("fork failed");
    ::close(out_pipe[1]);

    ChildRun run;
    drain(out_pipe[0], err_fd, settings.silence_seconds, argv.empty() ? "" : argv[0], run.out,
          run.err);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs `body` in a forked child and returns the code it returns; 100 when the child ends in any
// other way (a signal, an exception).
inline int exit_code_in_child(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace strata::test_support
