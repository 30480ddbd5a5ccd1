#include "csv_import/csv_to_las.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "csv_test_files.h"
#include "las/las_dataset.h"
#include "las/las_reader.h"
#include "las/las_well_identity.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// Stands for a NULL sample in the lists of expected values. NaN is not equal to itself, so such
// lists have to be compared through expect_samples, not with ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The error sentence of a conversion that must fail, or a note that it did not.
std::string conversion_error(const fs::path& csv, const std::optional<fs::path>& las = {}) {
    // Only UserError is turned into text. Any other exception passes through and fails the test,
    // so a fault reported with the wrong type cannot go unnoticed.
    try {
        convert_csv_to_las(csv, las);
    } catch (const UserError& error) {
        return error.what();
    }
    return "(no error)";
}

void expect_samples(const LasCurve& curve, const std::vector<double>& expected) {
    // The size check must come first, because the loop indexes both vectors. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(curve.samples.size(), expected.size()) << curve.mnemonic;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(curve.samples[i])) << curve.mnemonic << " sample " << i;
        } else {
            // Exact equality works although the value has been through the LAS text: a cell with
            // at most ten decimals is written in full, and so reads back as the same double.
            EXPECT_EQ(curve.samples[i], expected[i]) << curve.mnemonic << " sample " << i;
        }
    }
}

std::vector<std::string> mnemonics(const LasDataSet& las) {
    std::vector<std::string> names;
    for (const auto& curve : las.curves) {
        names.push_back(curve.mnemonic);
    }
    return names;
}

std::vector<std::string> units(const LasDataSet& las) {
    std::vector<std::string> result;
    for (const auto& curve : las.curves) {
        result.push_back(curve.unit);
    }
    return result;
}

// The data lines of the ~A section, each split into its value texts.
std::vector<std::vector<std::string>> data_lines(const std::string& las_text) {
    std::vector<std::vector<std::string>> lines;
    // The leading line break makes the match start at the beginning of a line, so "~A" within a
    // header text is not taken for the section.
    const std::size_t ascii = las_text.find("\n~A");
    if (ascii == std::string::npos) {
        return lines;
    }
    // ascii points at the line break before "~A". Searching from ascii + 1 skips it and finds the
    // one that ends the section's title line; the data starts right after that.
    std::istringstream in(las_text.substr(las_text.find('\n', ascii + 1) + 1));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> values;
        std::string word;
        while (words >> word) {
            values.push_back(word);
        }
        if (!values.empty()) {
            lines.push_back(values);
        }
    }
    return lines;
}

// ASSERT macros need a function that returns void, so a missing item is recorded with ADD_FAILURE.
// The NaN returned then fails the caller's comparison as well.
double well_number(const LasDataSet& las, const char* mnemonic) {
    const LasHeaderItem* item = las.well_item(mnemonic);
    if (item == nullptr) {
        ADD_FAILURE() << "no well item " << mnemonic;
        return NaN;
    }
    return std::stod(item->value);
}

// GoogleTest builds a new fixture for each TEST_F, so every test starts with its own folder.
// Within one test, repeated convert() calls write over the same two files.
class CsvToLas : public ::testing::Test {
  protected:
    // Writes `text` as well.csv, converts it to well.las and reads that back.
    LasDataSet convert(const std::string& text) {
        write_file(csv_, text);
        // The function returns the path it wrote, which must be the destination exactly as given.
        EXPECT_EQ(convert_csv_to_las(csv_, las_), las_);
        return read_las(las_);
    }

    // Has to stay declared before csv_ and las_: members are initialized in order of declaration,
    // and both paths are built from folder_.
    TempFolder folder_;
    const fs::path csv_ = folder_ / "well.csv";
    const fs::path las_ = folder_ / "well.las";
};

