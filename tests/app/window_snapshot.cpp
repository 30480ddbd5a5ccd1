// Test tool: draws the main window as a user sees it and saves it as a PNG, for the README.
//
//   window_snapshot <out.png> <application folder> [<LAS file to open>]
//
// Run it under a virtual display (xvfb-run) for the real platform's look.

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <filesystem>
#include <iostream>

#include "app/log_plot_app.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: window_snapshot <out.png> <application folder> [<LAS file>]\n";
        return 2;
    }
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QWidget root;
    strata::LogPlotApp app(&root, {}, std::filesystem::path(argv[2]));
    if (argc == 4) {
        app.load_las(std::filesystem::absolute(argv[3]));
    }
    root.show();
    QApplication::processEvents();
    if (!root.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
