#include "cli/offscreen_qt.h"

#include <iostream>

#include "plot/qt_startup.h"

namespace strata::cli {

namespace {

void show_qt_message(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "stratareel-cli: " << message.toStdString() << std::endl;
    }
}

}  // namespace

std::unique_ptr<QGuiApplication> start_offscreen_qt() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(show_qt_message);
    // Qt keeps argc and argv for the application's life: they live as long as the process.
    static int qt_argc = 1;
    static char qt_program[] = "stratareel-cli";
    static char* qt_argv[] = {qt_program, nullptr};
    return plot::start_qt_application<QGuiApplication>(qt_argc, qt_argv);
}

}  // namespace strata::cli
