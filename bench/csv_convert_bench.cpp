// Throughput of the CSV-to-LAS conversion on a generated CSV file of about 100 MB, and the peak
// memory of one conversion beside the size of its sample columns (the text must never be held).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "csv_import/csv_reader.h"
#include "csv_import/csv_to_las.h"
#include "process_memory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 8;
constexpr double kTargetBytes = 100e6;

struct BenchFile {
    fs::path folder;
    fs::path csv;
    std::uintmax_t bytes = 0;
    std::size_t rows = 0;
};

fs::path bench_folder() {
    return fs::temp_directory_path() / ("strata-csv-bench-" + std::to_string(::getpid()));
}

// Writes the CSV file once: a depth column at 0.1 ft and seven curves with eight decimals,
// as spreadsheets export them, with an occasional empty cell.
const BenchFile& bench_file() {
    static const BenchFile file = [] {
        BenchFile made;
        made.folder = bench_folder();
        fs::create_directories(made.folder);
        made.csv = made.folder / "bench.csv";
        std::ofstream out(made.csv, std::ios::binary);
        out << "MD,GR,RT,RXO,NPHI,RHOB,DT,SP\nft,gAPI,ohm.m,ohm.m,v/v,g/cc,us/ft,mV\n";
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        char line[256];
        std::uintmax_t written = 0;
        for (std::size_t row = 0; written < kTargetBytes; ++row) {
            const double depth = 1000.0 + static_cast<double>(row) * 0.1;
            int n = std::snprintf(line, sizeof line, "%.2f,", depth);
            const double gamma = 20 + 150 * unit(random);
            if (row % 97 != 5) {
                n += std::snprintf(line + n, sizeof line - n, "%.8f", gamma);
            }
            n += std::snprintf(line + n, sizeof line - n, ",%.8f,%.8f,%.8f,%.8f,%.8f,%.8f\n",
                               0.2 + 200 * unit(random), 0.2 + 20 * unit(random),
                               0.45 * unit(random), 1.9 + 0.9 * unit(random),
                               40 + 100 * unit(random), -80 + 60 * unit(random));
            out.write(line, n);
            written += static_cast<std::uintmax_t>(n);
            ++made.rows;
        }
        out.close();
        made.bytes = fs::file_size(made.csv);
        return made;
    }();
    return file;
}

// Peak resident memory since the last reset and resident memory now, in bytes; 0 where unknown.
std::uintmax_t peak_resident_bytes() {
    return static_cast<std::uintmax_t>(std::max(0L, strata::bench::status_kib("VmHWM:"))) * 1024;
}

std::uintmax_t resident_bytes() {
    return static_cast<std::uintmax_t>(std::max(0L, strata::bench::status_kib("VmRSS:"))) * 1024;
}

void BM_ConvertCsvToLas(benchmark::State& state) {
    const BenchFile& file = bench_file();
    const fs::path las = file.folder / "bench.las";
    // The first conversion starts from a clean heap; later ones reuse memory the allocator kept.
    double growth = 0;
    bool first = true;
    for (auto _ : state) {
        const std::uintmax_t before = resident_bytes();
        strata::bench::reset_peak_memory();
        strata::convert_csv_to_las(file.csv, las);
        if (first) {
            growth = static_cast<double>(peak_resident_bytes() - before);
            first = false;
        }
    }
    const double columns = static_cast<double>(file.rows) * kColumns * sizeof(double);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
    state.counters["csv_MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["las_MB"] = static_cast<double>(fs::file_size(las)) / 1e6;
    state.counters["columns_MB"] = columns / 1e6;
    state.counters["peak_growth_MB"] = growth / 1e6;
    state.counters["peak_per_columns"] = growth / columns;
}
BENCHMARK(BM_ConvertCsvToLas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The record reader alone, for comparison with the whole conversion.
void BM_ReadCsvRecords(benchmark::State& state) {
    const BenchFile& file = bench_file();
    std::size_t records = 0;
    for (auto _ : state) {
        strata::CsvReader reader(file.csv);
        strata::CsvRecord record;
        records = 0;
        while (reader.next(record)) {
            ++records;
        }
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ReadCsvRecords)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(bench_folder(), ignored);
    return 0;
}
