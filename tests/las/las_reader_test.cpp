#include "las/las_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

const char* const SAMPLE_20 = R"(~VERSION INFORMATION
 VERS.                          2.0 :   CWLS LOG ASCII STANDARD -VERSION 2.0
 WRAP.                          NO  :   ONE LINE PER DEPTH STEP
~WELL INFORMATION
#MNEM.UNIT              DATA                       DESCRIPTION
#----- -----            ----------               -------------------------
STRT    .M              1670.0000                :START DEPTH
STOP    .M              1669.7500                :STOP DEPTH
STEP    .M              -0.1250                  :STEP
NULL    .               -999.25                  :NULL VALUE
COMP    .       ANY OIL COMPANY INC.             :COMPANY
DATE    .       13-DEC-86                        :LOG DATE
~CURVE INFORMATION
 DEPT   .M                                       :  1  DEPTH
 DT     .US/M           60 520 32 00             :  2  SONIC TRANSIT TIME
 RHOB   .K/M3           45 350 01 00             :  3  BULK DENSITY
~PARAMETER INFORMATION
 BHT    .DEGC           35.5000         :   BOTTOM HOLE TEMPERATURE
~OTHER
     Note: free text.
~A  DEPTH     DT       RHOB
1670.000   123.450 2550.000
1669.875   -999.25 2550.000
1669.750   123.450 -999.2500
)";

// Compares the doubles exactly, which holds because a literal and the same decimal in the file
// convert to the same nearest double. The size check comes first so that the loop stays within
// both vectors. A failed ASSERT leaves only this helper, and the calling test goes on.
void expect_index(const LasDataSet& data, std::vector<double> expected) {
    ASSERT_EQ(data.index().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(data.index()[i], expected[i]) << i;
    }
}

TEST(LasReader, ReadsTheSectionsOfALas20File) {
    const LasDataSet data = parse_las(SAMPLE_20);
    ASSERT_EQ(data.version.size(), 2u);
    EXPECT_EQ(data.version[0].mnemonic, "VERS");
    EXPECT_EQ(data.version[0].value, "2.0");
    EXPECT_EQ(data.version[1].description, "ONE LINE PER DEPTH STEP");
    // STRT, STOP, STEP, NULL, COMP and DATE make six; the two lines beginning with # between the
    // title and STRT must not count as items.
    ASSERT_EQ(data.well.size(), 6u);
    EXPECT_EQ(data.well[4].mnemonic, "COMP");
    EXPECT_EQ(data.well[4].value, "ANY OIL COMPANY INC.");
    EXPECT_EQ(data.well[4].description, "COMPANY");
    // The line in ~OTHER holds a colon too, but must not be taken for a second parameter.
    ASSERT_EQ(data.parameters.size(), 1u);
    EXPECT_EQ(data.parameters[0].unit, "DEGC");
    ASSERT_EQ(data.curves.size(), 3u);
    EXPECT_EQ(data.curves[1].mnemonic, "DT");
    EXPECT_EQ(data.curves[1].unit, "US/M");
    EXPECT_EQ(data.curves[1].description, "2  SONIC TRANSIT TIME");
    expect_index(data, {1670.0, 1669.875, 1669.75});
    // The second row holds -999.25 under DT, equal to the NULL item, so the sample becomes NaN;
    // the depth of that row is kept.
    EXPECT_TRUE(std::isnan(data.curve("DT").samples[1]));
    EXPECT_TRUE(std::isnan(data.curve("RHOB").samples[2]));
    EXPECT_EQ(data.curve("RHOB").samples[0], 2550.0);
    // The lookup in lower case must find the item written NULL. The item keeps its text as written
    // even though the samples equal to it were turned into NaN.
    ASSERT_NE(data.well_item("null"), nullptr);
    EXPECT_EQ(data.well_item("null")->value, "-999.25");
}

