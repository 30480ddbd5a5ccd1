#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "common/user_error.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

using test_support::read_file;
using test_support::write_file;

class AtomicFileTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it: members are built in
    // declaration order.
    const fs::path dir_ = folder_.path();
};

using test_support::FileSizeLimit;

// Lists every entry, temporary files included, so comparing with the expected names also proves
// that nothing else is there. Sorted because directory_iterator gives no fixed order.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyOnCommit) {
    const fs::path target = dir_ / "well.json";
    write_file(target, "old");
    {
        AtomicFile file(target);
        file.write("new content");
        EXPECT_EQ(read_file(target), "old");
        EXPECT_EQ(file.temp().parent_path(), dir_);
        EXPECT_TRUE(fs::is_regular_file(file.temp()));
        file.commit();
    }
    EXPECT_EQ(read_file(target), "new content");
    EXPECT_EQ(names_in(dir_), std::vector<std::string>{"well.json"});
}

TEST_F(AtomicFileTest, AbandonedWriteRemovesTheTemporaryFileAndKeepsTheTarget) {
    const fs::path target = dir_ / "well.json";
    write_file(target, "old");
    {
        AtomicFile file(target);
        file.write("partial");
    }
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(names_in(dir_), std::vector<std::string>{"well.json"});
    {
        AtomicFile file(target);
        file.write("partial");
        file.discard();
        file.discard();  // once is enough
    }
    EXPECT_EQ(names_in(dir_), std::vector<std::string>{"well.json"});
}

TEST_F(AtomicFileTest, TheTemporaryFileHasAShortNameOfItsOwn) {
    // A target whose name takes the file system's whole limit leaves no room for a suffix.
    const auto name_max = static_cast<std::size_t>(::pathconf(dir_.c_str(), _PC_NAME_MAX));
    // The name fills the limit exactly: with a limit of 255 it is 250 letters plus the 5
    // characters of ".html".
    const fs::path target = dir_ / (std::string(name_max - 5, 'W') + ".html");
    AtomicFile file(target);
    EXPECT_LT(file.temp().filename().string().size(), 32u);
    EXPECT_EQ(file.temp().parent_path(), dir_);
    // Two files for one target at once (two threads, two processes) do not share a name.
    AtomicFile other(target);
    EXPECT_NE(file.temp(), other.temp());
    file.write("page");
    file.commit();
    EXPECT_EQ(read_file(target), "page");
}

TEST_F(AtomicFileTest, ReadGivesBackTheBytesWrittenSoFar) {
    AtomicFile file(dir_ / "log.pdf");
    const std::string big(100000, 'b');
    file.write("head ");
    file.write(big);
    file.write(" tail");
    // The 10 is "head " and " tail", 5 bytes each, so the size is 100010 here.
    EXPECT_EQ(file.size(), big.size() + 10);
    EXPECT_EQ(file.read(0, 6), "head b");
    // Asks for 100 bytes where 6 are left: a read past the end is cut short, and one starting at
    // the end gives an empty text.
    EXPECT_EQ(file.read(file.size() - 6, 100), "b tail");
    EXPECT_EQ(file.read(file.size(), 10), "");
    // A write after reads must still land at the end, not where the last read stopped.
    file.write("!");
    file.commit();
    EXPECT_EQ(read_file(dir_ / "log.pdf"), "head " + big + " tail!");
}

TEST_F(AtomicFileTest, ALoopOfLinksIsAnErrorAndTheLinksStay) {
    // Each link names the other, relative to the folder they share, so resolving either one never
    // reaches a file.
    fs::create_symlink("b.json", dir_ / "a.json");
    fs::create_symlink("a.json", dir_ / "b.json");
    try {
        write_file_atomically(dir_ / "a.json", "x", "the companion file");
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not create a temporary file for the companion file " +
                      (dir_ / "a.json").string() + ": Too many levels of symbolic links.");
    }
    // is_symlink looks at the link itself; a check that follows links would run into the loop.
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.json"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "b.json"));
    EXPECT_EQ(names_in(dir_), (std::vector<std::string>{"a.json", "b.json"}));
}

TEST_F(AtomicFileTest, ARemovalThatFailsIsReportedInPlaceOfTheFailureBeforeIt) {
    const fs::path target = dir_ / "well.html";
    // Declared outside the try block because the message is checked after the AtomicFile is gone.
    fs::path temp;
    try {
        write_atomically(target, "the HTML page", [&](AtomicFile& file) {
            file.write("part");
            temp = file.temp();
            // A folder with content in the temporary file's place cannot be removed as a file.
            fs::rename(temp, dir_ / "moved");
            fs::create_directories(temp / "content");
            throw UserError("Drawing failed.");
        });
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        // The removal error takes the place of "Drawing failed.", since the user has to know that
        // something stays on disk.
        EXPECT_EQ(std::string(error.what()),
                  "Could not remove the temporary file " + temp.string() + ": Is a directory.");
    }
    EXPECT_FALSE(fs::exists(target));

    // A temporary file already gone is no failure of the removal: the first failure stands.
    try {
        write_atomically(target, "the HTML page", [&](AtomicFile& file) {
            fs::remove(file.temp());
            throw UserError("Drawing failed.");
        });
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Drawing failed.");
    }
}

TEST_F(AtomicFileTest, TheFoldersOfATargetAreCreatedOnce) {
    create_parent_folder(dir_ / "a" / "b" / "log.pdf");
    EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
    create_parent_folder(dir_ / "a" / "b" / "log.pdf");  // an existing folder is no error
    create_parent_folder("log.pdf");                     // a bare name needs no folder
    write_file(dir_ / "file", "x");
    try {
        create_parent_folder(dir_ / "file" / "sub" / "log.pdf");
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("Could not create the folder " +
                                     (dir_ / "file" / "sub").string() + ": "))
            << error.what();
    }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path target = dir_ / "well.json";
    write_file(target, "old settings");
    const std::string big(1 << 20, 'x');
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(write_file_atomically(target, big), UserError);
    }
    EXPECT_EQ(read_file(target), "old settings");
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename(), "well.json") << "left behind: " << entry.path();
    }
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorSentenceNamingTheFile) {
    // Nothing creates "missing": the write reports an absent folder, and making it first is the
    // work of create_parent_folder.
    const fs::path target = dir_ / "missing" / "well.json";
    try {
        write_file_atomically(target, "x");
        FAIL() << "expected an error";
    } catch (const UserError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("missing"), std::string::npos) << text;
        EXPECT_EQ(text.back(), '.');
    }
}

}  // namespace
}  // namespace strata
