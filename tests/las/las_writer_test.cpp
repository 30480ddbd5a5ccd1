/*
 * Checks the LAS writer from two sides: its text is compared with exact expected output, and it is
 * parsed again and compared with the data it was made from. Several tests start from one small
 * sample well and change it by position, so the order of its items and curves matters to them.
 * Data that cannot be written faithfully must end in a UserError, and the refusal tests mostly
 * compare the whole message.
 */
#include "las/las_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "common/user_error.h"
#include "las/las_reader.h"

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A data set as the CSV converter builds it.
LasDataSet converted_well() {
    // Tests below reach into this by index: well[3] is the NULL item, curves[1] is GR and
    // curves[2] is RES. Each curve has three samples, so a curve added to the set needs three as
    // well.
    LasDataSet data;
    data.version = {{"VERS", "", "2.0", ""}};
    data.well = {{"STRT", "FT", "2000.0000000000", ""},
                 {"STOP", "FT", "1999.0000000000", ""},
                 {"STEP", "FT", "-0.5000000000", ""},
                 {"NULL", "", "-999.25", ""},
                 {"COMP", "", "Quillmere Consulting LLC", ""}};
    data.curves = {{"DEPT", "FT", "", {2000.0, 1999.5, 1999.0}},
                   {"GR", "API", "", {12.5, -999.25, 0.00000000004}},
                   {"RES", "", "", {NaN, 1.0 / 3.0, -0.00000000004}}};
    return data;
}

TEST(LasWriter, WritesLas20UnwrappedWithTenDecimals) {
    const std::string text = las_text(converted_well());
    // The writer fills in the text after VERS and the WRAP line, neither of which the data set
    // gives. A NaN and a stored -999.25 both come out as the NULL value. The samples of 4e-11
    // round to zero at ten decimals, and the negative one keeps its sign as -0.0000000000.
    EXPECT_EQ(text,
              "~Version\n"
              " VERS    .          2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
              " WRAP    .          NO : ONE LINE PER DEPTH STEP\n"
              "~Well\n"
              " STRT    .FT        2000.0000000000 :\n"
              " STOP    .FT        1999.0000000000 :\n"
              " STEP    .FT        -0.5000000000 :\n"
              " NULL    .          -999.25 :\n"
              " COMP    .          Quillmere Consulting LLC :\n"
              "~Curve\n"
              " DEPT    .FT         :\n"
              " GR      .API        :\n"
              " RES     .           :\n"
              "~ASCII\n"
              "2000.0000000000 12.5000000000 -999.2500000000\n"
              "1999.5000000000 -999.2500000000 0.3333333333\n"
              "1999.0000000000 0.0000000000 -0.0000000000\n");
}

// Compares curves and ~Well items but not the version section, which the writer completes by
// itself. The size checks are ASSERTs because the loops index both sides; they leave this helper
// only, and the calling test goes on.
void expect_same(const LasDataSet& read, const LasDataSet& written) {
    ASSERT_EQ(read.curves.size(), written.curves.size());
    for (std::size_t c = 0; c < written.curves.size(); ++c) {
        const LasCurve& a = read.curves[c];
        const LasCurve& b = written.curves[c];
        EXPECT_EQ(a.mnemonic, b.mnemonic);
        EXPECT_EQ(a.unit, b.unit);
        EXPECT_EQ(a.description, b.description);
        ASSERT_EQ(a.samples.size(), b.samples.size());
        for (std::size_t s = 0; s < b.samples.size(); ++s) {
            // NaN is unequal to itself, so EXPECT_EQ would fail on a missing value that was read
            // back correctly.
            if (std::isnan(b.samples[s])) {
                EXPECT_TRUE(std::isnan(a.samples[s])) << b.mnemonic << " " << s;
            } else {
                EXPECT_EQ(a.samples[s], b.samples[s]) << b.mnemonic << " " << s;
            }
        }
    }
    ASSERT_EQ(read.well.size(), written.well.size());
    for (std::size_t i = 0; i < written.well.size(); ++i) {
        EXPECT_EQ(read.well[i].mnemonic, written.well[i].mnemonic);
        EXPECT_EQ(read.well[i].unit, written.well[i].unit);
        EXPECT_EQ(read.well[i].value, written.well[i].value);
        EXPECT_EQ(read.well[i].description, written.well[i].description);
    }
}

