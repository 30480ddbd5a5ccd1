// `stratareel-cli section --survey WELL.las=FILE.csv`: each survey kept for the well it names,
// and every misuse one sentence.

#include <gtest/gtest.h>

#include "cli/section_arguments.h"
#include "cli/usage_error.h"

namespace strata::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> with_wells(std::vector<std::string> words) {
    std::vector<std::string> args{"wells/A.las", "more/B.las", "far/B.las", "--datum",
                                  "elevation",   "-o",         "out"};
    args.insert(args.end(), words.begin(), words.end());
    return args;
}

TEST(SectionSurveyOption, KeepsEachSurveyForTheWellItNamesByPathOrFileName) {
    const SectionOptions options = parse_section_arguments(
        with_wells({"--survey", "A.las=dev/a.csv", "--survey", "./more/B.las=dev/b=1.csv"}));
    const std::map<fs::path, fs::path> expected{{"wells/A.las", "dev/a.csv"},
                                                {"more/B.las", "dev/b=1.csv"}};
    EXPECT_EQ(options.request.surveys, expected);
    EXPECT_TRUE(parse_section_arguments(with_wells({})).request.surveys.empty());
}

TEST(SectionSurveyOption, RefusesASurveyWithoutItsWellOrBesideASectionFile) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {with_wells({"--survey", "a.csv"}), "--survey takes WELL.las=FILE.csv, not 'a.csv'"},
        {with_wells({"--survey", "A.las="}), "--survey takes WELL.las=FILE.csv, not 'A.las='"},
        {with_wells({"--survey", "C.las=c.csv"}),
         "--survey names C.las, which is not one of the section's wells"},
        {with_wells({"--survey", "B.las=b.csv"}),
         "--survey names B.las, which more than one well is called; give its path as the well "
         "list does"},
        {with_wells({"--survey", "A.las=a.csv", "--survey", "wells/A.las=b.csv"}),
         "--survey names wells/A.las twice"},
        {{"line.json", "--survey", "A.las=a.csv"},
         "--survey cannot stand beside a section file, which holds the section's choices"},
    };
    for (const auto& [args, sentence] : cases) {
        try {
            parse_section_arguments(args);
            ADD_FAILURE() << sentence;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), sentence);
        }
    }
}

}  // namespace
}  // namespace strata::cli
