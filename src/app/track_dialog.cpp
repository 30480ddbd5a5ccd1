#include "app/track_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_parts.h"
#include "app/form_widgets.h"
#include "app/pattern_choices.h"
#include "app/track_options.h"
#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/off_scale_rules.h"

namespace strata {

namespace {

constexpr int LIMIT_CHARACTERS = 9;
constexpr int COLOR_CHARACTERS = 8;
constexpr int OPACITY_CHARACTERS = 4;
constexpr int PATTERN_CHARACTERS = 15;
constexpr int CURVE_CHARACTERS = 14;
constexpr int SIDE_CHARACTERS = 14;
constexpr int SHORT_CHARACTERS = 8;
// Caps the wrapped error label, so that a long sentence runs over several lines instead of
// widening the dialog.
constexpr int PROBLEM_WRAP_PIXELS = 520;

// A string_view need not end in a null character, so the length is passed along.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string text_of(const QLineEdit& entry) {
    return entry.text().toStdString();
}

// The texts come from line_dash_text() because shown_dash() compares the list's text with that
// function's result and parses it back.
QStringList dash_choices() {
    return {qt_text(line_dash_text(LineDash::Solid)), qt_text(line_dash_text(LineDash::Dashed)),
            qt_text(line_dash_text(LineDash::Dotted))};
}

// The entry is made without a parent; it gets one, and with it an owner, when the caller adds it
// to the grid of a box.
QLineEdit* make_entry(const QString& text, int characters, const QString& placeholder = {}) {
    auto* entry = new QLineEdit(text);
    entry->setPlaceholderText(placeholder);
    set_width_in_characters(*entry, characters);
    return entry;
}

// The off-scale choice of a curve and its backup's factor (blank: the backup's own limits when it
// has them, else 2).
QComboBox* make_off_scale_list(const std::optional<BackupRequest>& backup, bool wrap) {
    return make_choice_list({"clipped", "wrap", "backup"},
                            wrap     ? "wrap"
                            : backup ? "backup"
                                     : "clipped",
                            SHORT_CHARACTERS);
}
QLineEdit* make_backup_factor(const std::optional<BackupRequest>& backup) {
    return make_entry(
        backup && !backup->limits ? qt_text(number_text(backup->scale_factor)) : QString(),
        OPACITY_CHARACTERS, backup && backup->limits ? "limits" : "2");
}

// The curve's backup and wrap as the two fields show them; a backup keeps the limits of `given`
// while its factor is blank. Throws UserError as check_off_scale, naming `subject`.
void read_off_scale(const std::string& subject, const QComboBox& list, const QLineEdit& factor,
                    const std::optional<BackupRequest>& given, HorizontalScale scale,
                    std::optional<BackupRequest>& backup, bool& wrap) {
    const QString beyond = list_value(list);
    wrap = beyond == "wrap";
    backup.reset();
    if (beyond == "backup") {
        BackupRequest shown = given.value_or(BackupRequest{});
        const std::string factor_text = text_of(factor);
        if (!factor_text.empty() || !shown.limits) {
            shown.limits.reset();
            shown.scale_factor =
                factor_text.empty() ? BackupRequest{}.scale_factor
                                    : fill_value_from_text(subject + " backup factor", factor_text);
        }
        backup = shown;
    }
    check_off_scale(subject, backup, wrap, scale);
}

// Without limits both entries stay empty, which shows the placeholder and is read back by
// limits_from_texts() as no limits.
QString limit_text(const std::optional<CurveLimits>& limits, bool left) {
    if (!limits) {
        return {};
    }
    return qt_text(number_text(left ? limits->left : limits->right));
}

QString color_entry_text(const std::optional<RgbColor>& color) {
    return color ? qt_text(rgb_color_text(*color)) : QString();
}

// The dash the list shows; a default that was not given stays not given (solid is the default).
std::optional<LineDash> shown_dash(const QComboBox& list, std::optional<LineDash> given) {
    // With no dash given the list shows solid: leaving it returns no dash, picking dashed returns
    // Dashed. With Dashed given, picking solid returns an explicit Solid.
    const QString shown = list_value(list);
    if (shown == qt_text(line_dash_text(given.value_or(LineDash::Solid)))) {
        return given;
    }
    return parse_line_dash(shown.toStdString());
}

// For a number this gives only the list entry; the number itself goes into the value entry beside
// the list. The right edge is returned after the switch, so that every path yields a text.
QString side_text(const FillSide& side) {
    switch (side.kind) {
        case FillSide::Kind::Curve:
            return qt_text(side.curve);
        case FillSide::Kind::Value:
            return NUMBER_SIDE_TEXT;
        case FillSide::Kind::LeftEdge:
            return LEFT_EDGE_TEXT;
        case FillSide::Kind::RightEdge:
            break;
    }
    return RIGHT_EDGE_TEXT;
}

// Ignores ASCII letter case, so "gr" is found in a list that holds "GR".
bool holds_curve(const QStringList& curves, const QString& curve) {
    const std::string wanted = curve.toStdString();
    return std::any_of(curves.begin(), curves.end(), [&](const QString& name) {
        return ascii_equal_ignoring_case(name.toStdString(), wanted);
    });
}

// Headers take grid row 0 and start at column 1, because column 0 holds the row labels. The fields
// therefore begin at row 1.
void add_headers(QGridLayout& grid, const QStringList& headers) {
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = new QLabel(headers[column]);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        grid.addWidget(header, 0, column + 1);
    }
}

