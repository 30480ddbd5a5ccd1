// The well's identity as the ~Well section states it, for the head of a printed log.
#include "las/las_well_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "las/las_reader.h"

namespace strata {
namespace {

// Only the version and the lines of ~Well vary between cases; the curves and the two data rows are
// fixed. Each line in `well_lines` has to bring its own line break, as the ~Curve title follows
// directly.
std::string las_with_well(const std::string& version, const std::string& well_lines) {
    return "~Version\n VERS. " + version + " : LAS\n WRAP. NO : One line\n~Well\n" + well_lines +
           "~Curve\n DEPT.M : Depth\n GR.API : Gamma\n~A\n 1000 50\n 1001 60\n";
}

// Joining label and value into one string lets a case check the labels, the values and their order
// in a single comparison.
std::vector<std::string> lines_of(const std::vector<WellIdentityItem>& items) {
    std::vector<std::string> lines;
    for (const WellIdentityItem& item : items) lines.push_back(item.label + ": " + item.value);
    return lines;
}

TEST(LasWellIdentity, TheItemsTheWellSectionHoldsInTheirFixedOrder) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"LAS 2.0, every item, written in another order, colons inside a value",
         las_with_well("2.0",
                       " DATE. 13-DEC-86 10:15 : Log date\n SRVC. ANY LOGGING COMPANY LTD. : "
                       "Service company\n UWI . 100/10-10-010-10W0/0 : Unique well id\n"
                       " LOC . 10-10-010-10W0 : Location\n FLD . EDAM : Field\n"
                       " COMP. ANY OIL COMPANY LTD. : Company\n WELL. ANY ET AL OIL WELL #12 : "
                       "Well\n NULL. -999.25 : Null\n"),
         {"Well: ANY ET AL OIL WELL #12", "Company: ANY OIL COMPANY LTD.", "Field: EDAM",
          "Location: 10-10-010-10W0", "UWI: 100/10-10-010-10W0/0",
          "Service company: ANY LOGGING COMPANY LTD.", "Date: 13-DEC-86 10:15"}},
        {"LAS 1.2 writes the values after the colon",
         las_with_well("1.20",
                       " WELL. WELL : ANY ET AL 12\n COMP. COMPANY : ANY OIL CO\n"
                       " NULL. -999.25 : Null\n"),
         {"Well: ANY ET AL 12", "Company: ANY OIL CO"}},
        {"an API number where there is no UWI; blank values are left out",
         las_with_well("2.0",
                       " WELL. 15/9-F-11 : Well\n API . 42-501-20130 : API number\n"
                       " FLD .   : Field\n DATE. : Date\n"),
         {"Well: 15/9-F-11", "API: 42-501-20130"}},
        {"the UWI rather than the API number when both are given",
         las_with_well("2.0", " API . 42-501-20130 : API\n UWI . 42501201300000 : UWI\n"),
         {"UWI: 42501201300000"}},
        {"no identity at all", las_with_well("2.0", " NULL. -999.25 : Null\n"), {}},
        {"values that say nothing: the NULL as text or number, and the words for no value",
         las_with_well("2.0",
                       " NULL. -999.25 : Null\n WELL. A-1 : Well\n COMP. -999.2500 : Company\n"
                       " FLD . Unknown : Field\n LOC . NONE : Location\n SRVC. n/a : Service\n"
                       " DATE. - : Date\n"),
         {"Well: A-1"}},
        {"a NULL written as a word is no value either",
         las_with_well("2.0", " NULL. NaN : Null\n WELL. NaN : Well\n FLD . NaNa : Field\n"),
         {"Field: NaNa"}},
        {"an unknown UWI gives way to a real API number",
         las_with_well("2.0", " UWI . UNKNOWN : UWI\n API . 42-501-20130 : API\n"),
         {"API: 42-501-20130"}},
        {"a UWI of the NULL value gives way too",
         las_with_well("2.0", " NULL. -999.25 : Null\n UWI . -999.25 : UWI\n API . 0512 : API\n"),
         {"API: 0512"}},
        {"a time with a format in braces",
         las_with_well("2.0",
                       " DATE. 2018-02-06 14:55:41 : Log Export Date {yyyy-MM-dd HH:mm:ss}\n"),
         {"Date: 2018-02-06 14:55:41"}},
        {"the company of our own CSV conversion is not the well's operator",
         las_with_well("2.0", " WELL. W : Well\n COMP. Quillmere Consulting LLC : Company\n"),
         {"Well: W"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines_of(well_identity(parse_las(c.text))), c.expected) << c.what;
    }
}

// A hex escape in a literal runs on for as long as hex digits follow. Here "t", a blank and "s"
// end the escapes, so each one stands for a single byte.
TEST(LasWellIdentity, ALatinOneWellReadsAsUtf8) {
    // "Société Nationale" and "Åsgard" in Latin-1 bytes.
    const LasDataSet well = parse_las(las_with_well(
        "2.0", " COMP. Soci\xe9t\xe9 Nationale : Company\n FLD . \xc5sgard : Field\n"));
    EXPECT_EQ(
        lines_of(well_identity(well)),
        (std::vector<std::string>{"Company: Soci\u00e9t\u00e9 Nationale", "Field: \u00c5sgard"}));
}

}  // namespace
}  // namespace strata
