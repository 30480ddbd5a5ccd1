#include "csv_import/tops_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/user_error.h"
#include "csv_test_files.h"

namespace strata {
namespace {

using Tops = std::vector<FormationTop>;
using testing::TempFolder;
using testing::write_file;

// Row 1 counts as a header when its second cell is a word: "Name,Depth" is skipped, but "Top,1200"
// yields a top at 1200.
TEST(TopsCsv, ReadsNameAndDepthRowsWithOrWithoutAHeader) {
    struct Case {
        const char* what;
        std::string text;
        Tops tops;
    };
    // Blank cells past the second are dropped before columns are counted, so " Etive ,1300,," is
    // still two columns. The header may also follow a blank row, and a no-break space (C2 A0) is
    // trimmed like an ordinary one.
    const Case cases[] = {
        {"plain rows", "Brent,1200\nStatfjord,1450.5\n", {{"Brent", 1200}, {"Statfjord", 1450.5}}},
        {"a header row", "Name,Depth\nBrent,1200\n", {{"Brent", 1200}}},
        {"a header of any words", "formation , MD (ft)\r\nBrent,1200\r\n", {{"Brent", 1200}}},
        {"a first row with a depth is a top",
         "Top,1200\nBase,1300\n",
         {{"Top", 1200}, {"Base", 1300}}},
        {"cells trimmed, names kept inside",
         " Upper  Brent\xC2\xA0, 1.2e3 \n",
         {{"Upper  Brent", 1200}}},
        {"quoted names with commas and quotes",
         "\"Brent, upper\",-5\n\"say \"\"Ness\"\"\",+7.25\n",
         {{"Brent, upper", -5}, {"say \"Ness\"", 7.25}}},
        {"blank rows and trailing blank cells skipped",
         "\nName,Depth,\n\n Etive ,1300,,\n , \n",
         {{"Etive", 1300}}},
        {"byte-order mark", "\xEF\xBB\xBFName,Depth\nRannoch,1310\n", {{"Rannoch", 1310}}},
        {"UTF-8 names", "Forma\xC3\xA7\xC3\xA3o,99\n", {{"Forma\xC3\xA7\xC3\xA3o", 99}}},
        {"tops in any order and outside any well",
         "B,2000\nA,-1e5\n",
         {{"B", 2000}, {"A", -100000}}},
    };
    // All cases share one path, so each write must replace the previous text or old rows would
    // leak into the next case.
    TempFolder folder;
    for (const Case& c : cases) {
        write_file(folder / "tops.csv", c.text);
        EXPECT_EQ(read_tops_csv(folder / "tops.csv"), c.tops) << c.what;
    }
}

TEST(TopsCsv, TheHeaderRowNamesTheColumnsInAnyOrder) {
    struct Case {
        const char* what;
        std::string text;
        Tops tops;
    };
    const Case cases[] = {
        {"depth first", "Depth,Name\n1200,Brent\n1450.5,Statfjord\n",
         {{"Brent", 1200}, {"Statfjord", 1450.5}}},
        {"titles of a tops export, letter case and units aside", "MD (m),Surface\n1200,Brent\n",
         {{"Brent", 1200}}},
        {"TopDepth and Formation", "TOPDEPTH,formation\n1300,Etive\n", {{"Etive", 1300}}},
        {"Top MD and Top", "Top MD,Top\n1310,Rannoch\n", {{"Rannoch", 1310}}},
        {"the two among other columns", "Well,Surface,MD,Interpreter\nA-1,Ness,1320,JD\n",
         {{"Ness", 1320}}},
        {"name then depth still reads", "Formation,MD\nBrent,1200\n", {{"Brent", 1200}}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        write_file(folder / "tops.csv", c.text);
        EXPECT_EQ(read_tops_csv(folder / "tops.csv"), c.tops) << c.what;
    }
}

TEST(TopsCsv, SemicolonsAndTabsSeparateAsCommasDo) {
    struct Case {
        const char* what;
        std::string text;
        Tops tops;
    };
    const Case cases[] = {
        {"semicolons", "Name;Depth\nBrent;1200\nNess;1320.5\n", {{"Brent", 1200}, {"Ness", 1320.5}}},
        {"semicolons with decimal commas", "Surface;MD\nBrent;1200,5\n\"Ness, upper\";1320\n",
         {{"Brent", 1200.5}, {"Ness, upper", 1320}}},
        {"tabs, without a header", "Brent\t1200\nNess\t1320\n", {{"Brent", 1200}, {"Ness", 1320}}},
        {"tabs, depth first", "Depth\tName\n1200\tBrent, upper\n", {{"Brent, upper", 1200}}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        write_file(folder / "tops.csv", c.text);
        EXPECT_EQ(read_tops_csv(folder / "tops.csv"), c.tops) << c.what;
    }
}

TEST(TopsCsv, RefusesABadRowWithItsNumber) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a depth that is no number", "Name,Depth\nBrent,1200\nNess,12OO\n",
         "Tops CSV row 3: the depth '12OO' is not a finite number."},
        {"a second header", "Name,Depth\nName,Depth\n",
         "Tops CSV row 2: the depth 'Depth' is not a finite number."},
        {"not a number", "Brent,nan\n", "Tops CSV row 1: the depth 'nan' is not a finite number."},
        {"infinite", "Brent,1200\nDeep,-inf\n",
         "Tops CSV row 2: the depth '-inf' is not a finite number."},
        {"too large", "Brent,1e999\n", "Tops CSV row 1: the depth '1e999' is not a finite number."},
        {"an empty depth", "Brent,1200\nNess, ,\n", "Tops CSV row 2: the depth is empty."},
        {"an empty depth before a third cell", "Brent,1200\nNess,,x\n",
         "Tops CSV row 2 has 3 columns; expected 2 (name, depth)."},
        {"an empty name", "Name,Depth\n,1200\n", "Tops CSV row 2: the name is empty."},
        {"a blank name", "Brent,1\n \t ,1200\n", "Tops CSV row 2: the name is empty."},
        {"one column", "Brent,1200\nNess\n",
         "Tops CSV row 2 has 1 column; expected 2 (name, depth)."},
        {"a header of one column", "Tops\nBrent,1200\n",
         "Tops CSV row 1 has 1 column; expected 2 (name, depth)."},
        {"three columns", "Brent,1200,sand\n",
         "Tops CSV row 1 has 3 columns; expected 2 (name, depth)."},
        {"row numbers count blank rows", "Name,Depth\n\n\nBrent,x\n",
         "Tops CSV row 4: the depth 'x' is not a finite number."},
        {"a control character shown as ?", "Brent,1\nNess,1\x01\n",
         "Tops CSV row 2: the depth '1?' is not a finite number."},
        {"the reader's own sentence", "Brent,1200\n\"Ness,1300\n",
         "CSV row 2 has a quoted field that is never closed."},
        {"a header alone", "Name,Depth\n", "The tops CSV holds no tops."},
        {"a separator the reader does not take", "Name|Depth\nBrent|1200\n",
         "The tops CSV separates its columns with '|'; use commas, semicolons or tabs."},
        {"a row short of the columns the header names", "Well,Surface,MD\nA-1,Ness\n",
         "Tops CSV row 2 has 2 columns; expected 3 (as the header)."},
        {"decimal commas need semicolons between cells", "Brent,1200,5\n",
         "Tops CSV row 1 has 3 columns; expected 2 (name, depth)."},
        {"an empty file", "", "The tops CSV holds no tops."},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        write_file(folder / "tops.csv", c.text);
        try {
            read_tops_csv(folder / "tops.csv");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace strata
