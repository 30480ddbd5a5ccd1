#include "las/las_mnemonics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strata {
namespace {

std::vector<std::string> renamed(const std::vector<std::string>& written) {
    std::vector<LasCurve> curves;
    for (const std::string& m : written) {
        curves.push_back(LasCurve{m, "", "", {}});
    }
    make_mnemonics_unique(curves);
    std::vector<std::string> result;
    for (const LasCurve& c : curves) {
        result.push_back(c.mnemonic);
    }
    return result;
}

struct RenameCase {
    std::vector<std::string> written;
    std::vector<std::string> expected;
};

TEST(Mnemonics, RepeatedAndMissingMnemonicsGetDocumentedNames) {
    const RenameCase cases[] = {
        {{"DEPT", "GR", "RHOB"}, {"DEPT", "GR", "RHOB"}},
        {{"DEPT", "GR", "GR", "GR"}, {"DEPT", "GR", "GR:2", "GR:3"}},
        {{"DEPT", "SFLU", "NPHI", "SFLU"}, {"DEPT", "SFLU", "NPHI", "SFLU:2"}},
        {{"DEPT", "", "", "ILD"}, {"DEPT", "UNKNOWN", "UNKNOWN:2", "ILD"}},
        // A name written in the file is never taken by a renamed curve.
        {{"GR", "GR", "GR:2"}, {"GR", "GR:3", "GR:2"}},
        // Letter case is kept; names equal only without regard to case stay distinct.
        {{"Dept", "gr", "GR"}, {"Dept", "gr", "GR"}},
    };
    for (const RenameCase& c : cases) {
        EXPECT_EQ(renamed(c.written), c.expected);
    }
}

TEST(Mnemonics, EachCurveKeepsTheNameTheFileWroteEvenWhenTheRulesRunAgain) {
    std::vector<LasCurve> curves;
    for (const char* m : {"DEPT", "GR", "DEPT", "GR:2", ""}) {
        curves.push_back(LasCurve{m, "", "", {}});
    }
    make_mnemonics_unique(curves);
    // A data comment that names more columns runs the rules over every curve again.
    curves.push_back(LasCurve{"DEPT", "", "", {}});
    make_mnemonics_unique(curves);
    std::vector<std::string> names;
    std::vector<std::string> written;
    for (const LasCurve& c : curves) {
        names.push_back(c.mnemonic);
        written.push_back(c.written_mnemonic);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"DEPT", "GR", "DEPT:2", "GR:2", "UNKNOWN", "DEPT:3"}));
    EXPECT_EQ(written, (std::vector<std::string>{"DEPT", "GR", "DEPT", "GR:2", "UNKNOWN", "DEPT"}));
}

}  // namespace
}  // namespace strata
