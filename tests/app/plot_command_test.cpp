// The Plot command end to end on small wells: the record from the form, the three files, the
// progress and result texts, the console line, the browser and every way the command can stop.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/form_widgets.h"
#include "app/track_dialog.h"
#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

// Runs the PDF through the pdfinfo tool and reads the page count from its output. The answer is -1
// when the pipe cannot be opened or no "Pages:" line comes back, which covers a missing tool as
// well as a missing or unreadable PDF, so a comparison with a real page count then fails.
int pdf_pages(const fs::path& pdf) {
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    ::pclose(pipe);
    // The match holds iterators into output, so output must stay alive and unchanged until the
    // number has been read from it.
    std::smatch match;
    if (std::regex_search(output, match, std::regex("Pages:\\s+(\\d+)"))) {
        return std::stoi(match[1]);
    }
    return -1;
}

// The ordered form keeps members as they stand in the file, where plain nlohmann::json would sort
// them by key, and the checks of member order depend on that. Text that is not JSON throws and so
// fails the test.
nlohmann::ordered_json read_json(const fs::path& path) {
    return nlohmann::ordered_json::parse(testing::read_text(path));
}

std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// A LAS file in `unit` whose depths are written with every digit they have (as %.17g), one curve
// with data at every station.
void write_exact_well(const fs::path& path, const std::string& unit,
                      const std::vector<double>& depths) {
    std::string text =
        "~Version Information\n"
        " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
        "~Well Information\n"
        " NULL.   -999.25 : NULL VALUE\n"
        " WELL.   EXACT : WELL\n"
        "~Curve Information\n"
        " DEPT." +
        unit +
        " : DEPTH\n"
        " GR.GAPI : GAMMA RAY\n"
        "~ASCII\n";
    for (std::size_t i = 0; i < depths.size(); ++i) {
        char row[96];
        // Seventeen significant digits are enough for any double to read back as the same double,
        // so the depths the app parses equal those in the vector. The curve is 50, 51, 52 and so
        // on, with no null value at any station.
        std::snprintf(row, sizeof row, "%.17g %g\n", depths[i], 50.0 + static_cast<double>(i));
        text += row;
    }
    testing::write_text(path, text);
}

// Stations every half foot from 5 ft, in metres, as a conversion leaves them: 1.5239999999996,
// 1.6763999999996, ... 4.5719999999996. Twelve digits show the ends as 1.524 and 4.572, the
// first inside the well and the last beyond it.
std::vector<double> metres_from_feet() {
    std::vector<double> depths;
    for (int i = 0; i <= 20; ++i) {
        // Taking off 4e-13 is less than half a unit in the twelfth digit (5e-12 for values from 1
        // to 10), so rounding to twelve digits hides it, yet it is far more than the spacing of
        // doubles there, so the stored depth really differs from 1.524 or 4.572.
        depths.push_back(0.3048 * (5.0 + 0.5 * i) - 4e-13);
    }
    return depths;
}

// A folder reached through three links whose real path is longer than the system allows a path
// to be: files are written in it through the short path, but its real path cannot be spelled.
class UnspellableFolder {
  public:
    // Each hop makes a chain of eight nested folders and a link named "hop" to its innermost one,
    // and the next hop starts inside that. The real path grows by 8 * 201 = 1608 characters a hop,
    // while the path used to reach it grows by four. Each name has 200 characters, below the usual
    // limit of 255 for one name.
    explicit UnspellableFolder(fs::path base) : base_(std::move(base)) {
        fs::path reached = base_;
        for (int hop = 0; hop < HOPS; ++hop) {
            fs::path chain;
            for (int level = 0; level < 8; ++level) {
                chain /= std::string(200, 'd');
            }
            fs::create_directories(reached / chain);
            // The link target is relative, so it resolves from the folder that holds the link and
            // stays at one chain's length, however deep the real location is.
            fs::create_directory_symlink(chain, reached / "hop");
            reached /= "hop";
        }
        path_ = reached;
    }
    // For hop 3 the path spelled is base/hop/hop, for hop 2 base/hop and for hop 1 the base
    // itself. Going the other way would remove the links that lead to the inner chains. The base
    // folder itself is left in place.
    ~UnspellableFolder() {
        // Innermost first, so that no path spelled on the way grows past the limit.
        for (int hop = HOPS; hop > 0; --hop) {
            fs::path outer = base_;
            for (int k = 1; k < hop; ++k) {
                outer /= "hop";
            }
            // The error codes are dropped because an exception leaving a destructor would end the
            // whole test program.
            std::error_code ignored;
            // Removing a symbolic link takes away the link and not its target, so the chain needs
            // its own removal on the next line.
            fs::remove(outer / "hop", ignored);
            fs::remove_all(outer / std::string(200, 'd'), ignored);
        }
    }
    // A copy would remove the same folders a second time when it is destroyed.
    UnspellableFolder(const UnspellableFolder&) = delete;
    UnspellableFolder& operator=(const UnspellableFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    // Three chains come to 4824 characters, past the 4096 that Linux allows for a path. Two would
    // give 3216 and could still be spelled with a short base.
    static constexpr int HOPS = 3;
    fs::path base_;
    fs::path path_;
};

class PlotCommand : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path wells = folder.path() / "wells";
    // The fixture does not create this folder, so tests can tell whether a command made it.
    fs::path outputs = folder.path() / "output_files";

