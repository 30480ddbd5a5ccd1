#include "las/las_data_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<LasCurve> curves_named(std::initializer_list<const char*> names) {
    std::vector<LasCurve> curves;
    for (const char* name : names) {
        curves.push_back(LasCurve{name, "", "", {}});
    }
    return curves;
}

// Samples per station, read from `text` into curves A, B, C, ... (`width` of them).
std::vector<std::vector<double>> stations(const std::string& text, std::size_t width,
                                          const LasDataLayout& layout = {}) {
    std::vector<LasCurve> curves;
    for (std::size_t c = 0; c < width; ++c) {
        curves.push_back(LasCurve{std::string(1, static_cast<char>('A' + c)), "", "", {}});
    }
    read_las_data(text, 1, layout, curves);
    std::vector<std::vector<double>> rows(curves.front().samples.size());
    for (std::size_t s = 0; s < rows.size(); ++s) {
        for (const LasCurve& curve : curves) {
            EXPECT_EQ(curve.samples.size(), rows.size());
            rows[s].push_back(curve.samples[s]);
        }
    }
    return rows;
}

// Equal, NaN matching NaN.
void expect_rows(const std::vector<std::vector<double>>& actual,
                 const std::vector<std::vector<double>>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t s = 0; s < expected.size(); ++s) {
        ASSERT_EQ(actual[s].size(), expected[s].size()) << what;
        for (std::size_t c = 0; c < expected[s].size(); ++c) {
            if (std::isnan(expected[s][c])) {
                EXPECT_TRUE(std::isnan(actual[s][c])) << what << " station " << s << " col " << c;
            } else {
                EXPECT_EQ(actual[s][c], expected[s][c]) << what << " station " << s << " col " << c;
            }
        }
    }
}

LasDataLayout with_null(double null) {
    LasDataLayout layout;
    layout.has_null = true;
    layout.null_value = null;
    return layout;
}

LasDataLayout wrapped() {
    LasDataLayout layout;
    layout.wrapped = true;
    return layout;
}

LasDataLayout delimited(LasDelimiter delimiter) {
    LasDataLayout layout;
    layout.delimiter = delimiter;
    return layout;
}

struct DataCase {
    const char* name;
    std::string text;
    std::size_t width;
    LasDataLayout layout;
    std::vector<std::vector<double>> expected;
};

