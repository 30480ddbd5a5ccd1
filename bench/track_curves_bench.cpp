// The cost of tracks of several curves: a triple combo (six tracks, ten curves, three shadings:
// gamma ray with a sand shading; deep, medium and shallow resistivity; neutron reversed over
// density with the gas crossover shaded; sonic reversed; caliper over bit size with the washout
// shaded; photoelectric factor) beside today's six one-curve tracks of the same well, at
// 20 in / 100 ft. BM_PdfPages writes whole PDF logs and counts the time per page; BM_HtmlSegments
// draws every 8-inch segment from tracks prepared once and counts the time per segment. Both
// check that something was drawn: pages in the PDF, and in the segments the curves and, for the
// triple combo, the shadings. Shadings and overlays should cost no more than their share of the
// curves drawn. A third case shades the triple combo's gamma ray in sandstone and shale patterns.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/qt_startup.h"
#include "render/data_window.h"
#include "render/html_segments.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double START = 1000.0;
constexpr double LENGTH = 2000.0;
constexpr double STEP = 0.5;
// Together the pages need 46.25 + 19 * 52.5 = 1043.75 ft, well inside the 2000 ft of the well; a
// larger count must still fit in LENGTH.
constexpr int PDF_PAGES = 20;  // 46.25 ft on the first page at most, 52.5 ft on later ones

// Writes the well into a directory named after the process id, so benchmark processes running at
// the same time keep apart, and removes that directory with everything in it at the end.
struct Fixture {
    fs::path dir;
    fs::path las;