    void SetUp() override { fs::create_directories(wells); }

    // The worked example: a well in feet indexed 1000 to 2000 whose curves hold data only from
    // 1010.5 to 1995.
    fs::path worked_example_well() {
        const auto depths = testing::depth_stations(1000, 2000, 0.5);
        const fs::path path = wells / "well.las";
        // GR and ILD have data from 1010.5 to 1995, while RHOB covers the whole index. The trim
        // the first test expects follows from the first two: 1010.5 - 1000 = 10.5 ft leading and
        // 2000 - 1995 = 5 ft trailing.
        testing::write_las(path, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1010.5, 1995, 80)},
                            {"ILD", "OHMM", testing::curve_between(depths, 1010.5, 1995, 20)},
                            {"RHOB", "G/CC", testing::curve_between(depths, 1000, 2000, 2.4)}});
        return path;
    }

    void press_plot() {
        app.widgets().plot_button->click();
        testing::wait_until_idle(app);
    }
};

TEST_F(PlotCommand, TheWorkedExampleWritesAllThreeFilesAndReportsInOrder) {
    const fs::path las = worked_example_well();
    app.load_las(las);
    testing::wait_until_idle(app);
    ::testing::internal::CaptureStdout();
    press_plot();
    const std::string console = ::testing::internal::GetCapturedStdout();

    const std::string trim = "Depth 1010.5\u20131995 ft (trimmed 10.5 ft leading, 5 ft trailing)";
    EXPECT_EQ(console, trim + "\n");
    EXPECT_TRUE(window.desktop.errors.empty())
        << window.desktop.errors.front().title << ": " << window.desktop.errors.front().message;
    EXPECT_TRUE(window.desktop.warnings.empty());
    EXPECT_EQ(window.status(),
              "PDF: well.pdf | HTML: well.html | " + trim + " | Config: well.json");

    ASSERT_TRUE(fs::is_regular_file(outputs / "well.pdf"));
    ASSERT_TRUE(fs::is_regular_file(outputs / "well.html"));
    ASSERT_TRUE(fs::is_regular_file(wells / "well.json"));
    // No temporary file is left beside the outputs.
    EXPECT_EQ(std::distance(fs::directory_iterator(outputs), fs::directory_iterator()), 2);

    // Progress: the trim summary, then every PDF page from 0, then every HTML segment from 0.
    const std::vector<std::string>& shown = window.desktop.progress_messages;
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown[0], trim);
    std::smatch match;
    std::size_t i = 1;
    int pages = -1;
    for (int expected = 0; i < shown.size(); ++i, ++expected) {
        if (!std::regex_match(shown[i], match,
                              std::regex(R"(Generating PDF: page (\d+) of (\d+)\.\.\.)"))) {
            break;
        }
        EXPECT_EQ(std::stoi(match[1]), expected);
        pages = std::stoi(match[2]);
    }
    EXPECT_GT(pages, 1);
    EXPECT_EQ(static_cast<int>(i) - 1, pages + 1);
    EXPECT_EQ(pdf_pages(outputs / "well.pdf"), pages);
    int segments = -1;
    for (int expected = 0; i < shown.size(); ++i, ++expected) {
        ASSERT_TRUE(std::regex_match(
            shown[i], match, std::regex(R"(Generating HTML: segment (\d+) of (\d+)\.\.\.)")))
            << shown[i];
        EXPECT_EQ(std::stoi(match[1]), expected);
        segments = std::stoi(match[2]);
    }
    EXPECT_GT(segments, 0);
    EXPECT_EQ(shown.back(), "Generating HTML: segment " + std::to_string(segments) + " of " +
                                std::to_string(segments) + "...");

    // The companion file holds the record in the command's member order.
    const auto json = read_json(wells / "well.json");
    EXPECT_EQ(keys_of(json),
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "vertical_scale", "tracks"}));
    EXPECT_EQ(json["source_las"], "well.las");
    EXPECT_EQ(json["depth_start"], 1000.0);
    EXPECT_EQ(json["depth_end"], 2000.0);
    EXPECT_EQ(json["depth_units"], "ft");
    EXPECT_EQ(json["vertical_scale"], 5);
    EXPECT_EQ(json["tracks"].size(), 2u);

    // The browser was asked for the HTML file's URI.
    ASSERT_EQ(window.desktop.opened_uris.size(), 1u);
    EXPECT_EQ(window.desktop.opened_uris[0],
              "file://" + fs::canonical(outputs / "well.html").string());

    // The command changes nothing of the form.
    EXPECT_EQ(app.widgets().depth_start->text(), "1000");
    EXPECT_EQ(app.widgets().depth_end->text(), "2000");
}

