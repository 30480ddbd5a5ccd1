#include "config/companion_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

const std::vector<std::string> CURVES{"GR", "DEVI", "HAZI"};

std::string refusal(const std::string& text) {
    const CompanionJson data = CompanionJson::parse(text);
    try {
        (void)depth_labels_member(data, survey_member(data, CURVES));
    } catch (const UserError& error) {
        return error.what();
    }
    return "";
}

TEST(CompanionSurvey, AFileOrTwoCurvesReadAndWriteBackTheSame) {
    for (const std::string text :
         {R"({"survey":"deviation.csv","depth_labels":["md","tvd"]})",
          R"({"survey":{"curves":["DEVI","HAZI"]},"depth_labels":["md","tvd","tvdss"]})",
          R"({"survey":{"curves":["DEVI","HAZI"]}})",
          R"({"survey":{"section":"Inclinometry"},"depth_labels":["md","tvdss"]})"}) {
        const CompanionJson data = CompanionJson::parse(text);
        const std::optional<SurveySource> survey = survey_member(data, CURVES);
        ASSERT_TRUE(survey.has_value()) << text;
        CompanionJson written = CompanionJson::object();
        write_survey_members(survey, depth_labels_member(data, survey), written);
        EXPECT_EQ(written.dump(), text);
    }
    const CompanionJson none = CompanionJson::object();
    EXPECT_FALSE(survey_member(none, CURVES).has_value());
    EXPECT_TRUE(depth_labels_member(none, std::nullopt).empty());
    CompanionJson written = CompanionJson::object();
    write_survey_members(std::nullopt, {}, written);
    EXPECT_EQ(written.dump(), "{}");  // a record without a survey keeps its bytes
}

TEST(CompanionSurvey, FaultyMembersAreOneSentenceNamingTheWordsAccepted) {
    const std::string shape =
        "Configuration member survey must be a CSV file name, {\"curves\": [INCLINATION, "
        "AZIMUTH]} or {\"section\": NAME}.";
    const std::string labels =
        "Configuration member depth_labels must list md, then tvd or tvdss, each once.";
    const struct {
        std::string text;
        std::string sentence;
    } cases[] = {
        {R"({"survey":""})", shape},
        {R"({"survey":7})", shape},
        {R"({"survey":{"curves":["DEVI"]}})", shape},
        {R"({"survey":{"curves":["DEVI","HAZI"],"unit":"ft"}})", shape},
        {R"({"survey":{"section":""}})", shape},
        {R"({"survey":{"section":["Survey"]}})", shape},
        {R"({"survey":{"section":"Survey","curves":["DEVI","HAZI"]}})", shape},
        {R"({"survey":{"curves":["DEVI","AZIM"]}})",
         "Configuration member survey names curve AZIM, which is not in the LAS file."},
        {R"({"survey":"s.csv","depth_labels":["tvd"]})", labels},
        {R"({"survey":"s.csv","depth_labels":["md","TVD"]})", labels},
        {R"({"survey":"s.csv","depth_labels":["md","tvd","tvd"]})", labels},
        {R"({"survey":"s.csv","depth_labels":[]})", labels},
        {R"({"depth_labels":["md","tvd"]})",
         "Configuration member depth_labels asks for TVD, but the record names no survey."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.text), c.sentence) << c.text;
    }
    EXPECT_EQ(refusal(R"({"depth_labels":["md"]})"), "");
}

TEST(CompanionSurvey, DepthAxisReadsMdOrTvdAndOnlyTvdIsWritten) {
    const std::optional<SurveySource> survey = SurveySource{"s.csv", "", ""};
    const struct {
        std::string text;
        std::optional<SurveySource> survey;
        std::string outcome;  // the axis read and written back, or the sentence
    } cases[] = {
        {R"({})", std::nullopt, "md {}"},
        {R"({"depth_axis":"md"})", std::nullopt, "md {}"},
        {R"({"depth_axis":"tvd"})", survey, R"(tvd {"depth_axis":"tvd"})"},
        {R"({"depth_axis":"TVD"})", survey, "Configuration member depth_axis must be md or tvd."},
        {R"({"depth_axis":1})", survey, "Configuration member depth_axis must be md or tvd."},
        {R"({"depth_axis":"tvd"})", std::nullopt,
         "Configuration member depth_axis asks for TVD, but the record names no survey."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string outcome;
        try {
            const DepthAxis axis = depth_axis_member(CompanionJson::parse(c.text), c.survey);
            CompanionJson written = CompanionJson::object();
            write_depth_axis_member(axis, written);
            outcome = std::string(depth_axis_text(axis)) + " " + written.dump();
        } catch (const UserError& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

}  // namespace
}  // namespace strata