// The colour an entry shows, when it reads as one.
std::optional<RgbColor> shown_color(const QLineEdit& entry) {
    return parse_rgb_color(entry.text().trimmed().toStdString());
}

}  // namespace

TrackDialog::TrackDialog(std::size_t track_number, const TrackRequest& track,
                         const QStringList& well_curves, QWidget* parent, ColorPicker pick_color)
    : QDialog(parent),
      number_(track_number),
      well_curves_(well_curves),
      pick_color_(std::move(pick_color)),
      given_(track),
      accepted_(track) {
    setWindowTitle(QStringLiteral("Track %1 options").arg(track_number));
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(QStringLiteral("Track %1: %2 (%3, %4)")
                                   .arg(track_number)
                                   .arg(qt_text(track.curve),
                                        qt_text(horizontal_scale_text(track.horizontal_scale)),
                                        qt_text(range_preset_text(track.preset))));
    layout->addWidget(heading);

    auto* main_box = new QGroupBox(QStringLiteral("Main curve"));
    build_main_fields(main_box);
    layout->addWidget(main_box);
    auto* overlay_box = new QGroupBox(QStringLiteral("Overlays"));
    build_overlay_fields(overlay_box, well_curves);
    layout->addWidget(overlay_box);
    auto* fill_box = new QGroupBox(QStringLiteral("Fills"));
    build_fill_fields(fill_box);
    layout->addWidget(fill_box);

    problem = make_problem_label(PROBLEM_WRAP_PIXELS);
    layout->addWidget(problem);

    const DialogButtons buttons = add_ok_cancel_buttons(*this, *layout);
    ok_button = buttons.ok;
    cancel_button = buttons.cancel;
}

void TrackDialog::build_main_fields(QWidget* box) {
    auto* grid = new QGridLayout(box);
    left_limit = make_entry(limit_text(given_.limits, true), LIMIT_CHARACTERS, "auto");
    right_limit = make_entry(limit_text(given_.limits, false), LIMIT_CHARACTERS, "auto");
    color = make_entry(color_entry_text(given_.color), COLOR_CHARACTERS, "palette");
    dash = make_choice_list(dash_choices(),
                            qt_text(line_dash_text(given_.dash.value_or(LineDash::Solid))),
                            SHORT_CHARACTERS);
    off_scale = make_off_scale_list(given_.backup, given_.wrap);
    backup_factor = make_backup_factor(given_.backup);
    add_headers(*grid, {"Left limit", "Right limit", "Colour", "Dash", "Off scale", "Factor"});
    grid->addWidget(new QLabel(qt_text(given_.curve)), 1, 0);
    grid->addWidget(left_limit, 1, 1);
    grid->addWidget(right_limit, 1, 2);
    grid->addWidget(with_picker(color, color_picker, main_curve_subject(number_)), 1, 3);
    grid->addWidget(dash, 1, 4);
    grid->addWidget(off_scale, 1, 5);
    grid->addWidget(backup_factor, 1, 6);
}

