// Start-up of the real program, run as a separate process on the offscreen platform: the banner,
// the working folders, a start-up that fails, and a start through a symbolic link.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <string>

#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Runs a copy of the built program as a child process and judges it from outside, by its output,
// its exit and the folders it leaves. Most tests install the copy in a temporary folder, call
// start_program and compare the StartResult with this text. The exact comparison also fails on
// extra output, so a change to the program's banner must be repeated here. The last test drives
// its own process because it passes arguments.
constexpr char BANNER[] = "strataReel Version 0.5.4.1\nQuillmere Consulting LLC\n\n";

struct StartResult {
    std::string out;
    std::string err;
    // False means that start_program had to kill the process; exit_code then keeps its initial 0
    // and says nothing about success.
    bool ended_by_itself = false;
    int exit_code = 0;
    bool folders_existed_at_banner = false;
};

// A copy of the built program in its own application folder.
fs::path install_program(const fs::path& folder) {
    const fs::path program = folder / "stratareel";
    fs::copy_file(STRATA_APP_EXECUTABLE, program);
    return program;
}

// Starts the program, reads its standard output until the banner is complete (or the program
// ends), notes whether both working folders then exist, and stops it.
StartResult start_program(const fs::path& program, const fs::path& app_folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // The working directory is deliberately not the application folder, so folders created
    // relative to it would not satisfy the checks.
    process.setWorkingDirectory(QString::fromStdString(fs::temp_directory_path().string()));
    process.start(QString::fromStdString(program.string()), {});
    // An ASSERT macro returns without a value, which does not compile in a function that returns a
    // result, so this check is an EXPECT.
    EXPECT_TRUE(process.waitForStarted(10000));

    StartResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // sizeof counts the terminating zero: the banner has 53 characters and the array 54, so
        // the loop stops at 53.
        if (result.out.size() >= sizeof(BANNER) - 1) {
            break;
        }
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        // The short wait lets the loop look at the process state and the 20 second deadline again
        // even when nothing is printed.
        process.waitForReadyRead(200);
        result.out += process.readAllStandardOutput().toStdString();
    }
    // This must stay ahead of the waits below, otherwise folders created after the banner would
    // also count as being there in time.
    result.folders_existed_at_banner = fs::is_directory(app_folder / "input_files") &&
                                       fs::is_directory(app_folder / "output_files");
    if (process.state() != QProcess::NotRunning) {
        // Still running: the window is up. Give it a moment to print anything unexpected.
        process.waitForFinished(300);
    }
    if (process.state() != QProcess::NotRunning) {
        // A running window does not end by itself, so it is killed, and the wait lets the process
        // finish before its exit and output are read.
        process.kill();
        process.waitForFinished(5000);
    } else {
        result.ended_by_itself = true;
        result.exit_code = process.exitCode();
    }
    // The last read comes after the end of the process and adds whatever followed the banner,
    // which lets the tests notice unexpected lines.
    result.out += process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

TEST(Startup, PrintsTheThreeBannerLinesAndCreatesBothWorkingFolders) {
    TempFolder folder;
    const fs::path program = install_program(folder.path());
    const StartResult result = start_program(program, folder.path());
    EXPECT_EQ(result.out, BANNER);
    // Still running after the banner is taken as the sign that the start succeeded.
    EXPECT_FALSE(result.ended_by_itself) << result.err;
    EXPECT_TRUE(result.folders_existed_at_banner);
    EXPECT_TRUE(fs::is_directory(folder.path() / "input_files"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "output_files"));
}

TEST(Startup, LeavesExistingWorkingFoldersAndTheirContentUntouched) {
    TempFolder folder;
    const fs::path program = install_program(folder.path());
    fs::create_directory(folder.path() / "input_files");
    fs::create_directory(folder.path() / "output_files");
    testing::write_text(folder.path() / "input_files" / "mine.las", "user data");
    testing::write_text(folder.path() / "output_files" / "mine.pdf", "earlier plot");
    const StartResult result = start_program(program, folder.path());
    EXPECT_EQ(result.out, BANNER);
    EXPECT_EQ(testing::read_text(folder.path() / "input_files" / "mine.las"), "user data");
    EXPECT_EQ(testing::read_text(folder.path() / "output_files" / "mine.pdf"), "earlier plot");
}

TEST(Startup, AFileInPlaceOfAWorkingFolderEndsTheProgramBeforeAnyWindow) {
    // Each name gets a fresh folder, so the two blocked starts cannot influence each other.
    for (const char* blocked : {"input_files", "output_files"}) {
        TempFolder folder;
        const fs::path program = install_program(folder.path());
        testing::write_text(folder.path() / blocked, "not a folder");
        const StartResult result = start_program(program, folder.path());
        EXPECT_TRUE(result.ended_by_itself) << blocked;
        EXPECT_NE(result.exit_code, 0) << blocked;
        // Empty output shows that the program gave up before printing the banner, not merely
        // before showing a window.
        EXPECT_EQ(result.out, "") << blocked;
        EXPECT_NE(result.err.find(blocked), std::string::npos) << result.err;
        EXPECT_EQ(testing::read_text(folder.path() / blocked), "not a folder");
    }
}

TEST(Startup, AStartThroughASymbolicLinkUsesTheRealProgramsFolder) {
    TempFolder real_folder;
    TempFolder link_folder;
    const fs::path program = install_program(real_folder.path());
    const fs::path link = link_folder.path() / "stratareel";
    fs::create_symlink(program, link);
    // The process is started by the link's path, while the folder check at the banner looks beside
    // the real program.
    const StartResult result = start_program(link, real_folder.path());
    EXPECT_EQ(result.out, BANNER);
    EXPECT_TRUE(fs::is_directory(real_folder.path() / "input_files"));
    EXPECT_TRUE(fs::is_directory(real_folder.path() / "output_files"));
    EXPECT_FALSE(fs::exists(link_folder.path() / "input_files"));
    EXPECT_FALSE(fs::exists(link_folder.path() / "output_files"));
}

TEST(Startup, TakesNoCommandLineOptions) {
    // Arguments, even Qt's own, are ignored: the window comes up as always.
    TempFolder folder;
    const fs::path program = install_program(folder.path());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // If Qt read these arguments, the platform name would override the environment variable and
    // the start would fail for lack of such a platform.
    process.start(QString::fromStdString(program.string()), {"-platform", "nonexistent", "--help"});
    ASSERT_TRUE(process.waitForStarted(10000));
    // False here means that the three seconds ran out with the program still running, which is the
    // wanted outcome.
    EXPECT_FALSE(process.waitForFinished(3000)) << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished(5000);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), BANNER);
}

}  // namespace
}  // namespace strata
