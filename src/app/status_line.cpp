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
    message = new QLabel;
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("darkblue")));
    message->setPalette(palette);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setFixedHeight(STATUS_LINES * message->fontMetrics().lineSpacing());
    place_in_grid(*body_grid, message, STATUS_PLACE);

    notes_button = new QPushButton;
    notes_button->setFlat(true);
    notes_button->setToolTip(NOTES_TIP);
    const GridCell notes_cell = place_in_grid(*body_grid, notes_button, NOTES_PLACE);
    // Showing the count changes neither the layout nor the size of the window.
    QSizePolicy keep_room = notes_cell.frame->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    notes_cell.frame->setSizePolicy(keep_room);
    notes_cell.frame->hide();
    QObject::connect(notes_button, &QPushButton::clicked, notes_button,
                     [this] { run_guarded([&] { show_notes_dialog(); }); });
}

void LogPlotApp::set_message(const std::string& text) {
    // Lines wrap at 530 pixels; a shorter text keeps its own width. Beyond three lines the text
    // is cut with an ellipsis, and the whole of it is the label's tip.
    status_text_ = text;
    const QString whole = QString::fromStdString(text);
    const QFontMetrics metrics = message->fontMetrics();
    const int width = std::min(metrics.horizontalAdvance(whole) + 1, STATUS_WRAP_PIXELS);
    message->setFixedWidth(width);
    const QString shown = fitted_status(metrics, width, STATUS_LINES, whole);
    message->setText(shown);
    message->setToolTip(shown == whole ? QString() : whole);
}

void LogPlotApp::show_notes(Notes notes) {
    shown_notes_ = std::move(notes);
    notes_button->setText(QString::fromStdString(notes_count_text(shown_notes_.size())));
    notes_button->parentWidget()->setVisible(!shown_notes_.empty());
}

void LogPlotApp::show_notes_dialog() {
    if (shown_notes_.empty()) {
        return;
    }
    const std::string well = las_path ? las_path->filename().string() : std::string();
    services_.show_notes("Notes on " + well, shown_notes_);
}

}  // namespace strata
