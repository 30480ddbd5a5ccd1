// Reading and plotting as jobs of the window: the window answers while a job runs, the controls
// that could start another job or change the form are held, the progress bar shows the job, the
// results are those of a plot made directly, and a window closed mid-job finishes its files.
//
// A job is held in progress with a named pipe in place of the well's file: reading it waits
// until the test gives the pipe its content.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <stop_token>
#include <thread>

#include "app_test_support.h"
#include "workflow/app_identity.h"
#include "workflow/plot_workflow.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::BarState;
using testing::open_las_path;
using testing::TempFolder;
using testing::WindowUnderTest;

// A named pipe in place of a file: a reader waits in open() until release() gives the content.
// Declare it after the window that reads it: never released, it ends a reader still waiting with
// an empty file before the window waits for its job.
class HeldFile {
  public:
    explicit HeldFile(fs::path path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0600) != 0) {
            throw std::runtime_error("mkfifo failed: " + path_.string());
        }
    }
    ~HeldFile() {
        if (!released_) {
            release("");
        }
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    const fs::path& path() const { return path_; }

    // Gives `content` to the next reader, from a thread of its own, then ends the file. Gives up
    // waiting for a reader after ten seconds, or when the file goes.
    void release(std::string content) {
        released_ = true;
        feeder_ = std::jthread([path = path_, content = std::move(content)](std::stop_token stop) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            int fd = -1;
            // Opening without blocking succeeds once a reader has the pipe open (or waits in
            // open() for a writer); until then it fails with ENXIO.
            while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
                if (errno != ENXIO || stop.stop_requested() ||
                    std::chrono::steady_clock::now() > deadline) {
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            std::size_t written = 0;
            while (written < content.size()) {
                const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
                if (n <= 0) {
                    break;
                }
                written += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
    }
    // Waits until the content has been taken.
    void wait_taken() {
        if (feeder_.joinable()) {
            feeder_.join();
        }
    }

  private:
    fs::path path_;
    bool released_ = false;
    std::jthread feeder_;
};

// The text of a small well in feet, 1000 to 2000 ft, whose curves hold data from 1010.5 to 1995.
std::string worked_example_text(const fs::path& scratch) {
    const auto depths = testing::depth_stations(1000, 2000, 0.5);
    testing::write_las(scratch, "FT", depths,
                       {{"GR", "GAPI", testing::curve_between(depths, 1010.5, 1995, 80)},
                        {"ILD", "OHMM", testing::curve_between(depths, 1010.5, 1995, 20)},
                        {"RHOB", "G/CC", testing::curve_between(depths, 1000, 2000, 2.4)}});
    std::string text = testing::read_text(scratch);
    fs::remove(scratch);
    return text;
}

constexpr char WELL_CSV[] =
    "MD,GR,ILD\n"
    "ft,API,ohm.m\n"
    "1000,55.5,12.5\n"
    "1000.5,60.25,\n"
    "1001,71,14\n";

// Every widget a user could start a job with or change the form with, and whether it is enabled.
std::vector<std::pair<QWidget*, bool>> controls(QWidget& root) {
    std::vector<std::pair<QWidget*, bool>> found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
            qobject_cast<QLineEdit*>(widget) != nullptr ||
            qobject_cast<QComboBox*>(widget) != nullptr) {
            found.emplace_back(widget, widget->isEnabled());
        }
    }
    return found;
}

QString name_of(QWidget* widget) {
    const QVariant text = widget->property("text");
    return text.isValid() && !text.toString().isEmpty() ? text.toString()
                                                        : widget->metaObject()->className();
}

bool is_quit(QWidget* widget) {
    auto* button = qobject_cast<QPushButton*>(widget);
    return button != nullptr && button->text() == "Quit";
}

// Lets the event loop run until a timer started now has fired: proof that the window answers.
bool event_loop_runs() {
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    return QTest::qWaitFor([&] { return fired; }, 5000);
}

// Checks the window while a job runs: only Quit, and Cancel while a Plot runs, are enabled among
// its controls and the bar is shown busy. With the job held, the event loop runs meanwhile: the
// window answers.
void expect_held(WindowUnderTest& window, bool held = true) {
    ASSERT_TRUE(window.app->busy());
    if (held) {
        EXPECT_TRUE(event_loop_runs());
        EXPECT_TRUE(window.app->busy());
    }
    for (const auto& [widget, enabled] : controls(*window.root)) {
        const QWidget* cancel = window.app->widgets().cancel_button;
        EXPECT_EQ(enabled,
                  is_quit(widget) || (widget == cancel && cancel->isVisibleTo(widget->window())))
            << name_of(widget).toStdString();
    }
    EXPECT_TRUE(testing::bar_state(*window.app).shown);
    EXPECT_EQ(testing::bar_state(*window.app).maximum, 0);  // busy: no steps yet
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

TEST(WindowJobs, OpeningAHeldWellKeepsTheWindowAnsweringAndHoldsItsControlsUntilTheEnd) {
    struct Case {
        const char* what;
        const char* file;
        std::string content;  // empty: the worked example
        // Read from a held file. The CSV reader wants a regular file: the job is then seen
        // before the event loop runs, which it needs to show its end.
        bool held;
        bool opens;
        const char* status_after;
    };
    const Case cases[] = {
        {"a LAS file", "held.las", "", true, true,
         "No companion JSON found; defaults loaded (not yet saved)."},
        {"a damaged LAS file", "held.las", "~Version\n VERS. 2.0 :\n~ASCII\n1 2\n", true, false,
         "Select a LAS or CSV file to begin."},
        {"a CSV file", "well.csv", WELL_CSV, false, true,
         "No companion JSON found; defaults loaded (not yet saved)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WindowUnderTest window(folder.path());
        LogPlotApp& app = *window.app;
        const std::string content =
            c.content.empty() ? worked_example_text(folder / "scratch.las") : c.content;
        std::optional<HeldFile> held;
        if (c.held) {
            held.emplace(folder / c.file);
        } else {
            testing::write_text(folder / c.file, content);
        }
        window.root->show();
        settle();
        const QSize size_before = window.root->size();

        if (fs::path(c.file).extension() == ".csv") {
            window.desktop.file_answers.push_back(folder / c.file);
            app.choose_csv();
        } else {
            app.load_las(folder / c.file);
        }
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
        expect_held(window, c.held);
        EXPECT_EQ(window.root->size(), size_before);
        // The commands themselves refuse to start meanwhile.
        const std::size_t dialogs = window.desktop.open_file_calls.size();
        app.make_plot();
        app.choose_las();
        app.choose_csv();
        app.reset_depths();
        EXPECT_EQ(window.desktop.open_file_calls.size(), dialogs);
        EXPECT_TRUE(window.desktop.warnings.empty());
        EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");

        if (held) {
            held->release(content);
        }
        testing::wait_until_idle(app);
        EXPECT_EQ(window.status(), c.status_after);
        EXPECT_EQ(window.desktop.errors.size(), c.opens ? 0u : 1u);
        EXPECT_EQ(app.well().has_value(), c.opens);
        EXPECT_FALSE(testing::bar_state(app).shown);
        // Every control is back as it was, and the controls that need a well (Plot, Tops...,
        // Survey... and the track options buttons) follow the well.
        const auto needs_well = [&app](const QWidget* widget) {
            if (widget == app.widgets().plot_button || widget == app.widgets().tops_button ||
                widget == app.widgets().survey_button ||
                widget == app.widgets().presentation_button) {
                return true;
            }
            for (const TrackCells& cells : app.widgets().track_cells) {
                if (widget == cells.options.widget) {
                    return true;
                }
            }
            return false;
        };
        // The buttons that open a Plot's files wait for a Plot; Cancel is for a running Plot.
        const auto needs_plot = [&app](const QWidget* widget) {
            return widget == app.widgets().cancel_button ||
                   widget == app.widgets().open_pdf_button ||
                   widget == app.widgets().open_html_button ||
                   widget == app.widgets().show_folder_button;
        };
        for (const auto& [widget, enabled] : controls(*window.root)) {
            EXPECT_EQ(enabled, !needs_plot(widget) && (!needs_well(widget) || c.opens))
                << name_of(widget).toStdString();
        }
        settle();
        EXPECT_EQ(window.root->size(), size_before);
    }
}

// The shortcuts and a drop start nothing while a well is read: no dialog, no second opening.
TEST(WindowJobs, ShortcutsAndDropsDoNothingWhileAJobRuns) {
    TempFolder folder;
    WindowUnderTest window(folder.path());
    LogPlotApp& app = *window.app;
    const std::string content = worked_example_text(folder / "scratch.las");
    testing::write_text(folder / "other.las", content);
    HeldFile held(folder / "held.las");
    window.root->show();
    window.root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.root.get()));
    window.desktop.file_answers.push_back(folder / "other.las");

    app.load_las(held.path());
    expect_held(window);
    QTest::keyClick(window.root.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(window.root.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(window.root.get(), Qt::Key_Return);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "other.las").string()))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.root.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.root.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(window.desktop.open_file_calls.empty());
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
    expect_held(window);

    held.release(content);
    testing::wait_until_idle(app);
    EXPECT_EQ(open_las_path(app), held.path());
    EXPECT_TRUE(window.desktop.errors.empty());
    EXPECT_TRUE(window.desktop.open_file_calls.empty());
    // Nothing was waiting to run after the job either.
    settle();
    EXPECT_FALSE(app.busy());
    EXPECT_EQ(open_las_path(app), held.path());
    EXPECT_FALSE(fs::exists(folder / "output_files" / "held.pdf"));
}