// In version 1.2 the line "COMP. COMPANY: # ANY OIL COMPANY LTD." carries the value on the right,
// so value and description change places compared with 2.0. STRT, STEP and NULL keep their number
// on the left, and a reader that swapped those as well would lose the null value.
TEST(LasReader, Las12WellValuesStandAfterTheColonExceptTheIndexItems) {
    const LasDataSet data = parse_las(R"(~VERSION INFORMATION
 VERS.                  1.2:   CWLS LOG ASCII STANDARD -VERSION 1.2
 WRAP.                  NO:   ONE LINE PER DEPTH STEP
~WELL INFORMATION BLOCK
 STRT.M        1670.000000:
 STEP.M            -0.1250:
 NULL.           -999.2500:
 COMP.             COMPANY:   # ANY OIL COMPANY LTD.
 WELL.                WELL:   ANY ET AL OIL WELL #12
~CURVE INFORMATION
 DEPT.M                      :  1  DEPTH
~A
1670.0
)");
    EXPECT_EQ(data.well_item("STRT")->value, "1670.000000");
    EXPECT_EQ(data.well_item("NULL")->value, "-999.2500");
    // A # within a line belongs to the value; it marks a comment only at the beginning of a line.
    EXPECT_EQ(data.well_item("COMP")->value, "# ANY OIL COMPANY LTD.");
    EXPECT_EQ(data.well_item("COMP")->description, "COMPANY");
    EXPECT_EQ(data.well_item("WELL")->value, "ANY ET AL OIL WELL #12");
}

TEST(LasReader, TrustsTheDataNotStrtStopStep) {
    // STRT, STOP and STEP wrong, zero or of the wrong sign; depth running up, irregular spacing.
    const LasDataSet data = parse_las(R"(~V
VERS. 2.0 :
WRAP. YES :
~W
STRT.FT 84.5 :
STOP.FT 3.9 :
STEP.FT 0 :
NULL. 0 :
~C
DEPT.FT :
NEUT.CPS :
~A
3.9 12
4.0 0
4.3 15
)");
    // The index holds the depths of the rows themselves. Rebuilding it from STRT 84.5 and STEP 0
    // would give 84.5 for each station.
    expect_index(data, {3.9, 4.0, 4.3});
    EXPECT_TRUE(std::isnan(data.curve("NEUT").samples[1]));
}

TEST(LasReader, FindsSectionsByTheirFirstLetterAndSkipsCommentsAnywhere) {
    // The text mixes CRLF line ends, blank lines, an indented title, lower-case titles and
    // comments before, between and inside sections. The words after ~Ascii are part of the title
    // and must not be read as a data row.
    const LasDataSet data = parse_las(
        "# LAS format log file from PETREL\r\n\r\n  ~Version information\r\n"
        "#comment\r\nVERS. 2.0:\r\n WRAP. NO :\r\n\r\n~well\r\nNULL. -999.25 :\r\n"
        "~Curves\r\n# MNEM\r\nDEPT.m :\r\nGR.gAPI :\r\n~Ascii DEPT GR\r\n#first\r\n"
        "100 50\r\n\r\n101 -999.25\r\n");
    ASSERT_EQ(data.curves.size(), 2u);
    EXPECT_EQ(data.curves[1].unit, "gAPI");
    expect_index(data, {100, 101});
    EXPECT_TRUE(std::isnan(data.curve("GR").samples[1]));
}

TEST(LasReader, ADlmItemSetsTheDelimiter) {
    // The comma within "SHALE, GREY" is protected by its quotes. Split there, the first row would
    // hold four values for three curves and be refused.
    const LasDataSet data = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\nDLM . COMMA : delimiter\n~W\nNULL. -999.25 :\n"
        "~C\nDEPT.FT :\nLITH. :\nGR.API :\n~A\n580.0,\"SHALE, GREY\",80.5\n580.5,SAND,-999.25\n");
    expect_index(data, {580.0, 580.5});
    // Samples are doubles, so the text in LITH reads as NaN and the row is kept, with GR still
    // found in the third column.
    EXPECT_TRUE(std::isnan(data.curve("LITH").samples[0]));
    EXPECT_EQ(data.curve("GR").samples[0], 80.5);
    EXPECT_TRUE(std::isnan(data.curve("GR").samples[1]));
}

