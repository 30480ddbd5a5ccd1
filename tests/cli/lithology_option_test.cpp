// The lithology column on the command line: --track lithology places it, --lithology FILE.csv
// gives it its intervals (or adds a column after the form's tracks), the record naming the file
// beside the LAS file.

#include "cli/lithology_option.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "common/user_error.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata::cli {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

TEST(LithologyOption, TrackLithologyPlacesAColumnThatLithologyFills) {
    test_support::TempFolder folder;
    const fs::path csv = folder.path() / "lith.csv";
    test_support::write_file(csv, "Top,Base,Lithology\n1200,1210,sst\n");
    const PlotOptions plot = parse_arguments({"plot", "w.las", "--track", "GR", "--track",
                                              "lithology", "--lithology", csv.string()},
                                             1)
                                 .plot;
    ASSERT_EQ(plot.tracks.size(), 2u);
    EXPECT_FALSE(plot.tracks[0].lithology);
    ASSERT_TRUE(plot.tracks[1].lithology);
    EXPECT_EQ(plot.lithology_file, csv);

    const std::vector<std::pair<Args, std::string>> bad = {
        {{"plot", "w.las", "--track", "lithology"}, "--track lithology needs --lithology FILE.csv"},
        {{"plot", "w.las", "--lithology", "no-such.csv"}, "--lithology: no such file: no-such.csv"},
    };
    for (const auto& [args, sentence] : bad) {
        try {
            parse_arguments(args, 1);
            ADD_FAILURE() << sentence;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), sentence);
        }
    }
}

TEST(LithologyOption, TheTableGoesToThePlacedColumnOrToANewOneAfterTheTracks) {
    test_support::TempFolder folder;
    fs::create_directories(folder.path() / "tables");
    const fs::path csv = folder.path() / "tables" / "lith.csv";
    test_support::write_file(csv, "Top,Base,Lithology\n1200,1210,sst\n");
    const fs::path las = folder.path() / "w.las";
    const std::vector<LithologyInterval> intervals{{1200, 1210, "sandstone", {}}};

    PlotForm placed;
    placed.rows.resize(MAX_TRACKS);
    placed.track_count = 2;
    placed.rows[1].lithology.emplace();
    apply_lithology_table(csv, las, placed);
    EXPECT_EQ(placed.track_count, 2);
    EXPECT_EQ(placed.rows[1].lithology->intervals, intervals);
    EXPECT_EQ(placed.rows[1].lithology->file, "tables/lith.csv");

    PlotForm added;
    added.rows.resize(MAX_TRACKS);
    added.track_count = 3;
    added.rows[3].curve = "GR";  // a hidden row is replaced
    apply_lithology_table(csv, las, added);
    EXPECT_EQ(added.track_count, 4);
    ASSERT_TRUE(added.rows[3].lithology);
    EXPECT_TRUE(added.rows[3].curve.empty());
    EXPECT_EQ(added.rows[3].lithology->intervals, intervals);

    PlotForm full;
    full.rows.resize(MAX_TRACKS);
    full.track_count = static_cast<int>(MAX_TRACKS);
    EXPECT_THROW(apply_lithology_table(csv, las, full), UserError);
}

}  // namespace
}  // namespace strata::cli