void TrackDialog::build_overlay_fields(QWidget* box, const QStringList& well_curves) {
    auto* grid = new QGridLayout(box);
    add_headers(*grid, {"Curve", "X Scale", "Left limit", "Right limit", "Colour", "Dash",
                        "Off scale", "Factor"});
    QStringList curve_choices{NO_CHOICE_TEXT};
    curve_choices << well_curves;
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const OverlayRequest given =
            i < given_.overlays.size() ? given_.overlays[i] : OverlayRequest{};
        const bool used = i < given_.overlays.size();
        OverlayFields& fields = overlays[i];
        fields.curve = make_choice_list(curve_choices, used ? qt_text(given.curve) : NO_CHOICE_TEXT,
                                        CURVE_CHARACTERS);
        fields.horizontal_scale = make_choice_list(
            {TRACK_SCALE_TEXT, "linear", "log"},
            given.horizontal_scale ? qt_text(horizontal_scale_text(*given.horizontal_scale))
                                   : TRACK_SCALE_TEXT,
            SHORT_CHARACTERS);
        fields.left_limit = make_entry(limit_text(given.limits, true), LIMIT_CHARACTERS, "auto");
        fields.right_limit = make_entry(limit_text(given.limits, false), LIMIT_CHARACTERS, "auto");
        fields.color = make_entry(color_entry_text(given.color), COLOR_CHARACTERS, "palette");
        fields.dash = make_choice_list(
            dash_choices(), qt_text(line_dash_text(given.dash.value_or(LineDash::Solid))),
            SHORT_CHARACTERS);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(QStringLiteral("Overlay %1").arg(row)), row, 0);
        grid->addWidget(fields.curve, row, 1);
        grid->addWidget(fields.horizontal_scale, row, 2);
        grid->addWidget(fields.left_limit, row, 3);
        grid->addWidget(fields.right_limit, row, 4);
        grid->addWidget(
            with_picker(fields.color, fields.color_picker, overlay_subject(number_, i + 1)), row,
            5);
        grid->addWidget(fields.dash, row, 6);
        fields.off_scale = make_off_scale_list(given.backup, given.wrap);
        fields.backup_factor = make_backup_factor(given.backup);
        grid->addWidget(fields.off_scale, row, 7);
        grid->addWidget(fields.backup_factor, row, 8);
    }
}

void TrackDialog::build_fill_fields(QWidget* box) {
    auto* grid = new QGridLayout(box);
    add_headers(*grid, {"From", "Value", "To", "Value", "Colour", "Opacity", "Pattern"});
    const QStringList patterns = pattern_choices(NO_CHOICE_TEXT);
    fills.resize(std::max(FILL_LINES, given_.fills.size()));
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const bool used = i < given_.fills.size();
        const FillRequest given = used ? given_.fills[i] : FillRequest{};
        FillFields& fields = fills[i];
        fields.from =
            make_choice_list({}, used ? side_text(given.from) : NO_CHOICE_TEXT, SIDE_CHARACTERS);
        fields.to =
            make_choice_list({}, used ? side_text(given.to) : NO_CHOICE_TEXT, SIDE_CHARACTERS);
        const auto value_text = [used](const FillSide& side) {
            return used && side.kind == FillSide::Kind::Value ? qt_text(number_text(side.value))
                                                              : QString();
        };
        fields.from_value = make_entry(value_text(given.from), LIMIT_CHARACTERS);
        fields.to_value = make_entry(value_text(given.to), LIMIT_CHARACTERS);
        fields.color = make_entry(used ? qt_text(rgb_color_text(given.color)) : QString(),
                                  COLOR_CHARACTERS, "#rrggbb");
        fields.opacity = make_entry(qt_text(number_text(given.opacity)), OPACITY_CHARACTERS);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(QStringLiteral("Fill %1").arg(row)), row, 0);
        grid->addWidget(fields.from, row, 1);
        grid->addWidget(fields.from_value, row, 2);
        grid->addWidget(fields.to, row, 3);
        grid->addWidget(fields.to_value, row, 4);
        grid->addWidget(
            with_picker(fields.color, fields.color_picker, fill_subject(number_, i + 1)), row, 5);
        grid->addWidget(fields.opacity, row, 6);
        fields.pattern = make_choice_list(
            patterns, used && given.pattern ? qt_text(*given.pattern) : NO_CHOICE_TEXT,
            PATTERN_CHARACTERS);
        grid->addWidget(fields.pattern, row, 7);
        // A side's number is read only when the side is a number.
        for (auto [side, value] :
             {std::pair{fields.from, fields.from_value}, std::pair{fields.to, fields.to_value}}) {
            const auto follow = [side = side, value = value] {
                value->setEnabled(list_value(*side) == NUMBER_SIDE_TEXT);
            };
            connect(side, &QComboBox::currentIndexChanged, value, follow);
            connect(side, &QComboBox::activated, this,
                    [this, &fields](int) { give_fill_its_colour(fields); });
        }
    }
    update_fill_choices();
    for (const OverlayFields& fields : overlays) {
        connect(fields.curve, &QComboBox::currentIndexChanged, this,
                [this] { update_fill_choices(); });
    }
}