TEST(LasWriter, WhatItWritesReadsBackIdentically) {
    LasDataSet data = converted_well();
    // Values that %.10f holds exactly, so the round trip is exact; NULL values read back as NaN.
    data.curves[1].samples = {12.5, NaN, 0.0000000001};
    data.curves[2].samples = {NaN, 1234567.125, -3.0};
    // These names sit at the edge of what LAS can hold: a colon or a blank inside a mnemonic, a
    // full stop at its end, a unit that begins with one. The description "time 12:30" has to
    // survive although it holds a colon, whereas "gamma: natural" is refused in a later test.
    data.curves.push_back({"CALI:2", "IN", "caliper, second run", {8.5, 8.25, 8.75}});
    data.curves.push_back({"Cond.", "mS/m", "", {1, 2, 3}});
    data.curves.push_back({"DEPT2", ".1IN", "", {1, 2, 3}});
    data.curves.push_back({"GAMMA RAY", "gAPI", "time 12:30", {1, 2, 3}});
    data.well.push_back({"DATE", "", "2024-01-02 13:45:00", "Log date (UTC)"});
    data.well.push_back({"UWI", "", "", ""});
    const LasDataSet read = parse_las(las_text(data));
    expect_same(read, data);
    // The version section is checked here because expect_same leaves it out.
    EXPECT_EQ(read.version.at(0).value, "2.0");
    EXPECT_EQ(read.version.at(1).value, "NO");
}

TEST(LasWriter, ARoundTripOfAReadFileKeepsItsData) {
    const LasDataSet first = parse_las(
        "~V\nVERS. 1.2 :\nWRAP. YES :\n~W\nNULL. -9999 :\nSTRT.M 10 :\n~C\nDEPT.M : depth\n"
        "GR.API :\nGR.API :\n~A\n10\n1.5 -9999\n10.5\n2.5 3\n");
    // The source is wrapped, with each depth on a line of its own, and the writer puts a station
    // on one row. The two parsed data sets are therefore compared, not the two texts.
    const LasDataSet second = parse_las(las_text(first));
    expect_same(second, first);
}

TEST(LasWriter, EveryValueIsExactlyPrintfTenDecimals) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // value turns up again on every run.
    std::mt19937_64 random(20240611);
    // Several of these lie at or beside a rounding tie in the tenth decimal, such as 0.00000000005
    // and 0.000000000049, where the exact binary value decides the last digit.
    std::vector<double> values = {
        0.0,      -0.0,    0.00000000005, -0.00000000005, 0.000000000049,
        1e-300,   1e300,   -1e300,        2.5e-10,        123456789.123456789,
        1670.125, -999.25, 0.1,           1.0 / 3.0,      9.99999999995};
    for (int i = 0; i < 2000; ++i) {
        // The remainder is made a double before 12 is subtracted, as an unsigned result could not
        // go below zero. The exponent runs from -12 to 11, and the factor below from -1 to 1.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 24) - 12.0);
        values.push_back((static_cast<double>(random() % 2000001) - 1000000.0) / 1000000.0 *
                         magnitude);
    }
    LasDataSet data;
    data.curves = {{"DEPT", "M", "", values}};
    const std::string text = las_text(data);
    // The 7 is the length of "~ASCII\n", so reading starts at the first data row. With a single
    // curve, each row is exactly one number.
    std::istringstream rows(text.substr(text.find("~ASCII\n") + 7));
    for (const double value : values) {
        std::string row;
        std::getline(rows, row);
        // The longest value, -1e300, takes 313 characters: a sign, 301 digits, the point and ten
        // decimals. It fits with its closing NUL.
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.10f", value);
        EXPECT_EQ(row, expected);
    }
}

TEST(LasWriter, AddsTheNullItemWhenTheCallerGivesNone) {
    LasDataSet data;
    data.curves = {{"DEPT", "M", "", {1.0, 2.0}}, {"GR", "API", "", {NaN, 5.0}}};
    const std::string text = las_text(data);
    // Finding ~Curve straight after the item shows that it is added as the last line of ~Well.
    EXPECT_NE(text.find(" NULL    .          -999.25 : NULL VALUE\n~Curve"), std::string::npos);
    EXPECT_NE(text.find("1.0000000000 -999.2500000000\n"), std::string::npos);
    const LasDataSet read = parse_las(text);
    EXPECT_TRUE(std::isnan(read.curve("GR").samples[0]));
}