TEST_F(PlotCommand, TheRecordForcesScalesByPresetWithoutChangingTheForm) {
    const fs::path las = worked_example_well();
    app.load_las(las);
    testing::wait_until_idle(app);
    testing::user_picks(*app.widgets().track_count, "3");
    testing::user_picks(*app.widgets().track_lists[0].preset, "gamma");
    testing::user_picks(*app.widgets().track_lists[0].horizontal_scale,
                        "log");  // gamma stays beside log
    set_list_value(*app.widgets().track_lists[1].curve, "ILD");
    set_list_value(*app.widgets().track_lists[1].preset, "res");  // set without the coupling
    set_list_value(*app.widgets().track_lists[1].horizontal_scale, "linear");
    set_list_value(*app.widgets().track_lists[2].curve, "RHOB");
    // Hidden rows are not part of the record, whatever they hold.
    set_list_value(*app.widgets().track_lists[4].curve, "no such curve");
    app.widgets().depth_start->setText(" 1.2e3 ");
    app.widgets().depth_end->setText("1300");
    app.widgets().open_browser->setChecked(false);

    ::testing::internal::CaptureStdout();
    press_plot();
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(console, "Depth 1200\u20131300 ft (trimmed 0 ft leading, 0 ft trailing)\n");

    const auto json = read_json(wells / "well.json");
    EXPECT_EQ(json["depth_start"], 1200.0);
    EXPECT_EQ(json["depth_end"], 1300.0);
    ASSERT_EQ(json["tracks"].size(), 3u);
    EXPECT_EQ(json["tracks"][0],
              (nlohmann::ordered_json{{"curve", "GR"}, {"scale", "linear"}, {"type", "gamma"}}));
    EXPECT_EQ(json["tracks"][1],
              (nlohmann::ordered_json{{"curve", "ILD"}, {"scale", "log"}, {"type", "res"}}));
    EXPECT_EQ(json["tracks"][2],
              (nlohmann::ordered_json{{"curve", "RHOB"}, {"scale", "linear"}, {"type", "auto"}}));
    EXPECT_EQ(testing::row_values(app, 0), (std::vector<std::string>{"GR", "log", "gamma"}));
    EXPECT_EQ(testing::row_values(app, 1), (std::vector<std::string>{"ILD", "linear", "res"}));
    // No browser with the box cleared: the result text stays.
    EXPECT_TRUE(window.desktop.opened_uris.empty());
    EXPECT_EQ(window.status().rfind("PDF: well.pdf | HTML: well.html | Depth 1200", 0), 0u);

    // Reopening the well shows what was saved.
    app.load_las(las);
    testing::wait_until_idle(app);
    EXPECT_EQ(window.status(), "Companion JSON loaded.");
    EXPECT_EQ(testing::row_values(app, 0), (std::vector<std::string>{"GR", "linear", "gamma"}));
    EXPECT_EQ(app.widgets().depth_start->text(), "1200");
}

