// Fuzzes parse_las: any bytes give a consistent data set or a UserError sentence, never a crash,
// another exception, a huge allocation or curves of unequal length. A data set that reads is
// written back as LAS 2.0 (when the writer accepts its texts) and must read back the same shape.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/user_error.h"
#include "las/las_reader.h"
#include "las/las_writer.h"

namespace {

void check_sentence(const strata::UserError& error) {
    const std::string_view text = error.what();
    if (text.empty() || text.back() != '.') {
        std::fprintf(stderr, "Not a sentence: %s\n", error.what());
        std::abort();
    }
}

void check_shape(const strata::LasDataSet& data) {
    if (data.curves.empty()) {
        std::abort();
    }
    for (const strata::LasCurve& curve : data.curves) {
        if (curve.samples.size() != data.station_count()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    strata::LasDataSet las;
    try {
        las = strata::parse_las(bytes);
    } catch (const strata::UserError& error) {
        check_sentence(error);
        return 0;
    }
    check_shape(las);

    std::string written;
    try {
        written = strata::las_text(las);
    } catch (const strata::UserError& error) {
        check_sentence(error);  // a text the writer cannot carry over unchanged
        return 0;
    }
    const strata::LasDataSet again = strata::parse_las(written);  // must not throw
    check_shape(again);
    if (again.curves.size() != las.curves.size() || again.station_count() != las.station_count()) {
        std::abort();
    }
    return 0;
}
