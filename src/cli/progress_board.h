#pragma once
// What a batch of plots reports while it runs. Standard error: one progress bar per running well
// (pages, then segments) when it is a terminal, otherwise a plain line per written file; each note
// as "{file}: note: {subject}: {sentence}"; every error as "{file}: {message}". Standard output:
// each well's lines (its trim summary), released in the order of the wells whatever order they
// finish in. Safe to call from several threads.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "common/note.h"

namespace strata::cli {

enum class Stage { Pdf, Html };

class ProgressBoard {
  public:
    // `names` are the wells as the user gave them. `terminal`: draw bars; `quiet`: neither bars,
    // notes nor written-file lines (errors and standard output stay). `columns`: the terminal's
    // width.
    ProgressBoard(std::vector<std::string> names, std::ostream& out, std::ostream& err,
                  bool terminal, bool quiet, int columns = 80);
    ~ProgressBoard();
    ProgressBoard(const ProgressBoard&) = delete;
    ProgressBoard& operator=(const ProgressBoard&) = delete;

    void started(std::size_t well);
    void progress(std::size_t well, Stage stage, int completed, int total);
    void output_line(std::size_t well, std::string line);  // for standard output
    void noted(std::size_t well, const Notes& notes);      // one line each, in the order given
    void wrote(std::size_t well, const std::filesystem::path& file);
    void failed(std::size_t well, const std::string& message);
    void finished(std::size_t well);

  private:
    struct WellState {
        bool running = false;
        bool finished = false;
        Stage stage = Stage::Pdf;
        int completed = 0;
        int total = 0;
        std::vector<std::string> output;
    };

    // All private members are called with mutex_ held.
    void print_lasting(const std::string& line);  // a line that stays above the bars
    void erase_bars();
    void draw_bars();
    std::string bar_line(std::size_t well) const;
    void release_output();

    std::vector<std::string> names_;
    std::ostream& out_;
    std::ostream& err_;
    const bool terminal_;
    const bool quiet_;
    const int columns_;

    std::mutex mutex_;
    std::vector<WellState> wells_;
    std::size_t next_output_ = 0;  // first well whose standard output is not yet released
    int drawn_lines_ = 0;          // bar lines currently on the terminal
    std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace strata::cli
