#include "app/presentation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/form_widgets.h"

namespace strata {

namespace {

constexpr int LIST_CHARACTERS = 22;

}  // namespace

PresentationDialog::PresentationDialog(const LogPresentation& shown, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Presentation"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);

    page_headers = new QCheckBox(QStringLiteral("Page headers"));
    page_headers->setToolTip(
        QStringLiteral("Every later page starts with the curve names and edge values of each "
                       "track, so that a loose page can be read"));
    page_headers->setChecked(shown.page_headers);
    fields->addRow(page_headers);
    tail = new QCheckBox(QStringLiteral("Tail"));
    tail->setToolTip(QStringLiteral(
        "The track headers repeated after the last station, with a line at the end of the data"));
    tail->setChecked(shown.tail);
    fields->addRow(tail);

    depth_track = make_choice_list(
        {DEPTH_LEFT_TEXT, DEPTH_AFTER_FIRST_TEXT},
        shown.depth_track == DepthTrack::AfterFirst ? DEPTH_AFTER_FIRST_TEXT : DEPTH_LEFT_TEXT,
        LIST_CHARACTERS);
    depth_track->setToolTip(
        QStringLiteral("After the first track: the depths in a narrow column of their own, as "
                       "API prints lay them out"));
    fields->addRow(QStringLiteral("Depth column"), depth_track);
    grid = make_choice_list({GRID_TICKS_TEXT, GRID_DECIMAL_TEXT},
                            shown.grid == TrackGrid::Decimal ? GRID_DECIMAL_TEXT : GRID_TICKS_TEXT,
                            LIST_CHARACTERS);
    grid->setToolTip(
        QStringLiteral("Decimal: ten divisions on tracks of their own limits and lines at 1 to 9 "
                       "of every decade on log tracks"));
    fields->addRow(QStringLiteral("Grid"), grid);

    const DialogButtons buttons = add_ok_cancel_buttons(*this, *layout);
    ok_button = buttons.ok;
    cancel_button = buttons.cancel;
}

LogPresentation PresentationDialog::shown_presentation() const {
    LogPresentation shown;
    shown.page_headers = page_headers->isChecked();
    shown.tail = tail->isChecked();
    shown.depth_track = list_value(*depth_track) == DEPTH_AFTER_FIRST_TEXT
                            ? DepthTrack::AfterFirst
                            : DepthTrack::LeftOfFirst;
    shown.grid = list_value(*grid) == GRID_DECIMAL_TEXT ? TrackGrid::Decimal : TrackGrid::Ticks;
    return shown;
}

}  // namespace strata
