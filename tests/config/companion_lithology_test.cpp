// A lithology track in the companion record: its three sources read and written in the file's own
// words, each fault with its sentence, and a record without one exactly as before.

#include "config/companion_lithology.h"

#include <gtest/gtest.h>

#include <string>

#include "config/companion_json.h"
#include "config/companion_request.h"
#include "config/request_validation.h"
#include "support/plot_requests.h"
#include "support/record_readings.h"

namespace strata {
namespace {

using Json = CompanionJson;

const LasInspection kWell{{"GR", "LITH"}, 1000.0, 2500.75, DepthUnit::Feet};

Json record_with(const std::string& track) {
    return Json::parse(R"({"schema_version": 1, "source_las": "A-1.las", "depth_start": 1000.0,
        "depth_end": 2500.5, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"}, )" +
                       track + "]}");
}

TEST(CompanionLithology, EachSourceReadsBackAsWrittenAfterTheCurveTracks) {
    struct Case {
        const char* what;
        std::string track;
    };
    const Case cases[] = {
        {"a table beside the LAS file", R"({"kind":"lithology","lithology":{"file":"lith.csv"}})"},
        {"patterns without the rocks' colours, for black and white",
         R"({"kind":"lithology","lithology":{"file":"lith.csv"},"pattern_background":false})"},
        {"codes of a curve",
         R"({"kind":"lithology","lithology":{"curve":"LITH","codes":{"1":"sandstone","2.5":"shale"}},"width_in":1.25})"},
        {"cutoffs on a curve",
         R"({"kind":"lithology","lithology":{"curve":"GR","cutoffs":[{"below":75.0,"lithology":"sandstone"},{"lithology":"shale"}]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlotRequest request = request_from_json(record_with(c.track), "A-1.las", kWell);
        ASSERT_EQ(request.tracks.size(), 2u);
        EXPECT_TRUE(request.tracks[1].lithology);
        EXPECT_EQ(request_json(request)["tracks"][1], Json::parse(c.track));
        EXPECT_EQ(request_from_json(request_json(request), "A-1.las", kWell), request);
        EXPECT_NO_THROW(validate_request(request, kWell));
    }
}

TEST(CompanionLithology, SpellingsAndFgdcNumbersAreKeptAsKeys) {
    const PlotRequest request = request_from_json(
        record_with(
            R"({"kind":"lithology","lithology":{"curve":"LITH","codes":{"1":"SST","2":"620"}}})"),
        "A-1.las", kWell);
    const LithologySource& source = *request.tracks[1].lithology;
    EXPECT_EQ(source.codes, (std::vector<LithologyCode>{{1.0, "sandstone"}, {2.0, "shale"}}));
    EXPECT_EQ(request.tracks[1].curve, "LITH");
}

TEST(CompanionLithology, GivesTheSentenceOfEachFault) {
    const std::string form =
        "Track 2 lithology must be {\"file\": NAME}, {\"curve\": NAME, \"codes\": {...}} or "
        "{\"curve\": NAME, \"cutoffs\": [...]}.";
    struct Case {
        const char* track;
        std::string sentence;
    };
    const Case cases[] = {
        {R"({"kind":"lithology"})", "Track 2 member lithology is missing."},
        {R"({"kind":"litho","lithology":{"file":"a.csv"}})",
         "Track 2 kind must be curve or lithology."},
        {R"({"kind":"lithology","lithology":"a.csv"})", form},
        {R"({"kind":"lithology","lithology":{"codes":{"1":"shale"}}})", form},
        {R"({"kind":"lithology","lithology":{"curve":"GR","cutoffs":[]}})", form},
        {R"({"kind":"lithology","lithology":{}})",
         "Track 2 lithology takes one source: a file, codes or cutoffs."},
        {R"({"kind":"lithology","lithology":{"file":"lith.csv"},"pattern_background":"no"})",
         "Track 2 member pattern_background must be true or false."},
        {R"({"kind":"lithology","lithology":{"file":"a.csv","curve":"GR","cutoffs":[{"lithology":"shale"}]}})",
         "Track 2 lithology takes one source: a file, codes or cutoffs."},
        {R"({"kind":"lithology","lithology":{"curve":"DT","codes":{"1":"shale"}}})",
         "Track 2 curve not found in LAS: DT"},
        {R"({"kind":"lithology","lithology":{"curve":"LITH","codes":{"one":"shale"}}})",
         "Track 2 lithology codes must be finite numbers."},
        {R"({"kind":"lithology","lithology":{"curve":"LITH","codes":{"1":"granit"}}})",
         "Track 2 lithology 'granit' is not known; use one of anhydrite, breccia, chalk, chert, "
         "claystone, coal, conglomerate, dolomite, gypsum, halite, igneous, limestone, marl, "
         "sandstone, shale, shaly_sandstone, siltstone or an FGDC number."},
        {R"({"kind":"lithology","lithology":{"curve":"GR","cutoffs":[{"below":75,"lithology":"sand"},{"below":60,"lithology":"shale"}]}})",
         "Track 2 lithology cutoffs must rise: each below a finite value above the one before, "
         "only the last without below."},
        {R"({"kind":"lithology","lithology":{"curve":"GR","cutoffs":[{"lithology":"sand"},{"below":60,"lithology":"shale"}]}})",
         "Track 2 lithology cutoffs must rise: each below a finite value above the one before, "
         "only the last without below."},
        {R"({"kind":"lithology","lithology":{"file":"a.csv"},"width_in":0.1})",
         "Track 2 width must be a number of inches, at least 0.5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        EXPECT_EQ(test_support::reading_of(record_with(c.track), "A-1.las", kWell), c.sentence);
    }
}

TEST(CompanionLithology, ACurveTrackOfKindCurveReadsAsWithoutKindAndIsWrittenWithout) {
    const Json with_kind =
        record_with(R"({"kind":"curve","curve":"LITH","scale":"linear","type":"auto"})");
    const PlotRequest request = request_from_json(with_kind, "A-1.las", kWell);
    EXPECT_FALSE(request.tracks[1].lithology);
    EXPECT_FALSE(request_json(request)["tracks"][1].contains("kind"));
}

}  // namespace
}  // namespace strata