TEST_F(CsvToLas, EveryFaultOfTheFileHasItsOwnSentence) {
    struct Case {
        const char* what;
        std::string csv;
        std::string message;
    };
    // These two lines are rows 1 and 2, so the first data row in the cases below is row 3. They
    // name three columns, which is the count expected in each data row.
    const std::string names_units = "MD,GR,NPHI\nft,api,v/v\n";
    // Where a file has several faults, the cases fix which one is reported. Faults of the names
    // come before those of data rows, a wrong cell count or number comes before depth faults, and
    // depth faults come before a bad depth unit. Blank rows are skipped but still counted: after
    // the good row 3 and blank rows 4 to 6, the lone "4" is row 7. Blank cells at the end of a
    // data row are dropped only beyond the expected count, so "1,2,3,4,, ," has 4 columns, not 7.
    const Case cases[] = {
        {"empty file", "", "CSV requires a channel-name row and a units row."},
        {"names row only", "MD,GR\n", "CSV requires a channel-name row and a units row."},
        {"byte-order mark and names row only", "\xEF\xBB\xBFMD,GR",
         "CSV requires a channel-name row and a units row."},
        {"two trailing commas on the names row", "MD,GR,,\nft,api,,\n1,2\n2,3\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"empty name between two others", "MD,,GR\nft,,api\n1,2,3\n2,3,4\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"one column", "MD\nft\n1\n2\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"one column and a trailing comma", "MD,\nft,\n1\n2\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"fewer units than names", "MD,GR\nft\n1,2\n2,3\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"more units than names", "MD,GR\nft,api,x\n1,2\n2,3\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"blank name of spaces", "MD, ,GR\nft,,api\n1,2,3\n2,3,4\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"empty line before the names row", "\nMD,GR\nft,api\n1,2\n2,3\n",
         "CSV column names and units must have the same count (at least two columns)."},
        {"TVD first", "TVD,GR\nft,api\n1,2\n2,3\n", "First CSV column must be MD, DEPT, or DEPTH."},
        {"depth name with a full stop", "DEPT.,GR\nft,api\n1,2\n2,3\n",
         "First CSV column must be MD, DEPT, or DEPTH."},
        {"GR and gr", "MD,GR,gr\nft,api,api\n1,2,3\n2,3,4\n",
         "CSV channel names must be unique (case-insensitive)."},
        {"later dept clashes with the depth column", "MD,dept\nft,ft\n1,2\n2,3\n",
         "CSV channel names must be unique (case-insensitive)."},
        {"names unique only before trimming", "MD,GR, GR \nft,api,api\n1,2,3\n2,3,4\n",
         "CSV channel names must be unique (case-insensitive)."},
        {"name fault before data faults", "MD,GR,Gr\nft,api,api\n1\nx,y,z\n",
         "CSV channel names must be unique (case-insensitive)."},
        {"one cell too few after counted blank rows", names_units + "1,2,3\n\n ,  ,\n,,\n4\n",
         "CSV row 7 has 1 columns; expected 3."},
        {"one cell too few", names_units + "1,2\n", "CSV row 3 has 2 columns; expected 3."},
        {"extra non-blank cell", names_units + "1,2,3,4\n", "CSV row 3 has 4 columns; expected 3."},
        {"extra cell before trailing blanks", names_units + "1,2,3,4,, ,\n",
         "CSV row 3 has 4 columns; expected 3."},
        {"blank cell in the middle is not dropped", names_units + "1,2\n2,,3,\n3,4\n",
         "CSV row 3 has 2 columns; expected 3."},
        {"quoted comma", names_units + "1,\"12,5\",3\n",
         "CSV row 3, column GR: invalid number '12,5'."},
        {"first column in its own letter case", "md,GR\nft,api\n1,2\n1x,3\n",
         "CSV row 4, column md: invalid number '1x'."},
        {"name and text as trimmed", "MD , Gr \nft,api\n1, 2 3 \n",
         "CSV row 3, column Gr: invalid number '2 3'."},
        {"hexadecimal", names_units + "1,0x10,3\n", "CSV row 3, column GR: invalid number '0x10'."},
        {"decimal comma", names_units + "1,2,0,3\n", "CSV row 3 has 4 columns; expected 3."},
        {"digit separator", names_units + "1,2,1_000\n",
         "CSV row 3, column NPHI: invalid number '1_000'."},
        {"text cell", names_units + "\n\n1,2,abc\n",
         "CSV row 5, column NPHI: invalid number 'abc'."},
        {"row with a line break in quotes counts once", names_units + "1,\"2\n\",3\n2,x,3\n",
         "CSV row 4, column GR: invalid number 'x'."},
        {"first faulty row is reported", names_units + "1,2,3\n2,3\n3,4,5\n4,x,5\n",
         "CSV row 4 has 2 columns; expected 3."},
        {"number fault before a later count fault", names_units + "1,2,3\n2,z,4\n3\n",
         "CSV row 4, column GR: invalid number 'z'."},
        {"row fault before depth faults", names_units + "5,2,3\n5,2,3\n1,2\n",
         "CSV row 5 has 2 columns; expected 3."},
        {"no data rows", names_units, "CSV requires at least two depth stations."},
        {"one data row", names_units + "1,2,3\n", "CSV requires at least two depth stations."},
        {"one data row among blank rows", names_units + "\n,,\n1,2,3\n \n",
         "CSV requires at least two depth stations."},
        {"empty depth cell", names_units + "1,2,3\n,2,3\n", "CSV depth values cannot be NULL."},
        {"depth nan", names_units + "1,2,3\nnan,2,3\n", "CSV depth values cannot be NULL."},
        {"depth infinity", names_units + "-inf,2,3\n1,2,3\n", "CSV depth values cannot be NULL."},
        {"depth written as the NULL value", names_units + "-999.25,2,3\n1,2,3\n",
         "CSV depth values cannot be NULL."},
        {"repeated depth", names_units + "100,1,1\n100.5,1,1\n100.5,1,1\n",
         "CSV depth must be strictly increasing or strictly decreasing."},
        {"depth turning back", names_units + "1,1,1\n2,1,1\n1.5,1,1\n",
         "CSV depth must be strictly increasing or strictly decreasing."},
        {"bad unit and depth turning back", "MD,GR\nfoot,api\n1,1\n3,1\n2,1\n",
         "CSV depth must be strictly increasing or strictly decreasing."},
        {"bad unit and NULL depth", "MD,GR\nkm,api\n1,1\n,1\n", "CSV depth values cannot be NULL."},
        {"unit foot", "MD,GR\nfoot,api\n1,1\n2,1\n",
         "Depth unit must be ft or m (or the corresponding full name)."},
        {"unit ft.", "MD,GR\nft.,api\n1,1\n2,1\n",
         "Depth unit must be ft or m (or the corresponding full name)."},
        {"unit f", "MD,GR\nf,api\n1,1\n2,1\n",
         "Depth unit must be ft or m (or the corresponding full name)."},
        {"unit km", "MD,GR\nkm,api\n1,1\n2,1\n",
         "Depth unit must be ft or m (or the corresponding full name)."},
        {"empty unit", "MD,GR\n,api\n1,1\n2,1\n",
         "Depth unit must be ft or m (or the corresponding full name)."},
        {"quote never closed", names_units + "1,2,3\n2,\"3,4\n",
         "CSV row 4 has a quoted field that is never closed."},
        {"not UTF-8", names_units + "1,2,3\n\n2,3,4 \xB5\n", "CSV row 5 is not valid UTF-8 text."},
    };
    for (const auto& c : cases) {
        write_file(csv_, c.csv);
        EXPECT_EQ(conversion_error(csv_, las_), c.message) << c.what;
        // No case may succeed, so the LAS file must be absent after each one. A file left by one
        // case would make the later checks fail too.
        EXPECT_FALSE(fs::exists(las_)) << c.what;
    }
    // Nothing but the CSV file is left in the folder: no temporary files.
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
        EXPECT_EQ(entry.path().filename(), "well.csv") << entry.path();
    }
}