class HeldPlot : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path outputs = folder.path() / "output_files";
    HeldFile held{folder / "held.las"};
    std::string content = worked_example_text(folder / "scratch.las");

    // Opens the held well and starts a Plot of 1500 to 1600 ft that waits for its reading.
    void start_plot() {
        app.load_las(held.path());
        held.release(content);
        testing::wait_until_idle(app);
        held.wait_taken();
        ASSERT_TRUE(app.well().has_value());
        app.widgets().depth_start->setText("1500");
        app.widgets().depth_end->setText("1600");
        app.widgets().plot_button->click();
    }
};

TEST_F(HeldPlot, TheBarFollowsThePagesAndSegmentsAndHidesWithTheResult) {
    ::testing::internal::CaptureStdout();
    start_plot();
    expect_held(window);
    EXPECT_TRUE(window.desktop.progress_messages.empty());
    held.release(content);
    testing::wait_until_idle(app);
    ::testing::internal::GetCapturedStdout();

    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
    EXPECT_EQ(window.status().rfind("PDF: held.pdf | HTML: held.html | Depth 1500", 0), 0u);
    const std::vector<std::string>& texts = window.desktop.progress_messages;
    const std::vector<BarState>& bars = window.desktop.progress_bars;
    ASSERT_EQ(texts.size(), bars.size());
    ASSERT_GE(texts.size(), 5u);
    // The trim summary comes while the bar is still busy; then each step sets it.
    EXPECT_TRUE(bars[0].shown);
    EXPECT_EQ(bars[0].maximum, 0);
    const std::regex step(R"(Generating (PDF: page|HTML: segment) (\d+) of (\d+)\.\.\.)");
    for (std::size_t i = 1; i < texts.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(texts[i], match, step)) << texts[i];
        EXPECT_EQ(bars[i], (BarState{true, std::stoi(match[2]), std::stoi(match[3])})) << texts[i];
    }
    EXPECT_FALSE(testing::bar_state(app).shown);
    // Every control is usable again but Cancel, which has no Plot left to stop.
    for (const auto& [widget, enabled] : controls(*window.root)) {
        EXPECT_EQ(enabled, widget != app.widgets().cancel_button) << name_of(widget).toStdString();
    }
}

