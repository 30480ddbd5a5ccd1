#pragma once
// The Qt application the PDF writers need, started for a command line without a display: on the
// offscreen platform unless the user chose another, with only Qt's critical messages reaching
// standard error ("stratareel-cli: {message}"), since its notes would read as faults of the wells.

#include <QGuiApplication>
#include <memory>

namespace strata::cli {

// Starts the application (plot::start_qt_application); it lives as long as the result.
std::unique_ptr<QGuiApplication> start_offscreen_qt();

}  // namespace strata::cli