TEST_F(CsvToLas, AMissingCsvFileIsNamedAsGiven) {
    // The message repeats the path as the caller wrote it; a relative path is not made absolute.
    EXPECT_EQ(conversion_error("no-such-folder/x.csv"), "CSV not found: no-such-folder/x.csv");
    EXPECT_EQ(conversion_error(folder_ / "gone.csv"),
              "CSV not found: " + (folder_ / "gone.csv").string());
    // A folder with a CSV name exists but is not a regular file, and is reported with the same
    // sentence as a missing one.
    fs::create_directories(folder_ / "folder.csv");
    EXPECT_EQ(conversion_error(folder_ / "folder.csv"),
              "CSV not found: " + (folder_ / "folder.csv").string());
    EXPECT_FALSE(fs::exists(folder_ / "folder.las"));
}

TEST_F(CsvToLas, NeverWritesOverItsInput) {
    const std::string text = "MD,GR\nft,api\n1,2\n2,3\n";
    const std::string message = "CSV and LAS output paths must be different.";
    write_file(csv_, text);
    EXPECT_EQ(conversion_error(csv_, csv_), message);

    // A CSV file named .las without a destination: the default destination is itself.
    const fs::path named_las = folder_ / "data.las";
    // The default destination is the input path with its extension replaced by .las, which here
    // gives the input path again.
    write_file(named_las, text);
    EXPECT_EQ(conversion_error(named_las), message);
    EXPECT_EQ(read_file(named_las), text);

    // The same file reached through another spelling or a symbolic link.
    EXPECT_EQ(conversion_error(csv_, folder_ / "." / "sub" / ".." / "well.csv"), message);
    // Here the spelling differs even after folding, and only following the link shows that both
    // names lead to one file. The second check uses the link as input, so its default destination
    // is the link itself.
    fs::create_symlink(csv_, folder_ / "link.las");
    EXPECT_EQ(conversion_error(csv_, folder_ / "link.las"), message);
    EXPECT_EQ(conversion_error(folder_ / "link.las"), message);
    EXPECT_EQ(read_file(csv_), text);
}