// Cancel pressed while the Plot reads the well: it stops before its first page and the earlier
// PDF, HTML page and record stay byte for byte, with no temporary or kept file beside them.
TEST_F(HeldPlot, CancelLeavesTheEarlierFilesAsTheyWereAndNoOtherFile) {
    ::testing::internal::CaptureStdout();
    start_plot();
    held.release(content);
    testing::wait_until_idle(app);
    const std::vector<fs::path> files{outputs / "held.pdf", outputs / "held.html",
                                      folder / "held.json"};
    std::vector<std::string> earlier;
    for (const fs::path& file : files) {
        ASSERT_TRUE(fs::exists(file)) << file;
        earlier.push_back(testing::read_text(file));
    }
    const auto names_in = [](const fs::path& where) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(where)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    const auto outputs_before = names_in(outputs);
    const auto wells_before = names_in(folder.path());

    app.widgets().depth_end->setText("1700");
    app.widgets().plot_button->click();
    ASSERT_TRUE(app.widgets().cancel_button->isVisibleTo(window.root.get()));
    app.widgets().cancel_button->click();
    held.release(content);
    testing::wait_until_idle(app);
    ::testing::internal::GetCapturedStdout();

    EXPECT_NE(window.status().find("Plot cancelled"), std::string::npos) << window.status();
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(testing::read_text(files[i]), earlier[i]) << files[i];
    }
    EXPECT_EQ(names_in(outputs), outputs_before);
    EXPECT_EQ(names_in(folder.path()), wells_before);
    EXPECT_FALSE(app.widgets().cancel_button->isVisibleTo(window.root.get()));
}

