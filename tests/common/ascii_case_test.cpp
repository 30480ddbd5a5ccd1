#include "common/ascii_case.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace strata {
namespace {

TEST(AsciiCase, ChangesOnlyTheAsciiLettersWhateverTheLocale) {
    // A Turkish locale upper-cases 'i' to U+0130 in the C library; files want 'I'.
    std::setlocale(LC_CTYPE, "tr_TR.UTF-8");
    EXPECT_EQ(ascii_upper("dept.ft gamma-ray 'i'"), "DEPT.FT GAMMA-RAY 'I'");
    EXPECT_EQ(ascii_lower("DEPT.FT Gamma-Ray 'I'"), "dept.ft gamma-ray 'i'");
    std::setlocale(LC_CTYPE, "C");
    // UTF-8 bytes are never letters here: "é" and "É" stay as they are.
    EXPECT_EQ(ascii_upper("r\xC3\xA9sistivit\xC3\xA9"), "R\xC3\xA9SISTIVIT\xC3\xA9");
    EXPECT_EQ(ascii_lower("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
    EXPECT_EQ(ascii_upper(""), "");
    EXPECT_EQ(ascii_upper('@'), '@');
    EXPECT_EQ(ascii_lower('['), '[');
}

TEST(AsciiCase, EqualIgnoringCaseComparesWholeTexts) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"NULL", "null", true},   {"(Null)", "(null)", true},
        {"Ft", "fT", true},       {"", "", true},
        {"nan", "nano", false},   {"nano", "nan", false},
        {"DEPT", "DEPTH", false}, {"@", "`", false},
        {"[", "{", false},        {"\xC3\xA9", "\xC3\x89", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ascii_equal_ignoring_case(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace strata
