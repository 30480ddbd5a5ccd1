#pragma once
// The Qt application of a test program, made before its first test and ended after its last, the
// way the programs make theirs (plot/qt_startup.h), on the offscreen platform unless the caller
// chose another. Fonts and PDF painting need a QGuiApplication, widgets a QApplication. A test
// program that paints links qt_gui_environment.cpp; one that shows widgets registers its own:
//   ::testing::AddGlobalTestEnvironment(new QtAppEnvironment<QApplication>);

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "plot/qt_startup.h"

namespace strata::test_support {

template <typename Application>
class QtAppEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = plot::start_qt_application<Application>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[12] = "strata_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

}  // namespace strata::test_support
