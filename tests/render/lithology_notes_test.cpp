// What a lithology column tolerated is said: each code of the code curve that the table does not
// map, once with its count of stations in the interval; and a log of table columns alone, which
// has no curve to trim by, plots the interval asked.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "las/las_dataset.h"
#include "render/log_plot.h"
#include "render/prepared_log.h"
#include "support/pdf_readback.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

constexpr double NUL = std::numeric_limits<double>::quiet_NaN();

// Stations 1000..1011 ft: a code curve and a gamma ray that holds values only from 1004 on.
LasDataSet coded_well() {
    LasDataSet well;
    well.curves = {
        {"DEPT", "F", "", {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}},
        {"LITH", "", "", {9, 1, 7, 7, NUL, 2, 7, 1, 3, 2, 2, 9}},
        {"GR", "GAPI", "", {NUL, NUL, NUL, NUL, 50, 60, 70, 80, 90, 80, 70, 60}}};
    return well;
}

TrackRequest code_column() {
    TrackRequest column;
    column.curve = "LITH";
    column.lithology = LithologySource{.codes = {{1, "sandstone"}, {2, "shale"}}};
    return column;
}

TrackRequest table_column() {
    TrackRequest column;
    column.lithology = LithologySource{
        .file = "lith.csv",
        .intervals = {{1001.5, 1006, "sandstone", {}}, {1006, 1010.25, "shale", {}}}};
    return column;
}

PlotRequest request_of(double start, double end, const std::vector<TrackRequest>& tracks) {
    return test_support::plot_request("well.las", start, end, DepthUnit::Feet, 5, tracks);
}

std::vector<std::string> sentences_about(const Notes& notes, const std::string& subject) {
    std::vector<std::string> sentences;
    for (const Note& note : notes) {
        if (note.subject == subject) sentences.push_back(note.sentence);
    }
    return sentences;
}

TEST(LithologyNotes, EachUnmappedCodeInTheIntervalIsSaidOnceWithItsStations) {
    struct Case {
        const char* what;
        double start, end;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"the whole well, codes in the order met",
         1000,
         1011,
         {"code 9 at 2 stations is not in the lithology table; left blank.",
          "code 7 at 3 stations is not in the lithology table; left blank.",
          "code 3 at 1 station is not in the lithology table; left blank."}},
        {"stations outside the interval are not counted",
         1001,
         1007,
         {"code 7 at 3 stations is not in the lithology table; left blank."}},
        {"every code mapped", 1009, 1010, {}},
    };
    const LasDataSet well = coded_well();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Notes notes = log_notes(
            well, request_of(c.start, c.end,
                             {test_support::track("GR", "linear", "gamma"), code_column()}));
        EXPECT_EQ(sentences_about(notes, "LITH"), c.sentences);
    }
}

TEST(LithologyNotes, ALogOfTableColumnsAlonePlotsTheIntervalAsked) {
    const LasDataSet well = coded_well();
    // The gamma ray's data begin at 1004; with no curve track nothing trims the interval.
    const PlotRequest alone = request_of(1000, 1011, {table_column()});
    const PreparedLog log = prepare_log(well, alone);
    EXPECT_EQ(log.effective.start, 1000);
    EXPECT_EQ(log.effective.end, 1011);
    EXPECT_TRUE(log_notes(well, alone).empty());

    // Beside a curve track the curve's data still trim it.
    const PreparedLog beside = prepare_log(
        well,
        request_of(1000, 1011, {test_support::track("GR", "linear", "gamma"), table_column()}));
    EXPECT_EQ(beside.effective.start, 1004);

    test_support::TempFolder folder;
    const auto pdf = write_pdf_log(well, alone, folder.path() / "well.pdf", "strataReel");
    std::string words;
    for (const auto& word : test_support::pdf_page_words(pdf, 1)) words += word.text + " ";
    EXPECT_NE(words.find("Sandstone"), std::string::npos) << words;
    EXPECT_NE(words.find("Shale"), std::string::npos);
}

}  // namespace
}  // namespace strata
