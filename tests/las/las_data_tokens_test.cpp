// The pieces of a data row: how a line is cut into tokens and which spellings are numbers,
// missing values or text. Each is a table, since each rule is one line of some real file.
#include "las/las_data_tokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace strata::las_data {
namespace {

struct TokenCase {
    const char* line;
    char separator;
    std::vector<std::string> texts;  // a quoted token shown as "'text'"
};

std::vector<std::string> shown_tokens(const char* line, char separator) {
    std::vector<Token> tokens{{"left over"}};
    tokenize_line(line, separator, tokens);
    std::vector<std::string> shown;
    for (const Token& token : tokens) {
        std::string text(token.text);
        shown.push_back(token.quoted ? '\'' + text + '\'' : text);
    }
    return shown;
}

TEST(LasDataTokens, LinesSplitAsTheirDelimiterSays) {
    const std::vector<TokenCase> cases = {
        {"  1000.5   72.1\t-999.25 ", '\0', {"1000.5", "72.1", "-999.25"}},
        {"", '\0', {}},
        {" \t ", '\0', {}},
        // Quotes hold blanks; what is glued to the closing quote stays in the token.
        {"1 \"pick gamma\" 3", '\0', {"1", "'pick gamma'", "3"}},
        {"1 'x'y 3", '\0', {"1", "'x'", "3"}},
        {"1 \"never closed", '\0', {"1", "'never closed'"}},
        // Delimited fields are trimmed, may hold blanks and may be empty.
        {"1.0, pick gamma ,,4", ',', {"1.0", "pick gamma", "", "4"}},
        {"1.0,2.0,", ',', {"1.0", "2.0", ""}},
        {"\t1\t\t3", '\t', {"1", "", "3"}},
    };
    for (const TokenCase& c : cases) {
        EXPECT_EQ(shown_tokens(c.line, c.separator), c.texts) << "line \"" << c.line << "\"";
    }
}

TEST(LasDataTokens, NumbersReadAsTheirWritersMeantThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<const char*, double>> numbers = {
        {"1071.8568", 1071.8568}, {"-999.25", -999.25}, {"+2.5", 2.5},
        {"1.5D+03", 1500.0},      {"2d-1", 0.2},        {"1e999", inf},
        {"-1e999", -inf},         {"1e-999", 0.0},
    };
    for (const auto& [text, expected] : numbers) {
        double value = -1.0;
        EXPECT_TRUE(parse_number(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    for (const char* text : {"", "+", "+-1", "++1", "1.5D", "D5", "12a", "1,5", "1.5DD3"}) {
        double value = 0.0;
        EXPECT_FALSE(parse_number(text, value)) << text;
    }
}

TEST(LasDataTokens, MissingValuesAreTheSpellingsRealFilesUse) {
    for (const char* text : {"", "NaN", "-nan", "(null)", "NULL", "err", "-", "---", "*", "*****",
                             "-1.#IND", "-1.#QNAN", "1.#INF", "+1.#IND00"}) {
        EXPECT_TRUE(is_missing_spelling(text)) << text;
    }
    for (const char* text : {"1.0", "-999.25", "N/A", "x.#IND", "1.#", ".#IND", "*-", "nanx"}) {
        EXPECT_FALSE(is_missing_spelling(text)) << text;
    }
}

TEST(LasDataTokens, NumbersRunTogetherSplitOnlyIntoWholeNumbers) {
    std::vector<double> pieces;
    ASSERT_TRUE(split_run_together("-999.25-999.25", pieces));
    EXPECT_EQ(pieces, (std::vector<double>{-999.25, -999.25}));
    ASSERT_TRUE(split_run_together("12.5-3-4.25", pieces));
    EXPECT_EQ(pieces, (std::vector<double>{12.5, -3.0, -4.25}));
    for (const char* text : {"-999.25", "12.5x-3", "1e5-", "abc"}) {
        EXPECT_FALSE(split_run_together(text, pieces)) << text;
    }
}

TEST(LasDataTokens, MessagesShowATokenPrintableAndShort) {
    EXPECT_EQ(shown_token("abc"), "'abc'");
    const std::string shown = shown_token(std::string(60, 'x'));
    EXPECT_EQ(shown, "'" + std::string(40, 'x') + "...'");
    EXPECT_EQ(plural(1, "value"), "1 value");
    EXPECT_EQ(plural(0, "curve"), "0 curves");
}

TEST(LasDataTokens, LineEndsAreLfCrLfOrALoneCr) {
    const std::string text = "12345678901234567890\r\nab\rcd\n";
    const char* const end = text.data() + text.size();
    const char* first = find_line_end(text.data(), end);
    EXPECT_EQ(first - text.data(), 20);
    const char* second = after_line_end(first, end);
    EXPECT_EQ(second - text.data(), 22);  // CR LF is one end
    const char* lone_cr = find_line_end(second, end);
    EXPECT_EQ(after_line_end(lone_cr, end) - text.data(), 25);
    EXPECT_EQ(find_line_end(text.data() + 26, end) - text.data(), 27);
    EXPECT_EQ(after_line_end(end, end), end);
}

}  // namespace
}  // namespace strata::las_data
