// Test tool: opens a well, shows its preview as a user sees it and saves the preview window as a
// PNG, for the README.
//
//   preview_snapshot <out.png> <application folder> <LAS file> [<width> <height>]
//
// Run it under a virtual display (xvfb-run) for the real platform's look.

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/log_plot_app.h"
#include "app/preview_window.h"
#include "plot/qt_startup.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::cerr << "usage: preview_snapshot <out.png> <application folder> <LAS file> "
                     "[<width> <height>]\n";
        return 2;
    }
    int qt_argc = 1;
    const auto application = strata::plot::start_qt_application<QApplication>(qt_argc, argv);
    QWidget root;
    strata::LogPlotApp app(&root, {}, std::filesystem::path(argv[2]));
    app.load_las(std::filesystem::absolute(argv[3]));
    while (app.busy()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    root.show();
    app.show_preview();
    auto* preview = dynamic_cast<strata::PreviewWindow*>(app.preview_window());
    if (preview == nullptr) {
        std::cerr << "no preview opened\n";
        return 1;
    }
    if (argc == 6) {
        preview->resize(std::stoi(argv[4]), std::stoi(argv[5]));
    }
    while (preview->reading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Let the preview follow the form and paint its bands.
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();
    if (!preview->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