QWidget* TrackDialog::with_picker(QLineEdit* entry, QToolButton*& picker,
                                  const std::string& subject) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    picker = new QToolButton;
    picker->setText(QStringLiteral("\u2026"));
    picker->setToolTip(QStringLiteral("Pick the colour"));
    row->addWidget(entry);
    row->addWidget(picker);
    connect(picker, &QToolButton::clicked, this, [this, entry, subject] {
        if (!pick_color_) {
            return;
        }
        if (const auto picked = pick_color_(subject + " colour", shown_color(*entry))) {
            entry->setText(qt_text(rgb_color_text(*picked)));
        }
    });
    return cell;
}

void TrackDialog::give_fill_its_colour(const FillFields& fields) {
    const QString from = list_value(*fields.from);
    if (!fields.color->text().trimmed().isEmpty() || from == NO_CHOICE_TEXT ||
        list_value(*fields.to) == NO_CHOICE_TEXT) {
        // A colour the user gave, or a fill not yet whole.
        return;
    }
    // The curves' colours as the fields show them now.
    TrackRequest track;
    track.curve = given_.curve;
    track.color = shown_color(*color);
    for (const OverlayFields& overlay : overlays) {
        const QString curve = list_value(*overlay.curve);
        if (curve != NO_CHOICE_TEXT) {
            track.overlays.push_back(
                {curve.toStdString(), {}, {}, shown_color(*overlay.color), {}, {}, false});
        }
    }
    const auto is_curve = [](const QString& side) {
        return side != NO_CHOICE_TEXT && side != NUMBER_SIDE_TEXT && side != LEFT_EDGE_TEXT &&
               side != RIGHT_EDGE_TEXT;
    };
    // The fill takes the colour of its curve side (the first, when both are curves).
    FillSide start{FillSide::Kind::LeftEdge, {}, 0.0};
    for (const QString& side : {from, list_value(*fields.to)}) {
        if (is_curve(side)) {
            start = {FillSide::Kind::Curve, side.toStdString(), 0.0};
            break;
        }
    }
    fields.color->setText(qt_text(rgb_color_text(new_fill_rgb(track, number_, start))));
}

// The main curve comes first, then the overlay picks in row order, without repeats: main GR with
// overlays NPHI, (none), NPHI gives GR, NPHI.
QStringList TrackDialog::track_curves() const {
    QStringList curves{qt_text(given_.curve)};
    for (const OverlayFields& fields : overlays) {
        const QString curve = list_value(*fields.curve);
        if (curve != NO_CHOICE_TEXT && !curves.contains(curve)) {
            curves << curve;
        }
    }
    return curves;
}

void TrackDialog::update_fill_choices() {
    QStringList choices{NO_CHOICE_TEXT};
    choices << track_curves() << NUMBER_SIDE_TEXT << LEFT_EDGE_TEXT << RIGHT_EDGE_TEXT;
    for (const FillFields& fields : fills) {
        set_list_choices(*fields.from, choices);
        set_list_choices(*fields.to, choices);
        // Set here as well as in the lists' own handlers, so that the state is right even if
        // replacing the choices sends no change signal.
        fields.from_value->setEnabled(list_value(*fields.from) == NUMBER_SIDE_TEXT);
        fields.to_value->setEnabled(list_value(*fields.to) == NUMBER_SIDE_TEXT);
    }
}

