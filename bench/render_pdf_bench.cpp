// plot_log over a 20,000 ft well sampled every 0.5 ft with six tracks and a 1200 x 600 PNG logo:
// 10 pages against the whole well at 20 in / 100 ft (about 380 pages). Counters: pages, PDF size,
// and the peak resident memory during the call above the resident memory before it (VmHWM reset
// through /proc/self/clear_refs), which must not grow with the number of pages.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/qt_startup.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "six_track_request.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double START = 1000.0;
constexpr double LENGTH = 20000.0;
constexpr double STEP = 0.5;

struct Fixture {
    fs::path dir;
    fs::path las;
    fs::path logo;

    Fixture() {
        dir = fs::temp_directory_path() / ("render-pdf-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "long_well.las";
        logo = dir / "logo.png";

        LasDataSet well;
        well.well = {{"STRT", "FT", "1000.0", ""},
                     {"STOP", "FT", "21000.0", ""},
                     {"STEP", "FT", "0.5", ""},
                     {"NULL", "", "-999.25", ""}};
        const char* names[][2] = {{"DEPT", "FT"},   {"GR", "GAPI"},  {"ILD", "OHMM"},
                                  {"RHOB", "G/CC"}, {"NPHI", "V/V"}, {"CALI", "IN"},
                                  {"SP", "MV"}};
        for (const auto& name : names) well.curves.push_back({name[0], name[1], "", {}});
        const long count = std::lround(LENGTH / STEP);
        for (long i = 0; i <= count; ++i) {
            const double d = START + i * STEP;
            well.curves[0].samples.push_back(d);
            well.curves[1].samples.push_back(75 + 45 * std::sin(d / 23.0) + 10 * std::sin(d / 3.1));
            well.curves[2].samples.push_back(std::exp(2.5 + 2 * std::sin(d / 41.0)));
            well.curves[3].samples.push_back(2.45 + 0.15 * std::sin(d / 17.0));
            well.curves[4].samples.push_back(0.22 + 0.08 * std::cos(d / 13.0));
            well.curves[5].samples.push_back(8.5 + 0.6 * std::sin(d / 7.0));
            well.curves[6].samples.push_back(-40 + 30 * std::sin(d / 97.0));
        }
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);

        QImage image(1200, 600, QImage::Format_RGBA8888);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixelColor(x, y,
                                    QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256,
                                           (x / 40 + y / 40) % 2 ? 255 : 0));
            }
        }
        image.save(QString::fromStdString(logo.string()));
    }
    ~Fixture() { fs::remove_all(dir); }
};

PlotRequest settings_for(double end);

// One short log first, so that fonts and the painter's caches are loaded before memory is measured.
struct WarmFixture : Fixture {
    WarmFixture() {
        plot_log(read_las(las), settings_for(START + 100), dir / "warm.pdf", "strataReel", logo);
    }
};

PlotRequest settings_for(double end) {
    return bench::six_track_request(START, end);
}

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in kB.
long status_kb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    }
    return -1;
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_PlotLog(benchmark::State& state) {
    static const WarmFixture fixture;
    const int pages_wanted = static_cast<int>(state.range(0));
    // Page 0 holds 46.25 ft and every later page 52.5 ft at 20 in / 100 ft.
    const double end =
        pages_wanted >= 380 ? START + LENGTH : START + 46.25 + (pages_wanted - 1) * 52.5 - 1.0;
    const PlotRequest settings = settings_for(end);
    const fs::path out = fixture.dir / "long_well.pdf";
    long growth_kb = 0;
    long peak_kb = 0;
    for (auto _ : state) {
        const long before = status_kb("VmRSS:");
        reset_peak();
        plot_log(read_las(fixture.las), settings, out, "strataReel", fixture.logo);
        const long peak = status_kb("VmHWM:");
        growth_kb = std::max(growth_kb, peak - before);
        peak_kb = std::max(peak_kb, peak);
    }
    state.counters["pages"] = static_cast<double>(all_page_ranges(START, end, 0.2).size());
    state.counters["pdf_KB"] = static_cast<double>(fs::file_size(out)) / 1024.0;
    state.counters["peak_growth_MB"] = growth_kb / 1024.0;
    state.counters["peak_MB"] = peak_kb / 1024.0;
}
BENCHMARK(BM_PlotLog)->Arg(10)->Arg(380)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const auto application = strata::plot::start_qt_application<QGuiApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
