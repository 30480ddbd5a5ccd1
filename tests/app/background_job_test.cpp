// The job runner on its own: where the work, its updates and its finish run, in what order, what
// becomes of an error that escapes the work, and what destroying the runner mid-job does.

#include "app/background_job.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_test_support.h"

namespace strata {
namespace {

// Runs the event loop until `job` has run its finish.
void wait_for(const BackgroundJob& job) {
    // The updates and the finish reach this thread as events, so the loop can sleep between them
    // instead of spinning.
    while (job.running()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

TEST(BackgroundJob, RunsTheWorkOffThisThreadAndItsUpdatesThenItsFinishOnThisThreadInOrder) {
    BackgroundJob job;
    QThread* const window_thread = QThread::currentThread();
    // Written by the worker and read by the test, hence atomic. The two vectors below are filled
    // by note, which is meant to run on the window's thread alone; seen_on checks just that.
    std::atomic<QThread*> work_thread{nullptr};
    std::vector<std::string> seen;
    std::vector<QThread*> seen_on;
    const auto note = [&](std::string what) {
        seen.push_back(std::move(what));
        seen_on.push_back(QThread::currentThread());
    };
    job.start(
        [&]() -> BackgroundJob::Finish {
            work_thread = QThread::currentThread();
            for (int step = 0; step < 200; ++step) {
                // step is copied because the update runs later, when the loop has moved on.
                job.post([&, step] { note("step " + std::to_string(step)); });
            }
            return [&] { note("finish"); };
        },
        [&] { note("wrap-up"); });
    // Holds even if the work has already returned, because the finish needs an event loop and none
    // has run since start.
    EXPECT_TRUE(job.running());
    wait_for(job);

    EXPECT_NE(work_thread.load(), window_thread);
    // 200 updates, the wrap-up and the finish make 202. This has to be an ASSERT, since the checks
    // below index into the list.
    ASSERT_EQ(seen.size(), 202u);
    for (int step = 0; step < 200; ++step) {
        EXPECT_EQ(seen[step], "step " + std::to_string(step));
    }
    EXPECT_EQ(seen[200], "wrap-up");
    // The finish comes last, after the wrap-up, although the work returned it before either of
    // them ran.
    EXPECT_EQ(seen[201], "finish");
    for (QThread* thread : seen_on) {
        EXPECT_EQ(thread, window_thread);
    }
}

TEST(BackgroundJob, StartsOnlyOneJobAtATimeAndTheNextAfterTheFinish) {
    BackgroundJob job;
    std::promise<void> go;
    // The gate holds the first job open, so the second start is certain to meet a busy runner. A
    // shared_future can be copied along with the lambda.
    std::shared_future<void> gate = go.get_future().share();
    job.start(
        [gate] {
            gate.wait();
            return BackgroundJob::Finish{};
        },
        {});
    EXPECT_THROW(job.start([] { return BackgroundJob::Finish{}; }, {}), std::logic_error);
    go.set_value();
    wait_for(job);
    int second = 0;
    job.start([] { return BackgroundJob::Finish{}; }, [&] { ++second; });
    wait_for(job);
    EXPECT_EQ(second, 1);
}

TEST(BackgroundJob, AnErrorThatEscapesTheWorkIsWrittenToStandardErrorAndTheWrapUpStillRuns) {
    BackgroundJob job;
    bool wrapped_up = false;
    ::testing::internal::CaptureStderr();
    // The throw means no finish is ever returned, so the wrap-up is the only callback left to run.
    job.start([]() -> BackgroundJob::Finish { throw std::runtime_error("The disk went away."); },
              [&] { wrapped_up = true; });
    wait_for(job);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "The disk went away.\n");
    EXPECT_TRUE(wrapped_up);
}

TEST(BackgroundJob, DestroyingTheRunnerWaitsForTheWorkAndDropsWhatWasLeftForTheWindow) {
    std::atomic<bool> work_done{false};
    int window_calls = 0;
    {
        BackgroundJob job;
        std::promise<void> posted;
        job.start(
            [&]() -> BackgroundJob::Finish {
                job.post([&] { ++window_calls; });
                posted.set_value();
                // Keeps the work going for a while after its update is posted, so that the runner
                // is destroyed in the middle of the job. work_done being true afterwards shows
                // that the destructor waited.
                QThread::msleep(50);
                work_done = true;
                return [&] { ++window_calls; };
            },
            [&] { ++window_calls; });
        posted.get_future().wait();
    }
    EXPECT_TRUE(work_done);
    // No event loop ran before the runner went: the update, the wrap-up and the finish never do.
    QCoreApplication::processEvents();
    // Events were processed once more just before, so a count of 0 means the calls were dropped
    // and not merely late.
    EXPECT_EQ(window_calls, 0);
}

}  // namespace
}  // namespace strata
