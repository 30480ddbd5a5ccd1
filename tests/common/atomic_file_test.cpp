#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "common/user_error.h"
#include "support/file_size_limit.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("atomic-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

using test_support::FileSizeLimit;

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyOnCommit) {
    const fs::path target = dir_ / "well.json";
    std::ofstream(target) << "old";
    {
        AtomicFile file(target, dir_ / "well.json.tmp");
        file.write("new content");
        EXPECT_EQ(read_all(target), "old");
        file.commit();
    }
    EXPECT_EQ(read_all(target), "new content");
    EXPECT_FALSE(fs::exists(dir_ / "well.json.tmp"));
}

TEST_F(AtomicFileTest, AbandonedWriteRemovesTheTemporaryFileAndKeepsTheTarget) {
    const fs::path target = dir_ / "well.json";
    std::ofstream(target) << "old";
    {
        AtomicFile file(target, dir_ / "well.json.tmp");
        file.write("partial");
    }
    EXPECT_EQ(read_all(target), "old");
    EXPECT_FALSE(fs::exists(dir_ / "well.json.tmp"));
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path target = dir_ / "well.json";
    std::ofstream(target) << "old settings";
    const std::string big(1 << 20, 'x');
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(write_file_atomically(target, big), UserError);
    }
    EXPECT_EQ(read_all(target), "old settings");
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename(), "well.json") << "left behind: " << entry.path();
    }
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorSentenceNamingTheFile) {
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