TEST(LasReader, DuplicateAndMissingMnemonicsStayUnambiguous) {
    // Each column of the single row holds its own number, so a sample shows which column a renamed
    // curve was given: GR:3 is the fifth curve and must hold 5.
    const LasDataSet data = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API : first\nGR.API : second\n"
        " .OHMM : no name\nGR.API : third\n~A\n1 2 3 4 5\n");
    ASSERT_EQ(data.curves.size(), 5u);
    EXPECT_EQ(data.curves[1].mnemonic, "GR");
    EXPECT_EQ(data.curves[2].mnemonic, "GR:2");
    EXPECT_EQ(data.curves[3].mnemonic, "UNKNOWN");
    EXPECT_EQ(data.curves[4].mnemonic, "GR:3");
    EXPECT_EQ(data.curve("GR").samples[0], 2.0);
    EXPECT_EQ(data.curve("GR:2").samples[0], 3.0);
    EXPECT_EQ(data.curve("GR:3").samples[0], 5.0);
    EXPECT_EQ(data.curve("UNKNOWN").unit, "OHMM");
}

std::vector<std::string> note_texts(const LasDataSet& data) {
    std::vector<std::string> texts;
    for (const Note& note : data.notes) {
        texts.push_back(note_text(note));
    }
    return texts;
}

TEST(LasReaderNotes, WhatTheReaderToleratedIsNotedCurveByCurveInFileOrder) {
    const LasDataSet data = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.API :\n"
        "DATE. :\nGR.API :\nGR:2.API :\nGR.API :\n~A\n"
        "100 45 2018-02-06 -9999 1 7\n"
        "101 50 2018-02-07 60 2 8\n"
        "102 55 2018-02-08 -9999 3 9\n");
    EXPECT_EQ(note_texts(data),
              (std::vector<std::string>{
                  "DATE: column holds text, read as missing at every station.",
                  "GR:3: second curve named GR in the file; named GR:3 here.",
                  "GR:3: -9999, a usual missing-value marker the file does not declare, read as "
                  "missing at 2 stations.",
                  "GR:4: third curve named GR in the file; named GR:4 here."}));
    EXPECT_TRUE(std::isnan(data.curve("GR:3").samples[0]));
    EXPECT_EQ(data.curve("GR:3").samples[1], 60.0);
}

TEST(LasReaderNotes, AFileWithNothingToTolerateHasNoNotes) {
    EXPECT_TRUE(parse_las(SAMPLE_20).notes.empty());
}

TEST(LasReaderNotes, TheDeclaredNullIsNoNoteAndTheDepthsStayAsWritten) {
    // -9999 is this file's NULL: read as missing without a note. The index keeps its -999
    // (a depth above the datum) even where no other depth is negative.
    const LasDataSet declared = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -9999 :\n~C\nDEPT.M :\nGR.API :\n~A\n"
        "-999 -9999\n10 50\n20 60\n");
    EXPECT_TRUE(declared.notes.empty());
    EXPECT_TRUE(std::isnan(declared.curve("GR").samples[0]));
    EXPECT_EQ(declared.index().front(), -999.0);
    // A NULL item written after the data is the declared one too.
    const LasDataSet late = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\n~A\n10 -9999\n20 60\n"
        "~W\nNULL. -9999 :\n");
    EXPECT_TRUE(late.notes.empty());
    EXPECT_TRUE(std::isnan(late.curve("GR").samples[0]));
}

TEST(LasReaderNotes, UndeclaredMarkersAreClearedWhicheverWayTheRowsAreRead) {
    // Long enough to be read on several threads: the rule runs once the columns are whole.
    std::string text =
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\n"
        "GR.API :\n~A\n";
    for (int i = 0; i < 20000; ++i) {
        text += std::to_string(1000 + i) + (i % 4 == 0 ? " -9999\n" : " 75.5\n");
    }
    for (const unsigned threads : {1u, 4u}) {
        const LasDataSet data = parse_las(text, {threads, 4096});
        ASSERT_EQ(data.notes.size(), 1u) << threads;
        EXPECT_EQ(note_text(data.notes[0]),
                  "GR: -9999, a usual missing-value marker the file does not declare, read as "
                  "missing at 5000 stations.");
        EXPECT_TRUE(std::isnan(data.curve("GR").samples[0]));
        EXPECT_EQ(data.curve("GR").samples[1], 75.5);
    }
}

