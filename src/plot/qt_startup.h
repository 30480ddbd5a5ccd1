#pragma once
// Qt start-up for a process that plots. The PDF writer (PdfDocument) needs three things of the
// process, so every program and test process makes its one Qt application here:
// - a QGuiApplication (QApplication for widgets), for the fonts;
// - a fixed hash seed, set before the application exists: Qt seeds its hash tables at random in
//   every process and the PDF writer lists the embedded fonts in hash order, so only a fixed seed
//   gives the same PDF bytes on every run for the same well (apart from the creation date);
// - the C number locale, set again once the application exists: Qt adopts the user's locale for
//   the C library too, and numbers in files and messages are always written with a point.

#include <memory>

namespace strata::plot {

// The two steps around the making of the application, in the order start_qt_application takes.
void fix_qt_hash_seed();
void use_c_number_locale();

// Makes the process's Qt application with the steps above around it:
// start_qt_application<QGuiApplication>(argc, argv). `argc` and `argv` must outlive it.
template <typename Application>
std::unique_ptr<Application> start_qt_application(int& argc, char** argv) {
    fix_qt_hash_seed();
    auto application = std::make_unique<Application>(argc, argv);
    use_c_number_locale();
    return application;
}

}  // namespace strata::plot
