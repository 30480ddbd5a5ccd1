// The companion record's members for the sheet: the paper, each track's width and the scale
// ruler, read with their sentences and written only when they say something.

#include "config/companion_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/companion_json.h"
#include "support/plot_requests.h"
#include "support/record_readings.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using Json = CompanionJson;

const LasInspection kWell{{"GR", "ILD"}, 1000.0, 2500.75, DepthUnit::Feet};

Json imperial_record() {
    return Json::parse(R"({
        "schema_version": 1, "source_las": "A-1.las", "depth_start": 1000.0,
        "depth_end": 2500.5, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"},
                   {"curve": "ILD", "scale": "log", "type": "res"}]})");
}

PlotRequest imperial_request() {
    return test_support::plot_request(
        "A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
        {test_support::track("GR", "linear", "gamma"), test_support::track("ILD", "log", "res")});
}

TEST(CompanionSheetMembers, ReadInTheFormsAHandEditedFileMayUse) {
    struct Case {
        const char* what;
        const char* members;  // merged into the record
        Paper paper;
        std::optional<double> width_in;  // of track 1
        bool scale_ruler;
    };
    const Case cases[] = {
        {"none", "{}", {}, {}, false},
        {"letter named", R"({"paper": "letter"})", {}, {}, false},
        {"a4", R"({"paper": "a4"})", {PaperSize::A4}, {}, false},
        {"legal", R"({"paper": "legal"})", {PaperSize::Legal}, {}, false},
        {"tabloid", R"({"paper": "tabloid"})", {PaperSize::Tabloid}, {}, false},
        {"a3", R"({"paper": "a3"})", {PaperSize::A3}, {}, false},
        {"roll", R"({"paper": {"roll_width_in": 36}})", {PaperSize::Roll, 36.0}, {}, false},
        {"roll with a fraction and a note",
         R"({"paper": {"roll_width_in": 8.5, "note": "plotter"}})",
         {PaperSize::Roll, 8.5},
         {},
         false},
        {"ruler off", R"({"scale_ruler": false})", {}, {}, false},
        {"ruler on", R"({"scale_ruler": true})", {}, {}, true},
        {"a width", R"({"width_in": 2.4})", {}, 2.4, false},
        {"a whole width", R"({"width_in": 3})", {}, 3.0, false},
    };
    for (const Case& c : cases) {
        Json data = imperial_record();
        Json members = Json::parse(c.members);
        if (members.contains("width_in")) {
            data["tracks"][0]["width_in"] = members["width_in"];
            members.erase("width_in");
        }
        data.update(members);
        const PlotRequest request = request_from_json(data, "A-1.las", kWell);
        EXPECT_EQ(request.paper, c.paper) << c.what;
        EXPECT_EQ(request.tracks[0].width_in, c.width_in) << c.what;
        EXPECT_FALSE(request.tracks[1].width_in) << c.what;
        EXPECT_EQ(request.scale_ruler, c.scale_ruler) << c.what;
    }
}

