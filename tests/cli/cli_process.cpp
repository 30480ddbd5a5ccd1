/*
 * Starts the command-line program in a child process, gathers its output and returns its exit
 * status. run_cli creates the channels and forks; the child goes to exec_cli, which applies the
 * folder and environment and replaces itself with the program, while the parent reads in drain and
 * only then waits. Reading first matters, because a child that fills a pipe would block forever if
 * the parent were already waiting for its exit.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace strata::cli::testing {

namespace {

// Runs only in the child and never returns. It leaves through _exit so that the exit handlers and
// buffers copied from the test process are not run twice.
[[noreturn]] void exec_cli(const std::vector<std::string>& args, const RunSettings& settings) {
    if (!settings.cwd.empty() && ::chdir(settings.cwd.c_str()) != 0) ::_exit(127);
    for (const auto& [name, value] : settings.env) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    std::vector<char*> argv;
    static char program[] = STRATA_CLI_PATH;
    argv.push_back(program);
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(STRATA_CLI_PATH, argv.data());
    ::_exit(127);
}

// Reads both descriptors to their end (a pseudo-terminal ends with EIO once the child is gone).
void drain(int out_fd, int err_fd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&out, &err};
    int open_count = 2;
    std::array<char, 8192> buffer{};
    while (open_count > 0) {
        if (::poll(fds.data(), fds.size(), 60000) <= 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("stratareel-cli printed nothing for a minute");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A closed stream is marked with descriptor -1, which poll skips, so the other one can
            // be read on alone.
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

}  // namespace

CliRun run_cli(const std::vector<std::string>& args, const RunSettings& settings) {
    int out_pipe[2];
    // The close-on-exec flag drops the original pipe ends in the started program; the copies made
    // by dup2 do not carry it and stay open.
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
            exec_cli(args, settings);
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
            exec_cli(args, settings);
        }
        ::close(err_pipe[1]);
        err_fd = err_pipe[0];
    }
    if (pid < 0) throw std::runtime_error("fork failed");
    ::close(out_pipe[1]);

    CliRun run;
    // The parent's write ends are closed by now. With one still open here, read would never report
    // the end.
    drain(out_pipe[0], err_fd, run.out, run.err);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace strata::cli::testing
