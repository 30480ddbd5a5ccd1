// The window answers while a large well is opened and plotted. The well: 400,001 stations every
// 0.25 ft in five columns, about 18 MB of LAS text. Each run opens it in the real window
// (offscreen) and then plots it with the form the window then shows (the whole well, 5 in / 100 ft,
// two tracks), as the buttons do, while a 1 ms timer ticks on the window's thread. Reported: the
// job's time (the benchmark's time) and longest_pause_ms, the longest gap between two ticks: how
// long the window did not answer. Before the jobs ran off the window's thread, that gap was the
// whole job.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/log_plot_app.h"
#include "plot/qt_startup.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr long STATIONS = 400'001;

struct Fixture {
    fs::path dir;
    fs::path las;

    Fixture() {
        dir = fs::temp_directory_path() / ("window-jobs-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "wells");
        las = dir / "wells" / "big_well.las";
        std::ofstream file(las, std::ios::binary);
        file << "~VERSION INFORMATION\n VERS. 2.0 :\n WRAP. NO :\n"
                "~WELL INFORMATION\n NULL. -999.25 :\n WELL. BIG WELL :\n"
                "~CURVE INFORMATION\n DEPT.FT :\n GR.GAPI :\n ILD.OHMM :\n RHOB.G/CC :\n"
                " NPHI.V/V :\n~A\n";
        char line[128];
        for (long i = 0; i < STATIONS; ++i) {
            const double d = 1000.0 + 0.25 * static_cast<double>(i);
            std::snprintf(line, sizeof line, "%.2f %.3f %.3f %.4f %.4f\n", d,
                          75 + 45 * std::sin(d / 23.0), std::exp(2.5 + 2 * std::sin(d / 41.0)),
                          2.45 + 0.15 * std::sin(d / 17.0), 0.22 + 0.08 * std::cos(d / 13.0));
            file << line;
        }
    }
    ~Fixture() { fs::remove_all(dir); }
};

// Runs `start` and the event loop until the window's job has ended. Returns the longest gap
// between two ticks of a 1 ms timer meanwhile, in milliseconds, and adds the job's time to
// `seconds`.
double longest_pause(const LogPlotApp& app, const std::function<void()>& start, double& seconds) {
    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last_tick);
        last_tick = now;
    });
    ticker.start(1);
    clock.start();
    start();
    const qint64 started = clock.nsecsElapsed();
    last_tick = started;
    while (app.busy()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const qint64 ended = clock.nsecsElapsed();
    longest = std::max(longest, ended - last_tick);
    seconds += static_cast<double>(ended) / 1e9;
    return static_cast<double>(longest) / 1e6;
}

void BM_OpenAndPlotInTheWindow(benchmark::State& state) {
    const Fixture well;
    QWidget root;
    WindowServices services;
    services.open_url = [](const std::string&) { return true; };  // no browser
    LogPlotApp app(&root, services, well.dir);
    double open_pause = 0;
    double plot_pause = 0;
    for (auto _ : state) {
        double seconds = 0;
        open_pause = std::max(open_pause, longest_pause(
                                              app, [&] { app.load_las(well.las); }, seconds));
        plot_pause = std::max(plot_pause, longest_pause(
                                              app, [&] { app.make_plot(); }, seconds));
        state.SetIterationTime(seconds);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(well.las)) / 1e6;
    state.counters["longest_pause_open_ms"] = open_pause;
    state.counters["longest_pause_plot_ms"] = plot_pause;
}
BENCHMARK(BM_OpenAndPlotInTheWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const auto application = plot::start_qt_application<QApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
