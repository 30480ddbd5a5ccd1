// What the window tells of the open well's curves: the curve lists' entries with unit and
// description and their filter as the user types.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/curve_list.h"
#include "app/curves_table.h"
#include "app/form_widgets.h"
#include "app_test_support.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WindowUnderTest;

// A well in feet from 1000 to 1004 every 0.5 ft with described curves; the values are chosen
// so that the statistics over any part of it can be counted by hand (NULL is -999.25).
const char* const DESCRIBED_WELL =
    "~Version information\n"
    " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
    " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
    "~Well information\n"
    " STRT.FT  1000.0 : START DEPTH\n"
    " STOP.FT  1004.0 : STOP DEPTH\n"
    " STEP.FT  0.5 : STEP\n"
    " NULL.   -999.25 : NULL VALUE\n"
    " WELL.   DESCRIBED : WELL\n"
    "~Curve information\n"
    " DEPT.FT     : Measured depth\n"
    " GR  .GAPI   : Gamma ray\n"
    " ILD .ohm.m  : Deep induction resistivity\n"
    " RHOB.g/cm3  : Bulk density\n"
    " CALI.       :\n"
    "~A\n"
    "1000.0  40  2.0  2.30  8.5\n"
    "1000.5  55  -999.25  2.35  8.5\n"
    "1001.0  70  4.0  2.40  8.6\n"
    "1001.5  -999.25  8.0  2.45  8.6\n"
    "1002.0  90  16.0  2.50  8.7\n"
    "1002.5  20  -999.25  2.55  8.7\n"
    "1003.0  30  1.0  2.60  8.8\n"
    "1003.5  35  -999.25  2.65  8.8\n"
    "1004.0  45  3.0  2.70  8.9\n";

class CurveInformation : public ::testing::Test {
  protected:
    TempFolder folder;
    WindowUnderTest window{folder.path()};
    LogPlotApp& app = *window.app;

    void open_described_well() {
        const fs::path path = folder.path() / "described.las";
        testing::write_text(path, DESCRIBED_WELL);
        app.load_las(path);
        testing::wait_until_idle(app);
        ASSERT_TRUE(window.desktop.errors.empty());
    }
    QComboBox& curve_list(int row) { return *app.widgets().track_lists.at(row).curve; }
    void root_shown() {
        window.root->show();
        window.root->activateWindow();
        QApplication::processEvents();
    }
};

// The entries the list shows now (hidden ones left out).
QStringList shown_entries(QComboBox& list) {
    auto* view = qobject_cast<QListView*>(list.view());
    QStringList shown;
    for (int row = 0; row < list.count(); ++row) {
        if (!view->isRowHidden(row)) {
            shown << list.itemText(row);
        }
    }
    return shown;
}

TEST(CurveEntryText, JoinsMnemonicUnitAndDescriptionLeavingOutEmptyParts) {
    EXPECT_EQ(curve_entry_text({"ILD", "ohm.m", "Deep induction resistivity"}),
              "ILD  ohm.m  Deep induction resistivity");
    EXPECT_EQ(curve_entry_text({"CALI", "", "Caliper"}), "CALI  Caliper");
    EXPECT_EQ(curve_entry_text({"CALI", "in", ""}), "CALI  in");
    EXPECT_EQ(curve_entry_text({"CALI", "", ""}), "CALI");
}

TEST(CurveFilter, MatchesEveryWordInMnemonicUnitOrDescriptionLetterCaseAside) {
    const CurveDescription ild{"ILD", "ohm.m", "Deep induction resistivity"};
    struct Case {
        const char* filter;
        bool matches;
    };
    for (const Case& c :
         {Case{"", true}, Case{"il", true}, Case{"OHM", true}, Case{"deep resist", true},
          Case{"resist  deep", true}, Case{"deep gamma", false}, Case{"rhob", false},
          Case{"ohm.m ild", true}}) {
        EXPECT_EQ(curve_matches_filter(ild, c.filter), c.matches) << c.filter;
    }
}

TEST_F(CurveInformation, TheOpenListShowsUnitAndDescriptionWhileTheValueStaysTheMnemonic) {
    open_described_well();
    QComboBox& list = curve_list(0);
    EXPECT_EQ(list_choices(list), QStringList({"GR", "ILD", "RHOB", "CALI", "Lithology\u2026"}));
    // The open list draws ILD with its unit and description, wider than CALI that has neither
    // (by the mnemonics alone, ILD is the narrower).
    QStyleOptionViewItem option;
    option.font = list.view()->font();
    QAbstractItemDelegate& drawn = *list.view()->itemDelegate();
    EXPECT_GT(drawn.sizeHint(option, list.model()->index(1, 0)).width(),
              2 * drawn.sizeHint(option, list.model()->index(3, 0)).width());
    EXPECT_EQ(list.itemData(1, Qt::ToolTipRole).toString(),
              "ILD  ohm.m  Deep induction resistivity");
    EXPECT_EQ(list.itemData(3, Qt::ToolTipRole).toString(), "CALI");
    testing::user_picks(list, "ILD");
    EXPECT_EQ(list_value(list), "ILD");
    EXPECT_EQ(app.form_values().rows.at(0).curve, "ILD");
}