TEST(LasWriter, ANullItemThatIsNoNumberIsRefusedWhenNeeded) {
    LasDataSet data = converted_well();
    // Index 3 is the NULL item. RES begins with a NaN, which could not be written without a
    // numeric NULL value.
    data.well[3].value = "none";
    try {
        las_text(data);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Cannot write the LAS file: its NULL value 'none' is not a number.");
    }
}

TEST(LasWriter, AFileTextQuotedInARefusalKeepsTheSentenceWhole) {
    // Found by fuzzing: a NULL value holding a NUL byte cut the sentence short.
    const char text[] = "~V\nVERS. 2.0 :\n~W\nNULL. z\0V :\n~C\nDEPT.M :\n~A\n1\n";
    // The length is passed explicitly, less the literal's closing NUL; a view made from the bare
    // pointer would end at the NUL inside the value.
    const LasDataSet data = parse_las(std::string_view(text, sizeof text - 1));
    try {
        las_text(data);
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        // what() returns a C string, so the NUL has to be shown as '?' for the rest of the
        // sentence to be readable.
        EXPECT_STREQ(e.what(), "Cannot write the LAS file: its NULL value 'z?V' is not a number.");
    }
}

TEST(LasWriter, ADelimiterItemOfTheReadFileDoesNotTravelIntoTheWrittenOne) {
    // Found by fuzzing: "DLM COMMA" copied into ~Well made the blank-separated rows one value.
    const LasDataSet read = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nDLM. COMMA :\n~C\nDEPT.M :\nGR. :\n~A\n1,2\n3,4\n");
    const LasDataSet back = parse_las(las_text(read));
    // The comma row "1,2" gives GR the value 2. Getting 2 and 4 back shows that the rewritten rows
    // were split into two columns again.
    EXPECT_EQ(back.curve("GR").samples, (std::vector<double>{2, 4}));
    EXPECT_EQ(back.well_item("DLM"), nullptr);
}

TEST(LasWriter, RefusesTextThatWouldNotReadBackUnchanged) {
    struct Case {
        LasCurve curve;
        const char* message;
    };
    // Each curve has three samples like those of the sample well, so unequal length cannot be the
    // cause of a refusal.
    const Case cases[] = {
        {{"GR", "API units", "", {1, 2, 3}},
         "Cannot write the LAS curve GR: its unit 'API units' holds a space, which a LAS unit "
         "cannot."},
        {{"I. RES", "OHMM", "", {1, 2, 3}},
         "Cannot write the LAS curve I. RES: its text would not read back unchanged (a mnemonic "
         "cannot hold a full stop inside it, nor an item leading or trailing spaces)."},
        {{"#GR", "API", "", {1, 2, 3}},
         "Cannot write the LAS curve #GR: a mnemonic beginning with '#' would read as a comment "
         "or a section title."},
        {{"GR", "API", "two\nlines", {1, 2, 3}},
         "Cannot write the LAS curve GR: it holds a line break."},
        {{"GR", "API", "gamma: natural", {1, 2, 3}},
         "Cannot write the LAS curve GR: its description 'gamma: natural' holds a colon, and LAS "
         "takes what follows the last colon as the description."},
    };
    for (const Case& c : cases) {
        LasDataSet data = converted_well();
        data.curves.push_back(c.curve);
        try {
            las_text(data);
            ADD_FAILURE() << c.message;
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LasWriter, RefusesCurvesOfUnequalLength) {
    LasDataSet data = converted_well();
    // GR is left with two samples beside three depths, so the last row would have no value for it.
    data.curves[1].samples.pop_back();
    EXPECT_THROW(las_text(data), UserError);
    // A data set without any curves is refused too.
    EXPECT_THROW(las_text(LasDataSet{}), UserError);
}

TEST(LasWriter, ReportsAStreamThatRefusesTheBytes) {
    std::ostringstream out;
    // With badbit set beforehand, the stream ignores every write and throws nothing by itself, so
    // the failure shows only in its state.
    out.setstate(std::ios::badbit);
    EXPECT_THROW(write_las(out, converted_well()), UserError);
}

}  // namespace
}  // namespace strata
