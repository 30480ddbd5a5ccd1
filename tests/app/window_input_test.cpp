// The window's keyboard shortcuts and file drops, sent as a user's keys and drops reach the shown,
// active window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::open_las_path;
using testing::TempFolder;
using testing::WindowUnderTest;

// Rows of names and units, then three stations half a foot apart. The middle one leaves ILD empty,
// so a CSV drop that opens has also got through a missing value.
constexpr char WELL_CSV[] =
    "MD,GR,ILD\n"
    "ft,API,ohm.m\n"
    "1000,55.5,12.5\n"
    "1000.5,60.25,\n"
    "1001,71,14\n";

// The tests compare the whole status line with this text, so the window's wording and this
// constant must change together.
constexpr char NO_COMPANION[] = "No companion JSON found; defaults loaded (not yet saved).";

// The caller owns the result. Both callers put it in a unique_ptr, because a drag or drop event
// only points at its data and never frees it.
QMimeData* files_data(const std::vector<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
    return data;
}

QUrl file_url(const fs::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

// Drags `urls` into `window` and drops them, as the desktop delivers a drop (Qt hands a drop only
// to the widget that took the drag); true when the window took the drop.
bool drop_on(QWidget& window, const std::vector<QUrl>& urls) {
    // Declared before both events so that it outlives them: the entering drag and the drop share
    // this one object.
    const std::unique_ptr<QMimeData> data(files_data(urls));
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

class WindowInput : public ::testing::Test {
  protected:
    TempFolder folder;
    // Members are built in the order they are declared and destroyed in reverse. The window
    // therefore finds its folder already made and is gone before the folder is, and `app` below
    // can bind to an object that exists. Keep this order.
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    // Wells lie apart from the application folder itself, so a plot of wells/north.las is looked
    // for in output_files beside `wells`, not next to the well.
    fs::path wells = folder.path() / "wells";

    void SetUp() override {
        fs::create_directories(wells);
        window.root->show();
        window.root->activateWindow();
        // Shortcuts are matched only in the active window. A fatal failure here makes GoogleTest
        // skip the test body, so no test sends keys to a window that cannot act on them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.root.get()));
    }

    // Writes a well from 1000 to 1100 ft in steps of 0.5 and returns its path. The curves' range,
    // 0 to 3000, is wider than the depths, so neither end lacks data. Calling it again with the
    // same name writes the same file again.
    fs::path well(const std::string& name = "north.las") {
        const auto depths = testing::depth_stations(1000, 1100, 0.5);
        const fs::path path = wells / name;
        testing::write_las(path, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 0, 3000, 50)},
                            {"ILD", "OHMM", testing::curve_between(depths, 0, 3000, 20)}});
        return path;
    }

    bool drop(const std::vector<QUrl>& urls) { return drop_on(*window.root, urls); }
    // Whether the window takes a drag of `urls` entering it.
    bool takes_drag(const std::vector<QUrl>& urls) {
        const std::unique_ptr<QMimeData> data(files_data(urls));
        QDragEnterEvent event(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // Only the entering is sent, with no drop after it, so one test can ask about several
        // drags in turn without opening a file.
        QCoreApplication::sendEvent(window.root.get(), &event);
        return event.isAccepted();
    }
};

TEST_F(WindowInput, ReturnEnterAndCtrlPPlotWhenPlotIsEnabledAndDoNothingBefore) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
    };
    EXPECT_TRUE(app.widgets().plot_button->isDefault());
    const fs::path pdf = folder.path() / "output_files" / "north.pdf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No well open: Plot is disabled, the key changes nothing.
        TempFolder fresh;
        WindowUnderTest idle(fresh.path());
        idle.root->show();
        idle.root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(idle.root.get()));
        QTest::keyClick(idle.app->widgets().depth_start, c.key, c.modifiers);
        EXPECT_FALSE(idle.app->busy());
        EXPECT_EQ(idle.status(), "Select a LAS or CSV file to begin.");
        EXPECT_TRUE(idle.desktop.errors.empty());
        EXPECT_TRUE(idle.desktop.warnings.empty());
        idle.root->close();

        window.root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.root.get()));
        app.load_las(well());
        testing::wait_until_idle(app);
        fs::remove(pdf);
        // From the depth entry, where the user has just typed the interval.
        app.widgets().depth_start->setFocus();
        app.widgets().depth_start->setText("1010");
        QTest::keyClick(app.widgets().depth_start, c.key, c.modifiers);
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors.front().message;
        EXPECT_EQ(window.status().rfind("PDF: north.pdf | HTML: north.html | Depth 1010", 0), 0u)
            << window.status();
        EXPECT_TRUE(fs::is_regular_file(pdf));
    }
}

