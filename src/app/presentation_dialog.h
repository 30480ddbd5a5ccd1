#pragma once
// The Presentation dialog: how a long log is laid out beyond its tracks, as a service company
// prints it: compact headers atop the later pages, the tail after the last station, the depth
// column's place and the tracks' ruling. OK keeps the choices shown; Cancel changes nothing.

#include <QDialog>

#include "config/plot_request.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace strata {

// The form's presentation choices, as the dialog edits them.
struct LogPresentation {
    bool page_headers = false;
    bool tail = false;
    DepthTrack depth_track = DepthTrack::LeftOfFirst;
    TrackGrid grid = TrackGrid::Ticks;

    bool operator==(const LogPresentation&) const = default;
};

class PresentationDialog : public QDialog {
  public:
    explicit PresentationDialog(const LogPresentation& shown, QWidget* parent = nullptr);

    // The choices as the dialog shows them.
    LogPresentation shown_presentation() const;

    QCheckBox* page_headers = nullptr;
    QCheckBox* tail = nullptr;
    QComboBox* depth_track = nullptr;  // DEPTH_LEFT_TEXT or DEPTH_AFTER_FIRST_TEXT
    QComboBox* grid = nullptr;         // GRID_TICKS_TEXT or GRID_DECIMAL_TEXT
    QPushButton* ok_button = nullptr;
    QPushButton* cancel_button = nullptr;
};

// The lists' entries, in their order.
inline const QString DEPTH_LEFT_TEXT = QStringLiteral("Left of the first track");
inline const QString DEPTH_AFTER_FIRST_TEXT = QStringLiteral("After the first track");
inline const QString GRID_TICKS_TEXT = QStringLiteral("Ticks");
inline const QString GRID_DECIMAL_TEXT = QStringLiteral("Decimal and log cycles");

}  // namespace strata
