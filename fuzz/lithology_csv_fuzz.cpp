// Fuzzes the lithology CSV reader: the input is the file. Every refusal is a UserError sentence,
// and every table read holds intervals of finite depths, top above base, sorted and apart, each
// named by a lithology key.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "config/lithology_keys.h"
#include "csv_import/lithology_csv.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = strata::fuzz::fuzz_folder() / "lith.csv";
    strata::fuzz::write_bytes(file, data, size);
    std::vector<strata::LithologyInterval> intervals;
    try {
        intervals = strata::read_lithology_csv(file);
    } catch (const strata::UserError& error) {
        if (std::string_view(error.what()).empty()) {
            std::abort();
        }
        return 0;
    }
    if (intervals.empty()) {
        std::abort();
    }
    for (std::size_t k = 0; k < intervals.size(); ++k) {
        const strata::LithologyInterval& interval = intervals[k];
        if (!std::isfinite(interval.top) || !std::isfinite(interval.base) ||
            !(interval.top < interval.base) ||
            strata::lithology_key(interval.lithology) != interval.lithology ||
            (k > 0 && intervals[k - 1].base > interval.top)) {
            std::abort();
        }
    }
    return 0;
}
