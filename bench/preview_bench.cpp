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
#include "long_well.h"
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
        const double stop = bench::LONG_WELL_START + STEP_FT * static_cast<double>(STATIONS - 1);
        bench::write_made_up_well(las, STATIONS, STEP_FT, std::to_string(stop), "0.25");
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