TEST_F(CsvToLas, WritesTheItemsCurvesAndValuesOfTheCsvFile) {
    // An empty cell, nan, either infinity and the NULL value -999.25 must all come back as NaN.
    // Only the depth unit is rewritten, from ft to FT; the other units keep their letter case, and
    // an empty one stays empty.
    const LasDataSet las = convert(
        "MD,GR,RT,Pef\n"
        "ft,api,ohm.m,\n"
        "1000,50.5,2.25,3\n"
        "1000.5,,nan,-999.25\n"
        "1001,-inf,INF,12.5\n");
    EXPECT_EQ(mnemonics(las), (std::vector<std::string>{"DEPT", "GR", "RT", "PEF"}));
    EXPECT_EQ(units(las), (std::vector<std::string>{"FT", "api", "ohm.m", ""}));
    expect_samples(las.curves[0], {1000, 1000.5, 1001});
    expect_samples(las.curves[1], {50.5, NaN, NaN});
    expect_samples(las.curves[2], {2.25, NaN, NaN});
    expect_samples(las.curves[3], {3, NaN, 12.5});

    EXPECT_EQ(well_number(las, "STRT"), 1000);
    EXPECT_EQ(well_number(las, "STOP"), 1001);
    EXPECT_EQ(well_number(las, "STEP"), 0.5);
    EXPECT_EQ(well_number(las, "NULL"), -999.25);
    ASSERT_NE(las.well_item("COMP"), nullptr);
    EXPECT_EQ(las.well_item("COMP")->value, "Quillmere Consulting LLC");
    EXPECT_EQ(las.well_item("STRT")->unit, "FT");

    // Items in the order STRT, STOP, STEP, NULL, COMP among whatever else the writer adds.
    std::vector<std::string> order;
    for (const auto& item : las.well) {
        order.push_back(item.mnemonic);
    }
    std::vector<std::string> ours;
    for (const auto& name : order) {
        if (name == "STRT" || name == "STOP" || name == "STEP" || name == "NULL" ||
            name == "COMP") {
            ours.push_back(name);
        }
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"STRT", "STOP", "STEP", "NULL", "COMP"}));

    ASSERT_NE(las.version.empty(), true);
    bool version_two = false;
    for (const auto& item : las.version) {
        // Compared as a number, so the check does not depend on whether the writer puts 2, 2.0 or
        // 2.00.
        version_two = version_two || (item.mnemonic == "VERS" && std::stod(item.value) == 2.0);
    }
    EXPECT_TRUE(version_two);
}

TEST_F(CsvToLas, WritesEveryValueWithTenDecimals) {
    // 0.00000000004 is less than half of the tenth decimal, so it rounds to zero, and the negative
    // one keeps its minus sign. The empty cell becomes the NULL value, written with ten decimals
    // like the rest.
    write_file(csv_,
               "DEPTH,A,B\n"
               "m,x,y\n"
               "12.5,0.00000000004,-0.00000000004\n"
               "13,,123456.123456789012\n");
    convert_csv_to_las(csv_, las_);
    // The raw text is examined here because reading the file back as numbers would hide how many
    // decimals were written.
    const auto lines = data_lines(read_file(las_));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0],
              (std::vector<std::string>{"12.5000000000", "0.0000000000", "-0.0000000000"}));
    EXPECT_EQ(lines[1],
              (std::vector<std::string>{"13.0000000000", "-999.2500000000", "123456.1234567890"}));
}

TEST_F(CsvToLas, TrailingCommasAndBlankRowsChangeNothing) {
    const std::string plain = "MD,GR\nft,api\n1,10\n2,20\n3,30\n";
    // The names and units rows may each end in one extra comma; two on the names row are refused
    // in the table of faults above. Data rows may have any number of blank cells past the last
    // column, and those cells may hold spaces or tabs.
    const std::vector<std::pair<const char*, std::string>> variants = {
        {"one trailing comma on every row", "MD,GR,\nft,api,\n1,10,\n2,20,\n3,30,\n"},
        {"units row only", "MD,GR\nft,api,\n1,10\n2,20\n3,30\n"},
        {"many trailing commas on data rows", "MD,GR\nft,api\n1,10,,,\n2,20, ,\t,\n3,30,\n"},
        {"blank rows anywhere in the data", "MD,GR\nft,api\n\n1,10\n,\n2,20\n \n , \n3,30\n\n\n"},
        {"CR LF and a byte-order mark", "\xEF\xBB\xBFMD,GR\r\nft,api\r\n1,10\r\n2,20\r\n3,30"},
        {"old Mac line ends", "MD,GR\rft,api\r1,10\r2,20\r3,30\r"},
        {"quoted everything",
         "\"MD\",\"GR\"\n\"ft\",\"api\"\n\"1\",\" 10 \"\n\"2\",\"20\"\n3,\"30\""},
        {"spaces around cells", " MD , GR \n ft , api \n 1 ,\t10\n2 , 20\n3,30 "},
    };
    write_file(csv_, plain);
    convert_csv_to_las(csv_, las_);
    const std::string expected = read_file(las_);
    for (const auto& [what, text] : variants) {
        write_file(csv_, text);
        convert_csv_to_las(csv_, las_);
        // Whole files are compared, so the output may depend only on the cell contents. A time
        // stamp or the original spelling of a cell in the LAS file would break this test.
        EXPECT_EQ(read_file(las_), expected) << what;
    }
}

