#include "las/las_header_line.h"

#include <gtest/gtest.h>

#include <string>

namespace strata {
namespace {

struct HeaderCase {
    const char* line;
    const char* mnemonic;
    const char* unit;
    const char* value;
    const char* description;
};

const HeaderCase HEADER_CASES[] = {
    // The standard form.
    {" STRT.M        1670.0000 :START DEPTH", "STRT", "M", "1670.0000", "START DEPTH"},
    {"DEPT.M                      :  1  DEPTH", "DEPT", "M", "", "1  DEPTH"},
    // Empty unit and value.
    {" NULL.           -999.2500:", "NULL", "", "-999.2500", ""},
    {" LOC .            :", "LOC", "", "", ""},
    // Spaces before the full stop; a mnemonic holding spaces, brackets or full stops.
    {"STRT    .M              1670.0000                :START DEPTH", "STRT", "M", "1670.0000",
     "START DEPTH"},
    {"NEUT(N)  .CPS       00 000 00 00          :  2  NEUT(N)", "NEUT(N)", "CPS", "00 000 00 00",
     "2  NEUT(N)"},
    {"T2_DIST[0].MS   : T2 bin", "T2_DIST[0]", "MS", "", "T2 bin"},
    {"UFLG[36].                                              :USIT FLAG", "UFLG[36]", "", "",
     "USIT FLAG"},
    {"I. Res..OHM-M                  : I. Res.", "I. Res.", "OHM-M", "", "I. Res."},
    {"Cond..MS/M                     : Cond.", "Cond.", "MS/M", "", "Cond."},
    // Units beginning with a full stop; a stray full stop before the mnemonic.
    {"STRT    ..1IN   986904.0000    : START INDEX", "STRT", ".1IN", "986904.0000", "START INDEX"},
    {"DEPT..1IN  : depth", "DEPT", ".1IN", "", "depth"},
    {" .ILM .OHMM                   :  7  MEDIUM RESISTIVITY", "ILM", "OHMM", "",
     "7  MEDIUM RESISTIVITY"},
    {" .OHMM                   :  5  RXO RESISTIVITY", "", "OHMM", "", "5  RXO RESISTIVITY"},
    // The description follows the last colon; colons inside values such as times.
    {"TIME.  14:48:00  : Time logged", "TIME", "", "14:48:00", "Time logged"},
    {"DATE.  13:45", "DATE", "", "13:45", ""},
    {"COMP. ACME: a: b : Company", "COMP", "", "ACME: a: b", "Company"},
    // Colons of a format in braces belong to the description; elsewhere the last colon decides.
    {"DATE. 2018-02-06 14:55:41 : Log Export Date {yyyy-MM-dd HH:mm:ss}", "DATE", "",
     "2018-02-06 14:55:41", "Log Export Date {yyyy-MM-dd HH:mm:ss}"},
    {"TIME. 14:55 : Time {HH:mm}", "TIME", "", "14:55", "Time {HH:mm}"},
    {"NOTE. a {b:c} d : e", "NOTE", "", "a {b:c} d", "e"},
    {"NOTE. a} b : c", "NOTE", "", "a} b", "c"},
    {"NOTE. x : y {z", "NOTE", "", "x", "y {z"},
    // Tabs in place of spaces; missing colons.
    {"VERS.\t2.0\tCWLS\tLOG", "VERS", "", "2.0\tCWLS\tLOG", ""},
    {"FLD\t.\tSOUTH\tRIVER\t\tFIELD", "FLD", "", "SOUTH\tRIVER\t\tFIELD", ""},
    {"STEP.FT\t-0.100\t\tSTEP", "STEP", "FT", "-0.100\t\tSTEP", ""},
    {"FIID.      3006               File Type Identifier", "FIID", "",
     "3006               File Type Identifier", ""},
    // No full stop: the text before the colon is the mnemonic, after it the value.
    {"Date : 12-JAN-2001", "Date", "", "12-JAN-2001", ""},
    {"TRACK", "TRACK", "", "", ""},
    // Numbers in units, values with full stops, the unit ends at the first blank.
    {"BHT .DEGC         35.5000:   BOTTOM HOLE TEMPERATURE", "BHT", "DEGC", "35.5000",
     "BOTTOM HOLE TEMPERATURE"},
    {"DT  .US/M     \t\t     :  2  SONIC TRANSIT TIME", "DT", "US/M", "", "2  SONIC TRANSIT TIME"},
    {"COMP.  ANY OIL CO. LTD.  : COMPANY", "COMP", "", "ANY OIL CO. LTD.", "COMPANY"},
    // A renamed duplicate written back by our writer.
    {" GR:2    .API  : gamma", "GR:2", "API", "", "gamma"},
};

class HeaderLine : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLine, SplitsAsTheStandardAndRealFilesWrite) {
    const HeaderCase& c = GetParam();
    const LasHeaderItem item = parse_las_header_line(c.line);
    EXPECT_EQ(item.mnemonic, c.mnemonic) << c.line;
    EXPECT_EQ(item.unit, c.unit) << c.line;
    EXPECT_EQ(item.value, c.value) << c.line;
    EXPECT_EQ(item.description, c.description) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderLine, ::testing::ValuesIn(HEADER_CASES));

TEST(HeaderLineLong, AValueOfFiftyThousandCharactersIsKeptWhole) {
    const std::string value(50000, 'x');
    const LasHeaderItem item = parse_las_header_line("TREPORT. " + value + " : report");
    EXPECT_EQ(item.mnemonic, "TREPORT");
    EXPECT_EQ(item.value, value);
    EXPECT_EQ(item.description, "report");
}

}  // namespace
}  // namespace strata