TEST(LasReader, LookupIsExactFirstThenWithoutRegardToCase) {
    // Gr and GR differ in case only and therefore count as two names, neither of which gets a
    // suffix. Their samples, 2 and 3, tell which of them a lookup returned.
    const LasDataSet data = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGr.API :\nGR.API :\nRhob.G/C3 :\n~A\n1 2 3 "
        "4\n");
    EXPECT_EQ(data.curves[1].mnemonic, "Gr");  // letter case as written
    EXPECT_EQ(data.curve("GR").samples[0], 3.0);
    EXPECT_EQ(data.curve("Gr").samples[0], 2.0);
    EXPECT_EQ(data.curve("gr").samples[0], 2.0);  // the first equal without regard to case
    EXPECT_EQ(data.curve("RHOB").unit, "G/C3");
    // For an unknown name find returns a null pointer, whereas curve throws a UserError that names
    // the curve.
    EXPECT_EQ(data.find("ILD"), nullptr);
    try {
        data.curve("ILD");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Curve ILD not found in LAS file.");
    }
}

TEST(LasReader, ReadsTheLogSectionsOfLas30) {
    const LasDataSet data = parse_las(R"(~VERSION INFORMATION
 VERS.                          3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0
 WRAP.                          NO  : ONE LINE PER DEPTH STEP
 DLM .                        COMMA : DELIMITING CHARACTER BETWEEN DATA COLUMNS
~Well Information
 NULL.                      -999.25 : NULL VALUE
~Log_Parameter
 BS   .MM           200.0000        : Bit Size
~Log_Definition
 DEPT .M                            : DEPTH               {F}
 GR   .API                          : GAMMA RAY           {F}
 CDES .                             : CORE DESCRIPTION    {S}
~Core_Definition
 CORT.M                             : Core top depth      {F}
 CORB.M                             : Core bottom depth   {F}
~Core_Data[1] | Core_Definition
540.00,541.00
~Tops_Data | Tops_Definition
"TOP A",  545.5
~Log_Data | Log_Definition
1670.000,  123.450, DOLOMITE W/VUGS
1669.875,  -999.25, "LIMESTONE, GREY"
~Perforations_Data | Perforations_Definition
545.50,550.60
)");
    // Only DEPT, GR and CDES come from ~Log_Definition. Taking the ~Core_Definition lines as well
    // would give five curves, and the two-value rows of the core, tops and perforation sections
    // would not fit the log.
    ASSERT_EQ(data.curves.size(), 3u);
    EXPECT_EQ(data.curves[1].mnemonic, "GR");
    // Two stations, from the rows of ~Log_Data alone; the depths 540.00, 545.5 and 545.50 of the
    // other data sections must not appear.
    expect_index(data, {1670.0, 1669.875});
    EXPECT_EQ(data.curve("GR").samples[0], 123.45);
    EXPECT_TRUE(std::isnan(data.curve("GR").samples[1]));
    EXPECT_TRUE(std::isnan(data.curve("CDES").samples[0]));
    // The BS item of ~Log_Parameter lands in the same list as the items of a 2.0 ~PARAMETER
    // section.
    ASSERT_EQ(data.parameters.size(), 1u);
}

