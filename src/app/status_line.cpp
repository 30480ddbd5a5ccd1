// The status line: the last message in at most three lines of fixed height, so that Plot and
// Quit below it never move, and beside it the count of the open well's notes, which opens them.

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSizePolicy>

#include "app/handler_guard.h"
#include "app/log_plot_app.h"

namespace strata {

namespace {

constexpr int STATUS_WRAP_PIXELS = 530;
constexpr int STATUS_LINES = 3;
constexpr GridPlace STATUS_PLACE{13, 0, 4, pad_y(14), CellSide::left};
// Column 4 holds the options beside the form (tops, template, well header).
constexpr GridPlace NOTES_PLACE{13, 4, 1, pad_x(6), CellSide::left};

const QString ELLIPSIS = QStringLiteral("\u2026");
const QString NOTES_TIP =
    QStringLiteral("What reading the well, its template and the plot tolerated or left out");

// True when `text` wrapped at words as the label wraps it fills no more than `room` pixels high
// and `width` wide (a word longer than a line is not broken: it runs past the edge).
bool fits(const QFontMetrics& metrics, int width, int room, const QString& text) {
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    return bounds.height() <= room && bounds.width() <= width;
}

// `text` as it fits `lines` lines of `width` pixels: whole, or its longest beginning that fits
// with an ellipsis after it.
QString fitted_status(const QFontMetrics& metrics, int width, int lines, const QString& text) {
    const int room = lines * metrics.lineSpacing();
    if (fits(metrics, width, room, text)) {
        return text;
    }
    qsizetype fitting = 0;
    qsizetype too_long = text.size();
    while (too_long - fitting > 1) {
        const qsizetype middle = (fitting + too_long) / 2;
        if (fits(metrics, width, room, text.left(middle) + ELLIPSIS)) {
            fitting = middle;
        } else {
            too_long = middle;
        }
    }
    return text.left(fitting).trimmed() + ELLIPSIS;
}

std::string notes_count_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " note" : " notes");
}

}  // namespace

void LogPlotApp::build_status_line() {
    widgets_.message = new QLabel;
    QPalette palette = widgets_.message->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("darkblue")));
    widgets_.message->setPalette(palette);
    widgets_.message->setWordWrap(true);
    widgets_.message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets_.message->setFixedHeight(STATUS_LINES * widgets_.message->fontMetrics().lineSpacing());
    place_in_grid(*widgets_.body_grid, widgets_.message, STATUS_PLACE);

    widgets_.notes_button = new QPushButton;
    widgets_.notes_button->setFlat(true);
    widgets_.notes_button->setToolTip(NOTES_TIP);
    const GridCell notes_cell =
        place_in_grid(*widgets_.body_grid, widgets_.notes_button, NOTES_PLACE);
    // Showing the count changes neither the layout nor the size of the window.
    QSizePolicy keep_room = notes_cell.frame->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    notes_cell.frame->setSizePolicy(keep_room);
    notes_cell.frame->hide();
    QObject::connect(widgets_.notes_button, &QPushButton::clicked, widgets_.notes_button,
                     [this] { run_guarded([&] { show_notes_dialog(); }); });
}

void LogPlotApp::set_message(const std::string& text) {
    // Lines wrap at 530 pixels; a shorter text keeps its own width. Beyond three lines the text
    // is cut with an ellipsis, and the whole of it is the label's tip.
    status_text_ = text;
    const QString whole = QString::fromStdString(text);
    const QFontMetrics metrics = widgets_.message->fontMetrics();
    const int width = std::min(metrics.horizontalAdvance(whole) + 1, STATUS_WRAP_PIXELS);
    widgets_.message->setFixedWidth(width);
    const QString shown = fitted_status(metrics, width, STATUS_LINES, whole);
    widgets_.message->setText(shown);
    widgets_.message->setToolTip(shown == whole ? QString() : whole);
}

void LogPlotApp::show_notes(Notes notes, std::string about) {
    shown_notes_ = std::move(notes);
    notes_about_ = std::move(about);
    widgets_.notes_button->setText(QString::fromStdString(notes_count_text(shown_notes_.size())));
    widgets_.notes_button->parentWidget()->setVisible(!shown_notes_.empty());
}

void LogPlotApp::show_notes_dialog() {
    if (shown_notes_.empty()) {
        return;
    }
    const std::string about = !notes_about_.empty() ? notes_about_
                              : well_               ? well_->las_path.filename().string()
                                                    : std::string();
    services_.show_notes("Notes on " + about, shown_notes_);
}

}  // namespace strata
