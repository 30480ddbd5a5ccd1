// stratareel-cli: inspect wells, convert CSV files and plot wells in batches, without a display.
// Exit status: 0 all succeeded, 1 something failed (reported as "{file}: {message}"), 2 usage.

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/batch_plot.h"
#include "cli/cli_arguments.h"
#include "cli/inspect_json.h"
#include "cli/offscreen_qt.h"
#include "cli/progress_board.h"
#include "cli/section_command.h"
#include "common/user_error.h"
#include "config/las_inspection.h"
#include "csv_import/csv_to_las.h"
#include "las/las_reader.h"
#include "workflow/app_identity.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;
using namespace strata::cli;

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

int default_jobs() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

int terminal_columns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

void report_failure(const fs::path& file, const std::string& message) {
    std::cerr << file.string() << ": " << message << std::endl;
}

int run_inspect(const fs::path& las_path) {
    try {
        const LasDataSet data = read_las(las_path);
        const nlohmann::ordered_json result = inspection_json(inspect_las(data), data.notes);
        // A curve name that is not valid UTF-8 is shown with replacement characters, not refused.
        std::cout << result.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report_failure(las_path, error.what());
        return EXIT_FAILED;
    }
}

int run_convert(const ConvertOptions& options) {
    try {
        const fs::path las_path =
            options.las_path.value_or(fs::path(options.csv_path).replace_extension(".las"));
        std::error_code error;
        if (!options.force && (fs::exists(las_path, error) || fs::is_symlink(las_path, error))) {
            throw UserError("The converted LAS already exists: " + las_path.string() +
                            ". Use --force to replace it (its JSON plot configuration is kept).");
        }
        const CsvConversion conversion = convert_csv_with_notes(options.csv_path, las_path);
        for (const Note& note : conversion.notes) {
            std::cerr << options.csv_path.string() << ": note: " << note_text(note) << std::endl;
        }
        std::cout << conversion.las_path.string() << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report_failure(options.csv_path, error.what());
        return EXIT_FAILED;
    }
}

int run_plot(const PlotOptions& options) {
    const auto application = start_offscreen_qt();

    std::vector<std::string> names;
    for (const auto& well : options.wells) {
        names.push_back(well.string());
    }
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    ProgressBoard board(std::move(names), std::cout, std::cerr, terminal, options.quiet,
                        terminal ? terminal_columns() : 80);
    return plot_wells(options, board) == 0 ? EXIT_SUCCESS : EXIT_FAILED;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "section") {
        return run_section_command({args.begin() + 1, args.end()});
    }
    CliArguments parsed;
    try {
        parsed = parse_arguments(args, default_jobs());
    } catch (const UsageError& error) {
        std::cerr << "stratareel-cli: " << error.what() << "\n" << usage_text();
        return EXIT_USAGE;
    }

    switch (parsed.command) {
        case Command::Help:
            std::cout << help_text();
            return EXIT_SUCCESS;
        case Command::Version:
            std::cout << "stratareel-cli " << APP_VERSION << " (" << APP_TITLE << ")\n"
                      << APP_COMPANY << "\n";
            return EXIT_SUCCESS;
        case Command::Inspect:
            return run_inspect(parsed.inspect_path);
        case Command::Convert:
            return run_convert(parsed.convert);
        case Command::Plot:
            return run_plot(parsed.plot);
    }
    return EXIT_USAGE;
}
