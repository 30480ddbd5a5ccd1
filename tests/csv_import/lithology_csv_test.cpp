// Lithology intervals read from a CSV table: columns found by their titles in any order, the
// lithology by key, FGDC number or spelling, and each fault named with its row.

#include "csv_import/lithology_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "csv_test_files.h"

namespace strata {
namespace {

using Intervals = std::vector<LithologyInterval>;
using testing::TempFolder;
using testing::write_file;

class LithologyCsv : public ::testing::Test {
  protected:
    std::filesystem::path table(const std::string& text) {
        const auto path = folder_.path() / "lith.csv";
        write_file(path, text);
        return path;
    }
    std::string fault_of(const std::string& text) {
        try {
            read_lithology_csv(table(text));
        } catch (const UserError& error) {
            return error.what();
        }
        return "read";
    }
    TempFolder folder_;
};

TEST_F(LithologyCsv, ReadsColumnsByTheirTitlesAndRocksByAnyOfTheirNames) {
    struct Case {
        const char* what;
        std::string text;
        Intervals intervals;
    };
    const Case cases[] = {
        {"plain titles",
         "Top,Base,Lithology\n1200,1210,sandstone\n1210,1230,shale\n",
         {{1200, 1210, "sandstone", {}}, {1210, 1230, "shale", {}}}},
        {"other titles in another order, a description, FGDC numbers and spellings",
         "Rock;Description;Bottom (ft);From\n607;clean sand;1210,5;1200\nLS;;1240;1230\n",
         {{1200, 1210.5, "sandstone", "clean sand"}, {1230, 1240, "limestone", {}}}},
        {"rows out of order are sorted, gaps stay",
         "\xEF\xBB\xBFtop\tbase\tlith\r\n1300\t1310\tcoal\r\n\r\n1200\t1210\tShaly Sand\r\n",
         {{1200, 1210, "shaly_sandstone", {}}, {1300, 1310, "coal", {}}}},
        {"quoted cells and a column of other words",
         "Well,Top,Base,Lithology\n\"A-1, main\",1200,1210,\"Dolostone\"\n",
         {{1200, 1210, "dolomite", {}}}},
        {"a short row and blank cells past the header",
         "Top,Base,Lithology,Remarks\n1200,1210,shale\n1210,1220,coal,seam,,\n",
         {{1200, 1210, "shale", {}}, {1210, 1220, "coal", "seam"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_lithology_csv(table(c.text)), c.intervals);
    }
}

TEST_F(LithologyCsv, NamesTheRowOfEachFault) {
    const std::string header = "Top,Base,Lithology\n";
    struct Case {
        std::string text;
        std::string sentence;
    };
    const Case cases[] = {
        {"Depth,Name\n1200,sand\n",
         "Row 1 of lith.csv names no top, base and lithology columns; title them Top, Base and "
         "Lithology."},
        {header + "1200,1210,sand\n1240,1234.5,shale\n",
         "Row 3 of lith.csv: the base 1234.5 lies above the top 1240."},
        {header + "1200,1200,sand\n", "Row 2 of lith.csv: the base 1200 lies at the top 1200."},
        {"Top,Base,Lithology,Description,\n1200,1210,sand,fine, well sorted\n",
         "Row 2 of lith.csv has 5 columns; expected 4 (as the header)."},
        {header + ",1210,sand\n", "Row 2 of lith.csv: the top is empty."},
        {header + "1200,deep,sand\n", "Row 2 of lith.csv: the base 'deep' is not a finite number."},
        {header + "1200,1210,\n", "Row 2 of lith.csv: the lithology is empty."},
        {header + "1200,1210,granit\n",
         "Row 2 of lith.csv: the lithology 'granit' is not known; use one of anhydrite, breccia, "
         "chalk, chert, claystone, coal, conglomerate, dolomite, gypsum, halite, igneous, "
         "limestone, marl, sandstone, shale, shaly_sandstone, siltstone or an FGDC number."},
        {header + "1200,1250,sand\n1300,1310,coal\n1220,1230,shale\n",
         "Row 4 of lith.csv: the interval 1220\u20131230 overlaps row 2 (1200\u20131250)."},
        {header + "1230,1240,shale\n1200,1231,sand\n",
         "Row 3 of lith.csv: the interval 1200\u20131231 overlaps row 2 (1230\u20131240)."},
        {header, "lith.csv holds no lithology intervals."},
        {"Top|Base|Lithology\n",
         "The lithology CSV separates its columns with '|'; use commas, semicolons or tabs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault_of(c.text), c.sentence);
    }
}

TEST_F(LithologyCsv, ATrackNamingATableReadsItBesideTheLasFileOnce) {
    table("Top,Base,Lithology\n1200,1210,sand\n");
    PlotRequest request;
    TrackRequest& column = request.tracks.emplace_back();
    column.lithology = LithologySource{.file = "lith.csv"};
    read_lithology_tables(request, folder_.path());
    EXPECT_EQ(request.tracks[0].lithology->intervals, (Intervals{{1200, 1210, "sandstone", {}}}));
    // Intervals already given are kept, the file not read again.
    table("Top,Base,Lithology\n1300,1310,coal\n");
    read_lithology_tables(request, folder_.path());
    EXPECT_EQ(request.tracks[0].lithology->intervals, (Intervals{{1200, 1210, "sandstone", {}}}));
}

}  // namespace
}  // namespace strata