TEST_F(CsvToLas, AcceptsEveryNumberFormOfTheGrammar) {
    // Depth numbers the cases. At 9, 1e400 overflows to infinity and becomes NULL, while at 10,
    // 1e-400 underflows to a plain 0. At 12 and 13, quotes and an extra zero make no difference,
    // because NULL is recognized by its value and not by its text.
    const LasDataSet las = convert(
        "MD,V\nft,\n"
        "1,+1.5\n2,-.5\n3,5.\n4,1e3\n5,1E-2\n6,+2.5e+1\n7,NaN\n8,-Infinity\n9,1e400\n10,1e-400\n"
        "11,007\n12,\"-999.25\"\n13,-999.250\n");
    expect_samples(las.curve("V"), {1.5, -0.5, 5, 1000, 0.01, 25, NaN, NaN, NaN, 0, 7, NaN, NaN});
}

TEST_F(CsvToLas, StepIsTheMedianOfTheDepthDifferences) {
    struct Case {
        const char* what;
        std::vector<std::string> depths;
        double start;
        double stop;
        double step;
    };
    // Builds 2001 depths from 2000 down to 1000. Half steps are exact in binary and in the six
    // decimals of to_string, so each difference is exactly -0.5.
    std::vector<std::string> falling;
    for (int i = 0; i <= 2000; ++i) {
        falling.push_back(std::to_string(2000 - i * 0.5));
    }
    // For "irregular" the differences are 0.1, 0.4, 1, 0.1 and 2.4. Sorted, the middle one is 0.4,
    // whereas their mean would be 0.8. With an even number the two middle ones are averaged: 1 and
    // 2 give 1.5. Falling depths keep their sign: -10, -2 and -1 give -2.
    const Case cases[] = {
        {"regular increasing", {"100", "100.5", "101", "101.5"}, 100, 101.5, 0.5},
        {"one larger gap", {"0", "1", "2", "4"}, 0, 4, 1},
        {"even number of differences", {"0", "1", "3"}, 0, 3, 1.5},
        {"irregular", {"10", "10.1", "10.5", "11.5", "11.6", "14"}, 10, 14, 0.4},
        {"decreasing in steps of 0.5", falling, 2000, 1000, -0.5},
        {"decreasing irregular", {"50", "40", "38", "37"}, 50, 37, -2},
    };
    for (const auto& c : cases) {
        std::string text = "DEPT,GR\nm,api\n";
        for (const auto& depth : c.depths) {
            text += depth + ",1\n";
        }
        const LasDataSet las = convert(text);
        EXPECT_EQ(well_number(las, "STRT"), c.start) << c.what;
        EXPECT_EQ(well_number(las, "STOP"), c.stop) << c.what;
        // STEP needs a tolerance because a difference such as 10.5 - 10.1 is not exactly 0.4 in
        // binary. STRT and STOP are taken from the cells and must match exactly.
        EXPECT_NEAR(well_number(las, "STEP"), c.step, 1e-10) << c.what;
        EXPECT_EQ(las.curves[0].samples.front(), c.start) << c.what;
        EXPECT_EQ(las.curves[0].samples.size(), c.depths.size()) << c.what;
    }
}