std::vector<DataCase> data_cases() {
    return {
        {"spaces",
         "1670.0 123.45 2550\n1669.875  -0.5   1e3\n",
         3,
         {},
         {{1670.0, 123.45, 2550}, {1669.875, -0.5, 1000}}},
        {"leading tab and tabs", "\t1\t2\t3\n\t4\t5\t6\n", 3, {}, {{1, 2, 3}, {4, 5, 6}}},
        {"CR LF, CR and LF line ends",
         "1 2\r\n3 4\r5 6\n7 8",
         2,
         {},
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {"comments and blank lines among the rows",
         "# c\n1 2\n\n   \n# 9 9\n3 4\n",
         2,
         {},
         {{1, 2}, {3, 4}}},
        {"commas without a DLM item", "1,2,3\n4, 5 ,6\n", 3, {}, {{1, 2, 3}, {4, 5, 6}}},
        {"commas: an empty field is missing",
         "1,,3\n4,5,\n",
         3,
         delimited(LasDelimiter::comma),
         {{1, NaN, 3}, {4, 5, NaN}}},
        {"commas: one trailing comma", "1,2,\n3,4,\n", 2, {}, {{1, 2}, {3, 4}}},
        {"commas: a quoted field holding commas",
         "1,\"a, b\",3\n4,\"c\",6\n",
         3,
         {},
         {{1, NaN, 3}, {4, NaN, 6}}},
        {"TAB delimiter: fields may hold spaces",
         "1670\t2.5\tDOLOMITE WI/VUGS\t10\n1669\t2.6\tLOST INTERVAL   \t12\n",
         4,
         delimited(LasDelimiter::tab),
         {{1670, 2.5, NaN, 10}, {1669, 2.6, NaN, 12}}},
        {"missing-value spellings",
         "1 NaN (null) ERR - -- **** -1.#IND -1.#QNAN 1.#INF -1.#IND0000 nan NULL\n",
         13,
         {},
         {{1, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN}}},
        {"NULL compared as a number",
         "1 -999.2500 -999.250000001\n-999.25 2 -999.25\n",
         3,
         with_null(-999.25),
         {{1, NaN, -999.250000001}, {NaN, 2, NaN}}},
        {"NULL zero",
         "3.9 0 12\n4.0 0.000 13\n",
         3,
         with_null(0.0),
         {{3.9, NaN, 12}, {4.0, NaN, 13}}},
        {"a text column reads as NaN at every station",
         "00:00:00 01-Jan-20 1500.2435 126.56\n00:00:01 01-Jan-20 1500.3519 126.56\n",
         4,
         {},
         {{NaN, NaN, 1500.2435, 126.56}, {NaN, NaN, 1500.3519, 126.56}}},
        {"quoted strings with spaces",
         "321.16 100 pick_alpha\n1953.5 200 \"pick gamma\"\n2141.05 205 'pick delta'\n",
         3,
         {},
         {{321.16, 100, NaN}, {1953.5, 200, NaN}, {2141.05, 205, NaN}}},
        {"a text column holding a number later is still text",
         "1 abc\n2 7\n",
         2,
         {},
         {{1, NaN}, {2, NaN}}},
        {"a first line of column titles is skipped",
         "DEPT GR\n1 2\n3 4\n",
         2,
         {},
         {{1, 2}, {3, 4}}},
        {"numbers run together are split when that makes the count right",
         "7685.0 7.330-19508.961 10.4\n7684.5 -999.25-999.25 10.5\n",
         4,
         with_null(-999.25),
         {{7685.0, 7.330, -19508.961, 10.4}, {7684.5, NaN, NaN, 10.5}}},
        {"one run of asterisks may cover several overflowed fields",
         "1 2 ****************\n3 4 5 6\n",
         4,
         {},
         {{1, 2, NaN, NaN}, {3, 4, 5, 6}}},
        {"signs and exponent forms",
         "+1.5 1.5D+03 1.45E+12 .5 5.\n",
         5,
         {},
         {{1.5, 1500, 1.45e12, 0.5, 5}}},
        {"wrapped: a station over several lines",
         "1\n2 3\n4\n5\n6 7 8\n",
         4,
         wrapped(),
         {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"WRAP declared on unwrapped data", "1 2 3\n4 5 6\n", 3, wrapped(), {{1, 2, 3}, {4, 5, 6}}},
        {"the data stop at the next section", "1 2\n~Other\n3 4\n", 2, {}, {{1, 2}}},
        {"no rows at all", "\n# nothing\n", 2, {}, {}},
    };
}

TEST(LasData, ReadsRowsAsRealFilesWriteThem) {
    for (const DataCase& c : data_cases()) {
        expect_rows(stations(c.text, c.width, c.layout), c.expected, c.name);
    }
}

TEST(LasData, ReportsWhereTheDataSectionEnds) {
    std::vector<LasCurve> curves = curves_named({"DEPT", "GR"});
    const std::string text = "1 2\r\n3 4\r\n ~Log_Data\r\n5 6\r\n";
    const LasDataEnd end = read_las_data(text, 40, {}, curves);
    EXPECT_EQ(end.offset, text.find(" ~Log_Data"));
    EXPECT_EQ(end.line, 42u);
}

struct FaultCase {
    const char* name;
    std::string text;
    LasDataLayout layout;
    const char* message;
};

TEST(LasData, EveryFaultNamesItselfAndItsLine) {
    const FaultCase cases[] = {
        {"a short row",
         "1 2 3\n\n4 5\n",
         {},
         "Line 13: the data row holds 2 values, but the file defines 3 curves."},
        {"a long row",
         "1 2 3 4\n",
         {},
         "Line 11: the data row holds 4 values, but the file defines 3 curves."},
        {"a row of one value",
         "1 2 3\n4\n",
         {},
         "Line 12: the data row holds 1 value, but the file defines 3 curves."},
        {"a run-together token that cannot be split",
         "1 2 3\n7.020101130.188 4\n",
         {},
         "Line 12: the data row holds 2 values, but the file defines 3 curves."},
        {"a word in a numeric column",
         "1 2 3\n4 abc 6\n",
         {},
         "Line 12: the value 'abc' of curve GR is not a number."},
        {"a decimal comma in a blank-delimited file",
         "1 2 3\n4 123,42 6\n",
         {},
         "Line 12: the value '123,42' of curve GR is not a number."},
        {"a wrapped step too long", "1\n2 3 4\n", wrapped(),
         "Line 12: the wrapped depth step begun on line 11 holds 4 values, but the file defines 3 "
         "curves."},
        {"a wrapped step cut short", "1\n2 3\n4\n5\n", wrapped(),
         "Line 14: the data end inside the wrapped depth step begun on line 13, which holds 2 "
         "values of 3."},
    };
    for (const FaultCase& c : cases) {
        std::vector<LasCurve> curves = curves_named({"DEPT", "GR", "ILD"});
        try {
            read_las_data(c.text, 11, c.layout, curves);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(LasData, ALongTokenIsShortenedInTheMessage) {
    std::vector<LasCurve> curves = curves_named({"DEPT", "GR"});
    try {
        read_las_data("1 2\n3 " + std::string(5000, 'x') + "\n", 1, {}, curves);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_LT(std::string(e.what()).size(), 120u);
    }
}

}  // namespace
}  // namespace strata