TEST(LasReader, ToleratesAStrayTitleAndARepeatedEmptyDataSection) {
    // A repeated "~WELL" title right after "~Curve", and "~A" written twice around column titles.
    const LasDataSet data = parse_las(
        "~Version\nVERS. 2.0 :\nWRAP. NO :\n~WELL INFORMATION BLOCK\nNULL. 0 : NULL\n"
        "~Curve Information Block\n~WELL INFORMATION BLOCK\n DEPT .FT : 1 DEPTH\n"
        " NEUT(N) .CPS : 2\n-----------------\n   DEPT   NEUT(N)\n~A\n   DEPT   NEUT(N)\n\n~A\n"
        "3.9\t11\n4.0\t12\n");
    ASSERT_EQ(data.curves.size(), 2u);
    EXPECT_EQ(data.curves[1].mnemonic, "NEUT(N)");
    expect_index(data, {3.9, 4.0});
    // One item, NULL; DEPT and NEUT(N) must not have been filed under the well because of the
    // stray title.
    EXPECT_EQ(data.well.size(), 1u);
}

TEST(LasReader, ADataSectionBeforeTheCurveSectionIsReadOnceTheCurvesAreKnown) {
    // Neither the number of columns nor the null value is known when the rows go by. The -5 in the
    // second row can become NaN only if the rows are evaluated after ~W and ~C have been read.
    const LasDataSet data = parse_las(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~A\n1 2\n3 -5\n~W\nNULL. -5 :\n~C\nDEPT.M :\nGR. :\n");
    expect_index(data, {1, 3});
    EXPECT_EQ(data.curve("GR").samples[0], 2.0);
    EXPECT_TRUE(std::isnan(data.curve("GR").samples[1]));
}

TEST(LasReader, ADataSectionWithoutRowsGivesNoStations) {
    // An empty data section is valid and leaves the curves without samples, while a file with no
    // ~A at all is refused, as the table of faults further down shows.
    const LasDataSet data = parse_las("~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR. :\n~A\n");
    EXPECT_EQ(data.curves.size(), 2u);
    EXPECT_EQ(data.station_count(), 0u);
}

TEST(LasReader, ReadsEveryEncodingOfTheSameFile) {
    const std::string text =
        "~V\r\nVERS. 2.0 :\r\nWRAP. NO :\r\n~W\r\nCOMP. M\xC3\xBCller : "
        "company\r\n~C\r\nDEPT.M :\r\nCOND.\xC2\xB5S/CM :\r\n~A\r\n1 2\r\n";
    // Each of the two non-ASCII characters occurs once, so one replacement apiece turns the UTF-8
    // text into Latin-1: the pair C3 BC becomes the byte FC, and C2 B5 becomes B5.
    std::string latin1 = text;
    latin1.replace(latin1.find("\xC3\xBC"), 2, "\xFC");
    latin1.replace(latin1.find("\xC2\xB5"), 2, "\xB5");
    // Both strings begin with their byte-order mark, FF FE for the low byte first and FE FF for
    // the high byte first.
    std::string utf16le = "\xFF\xFE";
    std::string utf16be = "\xFE\xFF";
    for (const char c : latin1) {  // Latin-1 bytes are the UTF-16 code units
        // No code here exceeds FF, so the high byte is zero throughout. The letter V, 56 in hex,
        // becomes 56 00 in little-endian order and 00 56 in big-endian order.
        utf16le += c;
        utf16le += '\0';
        utf16be += '\0';
        utf16be += c;
    }
    const std::pair<const char*, std::string> encodings[] = {
        {"UTF-8", text},        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + text},
        {"Latin-1", latin1},    {"UTF-16 LE", utf16le},
        {"UTF-16 BE", utf16be},
    };
    for (const auto& [name, bytes] : encodings) {
        const LasDataSet data = parse_las(bytes);
        ASSERT_EQ(data.curves.size(), 2u) << name;
        // Whatever the input encoding, the data set holds UTF-8, so one expected string serves all
        // five inputs.
        EXPECT_EQ(data.curves[1].unit, "\xC2\xB5S/CM") << name;
        EXPECT_EQ(data.well_item("COMP")->value, "M\xC3\xBCller") << name;
        // With at(), an empty curve raises an exception, which fails the test, where operator[]
        // would read past the end.
        EXPECT_EQ(data.curves[1].samples.at(0), 2.0) << name;
    }
}

