// A LAS file of about 1 GB opens and plots without exhausting memory. Each operation runs in a
// fresh process (this program re-run with --measure), which prints the rise of its resident
// high-water mark over the resident size before the call and the wall time:
//   inspect   inspect_las, as opening the well in the window does;
//   pdf       write_pdf_log of a 500 ft window from the middle of the well at 5 in / 100 ft;
//   html      write_html_log of the same window.
// Each rise must stay below the LAS reader's bound: the file size plus twice the doubles read.
// Usage: large_las_bench [--las-megabytes=N] (default 1000). Opt-in: it writes N MB to the
// temporary folder and runs for a minute or more.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/las_inspection.h"
#include "config/plot_request.h"
#include "las/las_reader.h"
#include "plot/qt_startup.h"
#include "process_memory.h"
#include "render/log_plot.h"
#include "support/las_columns.h"

namespace {

namespace fs = std::filesystem;
using strata::test_support::append_fixed;

constexpr int CURVES = 20;
constexpr double START_FT = 1000.0;
constexpr double STEP_FT = 0.05;
constexpr double WINDOW_FT = 500.0;

// A log as logging companies write it: right-aligned columns, a NULL value here and there.
std::size_t generate(const fs::path& path, std::size_t target_bytes) {
    std::ofstream out(path, std::ios::binary);
    std::string text =
        "~VERSION INFORMATION\n"
        " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
        "~WELL INFORMATION\n"
        " STRT.FT           1000.0 : START DEPTH\n"
        " STEP.FT             0.05 : STEP\n"
        " NULL.            -999.25 : NULL VALUE\n"
        "~CURVE INFORMATION\n"
        " DEPT.FT                  : DEPTH\n";
    for (int c = 1; c < CURVES; ++c) {
        text += " C" + std::to_string(c) + ".UNIT : curve " + std::to_string(c) + "\n";
    }
    text += "~A\n";
    out << text;
    std::size_t written = text.size();
    std::size_t station = 0;
    std::string block;
    while (written < target_bytes) {
        const double depth = START_FT + static_cast<double>(station) * STEP_FT;
        // Fixed decimals, as logging companies write them: two for the depth, four for values.
        append_fixed(block, depth, 2);
        for (int c = 1; c < CURVES; ++c) {
            const std::size_t mix = station * 2654435761u + static_cast<std::size_t>(c) * 40503u;
            if (mix % 97 == 0) {
                block += "  -999.2500";
                continue;
            }
            append_fixed(block, static_cast<double>(mix % 200000) / 1000.0 + c, 4, 11);
        }
        block += '\n';
        ++station;
        if (block.size() > (1u << 20)) {
            out << block;
            written += block.size();
            block.clear();
        }
    }
    out << block;
    return station;
}

// In the fresh process: one operation; prints "rise_kib milliseconds".
int measure(int argc, char** argv) {
    const std::string what = argv[2];
    const fs::path las = argv[3];
    const fs::path out = argc > 4 ? fs::path(argv[4]) : fs::path();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    const auto application = strata::plot::start_qt_application<QGuiApplication>(qt_argc, argv);
    const double start = std::stod(argv[5]);
    strata::PlotRequest settings;
    settings.source_las = las.filename().string();
    settings.depth_start = start;
    settings.depth_end = start + WINDOW_FT;
    settings.tracks = {{"C1"}, {"C2", strata::HorizontalScale::Log}, {"C3"}, {"C4"}};

    const long before = strata::bench::status_kib("VmRSS:");
    const auto begin = std::chrono::steady_clock::now();
    if (what == "inspect") {
        const strata::LasInspection well = strata::inspect_las(las);
        benchmark::DoNotOptimize(well.depth_max);
    } else if (what == "pdf") {
        strata::write_pdf_log(strata::read_las(las), settings, out, "strataReel");
    } else {
        strata::write_html_log(strata::read_las(las), settings, out, "strataReel");
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%ld %.0f\n", strata::bench::status_kib("VmHWM:") - before, ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 6 && std::strcmp(argv[1], "--measure") == 0) {
        return measure(argc, argv);
    }
    std::size_t megabytes = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--las-megabytes=", 16) == 0) {
            megabytes = std::stoul(argv[i] + 16);
        }
    }
    const fs::path dir =
        fs::temp_directory_path() / ("large-las-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path las = dir / "large_well.las";
    const std::size_t stations = generate(las, megabytes * 1000 * 1000);
    const double bytes = static_cast<double>(fs::file_size(las));
    const double doubles = static_cast<double>(stations) * CURVES * sizeof(double);
    const double bound = bytes + 2 * doubles;
    const double window_top = START_FT + (stations / 2) * STEP_FT;
    std::printf("Generated %.1f MB: %d curves, %zu stations every %.2f ft (%.0f ft).\n",
                bytes / 1e6, CURVES, stations, STEP_FT, stations * STEP_FT);
    std::printf("Bound: file %.1f MB + 2 x doubles %.1f MB = %.1f MB\n\n", bytes / 1e6,
                doubles / 1e6, bound / 1e6);

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    bool all_below = true;
    for (const char* what : {"inspect", "pdf", "html"}) {
        const fs::path out = dir / (std::string("window.") + what);
        const std::string command = "'" + self + "' --measure " + what + " '" + las.string() +
                                    "' '" + out.string() + "' " + std::to_string(window_top);
        long rise_kib = -1;
        double ms = -1;
        if (std::FILE* child = ::popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%ld %lf", &rise_kib, &ms) != 2) {
                rise_kib = -1;
            }
            ::pclose(child);
        }
        const double rise = rise_kib * 1024.0;
        const bool below = rise_kib >= 0 && rise < bound;
        all_below = all_below && below;
        std::printf("%-8s peak rise %8.1f MB  (%.2f x file)  %7.1f s  %s\n", what, rise / 1e6,
                    rise / bytes, ms / 1e3, below ? "below the bound" : "ABOVE THE BOUND");
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return all_below ? 0 : 1;
}
