// Fuzzes the tops CSV reader: the input is the file. Every refusal is a UserError sentence, and
// every top read passes the checks of the companion record (a name, a finite depth).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/user_error.h"
#include "config/request_validation.h"
#include "csv_import/tops_csv.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = strata::fuzz::fuzz_folder() / "tops.csv";
    strata::fuzz::write_bytes(file, data, size);
    std::vector<strata::FormationTop> tops;
    try {
        tops = strata::read_tops_csv(file);
    } catch (const strata::UserError& error) {
        if (std::string_view(error.what()).empty()) {
            std::abort();
        }
        return 0;
    }
    if (tops.empty()) {
        std::abort();
    }
    // The tops must pass the checks of the companion record they are stored in.
    for (std::size_t k = 0; k < tops.size(); ++k) {
        try {
            strata::check_formation_top_name(k + 1, tops[k].name);
            strata::check_formation_top_depth(k + 1, tops[k].depth);
        } catch (const strata::UserError&) {
            std::abort();
        }
    }
    return 0;
}
