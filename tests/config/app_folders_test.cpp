#include "config/app_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

struct ProbeRun {
    // Stays -1 when the pipe could not be opened, and is -1 again when the program ended by a
    // signal.
    int status = -1;
    std::string out;
};

// Runs `program` with one argument, collecting its standard output (and standard error after it
// when asked), without the last line end.
ProbeRun run(const fs::path& program, const char* argument, bool with_errors = false) {
    const test_support::ChildRun child = test_support::run_child({program.string(), argument});
    ProbeRun result{child.status, child.out + (with_errors ? child.err : "")};
    if (!result.out.empty() && result.out.back() == '\n') {
        result.out.pop_back();
    }
    return result;
}

// Each test gets a folder holding a private copy of the probe program, so that the folders it
// creates land in the temporary folder and never beside the build.
class AppFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "bin");
        probe_ = dir_ / "bin" / "probe";
        fs::copy_file(STRATA_APP_FOLDERS_PROBE, probe_);
    }

    test_support::TempFolder folder_;
    // Must be declared after folder_, whose path it reads. canonical resolves links in the
    // temporary path, because the probe reports the real folder of its executable.
    const fs::path dir_ = fs::canonical(folder_.path());
    fs::path probe_;
};

TEST_F(AppFoldersTest, TheApplicationFolderIsTheFolderOfTheExecutable) {
    const ProbeRun result = run(probe_, "app");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, (dir_ / "bin").string());
    // Asking for the application folder alone must not create the working folders.
    EXPECT_FALSE(fs::exists(dir_ / "bin" / "input_files"));
}

TEST_F(AppFoldersTest, AProgramStartedThroughALinkUsesTheFolderOfTheRealExecutable) {
    fs::create_directory(dir_ / "elsewhere");
    // Two links lie on the way: via leads to elsewhere, and linked-probe there leads to bin/probe.
    // Only the last target may decide the folder.
    fs::create_symlink(probe_, dir_ / "elsewhere" / "linked-probe");
    fs::create_directory_symlink(dir_ / "elsewhere", dir_ / "via");
    const ProbeRun result = run(dir_ / "via" / "linked-probe", "input");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, (dir_ / "bin" / "input_files").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "bin" / "input_files"));
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "input_files"));
}

TEST_F(AppFoldersTest, WorkingFoldersAreCreatedOnEveryCallAndExistingContentIsKept) {
    for (const char* which : {"input", "output"}) {
        const fs::path folder = dir_ / "bin" / (std::string(which) + "_files");
        EXPECT_EQ(run(probe_, which).out, folder.string());
        ASSERT_TRUE(fs::is_directory(folder)) << which;
        test_support::write_file(folder / "kept.las", "x");
        EXPECT_EQ(run(probe_, which).status, 0);
        EXPECT_TRUE(fs::exists(folder / "kept.las"));
        fs::remove_all(folder);  // deleted while the program runs: made again on the next call
        EXPECT_EQ(run(probe_, which).status, 0);
        EXPECT_TRUE(fs::is_directory(folder)) << which;
    }
}

TEST_F(AppFoldersTest, AFileInPlaceOfAWorkingFolderIsAnError) {
    test_support::write_file(dir_ / "bin" / "input_files", "not a folder");
    test_support::write_file(dir_ / "bin" / "output_files", "not a folder");
    const ProbeRun input = run(probe_, "input", true);
    EXPECT_NE(input.status, 0);
    EXPECT_NE(input.out.find((dir_ / "bin" / "input_files").string()), std::string::npos)
        << input.out;
    EXPECT_NE(run(probe_, "output").status, 0);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "bin" / "input_files"));
}

TEST(AppFolders, InThisProcessTheFolderIsThatOfTheTestProgram) {
    // The test program's own folder: only looked at, nothing is created here.
    EXPECT_EQ(app_directory(), fs::canonical("/proc/self/exe").parent_path());
    EXPECT_TRUE(app_directory().is_absolute());
}

}  // namespace
}  // namespace strata