TEST_F(CsvToLas, DepthUnitsInFeetOrMetresWithTheirFullNames) {
    // The unit is trimmed and compared without regard to letter case, and both spellings, meter
    // and metre, count.
    const std::pair<const char*, const char*> cases[] = {
        {"ft", "FT"},    {"FT", "FT"},    {"Feet", "FT"},   {"feet", "FT"},
        {"m", "M"},      {"M", "M"},      {"meter", "M"},   {"Metre", "M"},
        {"Meters", "M"}, {"metres", "M"}, {" metre ", "M"}, {"METRES", "M"},
    };
    for (const auto& [unit, las_unit] : cases) {
        const LasDataSet las = convert(std::string("MD,GR\n") + unit + ",API\n1,2\n2,3\n");
        EXPECT_EQ(las.curves[0].unit, las_unit) << unit;
        // API goes in and comes out unchanged, which shows that the rewriting of units stops at
        // the depth column.
        EXPECT_EQ(las.curves[1].unit, "API") << unit;
        ASSERT_NE(las.well_item("STEP"), nullptr);
        EXPECT_EQ(las.well_item("STEP")->unit, las_unit) << unit;
    }
}

TEST_F(CsvToLas, NamesBecomeUpperCaseMnemonicsAndTheFirstIsDept) {
    struct Case {
        std::string header;
        std::vector<std::string> mnemonics;
    };
    // The first column is renamed to DEPT before names are compared. So "MD,MD" and "MD,DEPTH" are
    // accepted, while "MD,dept" is refused in the table of faults above.
    const Case cases[] = {
        {"md,gr", {"DEPT", "GR"}},
        {"Depth,Gr,rHoB", {"DEPT", "GR", "RHOB"}},
        {"DEPT,NPHI", {"DEPT", "NPHI"}},
        {"MD,MD", {"DEPT", "MD"}},
        {"MD,DEPTH,GR", {"DEPT", "DEPTH", "GR"}},
        {"MD,gamma_ray_1", {"DEPT", "GAMMA_RAY_1"}},
        {"MD,r\xC3\xA9sistivit\xC3\xA9", {"DEPT", "R\xC3\x89SISTIVIT\xC3\x89"}},
    };
    for (const auto& c : cases) {
        // Completes each header with a units row and two data rows that hold a depth and otherwise
        // empty cells. For three columns the rows are "ft,u1,u2", "1,," and "2,,". The empty cells
        // count as columns here, since they lie within the expected number.
        std::string text = c.header + "\nft";
        for (std::size_t i = 1; i < c.mnemonics.size(); ++i) {
            text += ",u" + std::to_string(i);
        }
        text += "\n1" + std::string(c.mnemonics.size() - 1, ',') + "\n2" +
                std::string(c.mnemonics.size() - 1, ',') + "\n";
        const LasDataSet las = convert(text);
        EXPECT_EQ(mnemonics(las), c.mnemonics) << c.header;
    }
}

TEST_F(CsvToLas, NamesLasForbidsInAMnemonicAreWrittenWithUnderscoresAndNoted) {
    struct Case {
        std::string names;
        std::vector<std::string> mnemonics;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"MD,Gamma Ray,RES.DEEP,T:1",
         {"DEPT", "GAMMA_RAY", "RES_DEEP", "T_1"},
         {"Gamma Ray: written as GAMMA_RAY: a LAS mnemonic holds no space, full stop or colon.",
          "RES.DEEP: written as RES_DEEP: a LAS mnemonic holds no space, full stop or colon.",
          "T:1: written as T_1: a LAS mnemonic holds no space, full stop or colon."}},
        {"MD,\"a\tb  c\"", {"DEPT", "A_B__C"},
         {"a\tb  c: written as A_B__C: a LAS mnemonic holds no space, full stop or colon."}},
        {"MD,GR,gamma_ray", {"DEPT", "GR", "GAMMA_RAY"}, {}},
    };
    for (const Case& c : cases) {
        const std::size_t channels = c.mnemonics.size();
        write_file(csv_, c.names + "\nft" + std::string(channels - 1, ',') + "\n1" +
                             std::string(channels - 1, ',') + "\n2" +
                             std::string(channels - 1, ',') + "\n");
        const CsvConversion conversion = convert_csv_with_notes(csv_, las_);
        EXPECT_EQ(conversion.las_path, las_);
        std::vector<std::string> notes;
        for (const Note& note : conversion.notes) {
            notes.push_back(note_text(note));
        }
        EXPECT_EQ(notes, c.notes) << c.names;
        // Another LAS reader's view: each mnemonic is one word before the full stop.
        const LasDataSet las = read_las(las_);
        EXPECT_EQ(mnemonics(las), c.mnemonics) << c.names;
        EXPECT_TRUE(las.notes.empty()) << c.names;
    }
    write_file(csv_, "MD,GR.1,GR_1\nft,,\n1,,\n2,,\n");
    EXPECT_EQ(conversion_error(csv_, las_), "CSV channel names must be unique (case-insensitive).");
}

