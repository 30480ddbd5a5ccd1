// The companion file's page_headers and tail: read as true or false, absent as false, written
// only when true, and any other value refused with the member's sentence.

#include "config/companion_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/companion_request.h"

namespace strata {
namespace {

TEST(CompanionPages, MembersReadAndWriteBackAsTheyStand) {
    struct Case {
        const char* json;
        bool page_headers, tail;
        const char* written;
    };
    const std::vector<Case> cases{
        {R"({})", false, false, R"({})"},
        {R"({"page_headers": false, "tail": false})", false, false, R"({})"},
        {R"({"page_headers": true})", true, false, R"({"page_headers":true})"},
        {R"({"tail": true})", false, true, R"({"tail":true})"},
        {R"({"tail": true, "page_headers": true})", true, true,
         R"({"page_headers":true,"tail":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PlotRequest request;
        read_page_members(CompanionJson::parse(c.json), request);
        EXPECT_EQ(request.page_headers, c.page_headers);
        EXPECT_EQ(request.tail, c.tail);
        CompanionJson record = CompanionJson::object();
        write_page_members(request, record);
        EXPECT_EQ(record.dump(), c.written);
    }
}

TEST(CompanionPages, AValueThatIsNotTrueOrFalseIsRefusedByName) {
    struct Case {
        const char* json;
        const char* sentence;
    };
    const std::vector<Case> cases{
        {R"({"page_headers": "yes"})", "Configuration member page_headers must be true or false."},
        {R"({"page_headers": 1})", "Configuration member page_headers must be true or false."},
        {R"({"tail": null})", "Configuration member tail must be true or false."},
        {R"({"page_headers": true, "tail": [true]})",
         "Configuration member tail must be true or false."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PlotRequest request;
        try {
            read_page_members(CompanionJson::parse(c.json), request);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), c.sentence);
        }
    }
}

TEST(CompanionPages, TheRecordCarriesThemAfterTheScaleRuler) {
    CompanionJson data = CompanionJson::parse(R"({
        "schema_version": 1, "source_las": "A-1.las", "depth_start": 1000.0,
        "depth_end": 2500.5, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma"}],
        "tail": true, "page_headers": true})");
    const LasInspection well{{"GR"}, 1000.0, 2500.75, DepthUnit::Feet};
    const PlotRequest request = request_from_json(data, "A-1.las", well);
    EXPECT_TRUE(request.page_headers);
    EXPECT_TRUE(request.tail);
    const CompanionJson record = request_json(request);
    std::vector<std::string> last;
    for (const auto& item : record.items()) last.push_back(item.key());
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2], "page_headers");
    EXPECT_EQ(last.back(), "tail");
    EXPECT_EQ(request_from_json(record, "A-1.las", well), request);
}

}  // namespace
}  // namespace strata
