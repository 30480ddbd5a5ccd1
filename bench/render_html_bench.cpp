// write_html_log over a 20,000 ft well sampled every 0.5 ft with six tracks at
// 20 in / 100 ft and 8-inch segments: 10 segments against the whole well (500 segments).
// Targets: the whole page in under a second; peak memory the same for 10 and 500 segments; at
// most 10 KB and 0.15 ms per full 8-inch segment. Peak memory is measured in a fresh process
// (this program re-run with --render-once), as the rise of VmHWM during the call over VmRSS
// before it, so that heap kept from earlier runs cannot hide a rise. BM_SegmentSvg times the
// segments alone, without reading the well or writing the file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "las/las_reader.h"
#include "long_well.h"
#include "process_memory.h"
#include "render/data_window.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "six_track_request.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double START = bench::LONG_WELL_START;
constexpr double LENGTH = bench::LONG_WELL_LENGTH;
constexpr double FEET_PER_SEGMENT = 40.0;  // 8 in at 0.2 in per ft

struct Fixture {
    fs::path dir;
    fs::path las;

    Fixture() {
        dir = fs::temp_directory_path() / ("render-html-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "long_well.las";

        bench::write_long_well(las);
    }
    ~Fixture() { fs::remove_all(dir); }
};

const Fixture& fixture() {
    static const Fixture well;
    return well;
}

PlotRequest settings_for(double end) {
    return bench::six_track_request(START, end);
}

// The largest segment element of the page that is a full 8 inches high, in bytes.
std::size_t largest_full_segment(const fs::path& page) {
    std::ifstream in(page, std::ios::binary);
    std::string line;
    std::size_t largest = 0;
    while (std::getline(in, line)) {
        if (line.starts_with("<svg") && line.find("class=\"segment\"") != std::string::npos &&
            line.find("height=\"768.00000000px\"") != std::string::npos) {
            largest = std::max(largest, line.size() + 1);
        }
    }
    return largest;
}

// Renders once in this process and prints the rise of VmHWM over VmRSS before the call, in kB.
int render_once(const char* las, const char* out, const char* end) {
    const PlotRequest settings = settings_for(std::strtod(end, nullptr));
    const long before = bench::status_kib("VmRSS:");
    bench::reset_peak_memory();
    write_html_log(read_las(las), settings, out, "strataReel");
    std::printf("%ld %ld\n", bench::status_kib("VmHWM:") - before, bench::status_kib("VmHWM:"));
    return 0;
}

std::string quoted(const std::string& text) {
    std::string q = text;
    q.insert(q.begin(), '\'');
    q.push_back('\'');
    return q;
}

// (rise, peak) of a fresh process rendering the page, in kB; (-1, -1) when it failed.
std::pair<long, long> fresh_process_peak(const fs::path& las, const fs::path& out, double end) {
    const std::string command = quoted(fs::read_symlink("/proc/self/exe").string()) +
                                " --render-once " + quoted(las.string()) + " " +
                                quoted(out.string()) + " " + std::to_string(end);
    FILE* pipe = ::popen(command.c_str(), "r");
    long rise = -1, peak = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%ld %ld", &rise, &peak) != 2) rise = peak = -1;
        ::pclose(pipe);
    }
    return {rise, peak};
}

void BM_ContinuousHtml(benchmark::State& state) {
    const Fixture& fixture = ::fixture();
    const auto segments = static_cast<int>(state.range(0));
    const double end = START + std::min(LENGTH, segments * FEET_PER_SEGMENT);
    const PlotRequest settings = settings_for(end);
    const fs::path out = fixture.dir / "long_well.html";
    int total = 0;
    for (auto _ : state) {
        write_html_log(read_las(fixture.las), settings, out, "strataReel",
                       [&](int, int n) { total = n; });
    }
    const auto bytes = static_cast<double>(fs::file_size(out));
    const auto [rise_kb, peak_kb] = fresh_process_peak(fixture.las, out, end);
    state.counters["segments"] = total;
    state.counters["time_per_segment"] = benchmark::Counter(
        total, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["html_KB"] = bytes / 1024.0;
    state.counters["KB_per_segment"] = bytes / 1024.0 / total;
    state.counters["max_full_segment_KB"] = largest_full_segment(out) / 1024.0;
    state.counters["peak_rise_MB"] = rise_kb / 1024.0;
    state.counters["peak_MB"] = peak_kb / 1024.0;
}
BENCHMARK(BM_ContinuousHtml)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every segment of the whole well, drawn as the page does it, from tracks prepared once.
void BM_SegmentSvg(benchmark::State& state) {
    const Fixture& fixture = ::fixture();
    const PlotRequest settings = settings_for(START + LENGTH);
    const LasDataSet well = read_las(fixture.las);
    const std::vector<double>& depth = well.index();
    const PreparedLog log = prepare_log(well, settings, VerticalScaleWording::Html);
    const VerticalScale& scale = log.vertical_scale;
    const DepthInterval& effective = log.effective;
    const std::vector<PreparedTrack>& tracks = log.tracks;
    const TrackColumns columns = track_columns(static_cast<int>(tracks.size()));
    const std::vector<SegmentRange> segments = segment_ranges(
        effective.start, effective.end, scale.inches_per_unit, DEFAULT_SEGMENT_INCHES);
    const bool ascending = log.depth_ascending;
    std::size_t bytes = 0, largest = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const SegmentRange& segment : segments) {
            const std::string svg = segment_svg(depth, tracks, segment, scale, columns, ascending);
            bytes += svg.size() + 1;
            largest = std::max(largest, svg.size() + 1);
            benchmark::DoNotOptimize(svg.data());
        }
    }
    state.counters["segments"] = static_cast<double>(segments.size());
    state.counters["time_per_segment"] = benchmark::Counter(
        static_cast<double>(segments.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["KB_per_segment"] = bytes / 1024.0 / segments.size();
    state.counters["max_segment_KB"] = largest / 1024.0;
}
BENCHMARK(BM_SegmentSvg)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--render-once") == 0) {
        return render_once(argv[2], argv[3], argv[4]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
