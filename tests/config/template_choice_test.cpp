// The window's remembered template choice: written whole, read back, and a damaged or foreign file
// taken as no choice rather than an error.

#include "config/template_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using test_support::read_file;
using test_support::write_file;

TEST(TemplateChoice, IsWrittenWholeAndReadBack) {
    TempFolder folder;
    EXPECT_EQ(read_template_choice(folder.path()), std::nullopt);

    write_template_choice(folder.path(), "triple-combo");
    EXPECT_EQ(read_file(folder / TEMPLATE_CHOICE_FILE),
              "{\n    \"template\": \"triple-combo\"\n}\n");
    EXPECT_EQ(read_template_choice(folder.path()), "triple-combo");

    write_template_choice(folder.path(), std::nullopt);
    EXPECT_EQ(read_file(folder / TEMPLATE_CHOICE_FILE), "{\n    \"template\": null\n}\n");
    EXPECT_EQ(read_template_choice(folder.path()), std::nullopt);
    // Nothing but the choice is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

struct DamagedChoice {
    const char* what;
    std::string text;
};

TEST(TemplateChoice, ADamagedFileIsNoChoice) {
    const std::vector<DamagedChoice> cases{
        {"empty file", ""},
        {"cut short", R"({"template": "triple)"},
        {"not an object", "[\"triple-combo\"]"},
        {"a number", "{\"template\": 3}"},
        {"an empty name", R"({"template": ""})"},
        {"another member", "{\"tracks\": []}"},
        {"not UTF-8", "{\"template\": \"\xff\"}"},
    };
    for (const DamagedChoice& damaged : cases) {
        TempFolder folder;
        write_file(folder / TEMPLATE_CHOICE_FILE, damaged.text);
        EXPECT_EQ(read_template_choice(folder.path()), std::nullopt) << damaged.what;
    }
    // A folder in the file's place is no choice either.
    TempFolder folder;
    fs::create_directory(folder / TEMPLATE_CHOICE_FILE);
    EXPECT_EQ(read_template_choice(folder.path()), std::nullopt);
}

TEST(TemplateChoice, AFolderThatRefusesTheFileIsASentence) {
    TempFolder folder;
    // An application folder that is a file: no file can be made inside it.
    const fs::path not_a_folder = folder / "program";
    write_file(not_a_folder, "binary");
    try {
        write_template_choice(not_a_folder, "porosity");
        FAIL() << "no error";
    } catch (const UserError& error) {
        const std::string text = error.what();
        EXPECT_NE(
            text.find("the template choice " + (not_a_folder / TEMPLATE_CHOICE_FILE).string()),
            std::string::npos)
            << text;
        EXPECT_EQ(text.back(), '.') << text;
    }
    EXPECT_EQ(read_file(not_a_folder), "binary");
}

}  // namespace
}  // namespace strata