TrackRequest TrackDialog::shown_track() const {
    TrackRequest track;
    track.curve = given_.curve;
    track.horizontal_scale = given_.horizontal_scale;
    track.preset = given_.preset;
    track.width_in = given_.width_in;  // no field of its own: kept as given
    const HorizontalScale track_scale =
        forced_horizontal_scale(given_.preset, given_.horizontal_scale);

    const std::string main = main_curve_subject(number_);
    track.limits =
        limits_from_texts(main, text_of(*left_limit), text_of(*right_limit), track_scale);
    if (track.limits && given_.preset != RangePreset::Auto) {
        throw UserError(main + ": own limits need the range preset auto.");
    }
    track.color = color_from_text(main, text_of(*color));
    track.dash = shown_dash(*dash, given_.dash);
    read_off_scale(main, *off_scale, *backup_factor, given_.backup, track_scale, track.backup,
                   track.wrap);

    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const OverlayFields& fields = overlays[i];
        const QString curve = list_value(*fields.curve);
        if (curve == NO_CHOICE_TEXT) {
            continue;
        }
        const std::string subject = overlay_subject(number_, i + 1);
        if (!holds_curve(well_curves_, curve)) {
            throw UserError(subject + ": the well has no curve " + quoted(curve.toStdString()) +
                            ".");
        }
        const OverlayRequest given =
            i < given_.overlays.size() ? given_.overlays[i] : OverlayRequest{};
        OverlayRequest overlay;
        overlay.curve = curve.toStdString();
        const QString scale = list_value(*fields.horizontal_scale);
        if (scale != TRACK_SCALE_TEXT) {
            overlay.horizontal_scale = parse_horizontal_scale(scale.toStdString());
        }
        overlay.limits =
            limits_from_texts(subject, text_of(*fields.left_limit), text_of(*fields.right_limit),
                              overlay.horizontal_scale.value_or(track_scale));
        overlay.color = color_from_text(subject, text_of(*fields.color));
        overlay.dash = shown_dash(*fields.dash, given.dash);
        // A backup's own limits (no field of their own) stay with the curve they were given for.
        read_off_scale(
            subject, *fields.off_scale, *fields.backup_factor,
            ascii_equal_ignoring_case(given.curve, overlay.curve) ? given.backup
                                                                  : std::optional<BackupRequest>{},
            overlay.horizontal_scale.value_or(track_scale), overlay.backup, overlay.wrap);
        track.overlays.push_back(std::move(overlay));
    }

    const QStringList curves = track_curves();
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const FillFields& fields = fills[i];
        const QString from = list_value(*fields.from);
        const QString to = list_value(*fields.to);
        if (from == NO_CHOICE_TEXT && to == NO_CHOICE_TEXT) {
            continue;
        }
        const std::string subject = fill_subject(number_, i + 1);
        if (from == NO_CHOICE_TEXT || to == NO_CHOICE_TEXT) {
            throw UserError(subject + ": choose both sides or neither.");
        }
        const auto side = [&](const QString& shown, const QLineEdit& value, std::string_view end) {
            FillSide result;
            if (shown == NUMBER_SIDE_TEXT) {
                result.kind = FillSide::Kind::Value;
                result.value =
                    fill_value_from_text(subject + " " + std::string(end), text_of(value));
            } else if (shown == LEFT_EDGE_TEXT) {
                result.kind = FillSide::Kind::LeftEdge;
            } else if (shown == RIGHT_EDGE_TEXT) {
                result.kind = FillSide::Kind::RightEdge;
            } else if (holds_curve(curves, shown)) {
                result.curve = shown.toStdString();
            } else {
                throw UserError(subject + ": " + quoted(shown.toStdString()) +
                                " is not a curve of this track.");
            }
            return result;
        };
        // A fill read from the record keeps what the dialog does not show (its ramp, whether its
        // pattern has a background).
        FillRequest fill = i < given_.fills.size() ? given_.fills[i] : FillRequest{};
        fill.from = side(from, *fields.from_value, "from");
        fill.to = side(to, *fields.to_value, "to");
        const auto fill_color = color_from_text(subject, text_of(*fields.color));
        if (!fill_color) {
            throw UserError(subject + ": give the fill a colour as #rrggbb.");
        }
        fill.color = *fill_color;
        fill.opacity = opacity_from_text(subject, text_of(*fields.opacity));
        const QString pattern = list_value(*fields.pattern);
        fill.pattern = pattern == NO_CHOICE_TEXT
                           ? std::nullopt
                           : std::optional<std::string>(pattern.toStdString());
        track.fills.push_back(std::move(fill));
    }
    return track;
}

void TrackDialog::accept() {
    try {
        // The assignment happens only after shown_track() has returned, so a fault leaves
        // accepted_ as it was.
        accepted_ = shown_track();
    } catch (const std::exception& error) {
        problem->setText(QString::fromStdString(error.what()));
        // Returning without QDialog::accept() is what keeps the dialog open; the catch also stops
        // the exception from passing into Qt's event handling.
        return;
    }
    problem->clear();
    QDialog::accept();
}

}  // namespace strata