    Fixture() {
        dir = fs::temp_directory_path() / ("track-curves-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        las = dir / "combo_well.las";
        LasDataSet well;
        // These texts are typed by hand and must agree with START, LENGTH and STEP: 1000 + 2000 =
        // 3000.
        well.well = {{"STRT", "FT", "1000.0", ""},
                     {"STOP", "FT", "3000.0", ""},
                     {"STEP", "FT", "0.5", ""},
                     {"NULL", "", "-999.25", ""}};
        const char* names[][2] = {{"DEPT", "FT"},   {"GR", "GAPI"},   {"ILD", "OHMM"},
                                  {"ILM", "OHMM"},  {"SFLU", "OHMM"}, {"NPHI", "V/V"},
                                  {"RHOB", "G/CC"}, {"DT", "US/F"},   {"CALI", "IN"},
                                  {"BS", "IN"},     {"PEF", "B/E"}};
        for (const auto& name : names) well.curves.push_back({name[0], name[1], "", {}});
        // 2000 / 0.5 = 4000 steps, so 4001 stations with both ends counted.
        const long count = std::lround(LENGTH / STEP);
        for (long i = 0; i <= count; ++i) {
            const double d = START + i * STEP;
            const double sand = std::sin(d / 23.0);
            // One value for each entry of `names`, in the same order, since the loop below pairs
            // them by position. The exponentials keep the three resistivities above zero, as a
            // logarithmic track needs, and their phase shifts of 0.2 and 0.4 keep the curves from
            // being copies of one another.
            const std::vector<double> values = {d,
                                                75 + 45 * sand + 10 * std::sin(d / 3.1),
                                                std::exp(2.5 + 2 * std::sin(d / 41.0)),
                                                std::exp(2.2 + 1.8 * std::sin(d / 41.0 + 0.2)),
                                                std::exp(1.8 + 1.5 * std::sin(d / 41.0 + 0.4)),
                                                0.22 + 0.12 * std::cos(d / 13.0),
                                                2.35 + 0.25 * std::sin(d / 17.0),
                                                90 + 30 * std::sin(d / 29.0),
                                                8.5 + 1.2 * std::sin(d / 7.0),
                                                8.5,
                                                3 + 1.5 * std::sin(d / 11.0)};
            for (std::size_t c = 0; c < values.size(); ++c)
                well.curves[c].samples.push_back(values[c]);
        }
        std::ofstream out(las, std::ios::binary);
        write_las(out, well);
    }
    ~Fixture() { fs::remove_all(dir); }
};

// The well is written on the first call and shared by both benchmarks; the static object is
// destroyed at normal program exit, which is when the directory goes.
const Fixture& fixture() {
    static const Fixture instance;
    return instance;
}

// A side of a shading that follows a curve. The other kind used here, FillSide::Kind::Value, has
// an empty name and a fixed number instead.
FillSide curve(const char* name) {
    return {FillSide::Kind::Curve, name, 0.0};
}

PlotRequest base_request(double end) {
    PlotRequest request;
    request.source_las = "combo_well.las";
    request.depth_start = START;
    request.depth_end = end;
    request.depth_unit = DepthUnit::Feet;
    request.vertical_scale = 20;
    return request;
}

// Six tracks of one curve each, as logs are drawn without the optional members.
PlotRequest one_curve_request(double end) {
    PlotRequest request = base_request(end);
    // triple_combo_request changes these tracks by position, so a new order here must be followed
    // there.
    request.tracks = {{"GR", HorizontalScale::Linear, RangePreset::Gamma},
                      {"ILD", HorizontalScale::Log, RangePreset::Resistivity},
                      {"NPHI"},
                      {"DT"},
                      {"CALI"},
                      {"PEF"}};
    return request;
}

// The same six tracks as a triple combo: ten curves and three shadings.
PlotRequest triple_combo_request(double end) {
    // Starting from the one-curve request keeps depths, scale and main curves equal, so the two
    // variants differ only in limits, overlays and shadings. `t` refers to the request's own
    // vector, whose size must not change while it is in use.
    PlotRequest request = one_curve_request(end);
    std::vector<TrackRequest>& t = request.tracks;
    // Gamma ray swings between about 20 and 130, so it crosses 75 many times and the shading has
    // areas to fill. Its colour 230, 200, 0 is the #e6c800 that BM_HtmlSegments searches for; the
    // other two shadings are tied to that list in the same way.
    t[0].fills = {{curve("GR"), {FillSide::Kind::Value, "", 75.0}, {230, 200, 0}, 0.4}};
    t[1].overlays = {{"ILM", std::nullopt, std::nullopt, RgbColor{0, 128, 0}, LineDash::Dashed},
                     {"SFLU", std::nullopt, std::nullopt, RgbColor{200, 0, 0}, LineDash::Dotted}};
    t[1].overlays[0].limits = CurveLimits{0.2, 2000};
    t[1].overlays[1].limits = CurveLimits{0.2, 2000};
    // The larger limit comes first, which reverses the track. Neutron at its middle value 0.22
    // then lies (0.45 - 0.22) / 0.60 = 0.38 of the way across and density at 2.35 lies (2.35 -
    // 1.95) / 1.00 = 0.40, so the two curves keep crossing and the shading between them appears.
    t[2].limits = CurveLimits{0.45, -0.15};
    t[2].overlays = {
        {"RHOB", std::nullopt, CurveLimits{1.95, 2.95}, RgbColor{200, 0, 0}, std::nullopt}};
    t[2].fills = {{curve("RHOB"), curve("NPHI"), {255, 200, 0}, 0.4}};
    t[3].limits = CurveLimits{140, 40};
    t[4].limits = CurveLimits{6, 16};
    // Bit size needs the caliper's own limits, or the gap between the two curves would not be a
    // difference in inches. The caliper moves from 7.3 to 9.7 around the constant 8.5, so it
    // passes to both sides of the bit size.
    t[4].overlays = {{"BS", std::nullopt, CurveLimits{6, 16}, std::nullopt, LineDash::Dashed}};
    t[4].fills = {{curve("BS"), curve("CALI"), {150, 75, 0}, 0.4}};
    return request;
}

// The triple combo with its gamma ray shaded in lithology patterns: sandstone dots on the sand
// colour left of 75 API, shale dashes right of it.
PlotRequest pattern_fill_request(double end) {
    PlotRequest request = triple_combo_request(end);
    FillRequest sand = request.tracks[0].fills[0];
    sand.pattern = "sandstone";
    FillRequest shale{{FillSide::Kind::Value, "", 75.0}, curve("GR"), {128, 128, 128}, 0.4};
    shale.pattern = "shale";
    request.tracks[0].fills = {sand, shale};
    return request;
}

using Request = PlotRequest (*)(double);
Request request_of(int which) {
    return which == 0   ? one_curve_request
           : which == 1 ? triple_combo_request
                        : pattern_fill_request;
}

const char* label_of(int which) {
    return which == 0 ? "one curve per track" : which == 1 ? "triple combo" : "pattern fills";
}

void BM_PdfPages(benchmark::State& state) {
    const Fixture& f = fixture();
    const PlotRequest request =
        request_of(static_cast<int>(state.range(0)))(START + 46.25 + (PDF_PAGES - 1) * 52.5 - 1.0);
    const fs::path out = f.dir / "combo.pdf";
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
    state.SetLabel(label_of(static_cast<int>(state.range(0))));
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pdf_KB"] = static_cast<double>(fs::file_size(out)) / 1024.0;
}
BENCHMARK(BM_PdfPages)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HtmlSegments(benchmark::State& state) {
    const Fixture& f = fixture();
    const bool combo = state.range(0) >= 1;
    const PlotRequest request = request_of(static_cast<int>(state.range(0)))(START + LENGTH);
    const LasDataSet well = read_las(f.las);
    const std::vector<double>& depth = well.index();
    const PreparedLog log = prepare_log(well, request, VerticalScaleWording::Html);
    const VerticalScale& scale = log.vertical_scale;
    const DepthInterval& effective = log.effective;
    const std::vector<PreparedTrack>& tracks = log.tracks;
    const TrackColumns columns = track_columns(static_cast<int>(tracks.size()));
    const std::vector<SegmentRange> segments = segment_ranges(
        effective.start, effective.end, scale.inches_per_unit, DEFAULT_SEGMENT_INCHES);
    const bool ascending = log.depth_ascending;
    // The three shadings' colours, each to be found somewhere in the log.
    const std::array<const char*, 3> shading_colors = {"#e6c800", "#ffc800", "#964b00"};
    std::array<bool, 3> shaded{};
    std::size_t bytes = 0, curves_drawn = 0;
    for (auto _ : state) {
        bytes = curves_drawn = 0;
        for (const SegmentRange& segment : segments) {
            const std::string svg = segment_svg(depth, tracks, segment, scale, columns, ascending);
            bytes += svg.size();
            for (std::size_t at = 0; (at = svg.find("stroke-linejoin", at)) != std::string::npos;
                 ++at) {
                ++curves_drawn;
            }
            for (std::size_t k = 0; k < shading_colors.size(); ++k) {
                shaded[k] = shaded[k] || svg.find(shading_colors[k]) != std::string::npos;
            }
            benchmark::DoNotOptimize(svg.data());
        }
    }
    const std::size_t n = segments.size();
    const bool all_shaded = std::all_of(shaded.begin(), shaded.end(), [](bool b) { return b; });
    if (curves_drawn < n * (combo ? 10 : 6) || (combo && !all_shaded)) {
        state.SkipWithError("the segments have not got their curves and shadings");
        return;
    }
    state.SetLabel(label_of(static_cast<int>(state.range(0))));
    state.counters["segments"] = static_cast<double>(n);
    state.counters["time_per_segment"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["KB_per_segment"] = static_cast<double>(bytes) / 1024.0 / static_cast<double>(n);
}
BENCHMARK(BM_HtmlSegments)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Held until main returns, so the application exists while the benchmarks draw; Qt's fonts
    // need a QGuiApplication.
    const auto application = strata::plot::start_qt_application<QGuiApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