TEST(CompanionSheetMembers, GiveTheSentenceOfEachFaultInTheRecordsOrder) {
    struct Case {
        const char* what;
        const char* members;  // merged into the record
        const char* track_1;  // merged into track 1
        const char* message;
    };
    const char* paper_words =
        "Configuration member paper must be letter, a4, legal, tabloid, a3 or "
        "{\"roll_width_in\": W}.";
    const char* roll_width = "Paper roll width must be a number of inches from 8.5 to 44.";
    const char* width = "Track 1 width must be a number of inches, at least 0.5.";
    const Case cases[] = {
        {"upper-case paper", R"({"paper": "A4"})", "{}", paper_words},
        {"unknown paper", R"({"paper": "a5"})", "{}", paper_words},
        {"paper as a number", R"({"paper": 4})", "{}", paper_words},
        {"paper null", R"({"paper": null})", "{}", paper_words},
        {"roll without its width", R"({"paper": {"width": 36}})", "{}", paper_words},
        {"roll width as text", R"({"paper": {"roll_width_in": "36"}})", "{}", roll_width},
        {"roll too narrow", R"({"paper": {"roll_width_in": 8}})", "{}", roll_width},
        {"roll too wide", R"({"paper": {"roll_width_in": 44.01}})", "{}", roll_width},
        {"ruler as text", R"({"scale_ruler": "yes"})", "{}",
         "Configuration member scale_ruler must be true or false."},
        {"ruler as a number", R"({"scale_ruler": 1})", "{}",
         "Configuration member scale_ruler must be true or false."},
        {"width as text", "{}", R"({"width_in": "2.4"})", width},
        {"width null", "{}", R"({"width_in": null})", width},
        {"width too narrow", "{}", R"({"width_in": 0.25})", width},
        {"width negative", "{}", R"({"width_in": -2.4})", width},
        {"too wide for Letter", "{}", R"({"width_in": 7.0})",
         "Track 2 does not fit the 7.35 in log column of Letter paper: the tracks up to it need "
         "7.62 in with their gaps."},
        {"fits the roll it names", R"({"paper": {"roll_width_in": 10}})", R"({"width_in": 7.0})",
         "valid"},
        // The order: the width with its track, then tops, well header, paper, fit, ruler.
        {"width before track 2", "{}", R"({"width_in": 0, "dash": "dashed"})", width},
        {"tops before the paper", R"({"tops": 5, "paper": "a5"})", "{}",
         "Configuration member tops must be a JSON array."},
        {"well header before the paper", R"({"well_header": 1, "paper": "a5"})", "{}",
         "Configuration member well_header must be true or false."},
        {"paper before the fit", R"({"paper": "a5"})", R"({"width_in": 9.0})", paper_words},
        {"fit before the ruler", R"({"scale_ruler": 1})", R"({"width_in": 9.0})",
         "Track 1 does not fit the 7.35 in log column of Letter paper: the tracks up to it need "
         "9 in with their gaps."},
    };
    for (const Case& c : cases) {
        Json data = imperial_record();
        data.update(Json::parse(c.members));
        data["tracks"][0].update(Json::parse(c.track_1));
        EXPECT_EQ(test_support::reading_of(data, "A-1.las", kWell), c.message) << c.what;
    }
}

TEST(CompanionSheetMembers, ARecordWithoutThemOrWithTheirDefaultsWritesTodaysBytes) {
    PlotRequest request = imperial_request();
    request.paper = {PaperSize::Letter, 30.0};  // a cut sheet has no roll width to write
    request.scale_ruler = false;
    const std::string golden =
        test_support::read_file(fs::path(STRATA_TEST_DATA_DIR) / "config" / "imperial.json");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(companion_json_text(request_json(request)), golden);

    Json data = imperial_record();
    data["paper"] = "letter";
    data["scale_ruler"] = false;
    EXPECT_EQ(companion_json_text(request_json(request_from_json(data, "A-1.las", kWell))), golden);
}

TEST(CompanionSheetMembers, ARecordWithEveryOneWritesThemAfterTodaysMembersAndReadsBackTheSame) {
    PlotRequest request = imperial_request();
    request.tracks[0].width_in = 2.4;
    request.tracks[0].dash = LineDash::Dotted;  // today's members of a track come first
    request.tops = {{"Brent", 1200.0}};
    request.well_header = true;
    request.paper = {PaperSize::Roll, 36.0};
    request.scale_ruler = true;
    const std::string text = companion_json_text(request_json(request));
    EXPECT_EQ(text, test_support::read_file(fs::path(STRATA_TEST_DATA_DIR) / "config" /
                                            "every_sheet_member.json"));
    EXPECT_EQ(request_from_json(parse_companion_json(text, "A-1.json"), "A-1.las", kWell), request);

    for (const PaperSize size :
         {PaperSize::A4, PaperSize::Legal, PaperSize::Tabloid, PaperSize::A3}) {
        request.paper = {size};
        const Json written = request_json(request);
        EXPECT_EQ(written["paper"], paper_size_text(size));
        EXPECT_EQ(request_from_json(written, "A-1.las", kWell), request);
    }
}

}  // namespace
}  // namespace strata