TEST_F(HeldPlot, ClosingTheWindowMidPlotFinishesEveryFileAndShowsNothingMore) {
    start_plot();
    expect_held(window);
    window.root->close();
    held.release(content);
    // What a closing program does: the window goes while its job still runs.
    window.app.reset();

    // The job ran to its end: all three files are whole, and nothing else is left beside them.
    EXPECT_TRUE(fs::is_regular_file(folder / "held.json"));
    const std::string pdf = testing::read_text(outputs / "held.pdf");
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    const std::string html = testing::read_text(outputs / "held.html");
    EXPECT_TRUE(html.ends_with("</html>\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(outputs), fs::directory_iterator()), 2);
    // Nothing was shown for a window that is gone: no dialog, no browser.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.desktop.errors.empty());
    EXPECT_TRUE(window.desktop.warnings.empty());
    EXPECT_TRUE(window.desktop.opened_uris.empty());
}

TEST(WindowJobs, APlotWritesWhatADirectPlotWritesAndShowsEveryStepInOrder) {
    TempFolder folder;
    WindowUnderTest window(folder.path());
    const std::string content = worked_example_text(folder / "scratch.las");
    fs::create_directories(folder / "window");
    fs::create_directories(folder / "direct");
    testing::write_text(folder / "window" / "well.las", content);
    testing::write_text(folder / "direct" / "well.las", content);

    window.app->load_las(folder / "window" / "well.las");
    testing::wait_until_idle(*window.app);
    window.app->widgets().depth_start->setText("1200");
    window.app->widgets().depth_end->setText("1800");
    window.app->widgets().open_browser->setChecked(false);
    ::testing::internal::CaptureStdout();
    window.app->widgets().plot_button->click();
    testing::wait_until_idle(*window.app);
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;

    // The same plot made directly on this thread, with the form the window shows.
    PlotForm form;
    form.depth_start = "1200";
    form.depth_end = "1800";
    form.vertical_scale = 5;
    form.track_count = 2;
    const char* curves[] = {"GR", "ILD", "RHOB"};
    for (std::size_t row = 0; row < MAX_TRACKS; ++row) {
        form.rows.push_back(track_row(row + 1, curves[row % 3], "linear", "auto"));
    }
    PlotOutputs outputs;
    outputs.output_folder = [&] { return folder / "direct" / "output_files"; };
    outputs.watermark_logo = folder / "quillmere-logo.png";
    outputs.header_logo = folder / "cvn-logo.png";
    std::vector<std::string> expected;
    PlotEvents events;
    events.trimmed = [&](const std::string& trim) { expected.push_back(trim); };
    events.pdf_progress = [&](int completed, int total) {
        expected.push_back("Generating PDF: page " + std::to_string(completed) + " of " +
                           std::to_string(total) + "...");
    };
    events.html_progress = [&](int completed, int total) {
        expected.push_back("Generating HTML: segment " + std::to_string(completed) + " of " +
                           std::to_string(total) + "...");
    };
    const PlotOutcome direct = plot_well(
        folder / "direct" / "well.las", [&](const LasInspection&) { return form; }, outputs, events,
        std::string(APP_TITLE));

    EXPECT_EQ(window.desktop.progress_messages, expected);
    EXPECT_EQ(console, direct.trim_summary + "\n");
    EXPECT_EQ(window.status(),
              "PDF: well.pdf | HTML: well.html | " + direct.trim_summary + " | Config: well.json");
    EXPECT_EQ(testing::read_text(folder / "window" / "well.json"),
              testing::read_text(direct.companion_file));
    EXPECT_EQ(testing::read_text(folder / "output_files" / "well.html"),
              testing::read_text(direct.html_file));
    // The PDF's pages carry the same text in the same places (its bytes and its information
    // hold the time of writing).
    const auto pdf_text = [](const fs::path& pdf) {
        const std::string command = "pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[4096];
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            text += buffer;
        }
        if (pipe != nullptr) {
            ::pclose(pipe);
        }
        const std::size_t pages = text.find("<doc>");
        return pages == std::string::npos ? std::string() : text.substr(pages);
    };
    const std::string window_pdf = pdf_text(folder / "output_files" / "well.pdf");
    EXPECT_NE(window_pdf.find("GR"), std::string::npos);
    EXPECT_EQ(window_pdf, pdf_text(direct.pdf_file));
}

}  // namespace
}  // namespace strata
