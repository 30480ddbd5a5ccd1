// A curve's backup and wrap in the companion record and in a template: read with their
// sentences, written only when a curve has them, and read back the same.

#include "config/companion_off_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "config/companion_json.h"
#include "config/companion_request.h"
#include "support/plot_requests.h"
#include "support/record_readings.h"
#include "support/track_extras.h"

namespace strata {
namespace {

using Json = CompanionJson;

const LasInspection kWell{{"GR", "ILD", "CALI"}, 1000.0, 2500.75, DepthUnit::Feet};

Json record() {
    return Json::parse(R"({
        "schema_version": 1, "source_las": "A-1.las", "depth_start": 1000.0,
        "depth_end": 2500.5, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "auto",
                    "overlays": [{"curve": "CALI"}]},
                   {"curve": "ILD", "scale": "log", "type": "res"}]})");
}

TEST(CompanionOffScale, GiveTheSentenceOfEachFault) {
    struct Case {
        const char* what;
        const char* track_1;  // merged into track 1
        const char* track_2;  // merged into track 2
        const char* message;
    };
    const char* either = "Track 1 backup must hold either scale_factor or limits.";
    const Case cases[] = {
        {"a factor", R"({"backup": {"scale_factor": 3}})", "{}", "valid"},
        {"own limits", R"({"backup": {"limits": [150, 300]}})", "{}", "valid"},
        {"a wrap on the log preset", "{}", R"({"wrap": true})", "valid"},
        {"backup as a number", R"({"backup": 2})", "{}", either},
        {"both members", R"({"backup": {"scale_factor": 2, "limits": [1, 2]}})", "{}", either},
        {"neither member", R"({"backup": {}})", "{}", either},
        {"an unknown member", R"({"backup": {"factor": 2}})", "{}", either},
        {"factor of one", R"({"backup": {"scale_factor": 1}})", "{}",
         "Track 1 backup scale_factor must be a number above 1."},
        {"factor as text", R"({"backup": {"scale_factor": "2"}})", "{}",
         "Track 1 backup scale_factor must be a number above 1."},
        {"equal limits", R"({"backup": {"limits": [150, 150]}})", "{}",
         "Track 1 backup limits must be two different finite numbers."},
        {"one limit", R"({"backup": {"limits": [150]}})", "{}",
         "Track 1 backup limits must be two different finite numbers."},
        {"zero on the log scale", "{}", R"({"backup": {"limits": [0, 2000]}})",
         "Track 2 backup limits must be above zero on a log scale."},
        {"wrap as text", R"({"wrap": "yes"})", "{}", "Track 1 wrap must be true or false."},
        {"wrap and backup", R"({"wrap": true, "backup": {"scale_factor": 2}})", "{}",
         "Track 1 cannot both wrap and have a backup."},
        {"an overlay's fault names it", R"({"overlays": [{"curve": "CALI", "wrap": 1}]})", "{}",
         "Track 1 overlay 1 wrap must be true or false."},
    };
    for (const Case& c : cases) {
        Json data = record();
        data["tracks"][0].update(Json::parse(c.track_1));
        data["tracks"][1].update(Json::parse(c.track_2));
        EXPECT_EQ(test_support::reading_of(data, "A-1.las", kWell), c.message) << c.what;
    }
}

TEST(CompanionOffScale, AreWrittenLastOnlyWhenACurveHasThemAndReadBackTheSame) {
    PlotRequest request = test_support::plot_request(
        "A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
        {test_support::track("GR", "linear", "auto"), test_support::track("ILD", "log", "res")});
    request.tracks[0].overlays = {test_support::overlay("CALI")};
    const Json plain = request_json(request);
    EXPECT_FALSE(plain["tracks"][0].contains("backup"));
    EXPECT_FALSE(plain["tracks"][0].contains("wrap"));
    EXPECT_FALSE(plain["tracks"][0]["overlays"][0].contains("wrap"));

    request.tracks[0].backup = BackupRequest{3.0, std::nullopt};
    request.tracks[0].overlays[0].backup = BackupRequest{2.0, CurveLimits{16, 26}};
    request.tracks[1].wrap = true;
    const Json written = request_json(request);
    EXPECT_EQ(written["tracks"][0]["backup"], Json::parse(R"({"scale_factor": 3.0})"));
    EXPECT_EQ(written["tracks"][0]["overlays"][0]["backup"],
              Json::parse(R"({"limits": [16.0, 26.0]})"));
    EXPECT_EQ(written["tracks"][1]["wrap"], true);
    EXPECT_EQ(written["tracks"][0].items().begin().key(), "curve");
    EXPECT_EQ(std::prev(written["tracks"][0].end()).key(), "backup");
    const std::string text = companion_json_text(written);
    EXPECT_EQ(request_from_json(parse_companion_json(text, "A-1.json"), "A-1.las", kWell), request);
}

}  // namespace
}  // namespace strata
