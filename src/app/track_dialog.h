#pragma once
// The track dialog of one track row: the main curve's own limits, colour and dash, up to
// MAX_OVERLAYS overlay curves (curve, horizontal scale, limits, colour, dash) and the fills
// (from and to: a curve of the track, a number or an edge; colour; opacity). OK checks what can
// be checked without the well's data and shows the first fault as a sentence in the dialog,
// which then stays open; Cancel changes nothing. Each colour entry has a picker button beside it,
// and a fill given both sides while its colour is blank starts with its curve's colour.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "app/color_picker.h"
#include "config/plot_request.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace strata {

// The entries of the lists: no overlay or no fill side, an overlay on the track's own scale,
// and the fill sides that are not a curve.
inline const QString NO_CHOICE_TEXT = QStringLiteral("(none)");
inline const QString TRACK_SCALE_TEXT = QStringLiteral("as track");
inline const QString NUMBER_SIDE_TEXT = QStringLiteral("(number)");
inline const QString LEFT_EDGE_TEXT = QStringLiteral("(left edge)");
inline const QString RIGHT_EDGE_TEXT = QStringLiteral("(right edge)");

// The fill lines the dialog offers at least (more when the track already has more fills).
inline constexpr std::size_t FILL_LINES = 3;

struct OverlayFields {
    QComboBox* curve = nullptr;             // NO_CHOICE_TEXT or one of the well's curves
    QComboBox* horizontal_scale = nullptr;  // TRACK_SCALE_TEXT, "linear", "log"
    QLineEdit* left_limit = nullptr;        // both blank: the curve's automatic limits
    QLineEdit* right_limit = nullptr;
    QLineEdit* color = nullptr;  // blank: the next palette colour
    QToolButton* color_picker = nullptr;
    QComboBox* dash = nullptr;
    // Beyond the overlay's scale, as the main curve's: "clipped", "wrap" or "backup", and its
    // factor.
    QComboBox* off_scale = nullptr;
    QLineEdit* backup_factor = nullptr;
};

struct FillFields {
    QComboBox* from = nullptr;  // NO_CHOICE_TEXT, a curve of the track or one of the other sides
    QLineEdit* from_value = nullptr;  // read with NUMBER_SIDE_TEXT
    QComboBox* to = nullptr;
    QLineEdit* to_value = nullptr;
    QLineEdit* color = nullptr;
    QToolButton* color_picker = nullptr;
    QLineEdit* opacity = nullptr;
    QComboBox* pattern = nullptr;  // NO_CHOICE_TEXT or a fill pattern's key
};

class TrackDialog : public QDialog {
  public:
    // `track` is the row as the window shows it (curve, horizontal scale, preset) with its current
    // options; `well_curves` are the open well's plottable curves; `pick_color` answers the
    // colour buttons (none: they do nothing).
    TrackDialog(std::size_t track_number, const TrackRequest& track, const QStringList& well_curves,
                QWidget* parent = nullptr, ColorPicker pick_color = {});

    // The track as the dialog shows it: the row's curve, scale and preset with the options read
    // from the fields. Throws UserError with the first fault, naming the track and its part.
    TrackRequest shown_track() const;
    // What OK accepted (the row given to the constructor until then).
    const TrackRequest& accepted_track() const { return accepted_; }

    // OK: keeps shown_track() and closes, or shows the fault in `problem` and stays open.
    void accept() override;

    QLineEdit* left_limit = nullptr;  // the main curve's own limits; both blank: none
    QLineEdit* right_limit = nullptr;
    QLineEdit* color = nullptr;  // blank: the track's palette colour
    QToolButton* color_picker = nullptr;
    QComboBox* dash = nullptr;
    // Beyond the scale: "clipped", "wrap" or "backup", and the backup's factor (blank: its own
    // limits as given, else 2).
    QComboBox* off_scale = nullptr;
    QLineEdit* backup_factor = nullptr;
    std::array<OverlayFields, MAX_OVERLAYS> overlays{};
    std::vector<FillFields> fills;
    QLabel* problem = nullptr;  // the fault that kept the dialog open
    QPushButton* ok_button = nullptr;
    QPushButton* cancel_button = nullptr;

  private:
    void build_main_fields(QWidget* box);
    void build_overlay_fields(QWidget* box, const QStringList& well_curves);
    void build_fill_fields(QWidget* box);
    // The fill sides' choices follow the overlays picked; a side keeps its value.
    void update_fill_choices();
    // The entry and its picker button, side by side in one cell; `subject` names it in the
    // picker's title.
    QWidget* with_picker(QLineEdit* entry, QToolButton*& picker, const std::string& subject);
    // A fill line given both sides while its colour is blank takes its starting colour.
    void give_fill_its_colour(const FillFields& fields);
    QStringList track_curves() const;

    std::size_t number_;
    QStringList well_curves_;
    ColorPicker pick_color_;
    TrackRequest given_;
    TrackRequest accepted_;
};

}  // namespace strata