// The text is a std::string because most cases are put together from a shared header; the message
// is the complete expected sentence, compared to the last character.
struct FileFault {
    const char* name;
    std::string text;
    const char* message;
};

TEST(LasReader, EveryFaultOfTheFileIsASentence) {
    const std::string header = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n";
    const FileFault cases[] = {
        {"empty file", "", "The file is empty, so it is not a LAS file."},
        {"blank file", " \r\n\n\t\n", "The file is empty, so it is not a LAS file."},
        {"HTML page", "\n<!DOCTYPE html>\n<html><body>~V</body></html>\n",
         "The file is not a LAS file: it holds a web page (HTML or XML), not LAS text."},
        {"plain text", "This is not a LAS file.\nDEPT GR\n1 2\n",
         "The file is not a LAS file: it has no LAS sections (lines beginning with ~)."},
        {"no ~V", "~W\nNULL. -999.25 :\n~C\nDEPT.M :\n~A\n1\n",
         "The LAS file has no ~Version section."},
        {"no ~C", header + "~A\n1 2\n",
         "The LAS file holds no log curves: it has no ~Curve (or ~Log_Definition) section."},
        {"no ~A", header + "~C\nDEPT.M :\nGR.API :\n",
         "The LAS file has no ~ASCII data section (~A)."},
        {"a curve section without curves", header + "~C\n# none\n~A\n1 2\n",
         "Line 6: the curve section of the LAS file defines no curves."},
        {"a row that does not add up", header + "~C\nDEPT.M :\nGR.API :\n~A\n1 2\n3\n",
         "Line 11: the data row holds 1 value, but the file defines 2 curves."},
        {"a token that is no number", header + "~C\nDEPT.M :\nGR.API :\n~A\n1 2\n3 x2\n",
         "Line 11: the value 'x2' of curve GR is not a number."},
    };
    for (const FileFault& c : cases) {
        try {
            parse_las(c.text);
            // ADD_FAILURE records the failure and goes on, so one case without an error does not
            // hide the cases after it.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

// Truncated and corrupted files: the reader returns a consistent data set or a UserError, never
// anything else (no crash, no hang, no other exception, no curves of unequal length).
TEST(LasReader, NoTruncationOrCorruptionBreaksTheReader) {
    // The appended rows bring in shapes the sample lacks: a comma within a number, a quoted text
    // with a blank, two values run together, and asterisks. They follow the last data row, so they
    // are read as data.
    const std::string base =
        std::string(SAMPLE_20) + "1669.625 1,5 \"a b\" 7\n1669.5 -999.25-999.25\n1669.375 ****\n";
    // Three curves with each station spread over two lines: 1 then 2,3 gives the first row, and 4
    // then 5,6 the second. Cuts and edits here strike the joining of lines into rows.
    const std::string wrapped_file =
        "~V\nVERS. 2.0 :\nWRAP. YES :\nDLM. COMMA :\n~C\nDEPT.M :\nA. :\nB. :\n~A\n1\n2,3\n4\n"
        "5,6\n";
    // Characters that mean something to a LAS reader, such as section marks, line ends,
    // delimiters, quotes and number parts, along with a zero byte and bytes that upset the
    // encoding. The array has no terminator, so sizeof gives exactly the number of choices.
    const char specials[] = {'~',  '\n', '\r', ':',  '.',    '#',    ',', '\t', ' ', '"',
                             '\'', '-',  '*',  '\0', '\xFF', '\xC3', 'e', '1',  '[', '|'};
    // A fixed seed gives the same variants on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::size_t parsed = 0;
    for (const std::string& text : {base, wrapped_file}) {
        std::vector<std::string> variants;
        // Begins with the empty text and then keeps 3, 6, 9 and so on bytes, so the cuts fall
        // within titles, items, numbers and quotes alike.
        for (std::size_t cut = 0; cut <= text.size(); cut += 3) {
            variants.push_back(text.substr(0, cut));
        }
        for (int i = 0; i < 1500; ++i) {
            std::string mutated = text;
            // Between one and three edits, each made on the result of the one before.
            const int edits = 1 + static_cast<int>(random() % 3);
            for (int e = 0; e < edits; ++e) {
                // The remainder needs a text that is not empty. Three edits erase at most 24
                // characters, fewer than either base text holds.
                const std::size_t at = random() % mutated.size();
                const char c = specials[random() % sizeof specials];
                switch (random() % 3) {
                    case 0:
                        mutated[at] = c;
                        break;
                    case 1:
                        mutated.insert(mutated.begin() + static_cast<long>(at), c);
                        break;
                    default:
                        // Removes one to eight characters; erase stops at the end of the string
                        // when fewer remain.
                        mutated.erase(at, 1 + random() % 8);
                        break;
                }
            }
            variants.push_back(mutated);
        }
        for (const std::string& variant : variants) {
            // Only UserError is caught. Any other exception leaves the test body and is reported
            // as a failure, which is how the promise of no other exception is checked.
            try {
                const LasDataSet data = parse_las(variant);
                for (const LasCurve& curve : data.curves) {
                    // After damage the values may be anything, but each curve must still have one
                    // sample per station, since code that walks the curves side by side relies on
                    // it.
                    ASSERT_EQ(curve.samples.size(), data.station_count());
                }
                ++parsed;
            } catch (const UserError& e) {
                const std::string message = e.what();
                // Must come before the next check, because back() is undefined on an empty string.
                ASSERT_FALSE(message.empty());
                ASSERT_EQ(message.back(), '.') << message;
            }
        }
    }
    // Guards against a hollow pass: a reader that refused each variant would satisfy the checks
    // above without ever returning a data set.
    EXPECT_GT(parsed, 100u);
}

// A survey file as one MWD writer exports it: two bare words and four curves in ~Curve, ten
// TAB-separated values per row, and a comment before the data naming all ten columns.
std::string titled_survey(const std::string& titles, const std::string& extra_row = "") {
    return "~Version\r\n VERS. 3.0 :\r\n WRAP. NO :\r\n DLM . TAB :\r\n~Well\r\n"
           " NULL. -999.25 :\r\n~Curve\r\n TRACK\r\n Survey\r\n DEPT.ft : depth\r\n"
           " INCL.deg :\r\n AZM.deg :\r\n TVD.ft :\r\n~Ascii\r\n#Survey Data\r\n" +
           titles +
           "\r\n\t1\t1\t102.64\t19.61\t160.83\t260.35\t-517.79\t164.16\t-1013.53\t2.27\r\n"
           "\t1\t1\t294.69\t9.59\t93.23\t260.52\t-211.19\t82.19\t-737.32\t0.38\r\n" +
           extra_row;
}

TEST(LasReader, ColumnsNamedInTheCommentBeforeTheDataAddCurves) {
    // The first six titles confirm the declared curves, with DEPTH accepted for DEPT, and the
    // remaining four become new curves, which makes up the ten values of a row.
    const LasDataSet data =
        parse_las(titled_survey("#\tTRACK\tSurvey\tDEPTH\tINCL\tAZM\tTVD\tVS\tN/-S\tE/-W\tDLS"));
    std::vector<std::string> names;
    for (const LasCurve& curve : data.curves) {
        names.push_back(curve.mnemonic);
    }
    // The declared spelling wins over the title, so the third curve stays DEPT and is found under
    // that name.
    EXPECT_EQ(names, (std::vector<std::string>{"TRACK", "Survey", "DEPT", "INCL", "AZM", "TVD",
                                               "VS", "N/-S", "E/-W", "DLS"}));
    ASSERT_EQ(data.station_count(), 2u);
    EXPECT_EQ(data.curve("DEPT").unit, "ft");
    // A curve known only from a title has no unit, as the comment gives none.
    EXPECT_EQ(data.curve("VS").unit, "");
    EXPECT_EQ(data.curve("VS").samples, (std::vector<double>{-517.79, -211.19}));
    EXPECT_EQ(data.curve("DLS").samples, (std::vector<double>{2.27, 0.38}));

    // A title that repeats a declared name is made unique like any repeated mnemonic.
    const LasDataSet repeated =
        parse_las(titled_survey("#\ttrack\tSURVEY\tDept\tINCL\tAZM\tTVD\tINCL\tA\tB\tC"));
    // The titles track, SURVEY and Dept confirm the declared names despite their letter case. The
    // seventh title is the first beyond the six declared curves, and INCL is already taken, hence
    // the suffix.
    EXPECT_EQ(repeated.curves[6].mnemonic, "INCL:2");
}

TEST(LasReader, ColumnTitlesThatDoNotConfirmTheCurvesLeaveTheRowRefused) {
    const std::string refused =
        "Line 17: the data row holds 10 values, but the file defines 6 "
        "curves.";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no titles", titled_survey("# no column titles")},
        {"nine titles", titled_survey("#\tTRACK\tSurvey\tDEPTH\tINCL\tAZM\tTVD\tVS\tN/-S\tE/-W")},
        {"titles out of order",
         titled_survey("#\tSurvey\tTRACK\tDEPTH\tINCL\tAZM\tTVD\tVS\tN/-S\tE/-W\tDLS")},
        {"an empty title",
         titled_survey("#\tTRACK\tSurvey\tDEPTH\tINCL\tAZM\tTVD\tVS\t\tE/-W\tDLS")},
        {"a later row of another width",
         titled_survey("#\tTRACK\tSurvey\tDEPTH\tINCL\tAZM\tTVD\tVS\tN/-S\tE/-W\tDLS",
                       "\t1\t1\t300\t1\t2\t3\r\n")},
    };
    for (const auto& c : cases) {
        try {
            parse_las(c.text);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), refused) << c.name;
        }
    }
}

