// The outputs at hand after a Plot: buttons that open its PDF, its HTML page and their folder, the
// files' full paths on the status line's tip, and the Cancel button of a running Plot.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QToolButton>
#include <QUrl>

#include "app/handler_guard.h"
#include "app/log_plot_app.h"

namespace strata {

namespace {

// Row 14 holds Plot, Quit and the progress bar: Cancel takes the free cell before Plot, the
// output buttons the one after the bar, so that neither changes the layout or the window's size.
constexpr GridPlace CANCEL_PLACE{14, 0, 1, pad_y(4), CellSide::left};
constexpr GridPlace OUTPUT_BUTTONS_PLACE{14, 4, 1, pad_xy(6, 4, 4), CellSide::left};

QToolButton* make_output_button(const QString& text, const QString& tip) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setEnabled(false);  // until a Plot has written the file
    return button;
}

std::string file_uri(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

}  // namespace

void LogPlotApp::build_output_buttons(QWidget* preview_button) {
    widgets_.cancel_button = new QPushButton(QStringLiteral("Cancel"));
    widgets_.cancel_button->setToolTip(
        QStringLiteral("Stop the Plot: the earlier PDF, HTML page and record stay as they were"));
    widgets_.cancel_cell = place_in_grid(*widgets_.body_grid, widgets_.cancel_button, CANCEL_PLACE);
    QSizePolicy keep_room = widgets_.cancel_cell.frame->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    widgets_.cancel_cell.frame->setSizePolicy(keep_room);
    widgets_.cancel_cell.frame->hide();
    widgets_.cancel_button->setEnabled(false);
    QObject::connect(widgets_.cancel_button, &QPushButton::clicked, widgets_.cancel_button,
                     [this] { run_guarded([&] { cancel_plot(); }); });

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The preview shares the cell: it is about the log to come, the others about the one written.
    row->addWidget(preview_button);
    row->addSpacing(4);
    widgets_.open_pdf_button = make_output_button(
        QStringLiteral("PDF"), QStringLiteral("Open the PDF log of the last Plot"));
    widgets_.open_html_button = make_output_button(
        QStringLiteral("HTML"), QStringLiteral("Open the HTML page of the last Plot"));
    widgets_.show_folder_button = make_output_button(
        QStringLiteral("Folder"), QStringLiteral("Show the folder of the last Plot's files"));
    for (QToolButton* button :
         {widgets_.open_pdf_button, widgets_.open_html_button, widgets_.show_folder_button}) {
        row->addWidget(button);
    }
    row->addWidget(make_print_button());
    place_in_grid(*widgets_.body_grid, buttons, OUTPUT_BUTTONS_PLACE);
    QObject::connect(widgets_.open_pdf_button, &QToolButton::clicked, widgets_.open_pdf_button,
                     [this] { run_guarded([&] { open_plotted_pdf(); }); });
    QObject::connect(widgets_.open_html_button, &QToolButton::clicked, widgets_.open_html_button,
                     [this] { run_guarded([&] { open_plotted_html(); }); });
    QObject::connect(widgets_.show_folder_button, &QToolButton::clicked,
                     widgets_.show_folder_button,
                     [this] { run_guarded([&] { show_plotted_folder(); }); });
}

void LogPlotApp::show_plotted(const std::filesystem::path& pdf, const std::filesystem::path& html) {
    plotted_pdf_ = pdf;
    plotted_html_ = html;
    widgets_.open_pdf_button->setEnabled(!pdf.empty());
    widgets_.open_html_button->setEnabled(!html.empty());
    widgets_.show_folder_button->setEnabled(!pdf.empty() || !html.empty());
    // The status line names the files; its tip gives them whole.
    QString tip = widgets_.message->toolTip();
    for (const std::filesystem::path& file : {pdf, html}) {
        if (!file.empty()) {
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) +
                   QString::fromStdString(file.string());
        }
    }
    widgets_.message->setToolTip(tip);
}

void LogPlotApp::open_plotted_pdf() {
    if (!plotted_pdf_.empty() && !services_.open_url(file_uri(plotted_pdf_))) {
        set_message("The PDF viewer did not start. Open " + plotted_pdf_.string() + " manually.");
    }
}

void LogPlotApp::open_plotted_html() {
    if (!plotted_html_.empty() && !services_.open_url(file_uri(plotted_html_))) {
        set_message("The browser did not start. Open " + plotted_html_.string() + " manually.");
    }
}

void LogPlotApp::show_plotted_folder() {
    const std::filesystem::path file = !plotted_pdf_.empty() ? plotted_pdf_ : plotted_html_;
    if (!file.empty() && !services_.open_url(file_uri(file.parent_path()))) {
        set_message("The file manager did not start. The files are in " +
                    file.parent_path().string() + ".");
    }
}

void LogPlotApp::cancel_plot() {
    if (busy()) {
        *plot_cancelled_ = true;
        widgets_.cancel_button->setEnabled(false);
        set_message("Cancelling the plot...");
    }
}

}  // namespace strata
