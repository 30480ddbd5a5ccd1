// Outputs that cannot be written: a read-only folder, a full disk (a file-size limit makes writes
// fail with EFBIG as a full disk does), a folder standing where the output file or its folder must
// be. Each of the four outputs (PDF log, HTML log, companion file, converted LAS) ends with a
// sentence naming what failed, and the earlier file, folder and neighbours stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "four_outputs.h"

namespace strata::hardening {
namespace {

const std::vector<TestCurve> CURVES = {{"GR", "API"}, {"ILD", "OHMM"}};

// A well in `wells/`, its CSV source, and the four outputs aimed at `out` (the companion file
// always goes beside the LAS file, the converted LAS into `out`).
class FailureInjection : public ::testing::Test {
  protected:
    std::vector<Output> outputs(const fs::path& out) const { return well_.outputs(out); }

    // Every regular file under `folder` with its content.
    static std::map<std::string, std::string> snapshot(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = fs::relative(entry.path(), folder).string();
            files[name] = entry.is_regular_file() ? read_file(entry.path()) : "<folder>";
        }
        return files;
    }

    // Writes the earlier version of every output target in `out` and beside the well.
    void write_earlier_outputs(const fs::path& out) const {
        fs::create_directories(out);
        for (const Output& output : outputs(out)) {
            write_file(output.target, "earlier " + output.name);
        }
    }

    const TempFolder folder_;
    const fs::path wells_ = folder_ / "wells";
    const OutputsWell well_{wells_, "well", CURVES};
    const fs::path& las_ = well_.las;
};

bool is_sentence(const std::string& text) {
    return text.size() > 20 && text.back() == '.';
}

TEST_F(FailureInjection, AReadOnlyFolderRefusesEveryOutputAndKeepsTheEarlierFiles) {
    if (running_as_root()) {
        GTEST_SKIP() << "Running as root, where permission bits do not stop writes; the full "
                        "disk and the blocking file and folder cases cover the failed write.";
    }
    const fs::path out = folder_ / "out";
    write_earlier_outputs(out);
    const auto before_out = snapshot(out);
    const auto before_wells = snapshot(wells_);
    for (const fs::path& folder : {out, wells_}) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    for (const Output& output : outputs(out)) {
        const std::string message = user_error_of(output.write);
        EXPECT_TRUE(is_sentence(message)) << output.name << ": " << message;
        EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
    }
    for (const fs::path& folder : {out, wells_}) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    EXPECT_EQ(snapshot(out), before_out);
    EXPECT_EQ(snapshot(wells_), before_wells);
}

TEST_F(FailureInjection, AFileStandingWhereTheOutputFolderMustBeIsAnErrorAndStaysAsItWas) {
    const fs::path blocking = folder_ / "out";
    write_file(blocking, "a file, not a folder");
    for (const Output& output : outputs(blocking / "logs")) {
        if (output.name == "companion file") {
            continue;  // it goes beside the LAS file, whose folder exists
        }
        const std::string message = user_error_of(output.write);
        EXPECT_TRUE(is_sentence(message)) << output.name << ": " << message;
        EXPECT_NE(message.find((blocking / "logs").string()), std::string::npos)
            << output.name << ": " << message;
    }
    EXPECT_EQ(read_file(blocking), "a file, not a folder");
}

TEST_F(FailureInjection, AFullDiskRefusesEveryOutputAndKeepsTheEarlierFiles) {
    const fs::path out = folder_ / "out";
    write_earlier_outputs(out);
    const auto before_out = snapshot(out);
    const auto before_wells = snapshot(wells_);
    for (const Output& output : outputs(out)) {
        std::string message;
        {
            const FileSizeLimit full(64);  // smaller than any of the new files
            message = user_error_of(output.write);
        }
        EXPECT_TRUE(is_sentence(message)) << output.name << ": " << message;
        EXPECT_NE(message.find("File too large"), std::string::npos)
            << output.name << ": " << message;
        EXPECT_EQ(snapshot(out), before_out) << output.name;
        EXPECT_EQ(snapshot(wells_), before_wells) << output.name;
    }
    // With room again every output is written.
    for (const Output& output : outputs(out)) {
        output.write();
        EXPECT_NE(read_file(output.target), "earlier " + output.name);
    }
}

TEST_F(FailureInjection, AFolderHoldingTheOutputsNameIsAnErrorAndStaysAsItWas) {
    const fs::path out = folder_ / "out";
    for (const Output& output : outputs(out)) {
        fs::create_directories(output.target);
        write_file(output.target / "keep.txt", "kept");
    }
    const auto before_out = snapshot(out);
    const auto before_wells = snapshot(wells_);
    for (const Output& output : outputs(out)) {
        const std::string message = user_error_of(output.write);
        EXPECT_TRUE(is_sentence(message)) << output.name << ": " << message;
        EXPECT_NE(message.find(output.target.filename().string()), std::string::npos)
            << output.name << ": " << message;
    }
    EXPECT_EQ(snapshot(out), before_out);
    EXPECT_EQ(snapshot(wells_), before_wells);
    // Opening the well then names the companion file it cannot read.
    EXPECT_EQ(user_error_of([&] {
                  load_companion(las_, {{"GR", "ILD"}, 1000.0, 1100.0, DepthUnit::Feet});
              }),
              "Companion JSON file " + companion_path(las_).string() +
                  " could not be read: Is a directory.");
}

}  // namespace
}  // namespace strata::hardening