TEST_F(CsvToLas, TheConvertedWellDoesNotNameOurCompanyAsItsOperator) {
    const LasDataSet las = convert("MD,GR\nft,API\n1,50\n2,60\n");
    ASSERT_NE(las.well_item("COMP"), nullptr);
    EXPECT_EQ(las.well_item("COMP")->value, "Quillmere Consulting LLC");
    EXPECT_TRUE(well_identity(las).empty());
}

TEST_F(CsvToLas, TheDefaultDestinationIsBesideTheCsvFile) {
    write_file(folder_ / "data.csv", "MD,GR\nft,api\n1,2\n2,3\n");
    EXPECT_EQ(convert_csv_to_las(folder_ / "data.csv"), folder_ / "data.las");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "data.las"));

    // A name without an extension has nothing to replace, so .las is added to it.
    write_file(folder_ / "plain", "MD,GR\nft,api\n1,2\n2,3\n");
    EXPECT_EQ(convert_csv_to_las(folder_ / "plain"), folder_ / "plain.las");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "plain.las"));
}

TEST_F(CsvToLas, CreatesMissingDestinationFolders) {
    write_file(csv_, "MD,GR\nft,api\n1,2\n2,3\n");
    // Neither "out" nor "wells" exists yet, so more than one level of folders has to be created.
    const fs::path deep = folder_ / "out" / "wells" / "a.las";
    EXPECT_EQ(convert_csv_to_las(csv_, deep), deep);
    expect_samples(read_las(deep).curve("GR"), {2, 3});
}

