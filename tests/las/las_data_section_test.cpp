/*
 * Feeds text of LAS data sections to read_las_data and checks the samples it puts into the curves,
 * the place where it says the section ends and the sentences of its errors. The first tests
 * compare tables of literal text with samples or messages written by hand, with NaN standing for a
 * missing or text value. The LasDataSplit tests need no expected values: they generate text from
 * fixed seeds, read it once on a single thread and then with several splits into threads and
 * chunks, and require the same outcome. The curves must exist, with empty samples, before each
 * read, since their number is the number of values a row should hold.
 */
#include "las/las_data_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

// NaN compares unequal even to itself, so expected rows holding it have to go through expect_rows
// and not a plain vector comparison.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The first member is the mnemonic, which the fault messages quote ("of curve GR"); the samples
// start empty for the reader to fill.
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
    // Samples are stored per curve, so they are turned round here into one row per station. The
    // first curve sets the station count, which is why width must be at least 1; text without rows
    // gives an empty result.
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
    // A failed ASSERT returns from this helper only, so the indexing below stays in range and the
    // caller still goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t s = 0; s < expected.size(); ++s) {
        ASSERT_EQ(actual[s].size(), expected[s].size()) << what;
        for (std::size_t c = 0; c < expected[s].size(); ++c) {
            if (std::isnan(expected[s][c])) {
                EXPECT_TRUE(std::isnan(actual[s][c])) << what << " station " << s << " col " << c;
            } else {
                // Equality is exact, without a tolerance: a decimal such as 123.45 must be read as
                // the very double the compiler makes of the same literal.
                EXPECT_EQ(actual[s][c], expected[s][c]) << what << " station " << s << " col " << c;
            }
        }
    }
}

// The flag is separate from the value so that 0 can be a NULL value too, as the "NULL zero" case
// needs: there 0 and 0.000 both become NaN.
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

// Names the delimiter outright. The cases that pass {} leave it at its default, under which commas
// between values are still accepted.
LasDataLayout delimited(LasDelimiter delimiter) {
    LasDataLayout layout;
    layout.delimiter = delimiter;
    return layout;
}

// The expected values are indexed by station, then by curve, so each inner list has width entries;
// an empty outer list means that no station is read.
struct DataCase {
    const char* name;
    std::string text;
    std::size_t width;
    LasDataLayout layout;
    std::vector<std::vector<double>> expected;
};

