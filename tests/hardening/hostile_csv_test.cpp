// CSV files that try to break the conversion: a quote never closed, small and large. The sentence
// names the row where the quote opened, and an earlier LAS file of the same name is kept.
#include <gtest/gtest.h>

#include <string>

#include "csv_import/csv_to_las.h"
#include "hardening_support.h"

namespace strata::hardening {
namespace {

TEST(HostileCsv, AQuoteNeverClosedIsRefusedAndTheEarlierLasIsKept) {
    const TempFolder folder;
    const fs::path csv = folder / "well.csv";
    const fs::path las = folder / "well.las";
    write_file(las, "earlier LAS");
    std::string rest_of_a_big_file;
    for (int row = 0; row < 200'000; ++row) {
        rest_of_a_big_file += std::to_string(row + 2) + ",3\n";
    }
    for (const std::string& rest : {std::string("2,3\n3,4\n"), rest_of_a_big_file}) {
        write_file(csv, "DEPTH,GR\nft,API\n1,\"2\n" + rest);
        EXPECT_EQ(user_error_of([&] { convert_csv_to_las(csv); }),
                  "CSV row 3 has a quoted field that is never closed.");
        EXPECT_EQ(read_file(las), "earlier LAS");
        EXPECT_EQ(folder_names(folder.path()), (std::vector<std::string>{"well.csv", "well.las"}));
    }
}

}  // namespace
}  // namespace strata::hardening
