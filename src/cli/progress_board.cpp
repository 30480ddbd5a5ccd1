#include "cli/progress_board.h"

#include <algorithm>

namespace strata::cli {

namespace {

// Redrawing the bars on every page would flood a slow terminal; a tenth of a second is smooth.
constexpr auto REDRAW_INTERVAL = std::chrono::milliseconds(100);
constexpr std::size_t NAME_WIDTH = 24;
constexpr int MIN_BAR_WIDTH = 10;

// Pads a short name and keeps the tail of a long one: "north/a-17.las" at width 8 gives
// "...7.las". The width must be at least 3, or the unsigned subtraction wraps; bar_line passes 8
// to 24.
std::string fitted_name(const std::string& name, std::size_t width) {
    if (name.size() <= width) {
        return name + std::string(width - name.size(), ' ');
    }
    return "..." + name.substr(name.size() - (width - 3));
}

}  // namespace

ProgressBoard::ProgressBoard(std::vector<std::string> names, std::ostream& out, std::ostream& err,
                             bool terminal, bool quiet, int columns)
    : names_(std::move(names)),
      out_(out),
      err_(err),
      terminal_(terminal && !quiet),
      quiet_(quiet),
      columns_(std::max(columns, 40)),
      wells_(names_.size()) {}

ProgressBoard::~ProgressBoard() {
    const std::lock_guard lock(mutex_);
    erase_bars();
    err_.flush();
}

void ProgressBoard::started(std::size_t well) {
    const std::lock_guard lock(mutex_);
    wells_[well].running = true;
    if (terminal_) {
        erase_bars();
        draw_bars();
    }
}

void ProgressBoard::progress(std::size_t well, Stage stage, int completed, int total) {
    const std::lock_guard lock(mutex_);
    WellState& state = wells_[well];
    state.stage = stage;
    state.completed = completed;
    state.total = total;
    if (!terminal_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A skipped redraw loses nothing, since the state is already stored for the next one. The last
    // step of a stage is drawn even within the interval.
    if (now - last_draw_ >= REDRAW_INTERVAL || completed == total) {
        erase_bars();
        draw_bars();
    }
}

void ProgressBoard::output_line(std::size_t well, std::string line) {
    const std::lock_guard lock(mutex_);
    wells_[well].output.push_back(std::move(line));
}

void ProgressBoard::noted(std::size_t well, const Notes& notes) {
    const std::lock_guard lock(mutex_);
    if (quiet_) {
        return;
    }
    for (const Note& note : notes) {
        print_lasting(names_[well] + ": note: " + note_text(note));
    }
}

void ProgressBoard::wrote(std::size_t well, const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    if (!quiet_) {
        print_lasting(names_[well] + ": wrote " + file.string());
    }
}

// Unlike wrote, this prints in quiet mode too.
void ProgressBoard::failed(std::size_t well, const std::string& message) {
    const std::lock_guard lock(mutex_);
    print_lasting(names_[well] + ": " + message);
}

void ProgressBoard::finished(std::size_t well) {
    const std::lock_guard lock(mutex_);
    wells_[well].running = false;
    // Set before release_output, which stops at the first unfinished well.
    wells_[well].finished = true;
    // Standard output may be the same terminal: the bars go first so that no line lands in them.
    erase_bars();
    // Sends the erase sequence out before release_output writes to the other stream.
    err_.flush();
    release_output();
    draw_bars();
}

void ProgressBoard::print_lasting(const std::string& line) {
    erase_bars();
    err_ << line << '\n';
    draw_bars();
    // Needed without a terminal, where draw_bars returns before its own flush.
    err_.flush();
}

void ProgressBoard::erase_bars() {
    // Without a terminal the count stays 0, so no escape codes reach a redirected stream.
    if (drawn_lines_ == 0) {
        return;
    }
    // Back to the first bar line, then clear from there to the end of the screen.
    err_ << "\x1b[" << drawn_lines_ << "A\r\x1b[J";
    drawn_lines_ = 0;
}

void ProgressBoard::draw_bars() {
    if (!terminal_) {
        return;
    }
    for (std::size_t i = 0; i < wells_.size(); ++i) {
        if (!wells_[i].running) {
            continue;
        }
        err_ << bar_line(i) << '\n';
        // Adds to the count, so old bars must be erased first.
        ++drawn_lines_;
    }
    err_.flush();
    last_draw_ = std::chrono::steady_clock::now();
}

std::string ProgressBoard::bar_line(std::size_t well) const {
    const WellState& state = wells_[well];
    const bool pdf = state.stage == Stage::Pdf;
    std::string counts;
    if (state.total > 0) {
        counts += ' ';
        counts += std::to_string(state.completed);
        counts += '/';
        counts += std::to_string(state.total);
        counts += pdf ? " pages" : " segments";
    }
    const std::string stage = pdf ? " PDF  [" : " HTML [";
    // One column is kept free: a line that fills the width would wrap on some terminals and
    // break the count of lines to move back over.
    const int room = columns_ - 1 - static_cast<int>(stage.size() + 1 + counts.size());
    // With 80 columns and " 3/12 pages", room is 79 - 19 = 60, the name gets 24, the bar 36, and 9
    // cells are filled.
    const std::size_t name_width = std::min<std::size_t>(
        NAME_WIDTH, static_cast<std::size_t>(std::max(room - MIN_BAR_WIDTH, 8)));
    const int bar_width = std::max(room - static_cast<int>(name_width), MIN_BAR_WIDTH);
    const int filled =
        state.total > 0 ? bar_width * std::clamp(state.completed, 0, state.total) / state.total : 0;
    std::string line = fitted_name(names_[well], name_width) + stage;
    line += std::string(static_cast<std::size_t>(filled), '#');
    line += std::string(static_cast<std::size_t>(bar_width - filled), '.');
    line += ']' + counts;
    // The minimum widths can exceed a narrow line: at 40 columns " 1000/1000 segments" makes 45
    // characters, cut to 39.
    if (line.size() > static_cast<std::size_t>(columns_ - 1)) {
        line.resize(columns_ - 1);
    }
    return line;
}

// If the second well finishes first, its lines wait until the first is finished, then both are
// written in order.
void ProgressBoard::release_output() {
    bool any = false;
    while (next_output_ < wells_.size() && wells_[next_output_].finished) {
        for (const auto& line : wells_[next_output_].output) {
            out_ << line << '\n';
            any = true;
        }
        wells_[next_output_].output.clear();
        ++next_output_;
    }
    if (any) {
        out_.flush();
    }
}

}  // namespace strata::cli