// Several cases turn on the token count. With four curves, "7685.0 7.330-19508.961 10.4" has three
// tokens, and cutting the middle one before its minus sign gives the four values wanted. "1 2
// ****************" also has three, and there the asterisks stand for the two last values, both
// NaN. An empty field counts as a value when the delimiter is declared as a comma, so "4,5," fills
// three curves, while "1,2," without a declaration fills two.
std::vector<DataCase> data_cases() {
    // The row where text appears matters. A word in the first row beside a number, as in "1 abc",
    // makes its column text, so the 7 below it reads as NaN as well; a first row made only of
    // words, "DEPT GR", is skipped as titles. A word that first turns up in a later row of a
    // numeric column is a fault, tested further down. NULL is matched by value and not by
    // spelling: -999.2500 equals -999.25, but -999.250000001 remains a number.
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

// The message is the whole text of the exception, compared character by character, so any change
// of wording in the reader has to be repeated here.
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
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(LasData, ALongTokenIsShortenedInTheMessage) {
    std::vector<LasCurve> curves = curves_named({"DEPT", "GR"});
    try {
        // The row "1 2" comes first to make GR a numeric column; in the first row the long word
        // would make it a text column and raise no error.
        read_las_data("1 2\n3 " + std::string(5000, 'x') + "\n", 1, {}, curves);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_LT(std::string(e.what()).size(), 120u);
    }
}

// Reading on several threads against reading on one: the same columns bit for bit, the same end
// of the section, or the same error sentence.
struct DataOutcome {
    std::vector<LasCurve> curves;
    // Compared only when error is empty, because a read that throws never assigns it.
    LasDataEnd end;
    // Empty means that the read succeeded.
    std::string error;
};

DataOutcome read_outcome(const std::string& text, std::size_t width, const LasDataLayout& layout,
                         const LasDataSplit& split) {
    DataOutcome outcome;
    for (std::size_t c = 0; c < width; ++c) {
        outcome.curves.push_back(LasCurve{std::string(1, static_cast<char>('A' + c)), "", "", {}});
    }
    try {
        outcome.end = read_las_data(text, 7, layout, outcome.curves, split);
    } catch (const UserError& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// Comparing bytes lets a NaN match a NaN of the same bits, which == would not, and tells -0.0 from
// 0.0, which == would not either. The test for empty keeps memcmp from being given the null
// pointer that data() may return for an empty vector.
bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

void expect_split_reads_alike(const std::string& text, std::size_t width,
                              const LasDataLayout& layout, const std::string& what,
                              std::vector<LasDataSplit> splits = {}) {
    // One thread sets the reference. It is not checked against known values here, so these tests
    // prove agreement only; the LasData tests above cover correctness.
    const DataOutcome single = read_outcome(text, width, layout, {1, 1});
    if (splits.empty()) {
        // Chunks of one line each up to a few for the whole text, on two to four threads.
        splits = {{2, 1}, {2, 13}, {3, 64}, {4, 257}, {2, text.size() / 5 + 1}};
    }
    for (const LasDataSplit& split : splits) {
        const DataOutcome parallel = read_outcome(text, width, layout, split);
        const std::string how = what + ", " + std::to_string(split.threads) +
                                " threads, chunks of " + std::to_string(split.chunk_bytes) +
                                " bytes";
        EXPECT_EQ(parallel.error, single.error) << how;
        // After an error on either side the end and the samples mean nothing, and a difference
        // between the sentences has already been recorded above.
        if (!single.error.empty() || !parallel.error.empty()) {
            continue;
        }
        EXPECT_EQ(parallel.end.offset, single.end.offset) << how;
        EXPECT_EQ(parallel.end.line, single.end.line) << how;
        ASSERT_EQ(parallel.curves.size(), single.curves.size()) << how;
        for (std::size_t c = 0; c < single.curves.size(); ++c) {
            EXPECT_EQ(parallel.curves[c].mnemonic, single.curves[c].mnemonic) << how;
            EXPECT_TRUE(same_bits(parallel.curves[c].samples, single.curves[c].samples))
                << how << ", curve " << single.curves[c].mnemonic;
        }
    }
}

// Rows of `width` values as real logs hold them: plain decimals of any length, the NULL value,
// missing-value spellings, exponent forms, run-together numbers, blanks before and between,
// and (with `extras`) blank and comment lines among them.
std::vector<std::string> generated_lines(std::size_t rows, std::size_t width, unsigned seed,
                                         bool extras, char separator = ' ') {
    // The seed fixes the engine's sequence, so a failing text comes out the same when the test is
    // run again. pick(n) gives 0 to n - 1 and needs n above zero.
    std::mt19937 random(seed);
    const auto pick = [&](unsigned n) { return random() % n; };
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows; ++r) {
        // These lines come on top of the rows, so with extras the result may hold more than `rows`
        // entries and an index into it is no longer a row number.
        if (extras && pick(40) == 0) {
            lines.push_back(pick(2) == 0 ? "" : "# a remark 1 2 3");
        }
        std::string line = pick(10) == 0 ? "\t " : " ";
        for (std::size_t c = 0; c < width; ++c) {
            if (c > 0) {
                line +=
                    separator == ' ' ? std::string(1 + pick(3), ' ') : std::string(1, separator);
            }
            const unsigned kind = pick(60);
            char value[64];
            // The first column is a regular depth, 1000.00, 1000.25, 1000.50 and so on, and never
            // a missing value or a joined token.
            if (c == 0) {
                std::snprintf(value, sizeof value, "%.2f", 1000.0 + 0.25 * static_cast<double>(r));
            } else if (kind == 0) {
                std::snprintf(value, sizeof value, "-999.25");
            } else if (kind == 1 && extras) {
                std::snprintf(value, sizeof value, "%s", pick(2) == 0 ? "NaN" : "-1.#IND");
            } else if (kind == 2) {
                std::snprintf(value, sizeof value, "%.3E", static_cast<double>(pick(100000)) / 7.0);
            } else if (kind == 3 && extras && separator == ' ' && c + 1 < width) {
                std::snprintf(value, sizeof value, "-999.25-999.25");
                ++c;  // two values in one token
            } else {
                // A whole number below 2^30, divided by a power of two up to 2^19 and printed with
                // 0 to 11 decimals: 3 over 2 with three decimals gives "1.500". The longest result
                // has 23 characters, well within the buffer.
                std::snprintf(value, sizeof value, "%.*f", static_cast<int>(pick(12)),
                              (pick(2) == 0 ? -1.0 : 1.0) * static_cast<double>(pick(1u << 30)) /
                                  static_cast<double>(1u << pick(20)));
            }
            line += value;
        }
        lines.push_back(line);
    }
    return lines;
}

// The lines joined by `line_end` ("mixed": LF, CR LF and CR in turn), the last one without.
std::string joined(const std::vector<std::string>& lines, const std::string& line_end,
                   bool final_line_end = true) {
    const char* const mixed[] = {"\n", "\r\n", "\r"};
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || final_line_end) {
            // In the mixed form an empty line after one ended by CR adds only its LF, and the two
            // together read as a single CR LF. The line count may then be lower than the number of
            // entries, but all the reads being compared see the same text.
            text += line_end == "mixed" ? mixed[i % 3] : line_end;
        }
    }
    return text;
}

