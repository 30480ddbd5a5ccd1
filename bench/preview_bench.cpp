// The preview of a large well: 1,000,001 stations every 0.25 ft in seven columns, about 56 MB of
// LAS text. Reported: PreviewOpening, the preview window opened on it (the well read once, its log
// prepared as the form says, the window laid out) until the first screenful is drawn; and
// ScrollStep, one Page Down of the view and the repaint of the screen it shows, the log's bands
// drawn as the user comes to them (a scroll step the user would find stutters past 16 ms).
// kept_bands after scrolling shows that memory stays bounded.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/log_view.h"
#include "app/preview_window.h"
#include "las/las_writer.h"
#include "plot/qt_startup.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr long STATIONS = 1'000'001;
constexpr double STEP_FT = 0.25;

struct Fixture {
    fs::path dir;
    fs::path las;

    Fixture() {
        dir = fs::temp_directory_path() / ("preview-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "million.las";
        LasDataSet well;
        const double stop = 1000.0 + STEP_FT * static_cast<double>(STATIONS - 1);
        well.well = {{"STRT", "FT", "1000.0", ""},
                     {"STOP", "FT", std::to_string(stop), ""},
                     {"STEP", "FT", "0.25", ""},
                     {"NULL", "", "-999.25", ""}};
        const char* names[][2] = {{"DEPT", "FT"},   {"GR", "GAPI"},  {"ILD", "OHMM"},
                                  {"RHOB", "G/CC"}, {"NPHI", "V/V"}, {"CALI", "IN"},
                                  {"SP", "MV"}};
        for (const auto& name : names) {
            well.curves.push_back({name[0], name[1], "", {}});
        }
        for (long i = 0; i < STATIONS; ++i) {
            const double d = 1000.0 + static_cast<double>(i) * STEP_FT;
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
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

// The form the window shows after opening the well: the whole well, two tracks.
PlotForm two_track_form() {
    PlotForm form;
    form.depth_start = "1000";
    form.depth_end = "250000";
    form.track_count = 2;
    form.rows = {TrackRequest{"GR"}, TrackRequest{"ILD"}};
    return form;
}

void draw_now(QWidget& widget) {
    widget.repaint();
    QCoreApplication::processEvents();
}

void PreviewOpening(benchmark::State& state) {
    const fs::path las = fixture().las;
    for (auto _ : state) {
        auto window = std::make_unique<PreviewWindow>(read_preview_well(las), two_track_form);
        window->resize(900, 1000);
        window->show();
        draw_now(*window->view()->viewport());
        benchmark::DoNotOptimize(window->view()->kept_bands());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PreviewOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScrollStep(benchmark::State& state) {
    PreviewWindow window(read_preview_well(fixture().las), two_track_form);
    window.resize(900, 1000);
    window.show();
    LogView& view = *window.view();
    draw_now(*view.viewport());
    for (auto _ : state) {
        QKeyEvent page_down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &page_down);
        draw_now(*view.viewport());
    }
    state.counters["kept_bands"] = static_cast<double>(view.kept_bands());
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond)->Iterations(200);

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
