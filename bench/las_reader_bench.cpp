// Throughput of read_las on a large unwrapped LAS 2.0 file (20 curves, 0.1 ft sampling), on
// every processor and with the rows parsed on one thread, beside two floors from the same run:
// reading the file's bytes into memory, and converting the same numbers with std::from_chars alone
// (one thread). Target: the reader takes at most twice the two together. The output is checked:
// the parallel reading equals the one-thread reading bit for bit, and every value equals
// std::from_chars's (the NULL value as NaN).
// Whole processes: `stratareel-cli inspect` on a log of the shape users open (1,000,001 stations
// of 7 curves, about 56 MB) against numpy.loadtxt of the same rows, in turn, medians of wall times
// and of the pairwise ratio; skipped when no python3 with numpy is found. Its output is checked
// against the log's curves and depth range.
// Peak memory is measured in a fresh process (this program re-run on the file), as the rise of
// VmHWM over the resident size before reading: it must stay below the file size plus twice the
// size of the doubles read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "las/las_file_bytes.h"
#include "las/las_reader.h"
#include "process_memory.h"
#include "support/child_process.h"
#include "support/las_columns.h"

namespace {

namespace fs = std::filesystem;
using strata::test_support::append_fixed;

constexpr int CURVES = 20;
constexpr double STEP_FT = 0.1;
constexpr std::size_t TARGET_BYTES = 110u * 1000u * 1000u;

struct Fixture {
    fs::path path;
    std::size_t bytes = 0;
    std::size_t stations = 0;
    std::size_t data_offset = 0;         // first byte of the ~A rows
    std::vector<std::uint32_t> numbers;  // offset of every number in the ~A rows
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A log as logging companies write it: right-aligned columns, a NULL value here and there.
void generate(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    std::string text =
        "~VERSION INFORMATION\n"
        " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
        "~WELL INFORMATION\n"
        " STRT.FT           1000.0 : START DEPTH\n"
        " STOP.FT              0.0 : STOP DEPTH (wrong on purpose: the data decide)\n"
        " STEP.FT              0.1 : STEP\n"
        " NULL.            -999.25 : NULL VALUE\n"
        " COMP.   BENCHMARK WELL CO : COMPANY\n"
        "~CURVE INFORMATION\n"
        " DEPT.FT                  : DEPTH\n";
    for (int c = 1; c < CURVES; ++c) {
        text += " C" + std::to_string(c) + ".UNIT : curve " + std::to_string(c) + "\n";
    }
    text += "~A\n";
    out << text;
    std::size_t written = text.size();
    std::string row;
    std::size_t station = 0;
    while (written < TARGET_BYTES) {
        row.clear();
        const double depth = 1000.0 + static_cast<double>(station) * STEP_FT;
        append_fixed(row, depth, 1);
        for (int c = 1; c < CURVES; ++c) {
            row += "  ";
            const std::size_t mix = station * 2654435761u + static_cast<std::size_t>(c) * 40503u;
            if (mix % 97 == 0) {
                row += "-999.2500";
            } else {
                const double value = static_cast<double>(mix % 200000) / 1000.0 + c;
                append_fixed(row, value, 4, 9);
            }
        }
        row += '\n';
        out << row;
        written += row.size();
        ++station;
    }
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void prepare() {
    Fixture& f = fixture();
    f.path = fs::temp_directory_path() /
             ("strata_las_reader_bench_" + std::to_string(::getpid()) + ".las");
    generate(f.path);
    f.bytes = fs::file_size(f.path);
    const std::string text = read_bytes(f.path);
    f.data_offset = text.find("~A\n") + 3;
    f.numbers.reserve((text.size() - f.data_offset) / 6);
    bool in_token = false;
    for (std::size_t i = f.data_offset; i < text.size(); ++i) {
        const bool blank = text[i] == ' ' || text[i] == '\n';
        if (!blank && !in_token) {
            f.numbers.push_back(static_cast<std::uint32_t>(i));
        }
        in_token = !blank;
    }
    f.stations = f.numbers.size() / CURVES;
}

void BM_ReadBytes(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        // The same way read_las reads: one read(2) pass into one buffer.
        const strata::FileBytes bytes(f.path);
        benchmark::DoNotOptimize(bytes.view().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_FromChars(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string text = read_bytes(f.path);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (auto _ : state) {
        double sum = 0.0;
        for (const std::uint32_t at : f.numbers) {
            double value = 0.0;
            std::from_chars(begin + at, end, value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_ReadLas(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        const strata::LasDataSet data = strata::read_las(f.path);
        if (data.station_count() != f.stations || data.curves.size() != CURVES) {
            state.SkipWithError("the reader returned the wrong shape");
            break;
        }
        benchmark::DoNotOptimize(data.curves.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

// The same, its rows parsed on one thread (the file's bytes read as read_las reads them).
void BM_ReadLasOneThread(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        const strata::FileBytes bytes(f.path);
        const strata::LasDataSet data = strata::parse_las(bytes.view(), {1, 0});
        if (data.station_count() != f.stations || data.curves.size() != CURVES) {
            state.SkipWithError("the reader returned the wrong shape");
            break;
        }
        benchmark::DoNotOptimize(data.curves.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FromChars)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLasOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reading on every processor against the reading on one, bit for bit, and every value
// against std::from_chars at its place in the file (the NULL value as NaN).
bool output_is_the_earlier_paths() {
    const Fixture& f = fixture();
    const strata::LasDataSet parallel = strata::read_las(f.path);
    const strata::FileBytes bytes(f.path);
    const strata::LasDataSet single = strata::parse_las(bytes.view(), {1, 0});
    if (parallel.curves.size() != CURVES || single.curves.size() != CURVES ||
        parallel.station_count() != f.stations || single.station_count() != f.stations) {
        return false;
    }
    const std::string_view text = bytes.view();
    for (std::size_t c = 0; c < CURVES; ++c) {
        const std::vector<double>& a = parallel.curves[c].samples;
        const std::vector<double>& b = single.curves[c].samples;
        if (std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) != 0) {
            return false;
        }
        for (std::size_t s = 0; s < f.stations; ++s) {
            const char* const at = text.data() + f.numbers[s * CURVES + c];
            double value = 0.0;
            std::from_chars(at, text.data() + text.size(), value);
            const bool same = value == -999.25 ? std::isnan(b[s]) : value == b[s];
            if (!same) {
                return false;
            }
        }
    }
    return true;
}

// ---- Whole processes: stratareel-cli inspect against numpy.loadtxt --------------------------

constexpr std::size_t WELL_STATIONS = 1000001;
constexpr int WELL_CURVES = 7;

// The log users open: a depth and six curves of plain numbers, one row per 0.1 ft.
// Returns the number of lines before the rows.
std::size_t generate_well(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    const char* const names[WELL_CURVES] = {"DEPT", "GR", "RHOB", "NPHI", "DT", "ILD", "SP"};
    std::string text =
        "~VERSION INFORMATION\n"
        " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        " WRAP.    NO : ONE LINE PER DEPTH STEP\n"
        "~WELL INFORMATION\n"
        " STRT.FT   1000.0 : START DEPTH\n"
        " STOP.FT 101000.0 : STOP DEPTH\n"
        " STEP.FT      0.1 : STEP\n"
        " NULL.    -999.25 : NULL VALUE\n"
        "~CURVE INFORMATION\n";
    for (const char* name : names) {
        text +=
            std::string(" ") + name + (name == names[0] ? ".FT" : ".UNIT") + " : " + name + "\n";
    }
    text += "~A\n";
    const std::size_t header_lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    out << text;
    std::string rows;
    for (std::size_t station = 0; station < WELL_STATIONS; ++station) {
        append_fixed(rows, 1000.0 + static_cast<double>(station) / 10.0, 1);
        for (int c = 1; c < WELL_CURVES; ++c) {
            const std::size_t mix = station * 2654435761u + static_cast<std::size_t>(c) * 40503u;
            rows += ' ';
            append_fixed(rows, static_cast<double>(mix % 2000000) / 10000.0 - 50.0, 4);
        }
        rows += '\n';
        if (rows.size() > (1u << 20)) {
            out << rows;
            rows.clear();
        }
    }
    out << rows;
    return header_lines;
}

// Runs `argv` with its output into `output` (when given) or thrown away; the wall seconds from
// the start to the exit, or nothing when it could not run or failed.
std::optional<double> run_process(const std::vector<std::string>& argv, std::string* output) {
    const auto start = std::chrono::steady_clock::now();
    strata::test_support::ChildRun run;
    try {
        run = strata::test_support::run_child(argv, {.silence_seconds = 0});
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (run.status != 0) {
        return std::nullopt;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (output != nullptr) {
        *output = std::move(run.out);
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A python3 that imports numpy: the one on PATH, else the system's.
std::optional<std::string> python_with_numpy() {
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (run_process({python, "-c", "import numpy"}, nullptr)) {
            return std::string(python);
        }
    }
    return std::nullopt;
}

void compare_with_numpy(int runs) {
    const fs::path path = fs::temp_directory_path() /
                          ("strata_las_well_bench_" + std::to_string(::getpid()) + ".las");
    const std::size_t header_lines = generate_well(path);
    std::printf("\nWhole processes on a %.1f MB log of %zu stations of %d curves:\n",
                static_cast<double>(fs::file_size(path)) / 1e6, WELL_STATIONS, WELL_CURVES);
    const std::vector<std::string> inspect = {STRATA_CLI_PATH, "inspect", path.string()};
    std::string output;
    const bool inspect_right =
        run_process(inspect, &output) &&
        output.find("\"curves\":[\"GR\",\"RHOB\",\"NPHI\",\"DT\",\"ILD\",\"SP\"]") !=
            std::string::npos &&
        output.find("\"depth_min\":1000.0,\"depth_max\":101000.0") != std::string::npos;
    std::printf("stratareel-cli inspect output (curves, depth range) as the log holds: %s\n",
                inspect_right ? "yes" : "NO");
    const std::optional<std::string> python = python_with_numpy();
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    const std::vector<std::string> loadtxt = {
        python.value_or("python3"), "-c",
        "import sys, numpy\n"
        "rows = numpy.loadtxt(sys.argv[1], skiprows=int(sys.argv[2]))\n"
        "print(rows.shape[0], rows.shape[1], rows[0, 0], rows[-1, 0])",
        path.string(), std::to_string(header_lines)};
    if (python) {
        const bool numpy_right = run_process(loadtxt, &output) &&
                                 output == std::to_string(WELL_STATIONS) + " " +
                                               std::to_string(WELL_CURVES) + " 1000.0 101000.0\n";
        std::printf("numpy.loadtxt reads the same rows: %s\n", numpy_right ? "yes" : "NO");
    }
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> a = run_process(inspect, nullptr);
        if (a) {
            ours.push_back(*a);
        }
        if (!python) {
            continue;
        }
        const std::optional<double> b = run_process(loadtxt, nullptr);
        if (a && b) {
            theirs.push_back(*b);
            ratios.push_back(*b / *a);
        }
    }
    std::printf("stratareel-cli inspect  median %7.3f s over %zu runs\n", median(ours),
                ours.size());
    if (!python) {
        std::printf("numpy.loadtxt           skipped: no python3 with numpy found\n");
    } else {
        std::printf("numpy.loadtxt           median %7.3f s over %zu runs\n", median(theirs),
                    theirs.size());
        std::printf("numpy.loadtxt / inspect median of pairwise ratios %.2f (target at least 3)\n",
                    median(ratios));
    }
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Milliseconds per iteration of each benchmark, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && medians_.count(name) == 0;
            if (!run.error_occurred && (median || single)) {
                millis_[name] = run.GetAdjustedRealTime();
                cpu_millis_[name] = run.GetAdjustedCPUTime();
                if (median) {
                    medians_.insert(name);
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double millis(const std::string& name) const { return find(millis_, name); }
    double cpu_millis(const std::string& name) const { return find(cpu_millis_, name); }

  private:
    static double find(const std::map<std::string, double>& times, const std::string& name) {
        const auto found = times.find(name);
        return found == times.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> millis_;
    std::map<std::string, double> cpu_millis_;
    std::set<std::string> medians_;
};

// In the fresh process: read once, print the rise of the high-water mark in KiB.
int measure_peak(const char* path) {
    const long before = strata::bench::status_kib("VmRSS:");
    const strata::LasDataSet data = strata::read_las(path);
    const long peak = strata::bench::status_kib("VmHWM:");
    std::printf("%ld %zu\n", peak - before, data.station_count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory-of") == 0) {
        return measure_peak(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    prepare();
    const Fixture& f = fixture();
    std::printf("Generated %.1f MB: %d curves, %zu stations at %.1f ft.\n", f.bytes / 1e6, CURVES,
                f.stations, STEP_FT);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double bytes_ms = reporter.millis("BM_ReadBytes");
    const double chars_ms = reporter.millis("BM_FromChars");
    const double reader_ms = reporter.millis("BM_ReadLas");
    const double one_thread_ms = reporter.millis("BM_ReadLasOneThread");
    const auto mb_per_s = [&](double ms) { return ms > 0 ? f.bytes / 1e6 / (ms / 1e3) : 0.0; };
    std::printf("\nread bytes   %8.1f ms  %8.1f MB/s\n", bytes_ms, mb_per_s(bytes_ms));
    std::printf("from_chars   %8.1f ms  %8.1f MB/s (one thread)\n", chars_ms, mb_per_s(chars_ms));
    std::printf("read_las     %8.1f ms  %8.1f MB/s (every processor)\n", reader_ms,
                mb_per_s(reader_ms));
    std::printf("read_las     %8.1f ms  %8.1f MB/s (rows parsed on one thread)\n", one_thread_ms,
                mb_per_s(one_thread_ms));
    std::printf("output of read_las = one-thread reading = std::from_chars: %s\n",
                output_is_the_earlier_paths() ? "yes" : "NO");
    if (bytes_ms + chars_ms > 0) {
        std::printf("read_las / (read bytes + from_chars) = %.2f (target at most 2)\n",
                    reader_ms / (bytes_ms + chars_ms));
        // On a shared machine wall time swings with the load; CPU time shows the same ratio
        // without it.
        const double cpu_floors =
            reporter.cpu_millis("BM_ReadBytes") + reporter.cpu_millis("BM_FromChars");
        if (cpu_floors > 0) {
            std::printf("in CPU time: %.1f ms / (%.1f + %.1f) ms = %.2f\n",
                        reporter.cpu_millis("BM_ReadLas"), reporter.cpu_millis("BM_ReadBytes"),
                        reporter.cpu_millis("BM_FromChars"),
                        reporter.cpu_millis("BM_ReadLas") / cpu_floors);
        }
    }

    const std::string command =
        fs::read_symlink("/proc/self/exe").string() + " --peak-memory-of '" + f.path.string() + "'";
    if (std::FILE* child = ::popen(command.c_str(), "r")) {
        long rise_kib = -1;
        std::size_t stations = 0;
        if (std::fscanf(child, "%ld %zu", &rise_kib, &stations) == 2) {
            const double doubles = static_cast<double>(stations) * CURVES * sizeof(double);
            const double limit = static_cast<double>(f.bytes) + 2 * doubles;
            std::printf(
                "peak memory rise while reading %.1f MB; limit (file %.1f MB + 2 x "
                "doubles %.1f MB) %.1f MB: %s\n",
                rise_kib * 1024 / 1e6, f.bytes / 1e6, doubles / 1e6, limit / 1e6,
                rise_kib * 1024.0 < limit ? "below" : "ABOVE");
        }
        ::pclose(child);
    }
    std::error_code ignored;
    fs::remove(f.path, ignored);
    compare_with_numpy(7);
    benchmark::Shutdown();
    return 0;
}