TEST(LasDataSplit, ReadsAsOneThreadWhateverTheLineEnds) {
    for (const char* line_end : {"\n", "\r\n", "\r", "mixed"}) {
        for (const bool extras : {false, true}) {
            // The seed is the same on every pass, so for a given `extras` the texts differ in
            // their line ends alone.
            const std::vector<std::string> lines = generated_lines(1500, 7, 11, extras);
            const std::string what =
                std::string("line ends ") +
                (line_end[0] == '\r' ? (line_end[1] ? "CR LF" : "CR") : line_end) +
                (extras ? " with comments and missing values" : "");
            expect_split_reads_alike(joined(lines, line_end), 7, with_null(-999.25), what);
            // No NULL value is declared this time, so -999.25 has to come through as an ordinary
            // number.
            expect_split_reads_alike(joined(lines, line_end, false), 7, {},
                                     what + ", no final line end");
        }
    }
}

TEST(LasDataSplit, ShortSectionsReadAsOneThread) {
    const std::vector<std::string> lines = generated_lines(6, 3, 5, true);
    // Starts at 0 and includes the full count, so an empty text and texts with fewer lines than
    // threads are covered.
    for (std::size_t count = 0; count <= lines.size(); ++count) {
        const std::vector<std::string> some(lines.begin(), lines.begin() + count);
        for (const char* line_end : {"\n", "\r\n", "\r"}) {
            expect_split_reads_alike(joined(some, line_end), 3, {},
                                     std::to_string(count) + " lines");
            // Blank and comment lines on both sides make chunks that hold no row at all.
            expect_split_reads_alike("\n# c\n\n" + joined(some, line_end, false) + "\n\n", 3, {},
                                     std::to_string(count) + " lines among blank ones");
        }
    }
}

TEST(LasDataSplit, TheNextSectionEndsTheRowsInAnyChunk) {
    std::vector<std::string> lines = generated_lines(900, 4, 3, true);
    // Up to 898 is possible because the line after it is overwritten as well, and 900 rows
    // guarantee an index 899; extra lines only add to that.
    for (const std::size_t at : {1u, 2u, 450u, 898u}) {
        std::vector<std::string> cut = lines;
        cut[at] = "  ~Other section";
        cut[at + 1] = "1 2 3";  // after the section's end: never read, so never a fault
        expect_split_reads_alike(joined(cut, "\r\n"), 4, {}, "~ at " + std::to_string(at));
    }
}

