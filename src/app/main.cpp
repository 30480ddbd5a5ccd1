// strataReel: turns a well log (LAS, or CSV converted to LAS) into a print-accurate PDF log and a
// continuous HTML log. Start-up makes the working folders, prints the banner and opens the window.

#include <QApplication>
#include <QWidget>
#include <exception>
#include <iostream>

#include "app/log_plot_app.h"
#include "config/app_folders.h"
#include "plot/qt_startup.h"
#include "workflow/app_identity.h"

int main(int argc, char** argv) {
    // Both working folders exist before any window does; a failure ends the program here.
    try {
        strata::input_directory();
        strata::output_directory();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    std::cout << strata::APP_TITLE << '\n' << strata::APP_COMPANY << '\n' << std::endl;

    // The program takes no arguments: Qt sees only the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    char* qt_argv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    const auto application = strata::plot::start_qt_application<QApplication>(qt_argc, qt_argv);

    QWidget root;
    strata::LogPlotApp app(&root);
    root.show();
    return QApplication::exec();
}
