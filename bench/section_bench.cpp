// A correlation section of wells of 2,000 ft sampled every 0.5 ft (GR, ILD, ILM, NPHI, RHOB) at
// 5 in / 100 ft with the triple-combo template, hung on a top the wells share. Targets: ten wells
// prepared, drawn to PDF and to HTML in under a second on one core (run under `taskset -c 0`);
// peak memory growing with the number of wells only by their data. Peak memory is measured in a
// fresh process (this program re-run with --draw-once), as the rise of VmHWM during the drawing
// over VmRSS before it; the counters give it for 5, 10 and 20 wells, with the wells' samples.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "config/template_files.h"
#include "plot/qt_startup.h"
#include "process_memory.h"
#include "render/section_html.h"
#include "render/section_pdf.h"
#include "support/synthetic_well.h"
#include "support/whole_files.h"

namespace {

namespace fs = std::filesystem;
using namespace strata;

constexpr double WELL_FEET = 2000.0;
constexpr double STEP_FEET = 0.5;
constexpr int MOST_WELLS = 20;
constexpr int CURVES = 5;

// Well i starts 25 ft deeper than well i - 1 and has its top "Base Fish Scales" 1,000 ft down.
fs::path write_well(const fs::path& dir, int i) {
    const double top = 3000.0 + 25.0 * i;
    const std::vector<double> depths =
        test_support::depth_stations(top, top + WELL_FEET, STEP_FEET);
    std::vector<test_support::SyntheticCurve> curves = {{"GR", "GAPI", {}},
                                                        {"ILD", "OHMM", {}},
                                                        {"ILM", "OHMM", {}},
                                                        {"NPHI", "V/V", {}},
                                                        {"RHOB", "G/C3", {}}};
    for (std::size_t k = 0; k < depths.size(); ++k) {
        const double d = depths[k];
        curves[0].values.push_back(75.0 + 40.0 * std::sin(d / 23.0 + i));
        curves[1].values.push_back(std::pow(10.0, 1.0 + std::sin(d / 31.0)));
        curves[2].values.push_back(std::pow(10.0, 0.8 + std::sin(d / 29.0)));
        curves[3].values.push_back(0.2 + 0.1 * std::sin(d / 13.0));
        curves[4].values.push_back(2.4 + 0.2 * std::cos(d / 17.0));
    }
    const fs::path las = dir / ("well" + std::to_string(i) + ".las");
    test_support::write_synthetic_well(las, "FT", depths, curves);
    return las;
}

struct Fixture {
    fs::path dir;
    std::vector<fs::path> wells;
    fs::path tops;

    Fixture() {
        dir = fs::temp_directory_path() / ("section-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string table = "well,top,depth\n";
        for (int i = 0; i < MOST_WELLS; ++i) {
            wells.push_back(write_well(dir, i));
            table += "well" + std::to_string(i) + ",Base Fish Scales," +
                     std::to_string(4000.0 + 25.0 * i + 3.0 * (i % 4)) + "\n";
        }
        tops = dir / "tops.csv";
        test_support::write_file(tops, table);
    }
    ~Fixture() { fs::remove_all(dir); }
};

const Fixture& fixture() {
    static const Fixture wells;
    return wells;
}

SectionRequest request_of(int count) {
    const Fixture& f = fixture();
    SectionRequest request;
    request.wells.assign(f.wells.begin(), f.wells.begin() + count);
    request.datum = {DatumKind::Top, "Base Fish Scales"};
    request.tops_table = f.tops;
    request.log_template = "triple-combo";
    return request;
}

const LogTemplate& triple_combo() {
    static const LogTemplate log_template =
        load_log_template("triple-combo", {fs::path(STRATA_TEMPLATES_DIR)});
    return log_template;
}

// Prepares the section of `count` wells and writes its PDF and HTML page into `out`.
void draw(int count, const fs::path& out) {
    const PreparedSection section = prepare_section(request_of(count), triple_combo());
    const SectionTitle title{"2024-05-01"};
    write_section_pdf(section, SectionPaper{}, title, out / "section.pdf", "strataReel");
    write_section_html(section, title, out / "section.html", "strataReel");
}

// Draws once in this process and prints the rise of VmHWM over VmRSS before the call, in kB.
int draw_once(const char* count, const char* out) {
    triple_combo();
    fixture();
    const long before = bench::status_kib("VmRSS:");
    bench::reset_peak_memory();
    draw(std::atoi(count), out);
    std::printf("%ld\n", bench::status_kib("VmHWM:") - before);
    return 0;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// The rise of a fresh process drawing `count` wells, in kB; -1 when it failed.
long fresh_process_rise(int count, const fs::path& out) {
    const std::string command = quoted(fs::read_symlink("/proc/self/exe").string()) +
                                " --draw-once " + std::to_string(count) + " " +
                                quoted(out.string());
    FILE* pipe = ::popen(command.c_str(), "r");
    long rise = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%ld", &rise) != 1) rise = -1;
        ::pclose(pipe);
    }
    return rise;
}

// The whole drawing: the wells read and prepared, the PDF and the HTML page.
void BM_Section(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const fs::path out = fixture().dir / ("out" + std::to_string(count));
    fs::create_directories(out);
    triple_combo();
    for (auto _ : state) {
        draw(count, out);
    }
    const long rise_kb = fresh_process_rise(count, out);
    const double samples = count * (WELL_FEET / STEP_FEET + 1) * CURVES;
    state.counters["wells"] = count;
    state.counters["pdf_KB"] = fs::file_size(out / "section.pdf") / 1024.0;
    state.counters["html_KB"] = fs::file_size(out / "section.html") / 1024.0;
    state.counters["peak_rise_MB"] = rise_kb / 1024.0;
    state.counters["rise_per_well_MB"] = rise_kb / 1024.0 / count;
    state.counters["samples_MB"] = samples * sizeof(double) / 1024.0 / 1024.0;
}
BENCHMARK(BM_Section)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where the time of ten wells goes: each step alone.
void BM_SectionStep(benchmark::State& state) {
    const fs::path out = fixture().dir / "steps";
    fs::create_directories(out);
    const PreparedSection section = prepare_section(request_of(10), triple_combo());
    const SectionTitle title{"2024-05-01"};
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(prepare_section(request_of(10), triple_combo()));
                break;
            case 1:
                write_section_pdf(section, SectionPaper{}, title, out / "section.pdf",
                                  "strataReel");
                break;
            default:
                write_section_html(section, title, out / "section.html", "strataReel");
                break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "prepare" : state.range(0) == 1 ? "pdf" : "html");
}
BENCHMARK(BM_SectionStep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const auto application = strata::plot::start_qt_application<QGuiApplication>(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--draw-once") == 0) {
        return draw_once(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