TEST_F(PlotCommand, RefusedFormsWriteNothing) {
    struct Case {
        const char* start;
        const char* end;
        const char* error;
    };
    const Case cases[] = {
        {"abc", "2000", "Depth Start 'abc' is not a number."},
        {"1000", "", "Depth End is empty."},
        {"1500", "1200", "Depth Start must be less than Depth End."},
        {"1500", "1.5e3", "Depth Start must be less than Depth End."},
        {"2500", "900", "Depth Start must be less than Depth End."},
        {"900", "2000", "Depth interval must be within 1000\u20132000."},
        {"nan", "2000", "Depth interval must be within 1000\u20132000."},
    };
    const fs::path las = worked_example_well();
    app.load_las(las);
    testing::wait_until_idle(app);
    for (const Case& c : cases) {
        window.desktop.errors.clear();
        app.widgets().depth_start->setText(c.start);
        app.widgets().depth_end->setText(c.end);
        press_plot();
        ASSERT_EQ(window.desktop.errors.size(), 1u) << c.start;
        EXPECT_EQ(window.desktop.errors[0].title, "Plot error");
        EXPECT_EQ(window.desktop.errors[0].message, c.error);
        EXPECT_EQ(window.status(), std::string("Error: ") + c.error);
        EXPECT_FALSE(fs::exists(wells / "well.json"));
        EXPECT_TRUE(!fs::exists(outputs) || fs::is_empty(outputs));
    }
    EXPECT_EQ(app.widgets().depth_start->text(), "nan");
}

TEST_F(PlotCommand, AFaultOfTheFormsTextsIsNamedEvenWhenTheWellFileHasChanged) {
    const fs::path las = worked_example_well();
    app.load_las(las);
    testing::wait_until_idle(app);
    testing::write_text(las, "no longer a well\n");
    app.widgets().depth_start->setText("12OO");
    press_plot();
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].message, "Depth Start '12OO' is not a number.");
    EXPECT_FALSE(fs::exists(wells / "well.json"));
}

TEST_F(PlotCommand, OwnLimitsUnderAPresetAreRefusedInTheWindowsWordsWithTheWayToFixThem) {
    const fs::path las = worked_example_well();
    app.load_las(las);
    testing::wait_until_idle(app);
    window.desktop.dialog_steps.push_back([](QDialog& dialog) {
        auto& track = dynamic_cast<TrackDialog&>(dialog);
        track.left_limit->setText("1");
        track.right_limit->setText("100");
        track.ok_button->click();
    });
    qobject_cast<QToolButton*>(app.widgets().track_cells[1].options.widget)->click();
    testing::user_picks(*app.widgets().track_lists[1].preset, "res");
    press_plot();
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    const std::string sentence =
        "Track 2 limits need Range auto: set Range to auto or clear the limits under the row's "
        "\u2026 button (Track options).";
    EXPECT_EQ(window.desktop.errors[0].message, sentence);
    EXPECT_EQ(window.status(), "Error: " + sentence);
    EXPECT_FALSE(fs::exists(wells / "well.json"));

    // Set back to auto, the same limits plot.
    testing::user_picks(*app.widgets().track_lists[1].preset, "auto");
    press_plot();
    EXPECT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_TRUE(fs::exists(wells / "well.json"));
}

TEST_F(PlotCommand, AWellWhoseLimitsNeedMoreThanTwelveDigitsPlotsWithEveryStation) {
    const auto depths = metres_from_feet();
    write_exact_well(wells / "exact.las", "M", depths);
    app.load_las(wells / "exact.las");
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(app.widgets().las_depth_range->text(), "1.524 \u2013 4.572 m");
    // The entries read back as the very limits.
    EXPECT_EQ(std::stod(app.widgets().depth_start->text().toStdString()), depths.front());
    EXPECT_EQ(std::stod(app.widgets().depth_end->text().toStdString()), depths.back());

    const std::string whole_well = "Depth 1.524\u20134.572 m (trimmed 0 m leading, 0 m trailing)\n";
    // As opened, after Reset Depths, and with the limits typed as the label shows them.
    const std::function<void()> forms[] = {
        [] {},
        [&] {
            app.widgets().depth_start->setText("2");
            app.reset_depths();
        },
        [&] {
            app.widgets().depth_start->setText(" 1.524");
            app.widgets().depth_end->setText("4.57200000000");
        },
    };
    for (const auto& fill : forms) {
        window.desktop.errors.clear();
        fill();
        ::testing::internal::CaptureStdout();
        press_plot();
        const std::string console = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
        EXPECT_EQ(console, whole_well);
        const auto json = read_json(wells / "exact.json");
        EXPECT_EQ(json["depth_start"].get<double>(), depths.front());
        EXPECT_EQ(json["depth_end"].get<double>(), depths.back());
    }
}

