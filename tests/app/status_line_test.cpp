// The status line under the form: a fixed height whatever the message, so that Plot and Quit never
// move, the whole message kept where the label cuts it, and the count of the open well's notes
// beside it, one click from the sentences.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

QPushButton* button_with_text(QWidget& root, const QString& text) {
    for (QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Where the buttons under the status line sit in the window, and the window's size.
struct ButtonPlaces {
    QRect plot;
    QRect quit;
    QSize window;
    bool operator==(const ButtonPlaces&) const = default;
};

class StatusLine : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;
    fs::path las = folder.path() / "wells" / "well.las";

    void SetUp() override {
        fs::create_directories(las.parent_path());
        const auto depths = testing::depth_stations(1000, 1100, 0.5);
        testing::write_las(las, "FT", depths,
                           {{"GR", "GAPI", testing::curve_between(depths, 1000, 1100, 60)},
                            {"ILD", "OHMM", testing::curve_between(depths, 1000, 1100, 20)}});
        window.root->show();
        settle();
    }

    ButtonPlaces places() {
        settle();
        QPushButton* quit = button_with_text(*window.root, "Quit");
        return {QRect(app.widgets().plot_button->mapTo(window.root.get(), QPoint()),
                      app.widgets().plot_button->size()),
                QRect(quit->mapTo(window.root.get(), QPoint()), quit->size()), window.root->size()};
    }

    void open_well() {
        app.load_las(las);
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    }

    bool notes_shown() const { return app.widgets().notes_button->isVisibleTo(window.root.get()); }
};

TEST_F(StatusLine, PlotAndQuitStayPutWhateverTheMessageAndALongOneIsCutButKept) {
    const ButtonPlaces first = places();
    const std::string long_name = std::string(300, 'w') + ".txt";
    app.open_dropped_file(folder.path() / long_name);
    const std::string whole =
        "Cannot open " + long_name + ": drop a LAS (.las) or CSV (.csv) file on the window.";
    EXPECT_EQ(window.status(), whole);
    EXPECT_EQ(places(), first);
    // The label shows the beginning and an ellipsis; its tip holds the whole message.
    const QString shown = app.widgets().message->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026"))) << shown.toStdString();
    EXPECT_TRUE(QString::fromStdString(whole).startsWith(shown.chopped(1)));
    EXPECT_EQ(app.widgets().message->toolTip().toStdString(), whole);

    open_well();
    EXPECT_EQ(places(), first);
    EXPECT_EQ(app.widgets().message->text().toStdString(), window.status());
    EXPECT_EQ(app.widgets().message->toolTip(), QString());
}

TEST_F(StatusLine, APlotsNotesAreCountedBesideTheStatusLineAndOneClickListsThem) {
    open_well();
    const ButtonPlaces plain = places();
    EXPECT_FALSE(notes_shown());  // a well without notes: the window as before

    // A form filled by a template carries what the template left out; the Plot tells it.
    PlotForm form = app.form_values();
    form.notes = {{"deep resistivity", "no candidate curve in this well."},
                  {"neutron porosity", "no candidate curve in this well."}};
    app.show_track_rows(form);
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    ASSERT_TRUE(window.desktop.errors.empty()) << window.desktop.errors[0].message;
    ASSERT_TRUE(notes_shown());
    EXPECT_EQ(app.widgets().notes_button->text(), "2 notes");
    EXPECT_EQ(places(), plain);
    EXPECT_TRUE(window.desktop.notes_lists.empty());

    app.widgets().notes_button->click();
    ASSERT_EQ(window.desktop.notes_lists.size(), 1u);
    EXPECT_EQ(window.desktop.notes_lists[0].title, "Notes on well.las");
    EXPECT_EQ(window.desktop.notes_lists[0].notes, form.notes);

    // Another Plot of the same form tells them again; opening the well anew starts without them.
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().notes_button->text(), "2 notes");
    open_well();
    EXPECT_FALSE(notes_shown());
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    EXPECT_FALSE(notes_shown());
    EXPECT_EQ(places(), plain);
}

TEST_F(StatusLine, OneNoteIsCountedInTheSingular) {
    open_well();
    PlotForm form = app.form_values();
    form.notes = {{"GR", "-9999 read as missing at 20 stations."}};
    app.show_track_rows(form);
    app.widgets().plot_button->click();
    testing::wait_until_idle(app);
    EXPECT_EQ(app.widgets().notes_button->text(), "1 note");
}

}  // namespace
}  // namespace strata
