// The window's tops file: a CSV of name and depth, with or without a header row, read back as
// formation tops or refused with a sentence naming the row.

#include "app/tops_csv_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app_test_support.h"
#include "common/user_error.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

// Feeds small CSV texts to the tops reader and compares either the tops it returns or the exact
// sentence of the error it throws. Each case holds one of the two in a variant, and the type held
// decides which check the loop makes. The texts are written in turn to the same file, whose name
// therefore appears in the expected sentences.
struct TopsCase {
    const char* what;
    std::string text;
    std::variant<std::vector<FormationTop>, std::string> expected;  // tops or the sentence
};

TEST(TopsCsvFile, ReadsNamesAndDepthsOrNamesTheBadRow) {
    using Tops = std::vector<FormationTop>;
    // Row numbers count the header: in "name,depth" followed by "Brent" the bad row is 2, while
    // "Brent,inf" without a header fails in row 1. Only a first row can be a header, so a second
    // one is refused for its depth. Blank rows and a row holding just a comma are passed over.
    const std::vector<TopsCase> cases = {
        {"header row", "Top,MD\nBrent,1050.5\nDunlin,1120\n",
         Tops{{"Brent", 1050.5}, {"Dunlin", 1120}}},
        {"no header, CR LF, blanks", "\xEF\xBB\xBF Brent , 1050.5\r\n\r\n,\r\nDunlin,1.12e3\r\n",
         Tops{{"Brent", 1050.5}, {"Dunlin", 1120}}},
        {"quoted name and further columns",
         "name,depth,age\n\"Brent, \"\"upper\"\"\",1050.5,Jurassic\n",
         Tops{{"Brent, \"upper\"", 1050.5}}},
        {"a later word in the depth column", "Brent,1050.5\nDunlin,deep\n",
         std::string("Tops file tops.csv, row 2: the depth 'deep' is not a number.")},
        {"a second header", "name,depth\nname,depth\n",
         std::string("Tops file tops.csv, row 2: the depth 'depth' is not a number.")},
        {"no depth", "name,depth\nBrent\n",
         std::string("Tops file tops.csv, row 2: give a name and a depth.")},
        {"no name", "name,depth\n  ,1050\n",
         std::string("Tops file tops.csv, row 2: the name is empty.")},
        {"infinite depth", "Brent,inf\n",
         std::string("Tops file tops.csv, row 1: the depth must be a finite number.")},
        {"only a header", "name,depth\n\n",
         std::string("The tops file tops.csv holds no formation tops.")},
        {"empty file", "", std::string("The tops file tops.csv holds no formation tops.")},
    };
    testing::TempFolder folder;
    const fs::path path = folder.path() / "tops.csv";
    for (const TopsCase& c : cases) {
        testing::write_text(path, c.text);
        if (const auto* tops = std::get_if<Tops>(&c.expected)) {
            EXPECT_EQ(read_tops_csv_file(path), *tops) << c.what;
            continue;
        }
        try {
            read_tops_csv_file(path);
            // Reaching this line means that a bad text was accepted, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), std::get<std::string>(c.expected)) << c.what;
        }
    }
}

TEST(TopsCsvFile, AMissingFileIsASentence) {
    testing::TempFolder folder;
    // Only the error type is checked here, not its wording.
    EXPECT_THROW(read_tops_csv_file(folder.path() / "absent.csv"), UserError);
}

}  // namespace
}  // namespace strata
