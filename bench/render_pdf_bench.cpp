// write_pdf_log over a 20,000 ft well sampled every 0.5 ft with six tracks and a 1200 x 600 PNG
// logo: 10 pages against the whole well at 20 in / 100 ft (about 380 pages). Counters: pages, PDF
// size, and the peak resident memory during the call above the resident memory before it (VmHWM
// reset through /proc/self/clear_refs), which must not grow with the number of pages.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "las/las_reader.h"
#include "long_well.h"
#include "plot/qt_startup.h"
#include "process_memory.h"
#include "render/log_plot.h"
#include "render/page_ranges.h"
#include "six_track_request.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double START = bench::LONG_WELL_START;
constexpr double LENGTH = bench::LONG_WELL_LENGTH;

struct Fixture {
    fs::path dir;
    fs::path las;
    fs::path logo;

    Fixture() {
        dir = fs::temp_directory_path() / ("render-pdf-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "long_well.las";
        logo = dir / "logo.png";

        bench::write_long_well(las);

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
        write_pdf_log(read_las(las), settings_for(START + 100), dir / "warm.pdf", "strataReel",
                      logo);
    }
};

PlotRequest settings_for(double end) {
    return bench::six_track_request(START, end);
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
        const long before = bench::status_kib("VmRSS:");
        bench::reset_peak_memory();
        write_pdf_log(read_las(fixture.las), settings, out, "strataReel", fixture.logo);
        const long peak = bench::status_kib("VmHWM:");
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
