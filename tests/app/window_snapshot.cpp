// Test tool: draws the main window as a user sees it and saves it as a PNG, for the README.
//
//   window_snapshot <out.png> <application folder> [<LAS file to open>]
//
// Run it under a virtual display (xvfb-run) for the real platform's look.

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <iostream>

#include "app/log_plot_app.h"
#include "plot/qt_startup.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: window_snapshot <out.png> <application folder> [<LAS file>]\n";
        return 2;
    }
    int qt_argc = 1;
    const auto application = strata::plot::start_qt_application<QApplication>(qt_argc, argv);
    QWidget root;
    strata::LogPlotApp app(&root, {}, std::filesystem::path(argv[2]));
    if (argc == 4) {
        app.load_las(std::filesystem::absolute(argv[3]));
        while (app.busy()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    root.show();
    QApplication::processEvents();
    if (!root.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