TEST_F(PlotCommand, ACsvInFeetConvertedFromMetresPlotsWithEveryStation) {
    std::string csv = "DEPT,GR\nft,API\n";
    for (int i = 0; i <= 20; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "%.17g,%d\n", (1000.0 + 0.5 * i) / 0.3048, 40 + i);
        csv += row;
    }
    testing::write_text(wells / "converted.csv", csv);
    window.desktop.file_answers.push_back(wells / "converted.csv");
    app.choose_csv();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(app.widgets().las_depth_range->text(), "3280.83989501 \u2013 3313.64829396 ft");

    ::testing::internal::CaptureStdout();
    press_plot();
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(console,
              "Depth 3280.83989501\u20133313.64829396 ft (trimmed 0 ft leading, 0 ft trailing)\n");
}

TEST_F(PlotCommand, ACurveMissingFromTheWellIsRefusedByValidation) {
    app.load_las(worked_example_well());
    testing::wait_until_idle(app);
    set_list_value(*app.widgets().track_lists[1].curve, "SP");
    press_plot();
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].message, "Track 2 curve not found in LAS: SP");
    EXPECT_EQ(window.status(), "Error: Track 2 curve not found in LAS: SP");
}

TEST_F(PlotCommand, AnHtmlFailureLeavesThePdfAndTheCompanionFile) {
    testing::write_text(folder.path() / "cvn-logo.png", "GIF89a not a png");
    app.load_las(worked_example_well());
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1500");
    app.widgets().depth_end->setText("1600");
    ::testing::internal::CaptureStdout();
    press_plot();
    ::testing::internal::GetCapturedStdout();

    EXPECT_TRUE(window.desktop.errors.empty());
    ASSERT_EQ(window.desktop.warnings.size(), 1u);
    const testing::DialogCall& warning = window.desktop.warnings[0];
    EXPECT_EQ(warning.title, "Continuous HTML error");
    const std::string prefix =
        "The PDF was saved successfully, but the HTML could not be generated:\n\n";
    ASSERT_EQ(warning.message.rfind(prefix, 0), 0u) << warning.message;
    const std::string error = warning.message.substr(prefix.size());
    EXPECT_EQ(error, "CVN header logo must be a PNG image.");
    EXPECT_EQ(window.status(),
              "PDF saved: well.pdf | HTML failed: " + error + " | Config: well.json");
    EXPECT_TRUE(fs::is_regular_file(outputs / "well.pdf"));
    EXPECT_TRUE(fs::is_regular_file(wells / "well.json"));
    EXPECT_FALSE(fs::exists(outputs / "well.html"));
    EXPECT_TRUE(window.desktop.opened_uris.empty());
}

TEST_F(PlotCommand, ABrowserThatDoesNotStartOrFailsIsReportedOnTheStatusLine) {
    app.load_las(worked_example_well());
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1500");
    app.widgets().depth_end->setText("1550");
    window.desktop.browser = [](const std::string&) { return false; };
    ::testing::internal::CaptureStdout();
    press_plot();
    EXPECT_EQ(window.status(),
              "PDF and HTML saved; browser did not launch. Open well.html manually.");
    window.desktop.browser = [](const std::string&) -> bool {
        throw std::runtime_error("No desktop session to open a browser in.");
    };
    press_plot();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(window.status(),
              "PDF and HTML saved; browser could not launch: No desktop session to open a "
              "browser in.");
    EXPECT_TRUE(window.desktop.errors.empty());
    EXPECT_TRUE(window.desktop.warnings.empty());
    EXPECT_TRUE(fs::is_regular_file(outputs / "well.html"));
    EXPECT_EQ(window.desktop.opened_uris.size(), 2u);
}

