// Fuzzes the CSV conversion: the input becomes a CSV file, convert_csv_to_las writes a LAS file,
// read_las reads it back. Every refusal is a UserError sentence that leaves no LAS file behind;
// every LAS file written reads back: at least two curves and two stations, every curve complete.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/user_error.h"
#include "csv_import/csv_to_las.h"
#include "fuzz_folder.h"
#include "las/las_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path csv = strata::fuzz::fuzz_folder() / "well.csv";
    const fs::path las = strata::fuzz::fuzz_folder() / "well.las";
    std::error_code ignored;
    fs::remove(las, ignored);
    strata::fuzz::write_bytes(csv, data, size);
    try {
        strata::convert_csv_to_las(csv, las);
    } catch (const strata::UserError& error) {
        const std::string_view text = error.what();
        if (text.empty() || text.back() != '.' || fs::exists(las)) {
            // no whole sentence, or a LAS file left behind by a failed conversion
            std::fprintf(stderr, "Refused with: %s\n", error.what());
            std::abort();
        }
        return 0;
    }
    try {
        const strata::LasDataSet read_back = strata::read_las(las);
        if (read_back.curves.size() < 2 || read_back.station_count() < 2) {
            std::abort();
        }
        for (const strata::LasCurve& curve : read_back.curves) {
            if (curve.samples.size() != read_back.station_count()) {
                std::abort();
            }
        }
    } catch (const strata::UserError& error) {
        // the converter wrote a file our own reader refuses
        std::fprintf(stderr, "Written LAS refused: %s\n", error.what());
        std::abort();
    }
    return 0;
}