TEST_F(WindowInput, CtrlOSelectsALasFileAndCtrlQQuits) {
    const fs::path path = well();
    window.desktop.file_answers.push_back(path);
    QTest::keyClick(window.root.get(), Qt::Key_O, Qt::ControlModifier);
    testing::wait_until_idle(app);
    ASSERT_EQ(window.desktop.open_file_calls.size(), 1u);
    EXPECT_EQ(window.desktop.open_file_calls[0].title, "Select LAS file");
    EXPECT_EQ(open_las_path(app), path);
    EXPECT_EQ(window.status(), NO_COMPANION);

    // Cancelling the dialog changes nothing, as with the button.
    QTest::keyClick(app.widgets().depth_end, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window.desktop.open_file_calls.size(), 2u);
    EXPECT_FALSE(app.busy());
    EXPECT_EQ(open_las_path(app), path);

    QTest::keyClick(app.widgets().depth_end, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.root->isVisible());
    EXPECT_TRUE(window.desktop.errors.empty());
}

TEST_F(WindowInput, ADroppedFileOpensAsItsButtonWouldOpenIt) {
    struct Case {
        const char* what;
        const char* file;
        bool las_beside;    // a LAS file of the same name already beside the CSV file
        bool replace;       // the answer to the question, when asked
        bool opens;         // the well in the window afterwards is the dropped one
        const char* shown;  // the file label afterwards
        std::string status;
        std::size_t questions;
    };
    const Case cases[] = {
        {"a LAS file", "drop.las", false, false, true, "drop.las", NO_COMPANION, 0},
        {"a LAS file named in capitals", "DROP.LAS", false, false, true, "DROP.LAS", NO_COMPANION,
         0},
        {"a CSV file", "drop.csv", false, false, true, "drop.csv", NO_COMPANION, 0},
        {"a CSV file whose LAS file exists, replaced", "drop.csv", true, true, true, "drop.csv",
         NO_COMPANION, 1},
        {"a CSV file whose LAS file exists, kept", "drop.csv", true, false, false,
         "No input file selected", "CSV conversion cancelled; existing LAS and JSON unchanged.", 1},
        {"a damaged CSV file", "bad.csv", false, false, false, "No input file selected", "", 0},
        {"another kind of file", "notes.txt", false, false, false, "No input file selected",
         "Cannot open notes.txt: drop a LAS (.las) or CSV (.csv) file on the window.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder scratch;
        WindowUnderTest fresh(scratch.path());
        fresh.root->show();
        const fs::path path = scratch.path() / c.file;
        if (fs::path(c.file).extension() == ".csv") {
            testing::write_text(path, c.file == std::string("bad.csv") ? "MD,GR\n" : WELL_CSV);
        } else if (fs::path(c.file).extension() == ".txt") {
            testing::write_text(path, "not a well\n");
        } else {
            fs::copy_file(well(), path);
        }
        if (c.las_beside) {
            fs::copy_file(well(), fs::path(path).replace_extension(".las"));
        }
        fresh.desktop.yes_no_answers.push_back(c.replace);

        EXPECT_TRUE(drop_on(*fresh.root, {file_url(path)}));
        testing::wait_until_idle(*fresh.app);

        EXPECT_EQ(fresh.app->well().has_value(), c.opens);
        EXPECT_EQ(fresh.app->widgets().file_var->text().toStdString(), c.shown);
        EXPECT_EQ(fresh.desktop.questions.size(), c.questions);
        EXPECT_TRUE(fresh.desktop.open_file_calls.empty());
        if (c.file == std::string("bad.csv")) {
            // The conversion's own failure, in its dialog and on the status line.
            ASSERT_EQ(fresh.desktop.errors.size(), 1u);
            EXPECT_EQ(fresh.desktop.errors[0].title, "CSV conversion error");
            EXPECT_EQ(fresh.status(), "CSV conversion failed: " + fresh.desktop.errors[0].message);
        } else {
            EXPECT_TRUE(fresh.desktop.errors.empty()) << fresh.desktop.errors.front().message;
            EXPECT_EQ(fresh.status(), c.status);
        }
    }
}

TEST_F(WindowInput, OnlyADragOfOneLocalFileIsTaken) {
    const fs::path path = well();
    EXPECT_TRUE(takes_drag({file_url(path)}));
    EXPECT_TRUE(takes_drag({file_url(wells / "notes.txt")}));  // named on the status line
    EXPECT_FALSE(takes_drag({file_url(path), file_url(well("south.las"))}));
    EXPECT_FALSE(takes_drag({QUrl("https://example.org/north.las")}));
    EXPECT_FALSE(takes_drag({}));

    // Dropped anyway, they change nothing.
    EXPECT_FALSE(drop({file_url(path), file_url(wells / "south.las")}));
    EXPECT_FALSE(drop({QUrl("https://example.org/north.las")}));
    EXPECT_FALSE(app.busy());
    EXPECT_FALSE(app.well().has_value());
    EXPECT_EQ(window.status(), "Select a LAS or CSV file to begin.");
}

}  // namespace
}  // namespace strata
