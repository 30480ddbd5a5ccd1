#include "config/las_inspection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "common/user_error.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

// One column of the test file. The first curve of a list is the index, and the rows must give
// their values in the order of the curves.
struct Curve {
    const char* mnemonic;
    const char* unit;
};

// A small LAS 2.0 file: one ~C line per curve and the given data rows, NULL -999.25.
std::string las_text(const std::vector<Curve>& curves, const std::vector<std::string>& rows) {
    // STRT, STOP and STEP stay at 0.0 whatever rows are given, so a test that expects 1000 to 1001
    // also shows that the range comes from the data and not from the header.
    std::string text =
        "~Version information\n"
        " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
        "~Well information\n"
        " STRT.F  0.0 : START DEPTH\n"
        " STOP.F  0.0 : STOP DEPTH\n"
        " STEP.F  0.0 : STEP\n"
        " NULL.   -999.25 : NULL VALUE\n"
        " WELL.   TEST WELL : WELL\n"
        "~Curve information\n";
    // {"DEPT", "FT"} becomes " DEPT.FT   : curve". The unit follows the dot directly, so an empty
    // unit leaves only blanks before the colon, and "ft." keeps its own dot.
    for (const Curve& curve : curves) {
        text += ' ';
        text += curve.mnemonic;
        text += '.';
        text += curve.unit;
        text += "   : curve\n";
    }
    text += "~A\n";
    // WRAP is NO, so each row is a full depth step with one value per curve. Without rows the text
    // ends right after ~A, which is the case of a file without samples.
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

class LasInspectionTest : public ::testing::Test {
  protected:
    fs::path write(const std::vector<Curve>& curves, const std::vector<std::string>& rows) {
        const fs::path path = dir_ / ("well" + std::to_string(++count_) + ".las");
        test_support::write_file(path, las_text(curves, rows));
        return path;
    }
    std::string error_of(const fs::path& path) {
        try {
            inspect_las(path);
        } catch (const UserError& error) {
            return error.what();
        }
        return "inspected";
    }

    test_support::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const fs::path dir_ = folder_.path();
    int count_ = 0;
};

TEST_F(LasInspectionTest, GivesPlottableCurvesDepthRangeAndUnit) {
    const LasInspection well = inspect_las(write({{"DEPT", "FT"}, {"GR", "GAPI"}, {"ILD", "OHMM"}},
                                                 {"1000.0 50 2", "1000.5 60 3", "1001.0 70 4"}));
    // The index DEPT is left out, and the other curves keep the order of the file.
    EXPECT_EQ(well.curves, (std::vector<std::string>{"GR", "ILD"}));
    EXPECT_EQ(well.depth_min, 1000.0);
    EXPECT_EQ(well.depth_max, 1001.0);
    EXPECT_EQ(depth_unit_text(well.depth_unit), "ft");
}

TEST_F(LasInspectionTest, DescribesEachPlottableCurveWithItsUnitAndDescription) {
    std::string text = las_text({{"DEPT", "FT"}}, {});
    text = text.substr(0, text.find("~A"));
    text += " GR  .GAPI    : Gamma ray\n"
            " ILD .OHMM    : Deep induction resistivity\n"
            " CALI.        :\n"
            "~A\n"
            "1000.0 50 2 8.5\n"
            "1000.5 60 3 8.6\n";
    const fs::path path = dir_ / "described.las";
    test_support::write_file(path, text);
    const LasInspection well = inspect_las(path);
    ASSERT_EQ(well.curves, (std::vector<std::string>{"GR", "ILD", "CALI"}));
    EXPECT_EQ(well.curve_descriptions,
              (std::vector<CurveDescription>{{"GR", "GAPI", "Gamma ray"},
                                             {"ILD", "OHMM", "Deep induction resistivity"},
                                             {"CALI", "", ""}}));
    ASSERT_NE(find_curve_description(well, "ILD"), nullptr);
    EXPECT_EQ(find_curve_description(well, "ILD")->unit, "OHMM");
    EXPECT_EQ(find_curve_description(well, "DEPT"), nullptr);
}

TEST_F(LasInspectionTest, NamesTheCurvesWithoutASingleValue) {
    // SP holds only the declared NULL; SN only an undeclared -9999 far from nothing else.
    const LasInspection well = inspect_las(
        write({{"DEPT", "FT"}, {"SP", "MV"}, {"SN", "OHMM"}, {"GR", "GAPI"}},
              {"1000.0 -999.25 -9999 50", "1000.5 -999.25 -9999 60", "1001.0 -999.25 -9999 70"}));
    EXPECT_EQ(well.curves, (std::vector<std::string>{"SP", "SN", "GR"}));
    EXPECT_EQ(well.curves_without_values, (std::vector<std::string>{"SP", "SN"}));
}

TEST_F(LasInspectionTest, ExcludesDepthColumnsAndTheIndexWhereverTheyStand) {
    struct Case {
        std::vector<Curve> curves;
        std::vector<std::string> plottable;
    };
    // DEPT, DEPTH and MD are depth columns in any letter case and at any place, while the
    // remaining curves keep their own spelling, such as "Sp" and "gr". The last row shows the
    // limit of the suffix rule: a repeated GR stays plottable as "GR:2".
    const std::vector<Case> cases{
        {{{"DEPT", "FT"}, {"DEPTH", "FT"}, {"GR", "GAPI"}}, {"GR"}},
        {{{"MD", "FT"}, {"Depth", "FT"}, {"GR", "GAPI"}}, {"GR"}},
        {{{"DEPT", "M"}, {"GR", "GAPI"}, {"dept", "M"}, {"Sp", "MV"}}, {"GR", "Sp"}},
        {{{"md", "M"}, {"Rt", "OHMM"}, {"MD", "M"}, {"gr", "GAPI"}}, {"Rt", "gr"}},
        // A repeated depth column is read as "DEPT:2", "MD:2", "DEPTH:2": still a depth column.
        {{{"DEPT", "FT"}, {"GR", "GAPI"}, {"DEPT", "FT"}}, {"GR"}},
        {{{"DEPT", "FT"}, {"DEPT", "FT"}, {"GR", "GAPI"}, {"DEPT", "M"}}, {"GR"}},
        {{{"MD", "FT"}, {"MD", "M"}, {"DEPTH", "FT"}, {"DEPTH", "M"}, {"GR", "GAPI"}}, {"GR"}},
        {{{"DEPT", "FT"}, {"GR", "GAPI"}, {"GR", "GAPI"}}, {"GR", "GR:2"}},
    };
    for (const Case& c : cases) {
        // Builds a row as wide as the curve list: three curves give "100 1 1". The second row
        // replaces the first three characters to give "200 1 1", so the starting number must keep
        // three digits.
        std::string row = "100";
        for (std::size_t i = 1; i < c.curves.size(); ++i) {
            row += " 1";
        }
        const LasInspection well = inspect_las(write(c.curves, {row, "200" + row.substr(3)}));
        EXPECT_EQ(well.curves, c.plottable) << c.curves[0].mnemonic;
    }
}

TEST_F(LasInspectionTest, TakesTheRangeOfFiniteIndexValuesInEitherDirection) {
    // The rows run from deep to shallow, so taking the first and last index values as minimum and
    // maximum would give them swapped.
    const LasInspection down =
        inspect_las(write({{"DEPT", "M"}, {"GR", "GAPI"}}, {"5000 1", "3000 2", "1000 3"}));
    EXPECT_EQ(down.depth_min, 1000.0);
    EXPECT_EQ(down.depth_max, 5000.0);
    EXPECT_EQ(depth_unit_text(down.depth_unit), "m");

    // Null depths stand at the start, in the middle and at the end. Leaving them out gives 1200,
    // 1100 and 1300, hence 1100 to 1300. The row at 1300 counts although its GR is null, because
    // only the index decides.
    const LasInspection nulls = inspect_las(
        write({{"DEPT", "FT"}, {"GR", "GAPI"}},
              {"-999.25 1", "1200 2", "-999.25 3", "1100 4", "1300 -999.25", "-999.25 5"}));
    EXPECT_EQ(nulls.depth_min, 1100.0);
    EXPECT_EQ(nulls.depth_max, 1300.0);

    // One valid depth is enough: minimum and maximum are then the same value, and the well is not
    // refused.
    const LasInspection single =
        inspect_las(write({{"DEPT", "FT"}, {"GR", "GAPI"}}, {"-999.25 1", "1500 2"}));
    EXPECT_EQ(single.depth_min, 1500.0);
    EXPECT_EQ(single.depth_max, 1500.0);
}

TEST_F(LasInspectionTest, AcceptsTheWrittenFormsOfFeetAndMetres) {
    for (const char* unit : {"FT", "ft.", "feet", "F", "M", "metres"}) {
        const LasInspection well = inspect_las(write({{"DEPT", unit}, {"GR", "GAPI"}}, {"1 2"}));
        // The first letter is enough to tell the expected unit because the texts listed above
        // begin with F or M in either case. A new text in the list must keep to that.
        const std::string expected = (unit[0] == 'M' || unit[0] == 'm') ? "m" : "ft";
        EXPECT_EQ(depth_unit_text(well.depth_unit), expected) << unit;
    }
}

TEST_F(LasInspectionTest, RefusesInTheDocumentedOrder) {
    struct Case {
        const char* what;
        std::vector<Curve> curves;
        std::vector<std::string> rows;
        const char* message;
    };
    // The order is samples, plottable curves, valid depths, unit. Several rows break more than one
    // rule to fix it: the second has no rows, no curve beside the index and the unit KM, and must
    // report the missing samples. The row "no depth before unit" has only null depths and KM, and
    // must report the depths.
    const std::vector<Case> cases{
        {"no data lines",
         {{"DEPT", "FT"}, {"GR", "GAPI"}},
         {},
         "LAS file contains no depth samples."},
        {"no data and no curves and bad unit",
         {{"DEPT", "KM"}},
         {},
         "LAS file contains no depth samples."},
        {"only the index",
         {{"DEPT", "FT"}},
         {"1000", "1001"},
         "LAS file does not contain any plottable curves."},
        {"only depth columns",
         {{"MD", "FT"}, {"DEPTH", "FT"}, {"Dept", "FT"}},
         {"1 1 1"},
         "LAS file does not contain any plottable curves."},
        {"no curves before unit",
         {{"DEPT", "S"}},
         {"1"},
         "LAS file does not contain any plottable curves."},
        {"all null",
         {{"DEPT", "FT"}, {"GR", "GAPI"}},
         {"-999.25 1", "-999.25 2"},
         "LAS file contains no valid depths."},
        {"no depth before unit",
         {{"DEPT", "KM"}, {"GR", "GAPI"}},
         {"-999.25 1"},
         "LAS file contains no valid depths."},
        {"time index",
         {{"TIME", "s"}, {"GR", "GAPI"}},
         {"1 2", "2 3"},
         "Unsupported LAS depth unit 's'; expected ft or m."},
        {"empty unit",
         {{"DEPT", ""}, {"GR", "GAPI"}},
         {"1 2"},
         "Unsupported LAS depth unit ''; expected ft or m."},
        {"usft",
         {{"DEPT", "USFT"}, {"GR", "GAPI"}},
         {"1 2"},
         "Unsupported LAS depth unit 'USFT'; expected ft or m."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_of(write(c.curves, c.rows)), c.message) << c.what;
    }
}

TEST_F(LasInspectionTest, PassesOnTheReadersErrorForAMissingFile) {
    // Only the type of the error is fixed here, not its sentence, which belongs to the reader.
    EXPECT_THROW(inspect_las(dir_ / "absent.las"), UserError);
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// A LAS 3.0 well indexed in `index_unit` whose tops data set has its depth column in `top_unit`.
LasDataSet las30_with_tops(const std::string& index_unit, const std::string& top_unit) {
    // Both tops carry the same unit, and their depths lie within the two samples at 1000 and 1001
    // when the units agree.
    LasDataSet data;
    data.curves = {{"DEPT", index_unit, "", {1000.0, 1001.0}}, {"GR", "API", "", {50.0, 60.0}}};
    data.tops = {{"Viking", 1000.0, top_unit}, {"Colony", 1000.5, top_unit}};
    return data;
}

TEST(LasInspectionTops, TheFilesTopsInTheWellsDepthUnit) {
    struct Case {
        const char* index_unit;
        const char* top_unit;
        std::vector<FormationTop> expected;
    };
    // Tops are converted only when their unit differs from the index: 1000 m becomes 1000 /
    // 0.3048, about 3280.84 ft, and 1000 ft becomes 304.8 m. Writing the expected values as
    // expressions keeps their full precision. "F" and "FT" count as the same unit, so that row
    // stays unchanged.
    const std::vector<Case> cases = {
        {"M", "M", {{"Viking", 1000.0}, {"Colony", 1000.5}}},
        {"FT", "F", {{"Viking", 1000.0}, {"Colony", 1000.5}}},
        {"M", "", {{"Viking", 1000.0}, {"Colony", 1000.5}}},  // no unit: the well's
        {"FT", "M", {{"Viking", 1000.0 / 0.3048}, {"Colony", 1000.5 / 0.3048}}},
        {"M", "FT", {{"Viking", 1000.0 * 0.3048}, {"Colony", 1000.5 * 0.3048}}},
        {"M", "S", {}},  // a unit that is no depth: left out, no error
    };
    for (const Case& c : cases) {
        const LasInspection well = inspect_las(las30_with_tops(c.index_unit, c.top_unit));
        EXPECT_EQ(well.tops, c.expected) << c.index_unit << " / " << c.top_unit;
        // Checked on each row, so the well stays usable even where its tops are left out for their
        // unit.
        EXPECT_EQ(well.curves, (std::vector<std::string>{"GR"}));
    }
}

}  // namespace
}  // namespace strata
