// The PDF pages of 500 ft of a million-station well (0.25 ft steps) with six tracks, drawn in MD
// and in TVD from a 20,000-station survey that builds to 60 degrees while turning in azimuth; the
// survey is attached (TVD at every station) inside the timed loop. Arg 0: MD, 1: TVD.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "long_well.h"
#include "plot/qt_startup.h"
#include "render/log_plot.h"
#include "render/tvd_log.h"
#include "six_track_request.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr long STATIONS = 1'000'001;
constexpr double STEP_FT = 0.25;
constexpr int SURVEY_STATIONS = 20'000;

struct Fixture {
    fs::path dir;
    fs::path las;
    LasDataSet well;
    std::vector<SurveyStation> stations;

    Fixture() {
        dir = fs::temp_directory_path() / ("tvd-pages-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "million.las";
        const double stop = bench::LONG_WELL_START + STEP_FT * static_cast<double>(STATIONS - 1);
        bench::write_made_up_well(las, STATIONS, STEP_FT, std::to_string(stop), "0.25");
        well = read_las(las);
        const double step = (stop + 100.0) / (SURVEY_STATIONS - 1);
        for (int i = 0; i < SURVEY_STATIONS; ++i) {
            const double md = step * i;
            stations.push_back({md, std::min(60.0, md / 100.0), std::fmod(md / 50.0, 360.0)});
        }
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

void BM_PdfPages(benchmark::State& state) {
    static const Fixture fixture;
    const bool in_tvd = state.range(0) == 1;
    PlotRequest request =
        bench::six_track_request(bench::LONG_WELL_START, bench::LONG_WELL_START + 500.0);
    request.survey = SurveySource{"survey.csv", "", ""};
    request.depth_labels = {DepthLabel::Md, DepthLabel::Tvd};
    request.depth_axis = in_tvd ? DepthAxis::Tvd : DepthAxis::Md;
    const fs::path out = fixture.dir / "log.pdf";
    for (auto _ : state) {
        PreparedLog log = prepare_log(fixture.well, request);
        if (in_tvd) {
            attach_survey(log, fixture.well, request,
                          deviation_survey(fixture.stations, {}, DepthUnit::Feet, DepthUnit::Feet));
        }
        write_pdf_log(fixture.well, log, request, out, "strataReel");
    }
}
BENCHMARK(BM_PdfPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const auto application = strata::plot::start_qt_application<QGuiApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
