#pragma once
// What the main window asks of the desktop beyond its own widgets: the modal dialogs, the web
// browser and a word when progress is shown. The real application uses Qt's; tests answer them
// headless.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/color_picker.h"
#include "common/note.h"

class QDialog;
class QPrinter;
class QWidget;

namespace strata {

// One entry of an open-file dialog's type list: "LAS files" with "*.las".
struct FileFilter {
    std::string label;
    std::string pattern;
};

struct WindowServices {
    // Modal open-file dialog; nullopt when the user cancels.
    std::function<std::optional<std::filesystem::path>(const std::string& title,
                                                       const std::filesystem::path& initial_folder,
                                                       const std::vector<FileFilter>& filters)>
        open_file;
    // Modal open-file dialog that takes several files; empty when the user cancels.
    std::function<std::vector<std::filesystem::path>(const std::string& title,
                                                     const std::filesystem::path& initial_folder,
                                                     const std::vector<FileFilter>& filters)>
        open_files;
    // Modal save-file dialog offering `suggested` (a folder and a file name); nullopt when the
    // user cancels.
    std::function<std::optional<std::filesystem::path>(const std::string& title,
                                                       const std::filesystem::path& suggested,
                                                       const std::vector<FileFilter>& filters)>
        save_file;
    // Modal yes/no question; true for yes.
    std::function<bool(const std::string& title, const std::string& message)> ask_yes_no;
    std::function<void(const std::string& title, const std::string& message)> show_error;
    std::function<void(const std::string& title, const std::string& message)> show_warning;
    // Lists notes, one a line as note_text gives them, until the user closes the list.
    std::function<void(const std::string& title, const Notes& notes)> show_notes;
    // Asks the default web browser to open a file URI; false when no browser was started.
    // May throw with the launcher's own sentence.
    std::function<bool(const std::string& uri)> open_url;
    // Told on the window's thread each time a job's progress has been put on the status line and
    // the progress bar. The event loop draws them; the desktop needs nothing more (tests record
    // what was shown).
    std::function<void()> progress_shown;
    // Runs one of the window's own dialogs (a track dialog) modally until the user closes it; the
    // caller reads the dialog's result afterwards.
    std::function<void(QDialog& dialog)> run_dialog;
    // The colour picker beside a colour entry of the window's dialogs.
    ColorPicker pick_color;
    // The print dialog for a log of `page_count` pages: sets `printer` (its printer, page range
    // and copies) and returns true when the user chose to print.
    std::function<bool(QPrinter& printer, int page_count)> ask_print;
};

// Qt's dialogs (parented to `parent`) and QDesktopServices.
WindowServices desktop_services(QWidget* parent);

// `services` with every member that was left empty taken from desktop_services(parent).
WindowServices with_desktop_defaults(WindowServices services, QWidget* parent);

}  // namespace strata
