// Print...: the open well read as it stands, its log prepared as the form says and printed page by
// page from the PDF's own page figures, on the printer and pages the print dialog chose.

#include <QPrinter>
#include <QToolButton>
#include <exception>

#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "app/log_printing.h"
#include "app/logo_files.h"
#include "app/preview_window.h"
#include "common/user_error.h"
#include "workflow/app_identity.h"

namespace strata {

QWidget* LogPlotApp::make_print_button() {
    auto* button = new QToolButton;
    button->setText(QStringLiteral("Print..."));
    button->setToolTip(QStringLiteral("Print the log as the form says, at actual size"));
    widgets_.print_button = button;
    QObject::connect(button, &QToolButton::clicked, button,
                     [this] { run_guarded([&] { print_log(); }); });
    return button;
}

void LogPlotApp::print_log() {
    if (busy()) {
        return;
    }
    if (!well_) {
        set_message("Select a LAS or CSV file to print its log.");
        return;
    }
    PreviewWell well;
    try {
        well = read_preview_well(well_->las_path);
    } catch (const std::exception& error) {
        set_message(std::string("Could not print the log: ") + error.what());
        return;
    }
    std::optional<LogPreview> log;
    try {
        log = preview_log(*well.data, well.inspection, well.las_path, form_values());
    } catch (const UserError& error) {
        set_message(error.what());
        return;
    }
    // The PDF's faint logo too: the printed page is the PDF's page.
    const LogPages pages = log_pages(*well.data, log->log, log->request, std::string(APP_TITLE),
                                     application_folder() / WATERMARK_LOGO_FILE);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(log->request.source_las));
    printer.setCreator(QString::fromStdString(std::string(APP_TITLE)));
    if (!services_.ask_print(printer, log_page_count(pages))) {
        return;
    }
    const int printed = print_log_pages(printer, pages);
    set_message(printed == 1 ? std::string("Printed 1 page of the log.")
                             : "Printed " + std::to_string(printed) + " pages of the log.");
}

}  // namespace strata
