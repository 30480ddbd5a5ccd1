// The QGuiApplication of a test program that paints PDFs (see qt_app_environment.h).
#include <QGuiApplication>

#include "support/qt_app_environment.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(
    new strata::test_support::QtAppEnvironment<QGuiApplication>);

}  // namespace