TEST_F(CurveInformation, TypingInTheOpenListNarrowsItAndReturnPicksTheFirstMatch) {
    open_described_well();
    QComboBox& list = curve_list(1);
    list.showPopup();
    QTest::keyClicks(list.view(), "dens");
    EXPECT_EQ(curve_list_filter(list), "dens");
    EXPECT_EQ(shown_entries(list), QStringList({"RHOB"}));
    auto* label = list.view()->parentWidget()->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().contains("dens"));
    // Backspace widens it again: "de" is in "Deep" and "density".
    QTest::keyClick(list.view(), Qt::Key_Backspace);
    QTest::keyClick(list.view(), Qt::Key_Backspace);
    EXPECT_EQ(shown_entries(list), QStringList({"ILD", "RHOB"}));
    // By unit, then Return picks what is left.
    QTest::keyClick(list.view(), Qt::Key_Backspace);
    QTest::keyClick(list.view(), Qt::Key_Backspace);
    QTest::keyClicks(list.view(), "gapi");
    EXPECT_EQ(shown_entries(list), QStringList({"GR"}));
    QTest::keyClick(list.view(), Qt::Key_Return);
    EXPECT_EQ(list_value(list), "GR");
    // Closing the list forgets the filter: the next opening shows every curve.
    list.hidePopup();
    EXPECT_EQ(curve_list_filter(list), "");
    EXPECT_EQ(shown_entries(list), QStringList({"GR", "ILD", "RHOB", "CALI", "Lithology\u2026"}));
}

TEST_F(CurveInformation, AFilterThatMatchesNothingSaysSoAndPicksNothing) {
    open_described_well();
    QComboBox& list = curve_list(0);
    const QString before = list_value(list);
    list.showPopup();
    QTest::keyClicks(list.view(), "sonic");
    EXPECT_TRUE(shown_entries(list).isEmpty());
    EXPECT_TRUE(list.view()->parentWidget()->findChild<QLabel*>()->text().startsWith("No curve"));
    list.hidePopup();
    EXPECT_EQ(list_value(list), before);
}

// The table's column as shown, top to bottom.
QStringList column_texts(const QTableWidget& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        texts << table.item(row, column)->text();
    }
    return texts;
}

CurvesTable& as_curves_table(QDialog& dialog) {
    auto* table = dynamic_cast<CurvesTable*>(&dialog);
    if (table == nullptr) {
        throw std::runtime_error("not the curves table");
    }
    return *table;
}

TEST_F(CurveInformation, TheCurvesTableCountsOverTheFormsIntervalAndSortsByNumber) {
    open_described_well();
    app.widgets().depth_start->setText("1001");
    app.widgets().depth_end->setText("1003");
    QStringList mnemonics, least, greatest, missing, by_greatest, caption;
    window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
        CurvesTable& curves = as_curves_table(dialog);
        QTableWidget& table = *curves.table;
        caption << curves.caption->text();
        mnemonics = column_texts(table, 0);
        least = column_texts(table, 3);
        greatest = column_texts(table, 4);
        missing = column_texts(table, 5);
        table.sortItems(4, Qt::DescendingOrder);
        by_greatest = column_texts(table, 0);
    });
    app.show_curves_table();
    EXPECT_TRUE(window.desktop.errors.empty());
    ASSERT_EQ(mnemonics, QStringList({"GR", "ILD", "RHOB", "CALI"}));
    EXPECT_TRUE(caption.front().contains("1001 \u2013 1003 ft")) << caption.front().toStdString();
    // Stations 1001..1003: GR 70, NULL, 90, 20, 30; ILD 4, 8, 16, NULL, 1.
    EXPECT_EQ(least, QStringList({"20", "1", "2.4", "8.6"}));
    EXPECT_EQ(greatest, QStringList({"90", "16", "2.6", "8.8"}));
    EXPECT_EQ(missing, QStringList({"20.0 %", "20.0 %", "0.0 %", "0.0 %"}));
    // By number, not by text ("16" before "8.8" as text).
    EXPECT_EQ(by_greatest, QStringList({"GR", "ILD", "CALI", "RHOB"}));
}

TEST_F(CurveInformation, ADoubleClickInTheCurvesTablePutsTheCurveInTheFocusedRow) {
    open_described_well();
    root_shown();
    curve_list(1).setFocus();
    window.desktop.dialog_steps.push_back([&](QDialog& dialog) {
        QTableWidget& table = *as_curves_table(dialog).table;
        table.sortItems(0, Qt::AscendingOrder);  // the row is found as sorted, not in file order
        const int row = static_cast<int>(column_texts(table, 0).indexOf("CALI"));
        emit table.cellDoubleClicked(row, 0);
    });
    app.show_curves_table();
    EXPECT_EQ(list_value(curve_list(1)), "CALI");
    EXPECT_NE(list_value(curve_list(0)), "CALI");
    EXPECT_EQ(app.form_values().rows.at(1).curve, "CALI");
    EXPECT_NE(window.status().find("Track 2: CALI"), std::string::npos) << window.status();
}

TEST_F(CurveInformation, TheCurvesTableSaysWhatIsWrongWithTheIntervalOrThatNoWellIsOpen) {
    app.show_curves_table();
    ASSERT_EQ(window.desktop.warnings.size(), 1U);
    EXPECT_EQ(window.desktop.warnings[0].message, "Select a LAS or CSV file first.");
    open_described_well();
    app.widgets().depth_end->setText("abc");
    app.show_curves_table();
    ASSERT_EQ(window.desktop.errors.size(), 1U);
    EXPECT_EQ(window.desktop.errors[0].message, "Depth End 'abc' is not a number.");
    EXPECT_TRUE(window.desktop.dialog_titles.empty());
}

}  // namespace
}  // namespace strata
