// The sample wells of examples/: each opens and plots in the real window, and the committed files
// are exactly what the generator writes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <cstdlib>
#include <filesystem>

#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

// Puts each committed example well through the real window, from the file choice to the finished
// plot, and separately checks that the committed data files still match the generator. The first
// test copies a well into a temporary folder, loads it, compares the form with known values, then
// plots and looks for the PDF, HTML and JSON files. The second runs the generator into another
// temporary folder and compares its text output with the example folder. Both tests use this path
// only for reading.
const fs::path EXAMPLES = fs::path(STRATA_SOURCE_DIR) / "examples";

TEST(SampleWells, EachOpensAndPlotsInTheWindow) {
    struct Case {
        const char* file;
        const char* stem;
        const char* range;
        const char* first_curve;
    };
    const Case cases[] = {
        {"quillmere_demo_7-12_ft.las", "quillmere_demo_7-12_ft", "1000 \u2013 2500 ft", "GR"},
        {"quillmere_demo_3-40_m.las", "quillmere_demo_3-40_m", "450 \u2013 1100 m", "GR"},
        {"east_flank_2_curves.csv", "east_flank_2_curves", "3000 \u2013 3400 ft", "GR"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        fs::copy_file(EXAMPLES / c.file, folder.path() / c.file);
        WindowUnderTest window(folder.path());
        window.desktop.file_answers.push_back(folder.path() / c.file);
        if (fs::path(c.file).extension() == ".csv") {
            window.app->choose_csv();
            testing::wait_until_idle(*window.app);
        } else {
            window.app->choose_las();
            testing::wait_until_idle(*window.app);
        }
        ASSERT_TRUE(window.desktop.errors.empty())
            << c.file << ": " << window.desktop.errors[0].message;
        EXPECT_EQ(window.app->widgets().las_depth_range->text().toStdString(), c.range);
        EXPECT_EQ(testing::row_values(*window.app, 0)[0], c.first_curve);

        ::testing::internal::CaptureStdout();
        window.app->make_plot();
        testing::wait_until_idle(*window.app);
        const std::string console = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(window.desktop.errors.empty())
            << c.file << ": " << window.desktop.errors[0].message;
        EXPECT_TRUE(window.desktop.warnings.empty()) << c.file;
        EXPECT_EQ(console.rfind("Depth ", 0), 0u) << console;
        const fs::path outputs = folder.path() / "output_files";
        EXPECT_TRUE(fs::is_regular_file(outputs / (std::string(c.stem) + ".pdf"))) << c.file;
        EXPECT_TRUE(fs::is_regular_file(outputs / (std::string(c.stem) + ".html"))) << c.file;
        EXPECT_TRUE(fs::is_regular_file(folder.path() / (std::string(c.stem) + ".json")));
        EXPECT_EQ(window.status().rfind("PDF: " + std::string(c.stem) + ".pdf | HTML: ", 0), 0u)
            << window.status();
    }
}

TEST(SampleWells, TheCommittedFilesAreWhatTheGeneratorWrites) {
    TempFolder folder;
    QProcess generator;
    generator.start(STRATA_EXAMPLE_GENERATOR,
                    {QString::fromStdString((folder.path() / "examples").string()),
                     QString::fromStdString((folder.path() / "assets").string())});
    ASSERT_TRUE(generator.waitForFinished(30000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const char* file :
         {"quillmere_demo_7-12_ft.las", "quillmere_demo_3-40_m.las", "east_flank_2_curves.csv"}) {
        EXPECT_TRUE(testing::read_text(folder.path() / "examples" / file) ==
                    testing::read_text(EXAMPLES / file))
            << file << " differs from a fresh run of the generator";
    }
    // The logos are only checked for presence, so a change in their image bytes does not fail this
    // test.
    for (const char* logo : {"quillmere-logo.png", "cvn-logo.png"}) {
        EXPECT_TRUE(fs::is_regular_file(folder.path() / "assets" / logo)) << logo;
    }
}

}  // namespace
}  // namespace strata