TEST_F(CsvToLas, AFolderThatCannotBeCreatedIsASentenceAndWritesNothing) {
    write_file(csv_, "MD,GR\nft,api\n1,2\n2,3\n");
    // A regular file stands where a folder is needed. Creating the folder then fails for every
    // user, which a test built on access rights could not promise for root.
    write_file(folder_ / "blocker", "not a folder");
    const std::string message = conversion_error(csv_, folder_ / "blocker" / "a.las");
    EXPECT_NE(message.find("blocker"), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.') << message;
    EXPECT_EQ(read_file(folder_ / "blocker"), "not a folder");
}

TEST_F(CsvToLas, ReplacesAnExistingLasFileAndLeavesItsCompanionAlone) {
    write_file(las_, "old");
    // This file shares the stem of well.las, so code that replaced or removed everything named
    // "well" would be caught here.
    write_file(folder_ / "well.json", "{\"keep\": true}");
    const LasDataSet las = convert("MD,GR\nft,api\n1,2\n2,3\n");
    expect_samples(las.curve("GR"), {2, 3});
    EXPECT_EQ(read_file(folder_ / "well.json"), "{\"keep\": true}");
}

TEST_F(CsvToLas, ARefusedCsvFileLeavesTheExistingLasFileAsItWas) {
    write_file(csv_, "MD,GR\nft,api\n1,2\n2,3\n");
    convert_csv_to_las(csv_, las_);
    const std::string good = read_file(las_);
    // The bad cell is the last one, so the converter has read good rows before it fails. The LAS
    // file from the first conversion must survive byte for byte.
    write_file(csv_, "MD,GR\nft,api\n1,2\n2,x\n");
    EXPECT_EQ(conversion_error(csv_, las_), "CSV row 4, column GR: invalid number 'x'.");
    EXPECT_EQ(read_file(las_), good);
}

TEST_F(CsvToLas, AFailedWriteKeepsTheExistingLasFileAndLeavesNoTemporaryFile) {
    write_file(csv_, "MD,GR\nft,api\n1,2\n2,3\n");
    convert_csv_to_las(csv_, las_);
    const std::string good = read_file(las_);

    std::string big = "MD,GR,RT\nft,api,ohm.m\n";
    // Gives 5000 stations. With ten decimals per value, each LAS data line takes more than 35
    // characters, so the output is well over 150,000 bytes.
    for (int i = 0; i < 5000; ++i) {
        big += std::to_string(1000 + i * 0.5) + ",55.5,2.5\n";
    }
    // The CSV file is itself over 100,000 bytes, so it has to be written before the limit is set,
    // or this helper's write would fail instead of the converter's.
    write_file(csv_, big);
    // Declared outside the block so that the text outlives the limit. The block must end before
    // the last conversion, which writes the full file.
    std::string message;
    {
        FileSizeLimit limit(8192);  // the new file would be far larger: the write fails midway
        message = conversion_error(csv_, las_);
    }
    EXPECT_NE(message, "(no error)");
    EXPECT_NE(message.find("well.las"), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.') << message;
    EXPECT_EQ(read_file(las_), good);
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
        const auto name = entry.path().filename();
        // Both files existed before the failure; any third name would be a partial or temporary
        // file the converter did not clean up.
        EXPECT_TRUE(name == "well.csv" || name == "well.las") << "left behind: " << entry.path();
    }

    // Without the limit the same file converts.
    EXPECT_EQ(convert_csv_to_las(csv_, las_), las_);
    EXPECT_EQ(read_las(las_).station_count(), 5000U);
}

TEST_F(CsvToLas, EveryConvertedFileReadsBackWithTheSameCurvesUnitsAndValues) {
    // One CSV column together with what it must become: name, unit and cells go into the file, and
    // the other three are expected from the LAS data. cells and samples correspond row by row.
    struct Column {
        std::string name;
        std::string unit;
        std::vector<std::string> cells;
        std::string mnemonic;  // expected in the LAS file
        std::string las_unit;
        std::vector<double> samples;
    };
    struct Case {
        const char* what;
        std::vector<Column> columns;  // the first is the depth
    };
    // The cell 1e-12 is expected back as 0, since it vanishes in the ten decimals of the LAS file.
    // The other numbers fit within ten decimals and return unchanged.
    const Case cases[] = {
        {"log in feet with gaps",
         {{"DEPT",
           "ft",
           {"5000", "5000.5", "5001", "5001.5"},
           "DEPT",
           "FT",
           {5000, 5000.5, 5001, 5001.5}},
          {"GR", "gAPI", {"45.25", "", "nan", "130"}, "GR", "gAPI", {45.25, NaN, NaN, 130}},
          {"ILD",
           "ohm.m",
           {"0.2", "2000", "-999.25", "1e-3"},
           "ILD",
           "ohm.m",
           {0.2, 2000, NaN, 0.001}},
          {"nphi",
           "v/v",
           {"0.35", "-0.02", "+inf", ".25"},
           "NPHI",
           "v/v",
           {0.35, -0.02, NaN, 0.25}}}},
        {"log in metres running upwards",
         {{"depth",
           "metres",
           {"1500.2", "1500.1", "1500", "1499.9"},
           "DEPT",
           "M",
           {1500.2, 1500.1, 1500, 1499.9}},
          {"dt", "us/ft", {"100", "101.5", "99", ""}, "DT", "us/ft", {100, 101.5, 99, NaN}},
          {"Cali", "", {"8.5", "8.75", "9", "9.25"}, "CALI", "", {8.5, 8.75, 9, 9.25}}}},
        {"extreme magnitudes",
         {{"MD", "m", {"0", "0.001", "0.002"}, "DEPT", "M", {0, 0.001, 0.002}},
          {"BIG",
           "x",
           {"123456789.5", "-98765.4321", "1e-12"},
           "BIG",
           "x",
           {123456789.5, -98765.4321, 0}}}},
        {"only empty curve cells",
         {{"MD", "ft", {"1", "2"}, "DEPT", "FT", {1, 2}},
          {"GR", "api", {"", " "}, "GR", "api", {NaN, NaN}}}},
    };
    for (const auto& c : cases) {
        std::string names;
        std::string unit_row;
        for (std::size_t k = 0; k < c.columns.size(); ++k) {
            names += (k == 0 ? "" : ",") + c.columns[k].name;
            unit_row += (k == 0 ? "" : ",") + c.columns[k].unit;
        }
        std::string text = names + "\n" + unit_row + "\n";
        // The table is stored by columns but CSV is written by rows, so the loops swap the two.
        // The first column sets the number of rows, and every other column needs as many cells.
        for (std::size_t r = 0; r < c.columns.front().cells.size(); ++r) {
            for (std::size_t k = 0; k < c.columns.size(); ++k) {
                text += (k == 0 ? "" : ",") + c.columns[k].cells[r];
            }
            text += "\n";
        }
        // Adds the case name to failures reported inside convert() and expect_samples, which do
        // not know which case is running.
        SCOPED_TRACE(c.what);
        const LasDataSet las = convert(text);
        // Must hold before the loop below indexes las.curves by the expected columns. A failure
        // here ends the whole test, including the cases still to come.
        ASSERT_EQ(las.curves.size(), c.columns.size());
        for (std::size_t k = 0; k < c.columns.size(); ++k) {
            EXPECT_EQ(las.curves[k].mnemonic, c.columns[k].mnemonic);
            EXPECT_EQ(las.curves[k].unit, c.columns[k].las_unit);
            expect_samples(las.curves[k], c.columns[k].samples);
        }
    }
}

}  // namespace
}  // namespace strata
