#include "csv_import/cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace strata {
namespace {

TEST(TrimCell, RemovesWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {" GR ", "GR"},
        {"\tohm.m\r\n", "ohm.m"},
        {"a b", "a b"},
        {"\xC2\xA0"
         "12.5\xC2\xA0",
         "12.5"},  // no-break space
        {"\xE3\x80\x80"
         "MD\xE2\x80\x83",
         "MD"},                            // ideographic and em space
        {"\xC2\xB5s/ft", "\xC2\xB5s/ft"},  // micro sign is not white space
        {"x\xC2\xA0", "x"},
        {"\xE2\x80\x8B", "\xE2\x80\x8B"},  // zero-width space is not white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim_cell(c.text), c.trimmed) << ::testing::PrintToString(c.text);
        EXPECT_EQ(is_blank_cell(c.text), c.trimmed.empty()) << ::testing::PrintToString(c.text);
    }
}

TEST(UpperCase, UpperCasesLettersAndKeepsEverythingElse) {
    const UpperCase upper;
    EXPECT_EQ(upper("gr"), "GR");
    EXPECT_EQ(upper("Depth"), "DEPTH");
    EXPECT_EQ(upper("rt_90.1 [x]"), "RT_90.1 [X]");
    EXPECT_EQ(upper(""), "");
    EXPECT_EQ(upper("\xF0\x9F\x98\x80"
                    "a"),
              "\xF0\x9F\x98\x80"
              "A");
}

TEST(UpperCase, UpperCasesNonAsciiLettersOnEveryMachine) {
    const UpperCase upper;
    // Whether or not the machine has a UTF-8 locale installed, é becomes É.
    EXPECT_EQ(upper("r\xC3\xA9sistivit\xC3\xA9"), "R\xC3\x89SISTIVIT\xC3\x89");
    EXPECT_EQ(upper("\xCE\xB3"), "\xCE\x93");  // gamma
}

}  // namespace
}  // namespace strata
