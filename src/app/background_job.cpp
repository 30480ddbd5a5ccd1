#include "app/background_job.h"

#include <QMetaObject>
#include <QObject>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/handler_guard.h"

namespace strata {

namespace {

// What the window does with an error that escaped the work: what run_guarded does with one that
// escapes an event handler.
BackgroundJob::Finish escaped_error(const std::exception_ptr& error) {
    std::string text = "Unexpected error in an event handler.";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        text = caught.what();
    } catch (...) {
    }
    return [text] { std::cerr << text << std::endl; };
}

}  // namespace

BackgroundJob::BackgroundJob() : receiver_(std::make_unique<QObject>()) {}

BackgroundJob::~BackgroundJob() {
    if (worker_.joinable()) {
        worker_.join();
    }
    // Drops the updates and the finish still waiting for the event loop.
    receiver_.reset();
}

void BackgroundJob::start(Work work, Finish wrap_up) {
    if (running_) {
        throw std::logic_error("A job of the window is already running.");
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    running_ = true;
    worker_ = std::jthread([this, work = std::move(work), wrap_up = std::move(wrap_up)] {
        Finish finish;
        try {
            finish = work();
        } catch (...) {
            finish = escaped_error(std::current_exception());
        }
        post([this, wrap_up, finish] {
            // The work has returned: its thread ends at once.
            worker_.join();
            if (wrap_up) {
                run_guarded(wrap_up);
            }
            if (finish) {
                run_guarded(finish);
            }
            running_ = false;
        });
    });
}

void BackgroundJob::post(std::function<void()> update) const {
    QMetaObject::invokeMethod(receiver_.get(), std::move(update), Qt::QueuedConnection);
}

}  // namespace strata
