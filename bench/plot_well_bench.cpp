// One Plot against one reading of the well. The well: 1,000,001 stations every 0.1 ft in seven
// columns (DEPT and six curves), about 56 MB of LAS text. The Plot: plot_well over a 500 ft window
// from the middle at 5 in / 100 ft with four tracks, writing the PDF, the companion file and the
// HTML page as the Plot button does. The ratio of the two times is what the Plot costs beyond
// reading the file once; the window itself draws only about 5,000 stations.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/companion_config.h"
#include "las/las_reader.h"
#include "support/las_columns.h"
#include "workflow/plot_workflow.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr long STATIONS = 1'000'001;
constexpr double START_FT = 1000.0;
constexpr double STEP_FT = 0.1;
constexpr double WINDOW_FT = 500.0;

// Fixed decimals, right-aligned in eight columns: about 56 bytes per station.
void append_column(std::string& line, double value, int decimals) {
    strata::test_support::append_fixed(line, value, decimals, 8);
}

struct Fixture {
    fs::path dir;
    fs::path las;
    fs::path out;
    double window_top = 0.0;

    Fixture() {
        dir = fs::temp_directory_path() / ("plot-well-bench-" + std::to_string(::getpid()));
        out = dir / "out";
        fs::create_directories(out);
        las = dir / "big_well.las";
        std::ofstream file(las, std::ios::binary);
        file << "~VERSION INFORMATION\n"
                " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
                "~WELL INFORMATION\n"
                " STRT.FT           1000.0 : START DEPTH\n"
                " STOP.FT         101000.0 : STOP DEPTH\n"
                " STEP.FT              0.1 : STEP\n"
                " NULL.            -999.25 : NULL VALUE\n"
                " WELL.          BIG WELL  : WELL\n"
                "~CURVE INFORMATION\n"
                " DEPT.FT   : DEPTH\n"
                " GR.GAPI   : GAMMA RAY\n"
                " ILD.OHMM  : DEEP RESISTIVITY\n"
                " RHOB.G/CC : BULK DENSITY\n"
                " NPHI.V/V  : NEUTRON POROSITY\n"
                " CALI.IN   : CALIPER\n"
                " SP.MV     : SPONTANEOUS POTENTIAL\n"
                "~A\n";
        std::string block;
        for (long i = 0; i < STATIONS; ++i) {
            const double d = START_FT + static_cast<double>(i) * STEP_FT;
            append_column(block, d, 1);
            append_column(block, 75 + 45 * std::sin(d / 23.0), 3);
            append_column(block, std::exp(2.5 + 2 * std::sin(d / 41.0)), 3);
            append_column(block, 2.45 + 0.15 * std::sin(d / 17.0), 4);
            append_column(block, 0.22 + 0.08 * std::cos(d / 13.0), 4);
            append_column(block, 8.5 + 0.6 * std::sin(d / 7.0), 4);
            append_column(block, -40 + 30 * std::sin(d / 97.0), 3);
            block += '\n';
            if (block.size() > (1u << 20)) {
                file << block;
                block.clear();
            }
        }
        file << block;
        window_top = START_FT + std::floor(STATIONS / 2 * STEP_FT);
    }
    ~Fixture() { fs::remove_all(dir); }
};

const Fixture& fixture() {
    static const Fixture well;
    return well;
}

void BM_ReadWellOnce(benchmark::State& state) {
    const Fixture& well = fixture();
    for (auto _ : state) {
        const LasDataSet data = read_las(well.las);
        benchmark::DoNotOptimize(data.station_count());
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(well.las)) / 1e6;
}
BENCHMARK(BM_ReadWellOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlotWindowOfWell(benchmark::State& state) {
    const Fixture& well = fixture();
    // The form as the window holds it after the user chose the window, the scale and four tracks.
    const FormOfWell form_of_well = [&](const LasInspection& inspection) {
        PlotForm form = form_from_request(inspection, default_request(well.las, inspection));
        form.depth_start = std::to_string(well.window_top);
        form.depth_end = std::to_string(well.window_top + WINDOW_FT);
        form.vertical_scale = 5;
        form.rows = {{"GR", HorizontalScale::Linear, RangePreset::Gamma},
                     {"ILD", HorizontalScale::Log, RangePreset::Resistivity},
                     {"RHOB"},
                     {"NPHI"}};
        form.track_count = 4;
        return form;
    };
    PlotOutputs outputs;
    outputs.output_folder = [&] { return well.out; };
    for (auto _ : state) {
        const PlotOutcome outcome = plot_well(well.las, form_of_well, outputs, {}, "strataReel");
        benchmark::DoNotOptimize(outcome.html_file);
    }
}
BENCHMARK(BM_PlotWindowOfWell)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
