// The cost of a lithology column on PDF pages: five one-curve tracks at 20 in / 100 ft, alone,
// with a column from a table of an interval every 2.5 ft (four rocks in turn, each named), and
// with a column cut from the gamma ray at 60 and 90 API (a boundary every few feet). Counts the
// time per page; the column should keep a page within 1.5 times its time without it.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "las/las_reader.h"
#include "plot/qt_startup.h"
#include "render/log_plot.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double START = 1000.0;
constexpr double LENGTH = 1100.0;
constexpr double STEP = 0.5;
constexpr double INTERVAL = 2.5;
constexpr int PDF_PAGES = 20;  // 46.25 ft on the first page at most, 52.5 ft on later ones

struct Fixture {
    test_support::TempFolder dir;
    fs::path las = dir / "lithology_well.las";

    Fixture() {
        const std::vector<double> depths =
            test_support::depth_stations(START, START + LENGTH, STEP);
        std::vector<test_support::SyntheticCurve> curves = {{"GR", "GAPI", {}},
                                                            {"ILD", "OHMM", {}},
                                                            {"NPHI", "V/V", {}},
                                                            {"DT", "US/F", {}},
                                                            {"CALI", "IN", {}}};
        for (const double d : depths) {
            curves[0].values.push_back(75 + 45 * std::sin(d / 23.0) + 10 * std::sin(d / 3.1));
            curves[1].values.push_back(std::exp(2.5 + 2 * std::sin(d / 41.0)));
            curves[2].values.push_back(0.22 + 0.12 * std::cos(d / 13.0));
            curves[3].values.push_back(90 + 30 * std::sin(d / 29.0));
            curves[4].values.push_back(8.5 + 1.2 * std::sin(d / 7.0));
        }
        test_support::write_synthetic_well(las, "FT", depths, curves);
    }
};

const Fixture& fixture() {
    static const Fixture instance;
    return instance;
}

PlotRequest request_of(int which, double end) {
    PlotRequest request;
    request.source_las = "lithology_well.las";
    request.depth_start = START;
    request.depth_end = end;
    request.depth_unit = DepthUnit::Feet;
    request.vertical_scale = 20;
    request.tracks = {{"GR", HorizontalScale::Linear, RangePreset::Gamma},
                      {"ILD", HorizontalScale::Log, RangePreset::Resistivity},
                      {"NPHI"},
                      {"DT"},
                      {"CALI"}};
    TrackRequest column;
    if (which == 1) {
        static constexpr std::array<const char*, 4> ROCKS = {"sandstone", "shale", "limestone",
                                                             "siltstone"};
        LithologySource table;
        table.file = "lithology.csv";
        for (int k = 0; START + (k + 1) * INTERVAL <= START + LENGTH; ++k) {
            table.intervals.push_back({START + k * INTERVAL,
                                       START + (k + 1) * INTERVAL,
                                       ROCKS[static_cast<std::size_t>(k) % ROCKS.size()],
                                       {}});
        }
        column.lithology = table;
    } else if (which == 2) {
        column.curve = "GR";
        column.lithology = LithologySource{
            .cutoffs = {{60.0, "sandstone"}, {90.0, "shaly_sandstone"}, {std::nullopt, "shale"}}};
    }
    if (which != 0) {
        request.tracks.insert(request.tracks.begin() + 1, column);
    }
    return request;
}

void BM_PdfPages(benchmark::State& state) {
    const Fixture& f = fixture();
    const PlotRequest request =
        request_of(static_cast<int>(state.range(0)), START + 46.25 + (PDF_PAGES - 1) * 52.5 - 1.0);
    const fs::path out = f.dir / "lithology.pdf";
    const LasDataSet well = read_las(f.las);
    int pages = 0;
    for (auto _ : state) {
        write_pdf_log(well, request, out, "strataReel", std::nullopt,
                      [&](int, int n) { pages = n; }, {});
    }
    if (pages < PDF_PAGES - 1 || fs::file_size(out) == 0) {
        state.SkipWithError("the PDF has not got its pages");
        return;
    }
    static constexpr std::array<const char*, 3> LABELS = {"five curve tracks",
                                                          "and a table column, 2.5 ft intervals",
                                                          "and a gamma-ray cutoff column"};
    state.SetLabel(LABELS[static_cast<std::size_t>(state.range(0))]);
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pdf_KB"] = static_cast<double>(fs::file_size(out)) / 1024.0;
}
BENCHMARK(BM_PdfPages)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    const auto application = strata::plot::start_qt_application<QGuiApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
