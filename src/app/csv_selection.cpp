// Select CSV: convert a CSV file of curves into a LAS file beside it, asking before an existing
// LAS file is replaced, then open that LAS file under the CSV file's name. The conversion and the
// opening run as one job off the window's thread.

#include "app/log_plot_app.h"
#include "csv_import/csv_to_las.h"

namespace strata {

void LogPlotApp::choose_csv() {
    if (busy()) {
        return;
    }
    const auto chosen = services_.open_file("Select CSV file", input_folder(),
                                            {{"CSV files", "*.csv"}, {"All files", "*.*"}});
    if (chosen) {
        open_csv_file(*chosen);
    }
}

void LogPlotApp::open_csv_file(const std::filesystem::path& chosen) {
    if (busy()) {
        return;
    }
    std::filesystem::path source;
    try {
        source = resolved_path(chosen);
    } catch (const std::exception& error) {
        services_.show_error("CSV conversion error", error.what());
        set_message(std::string("CSV conversion failed: ") + error.what());
        return;
    }
    std::filesystem::path destination = source;
    destination.replace_extension(".las");

    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(destination, ignored))) {
        const bool replace = services_.ask_yes_no(
            "Replace existing LAS?", "The converted LAS already exists:\n" + destination.string() +
                                         "\n\nReplace it with a new conversion from this CSV?\n"
                                         "The existing JSON plot configuration will be preserved.");
        if (!replace) {
            set_message("CSV conversion cancelled; existing LAS and JSON unchanged.");
            return;
        }
    }

    open_well([source, destination] { return convert_csv_with_notes(source, destination); },
              source.filename().string(),
              [this](const std::string& error) {
                  services_.show_error("CSV conversion error", error);
                  set_message("CSV conversion failed: " + error);
              });
}

}  // namespace strata