TEST(LasDataSplit, TheFirstFaultyLineOfTheFileWins) {
    // Without extras each entry is one row, so the indexes below are row numbers.
    const std::vector<std::string> lines = generated_lines(1200, 5, 9, false);
    // For five curves: too few values, too many, a word, a decimal comma, and a joined token that
    // cannot be split.
    const std::string faults[] = {"1 2 3", "1 2 3 4 5 6", "1 abc 3 4 5", "1 2 123,42 4 5",
                                  "7.020101130.188 4 5"};
    for (const std::size_t first : {1u, 300u, 799u}) {
        // The second fault is either on the next row, often in the same chunk, or 400 rows on; 799
        // + 400 = 1199 is the last row. Its kind is always another than the first one's, so the
        // sentence shows which of the two was reported.
        for (const std::size_t second : {first + 1, first + 400}) {
            std::vector<std::string> faulty = lines;
            faulty[first] = faults[first % 5];
            faulty[second] = faults[(first + 2) % 5];
            const std::string text = joined(faulty, "\n");
            expect_split_reads_alike(
                text, 5, {},
                "faults on rows " + std::to_string(first) + " and " + std::to_string(second));
        }
    }
    // A fault at the end of a long first chunk and others at the start of the next: the second
    // thread meets its fault first, and the first one's must still be the one reported.
    std::vector<std::string> faulty = generated_lines(60000, 5, 13, false);
    // Measured before any fault is written; a third of it is both the chunk size passed below and
    // the mark used to find the rows around the chunk's end.
    const std::size_t total = joined(faulty, "\n").size();
    std::size_t bytes = 0;
    std::size_t row = 0;
    // Adds up whole rows, with 1 for each line end, until the next would reach a third of the text
    // plus the length of the first row. The row before that point gets a short-row fault and the
    // 19 rows after `row` get a word, a different sentence, so a wrong choice between them shows.
    while (bytes + faulty[row].size() + 1 < total / 3 + faulty[0].size()) {
        bytes += faulty[row++].size() + 1;
    }
    faulty[row - 1] = "1 2 3";
    for (std::size_t r = row + 1; r < row + 20; ++r) {
        faulty[r] = "1 abc 3 4 5";
    }
    // Which thread finishes first varies from run to run, so a single pass could succeed by
    // chance; the same holds for the loop of 20 below.
    for (int repeat = 0; repeat < 5; ++repeat) {
        expect_split_reads_alike(joined(faulty, "\n"), 5, {}, "a fault just before a chunk's end",
                                 {{2, total / 3}, {3, total / 3}});
    }
    // Every row a fault from row 500 on: the threads meet faults in several chunks at once.
    std::vector<std::string> all_faulty = lines;
    for (std::size_t r = 500; r < all_faulty.size(); ++r) {
        all_faulty[r] = faults[r % 5];
    }
    for (int repeat = 0; repeat < 20; ++repeat) {
        expect_split_reads_alike(joined(all_faulty, "\r\n"), 5, {}, "faults on every row from 500",
                                 {{4, 1}, {3, 40}, {2, 1000}});
    }
}

TEST(LasDataSplit, OtherShapesOfSectionReadAsOneThread) {
    const std::vector<std::string> lines = generated_lines(700, 4, 21, true);
    const std::vector<std::string> comma_lines = generated_lines(700, 4, 23, false, ',');
    const std::vector<std::string> tab_lines = generated_lines(700, 4, 25, false, '\t');
    std::vector<std::string> text_column = lines;
    for (std::string& line : text_column) {
        // Only real rows get the fifth value, which is why this text is read with five curves. The
        // test for empty has to come before line[0] is looked at.
        line += line.empty() || line[0] == '#' ? "" : " PICK";
    }
    std::vector<std::string> wrapped_lines;
    for (const std::string& line : generated_lines(700, 4, 27, false)) {
        // Searching from position 3 passes the blanks at the start and finds the one after the
        // depth: in " 1000.00 5.1" it is at 8, giving " 1000.00" and " 5.1". Each station then
        // takes two lines. The rows are generated without extras because an empty line has no such
        // blank, and substr would throw.
        const std::size_t cut = line.find(' ', 3);
        wrapped_lines.push_back(line.substr(0, cut));
        wrapped_lines.push_back(line.substr(cut));
    }
    LasDataLayout wrap = wrapped();
    wrap.has_null = true;
    wrap.null_value = -999.25;
    // The commas are not declared, so the reader has to recognise them by itself; the tabs in the
    // next call are declared.
    expect_split_reads_alike(joined(comma_lines, "\r\n"), 4, {}, "commas");
    expect_split_reads_alike(joined(tab_lines, "\n"), 4, delimited(LasDelimiter::tab), "tabs");
    expect_split_reads_alike(joined(text_column, "\n"), 5, {}, "a text column");
    expect_split_reads_alike(joined(wrapped_lines, "\n"), 4, wrap, "wrapped");
    expect_split_reads_alike("DEPT A B C\n" + joined(lines, "\n"), 4, {}, "column titles first");
    // Three curves A, B and C meet rows of four values, and the comment names a column DEPT ahead
    // of them. The next call puts Q in place of C so that the names no longer match. Both calls
    // check only that every split gives what one thread gives, be it samples or an error.
    expect_split_reads_alike("# DEPT A B C\n" + joined(lines, "\n"), 3, {},
                             "columns named in a comment");
    expect_split_reads_alike("# DEPT A B Q\n" + joined(lines, "\n"), 3, {},
                             "columns named in a comment that does not confirm the curves");
}

}  // namespace
}  // namespace strata
