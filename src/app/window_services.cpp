#include "app/window_services.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace strata {

namespace {

QString to_qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt's filter list: "LAS files (*.las);;All files (*)". The pattern "*.*" means every file, as in
// the classic desktop dialogs; Qt would read it as "names with a dot" and hide "WELL-7".
QString dialog_filter(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const FileFilter& filter : filters) {
        const QString pattern =
            filter.pattern == "*.*" ? QStringLiteral("*") : to_qt(filter.pattern);
        // Passing both texts in one arg call replaces them together, so a "%2" inside a label is
        // not taken for the pattern's place.
        parts << QStringLiteral("%1 (%2)").arg(to_qt(filter.label), pattern);
    }
    return parts.join(QStringLiteral(";;"));
}

}  // namespace

WindowServices desktop_services(QWidget* parent) {
    WindowServices services;
    services.open_file =
        [parent](const std::string& title, const std::filesystem::path& initial_folder,
                 const std::vector<FileFilter>& filters) -> std::optional<std::filesystem::path> {
        const QString chosen = QFileDialog::getOpenFileName(
            parent, to_qt(title), QString::fromStdString(initial_folder.string()),
            dialog_filter(filters));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(chosen.toStdString());
    };
    services.open_files = [parent](const std::string& title,
                                   const std::filesystem::path& initial_folder,
                                   const std::vector<FileFilter>& filters) {
        std::vector<std::filesystem::path> chosen;
        for (const QString& file : QFileDialog::getOpenFileNames(
                 parent, to_qt(title), QString::fromStdString(initial_folder.string()),
                 dialog_filter(filters))) {
            chosen.emplace_back(file.toStdString());
        }
        return chosen;
    };
    services.save_file =
        [parent](const std::string& title, const std::filesystem::path& suggested,
                 const std::vector<FileFilter>& filters) -> std::optional<std::filesystem::path> {
        const QString chosen = QFileDialog::getSaveFileName(
            parent, to_qt(title), QString::fromStdString(suggested.string()),
            dialog_filter(filters));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(chosen.toStdString());
    };
    services.ask_yes_no = [parent](const std::string& title, const std::string& message) {
        return QMessageBox::question(parent, to_qt(title), to_qt(message),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    services.show_error = [parent](const std::string& title, const std::string& message) {
        QMessageBox::critical(parent, to_qt(title), to_qt(message));
    };
    services.show_warning = [parent](const std::string& title, const std::string& message) {
        QMessageBox::warning(parent, to_qt(title), to_qt(message));
    };
    services.show_notes = [parent](const std::string& title, const Notes& notes) {
        // A list that may be long: read-only text the user can scroll and copy from.
        QDialog dialog(parent);
        dialog.setWindowTitle(to_qt(title));
        auto* layout = new QVBoxLayout(&dialog);
        auto* list = new QPlainTextEdit;
        list->setReadOnly(true);
        list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        for (const Note& note : notes) {
            list->appendPlainText(to_qt(note_text(note)));
        }
        list->setMinimumSize(520, 200);
        layout->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        dialog.exec();
    };
    services.open_url = [](const std::string& uri) {
        return QDesktopServices::openUrl(QUrl(to_qt(uri), QUrl::StrictMode));
    };
    services.progress_shown = [] {};
    services.run_dialog = [](QDialog& dialog) { dialog.exec(); };
    services.pick_color = [parent](const std::string& title,
                                   std::optional<RgbColor> current) -> std::optional<RgbColor> {
        const QColor start =
            current ? QColor(current->red, current->green, current->blue) : QColor(Qt::black);
        const QColor picked = QColorDialog::getColor(start, parent, to_qt(title));
        if (!picked.isValid()) {
            return std::nullopt;
        }
        return RgbColor{static_cast<std::uint8_t>(picked.red()),
                        static_cast<std::uint8_t>(picked.green()),
                        static_cast<std::uint8_t>(picked.blue())};
    };
    services.ask_print = [parent](QPrinter& printer, int page_count) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, page_count);
        return dialog.exec() == QDialog::Accepted;
    };
    return services;
}

WindowServices with_desktop_defaults(WindowServices services, QWidget* parent) {
    WindowServices desktop = desktop_services(parent);
    // A service the caller left empty is the desktop's.
    const auto fill = [](auto& service, auto& fallback) {
        if (!service) {
            service = std::move(fallback);
        }
    };
    fill(services.open_file, desktop.open_file);
    fill(services.open_files, desktop.open_files);
    fill(services.save_file, desktop.save_file);
    fill(services.ask_yes_no, desktop.ask_yes_no);
    fill(services.show_error, desktop.show_error);
    fill(services.show_warning, desktop.show_warning);
    fill(services.show_notes, desktop.show_notes);
    fill(services.open_url, desktop.open_url);
    fill(services.progress_shown, desktop.progress_shown);
    fill(services.run_dialog, desktop.run_dialog);
    fill(services.pick_color, desktop.pick_color);
    fill(services.ask_print, desktop.ask_print);
    return services;
}

}  // namespace strata