// In a child process whose address space ends `headroom` bytes above what it uses: 0 when
// read_las refuses `path` with the memory sentence, another code for any other outcome.
int read_with_little_memory(const std::filesystem::path& path, std::size_t headroom) {
    return test_support::exit_code_in_child([&] {
        std::ifstream status("/proc/self/status");
        std::string line;
        std::size_t used_kib = 0;
        while (std::getline(status, line)) {
            if (line.rfind("VmSize:", 0) == 0) {
                used_kib = std::stoul(line.substr(7));
            }
        }
        const rlimit limit{used_kib * 1024 + headroom, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            read_las(path);
            return 4;
        } catch (const UserError& e) {
            const std::string expected =
                "Cannot read the LAS file " + path.string() + ": Cannot allocate memory.";
            return e.what() == expected ? 0 : 2;
        } catch (...) {
            return 3;
        }
    });
}

TEST(LasReader, AFileLargerThanTheMemoryLeftIsASentence) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves the address space a limit would take away.";
#else
    const test_support::TempFolder folder;
    const auto path = folder / "dense.las";
    {
        // 32 MB of one-digit values: 128 MB as doubles.
        std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nA. :\nB. :\nC. :\n~A\n";
        const std::string row = "1 2 3 4\n";
        for (int i = 0; i < 4 * 1024 * 1024; ++i) {
            text += row;
        }
        test_support::write_file(path, text);
    }
    EXPECT_EQ(read_with_little_memory(path, 16u << 20), 0) << "the file's bytes do not fit";
    EXPECT_EQ(read_with_little_memory(path, 96u << 20), 0) << "its samples do not fit";
#endif
}

TEST(LasReader, ReadsAFileFromDiskAndNamesOneItCannotRead) {
    const test_support::TempFolder temp;
    const auto& folder = temp.path();
    const auto path = folder / "well.las";
    test_support::write_file(path, SAMPLE_20);
    EXPECT_EQ(read_las(path).station_count(), 3u);
    try {
        read_las(folder / "missing.las");
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read the LAS file " +
                                             (folder / "missing.las").string() +
                                             ": No such file or directory.");
    }
    EXPECT_THROW(read_las(folder), UserError);
}

}  // namespace
}  // namespace strata
