// Outputs that cannot be written: a read-only folder, a full disk (a file-size limit makes writes
// fail with EFBIG as a full disk does), a folder standing where the output file or its folder must
// be. Each of the four outputs (PDF log, HTML log, companion file, converted LAS) ends with a
// sentence naming what failed, and the earlier file, folder and neighbours stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/companion_config.h"
#include "csv_import/csv_to_las.h"
#include "hardening_support.h"
#include "las/las_reader.h"
#include "render/log_plot.h"
#include "test_well.h"

namespace strata::hardening {
namespace {

const std::vector<TestCurve> CURVES = {{"GR", "API"}, {"ILD", "OHMM"}};

// One output of a well: where it goes and how it is written.
struct Output {
    std::string name;
    fs::path target;
    std::function<void()> write;
};

// A well in `wells/`, its CSV source, and the four outputs aimed at `out` (the companion file
// always goes beside the LAS file, the converted LAS into `out`).
class FailureInjection : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(wells_);
        write_test_well(las_, CURVES);
        write_file(csv_, "DEPTH,GR\nft,API\n1000,50\n1000.5,60\n1001,70\n");
        settings_ = test_settings(las_, CURVES);
    }

    std::vector<Output> outputs(const fs::path& out) const {
        return {
            {"PDF log", out / "well.pdf",
             [=, this] { plot_log(read_las(las_), settings_, out / "well.pdf", "strataReel"); }},
            {"HTML log", out / "well.html",
             [=, this] {
                 plot_continuous_html(read_las(las_), settings_, out / "well.html", "strataReel");
             }},
            {"companion file", config_path(las_), [this] { save_config(las_, settings_); }},
            {"converted LAS", out / "well.las",
             [=, this] { convert_csv_to_las(csv_, out / "well.las"); }},
        };
    }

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
    const fs::path las_ = wells_ / "well.las";
    const fs::path csv_ = wells_ / "well.csv";
    PlotRequest settings_;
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
                  load_config(las_, {{"GR", "ILD"}, 1000.0, 1100.0, DepthUnit::Feet});
              }),
              "Companion JSON file " + config_path(las_).string() +
                  " could not be read: Is a directory.");
}

}  // namespace
}  // namespace strata::hardening