TEST_F(PlotCommand, AFailureToFormTheBrowserUriIsReportedLikeABrowserThatFails) {
    const UnspellableFolder app_folder(folder.path() / "deep");
    WindowUnderTest deep(app_folder.path());
    deep.app->load_las(worked_example_well());
    testing::wait_until_idle(*deep.app);
    deep.app->widgets().depth_start->setText("1500");
    deep.app->widgets().depth_end->setText("1550");
    ::testing::internal::CaptureStdout();
    deep.app->widgets().plot_button->click();
    testing::wait_until_idle(*deep.app);
    ::testing::internal::GetCapturedStdout();

    EXPECT_TRUE(deep.desktop.errors.empty()) << deep.desktop.errors.front().message;
    EXPECT_TRUE(deep.desktop.warnings.empty());
    const std::string prefix = "PDF and HTML saved; browser could not launch: ";
    EXPECT_EQ(deep.status().rfind(prefix, 0), 0u) << deep.status();
    EXPECT_NE(deep.status().find("well.html"), std::string::npos) << deep.status();
    EXPECT_TRUE(fs::is_regular_file(app_folder.path() / "output_files" / "well.pdf"));
    EXPECT_TRUE(fs::is_regular_file(app_folder.path() / "output_files" / "well.html"));
    EXPECT_TRUE(fs::is_regular_file(wells / "well.json"));
    EXPECT_TRUE(deep.desktop.opened_uris.empty());
}

TEST_F(PlotCommand, TheCompanionFileIsWrittenOnlyAfterThePdfAndItsFailureStopsTheCommand) {
    app.load_las(worked_example_well());
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1500");
    app.widgets().depth_end->setText("1550");
    // A folder in place of the companion file: saving fails after the PDF is complete.
    fs::create_directory(wells / "well.json");
    ::testing::internal::CaptureStdout();
    press_plot();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(window.desktop.errors.size(), 1u);
    EXPECT_EQ(window.desktop.errors[0].title, "Plot error");
    EXPECT_EQ(window.status(), "Error: " + window.desktop.errors[0].message);
    EXPECT_GT(pdf_pages(outputs / "well.pdf"), 0);
    EXPECT_FALSE(fs::exists(outputs / "well.html"));
    EXPECT_TRUE(window.desktop.opened_uris.empty());
}

TEST_F(PlotCommand, ADeletedOutputFolderIsCreatedAgain) {
    app.load_las(worked_example_well());
    testing::wait_until_idle(app);
    app.widgets().depth_start->setText("1500");
    app.widgets().depth_end->setText("1520");
    fs::remove_all(outputs);
    ::testing::internal::CaptureStdout();
    press_plot();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::is_regular_file(outputs / "well.pdf"));
}

TEST_F(PlotCommand, AWellInMetresIsPlottedAtItsRatioScale) {
    const auto depths = testing::depth_stations(450, 700, 0.25);
    testing::write_las(wells / "south.las", "M", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 460.25, 690, 60)},
                        {"RT", "OHMM", testing::curve_between(depths, 450, 700, 8)}});
    app.load_las(wells / "south.las");
    testing::wait_until_idle(app);
    testing::user_picks(*app.widgets().vertical_scale, "500");
    testing::user_picks(*app.widgets().track_count, "1");
    ::testing::internal::CaptureStdout();
    press_plot();
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(console, "Depth 460.25\u2013690 m (trimmed 10.25 m leading, 10 m trailing)\n");
    const auto json = read_json(wells / "south.json");
    EXPECT_EQ(keys_of(json),
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "metric_scale", "tracks"}));
    EXPECT_EQ(json["metric_scale"], 500);
    EXPECT_EQ(json["depth_units"], "m");
    EXPECT_EQ(json["tracks"].size(), 1u);
}

TEST_F(PlotCommand, WithoutAWellThereIsOnlyAWarning) {
    // Called directly instead of through the button, so the command's own check for a well is
    // reached whatever state the button is in.
    app.make_plot();
    testing::wait_until_idle(app);
    ASSERT_EQ(window.desktop.warnings.size(), 1u);
    EXPECT_EQ(window.desktop.warnings[0].title, "Missing LAS");
    EXPECT_EQ(window.desktop.warnings[0].message, "Select a LAS or CSV file first.");
    // The warning leaves the opening status text as it was.
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
    EXPECT_FALSE(fs::exists(outputs));
}

}  // namespace
}  // namespace strata
