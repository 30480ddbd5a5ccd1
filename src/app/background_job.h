#pragma once
// One piece of the window's work at a time, off the window's thread, so that the window keeps
// answering while a large well is read or plotted. The work runs on a thread of its own and gives
// back what the window should then do with its result (its finish); that finish, and every update
// the work posts on the way (progress), run on the window's thread in the order they were posted.
// Destroying the runner waits for the work to return; a finish or an update that has not run by
// then never runs, so none of them outlives the window.

#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace strata {

class BackgroundJob {
  public:
    // Runs on the window's thread once the work has returned.
    using Finish = std::function<void()>;
    // Runs on the job's thread. An error it lets escape is written to standard error in place of
    // a finish, like any error that escapes an event handler.
    using Work = std::function<Finish()>;

    // Made on the window's thread: the thread that runs the finishes and the updates.
    BackgroundJob();
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // From start() until the finish has run (true while the finish runs).
    bool running() const { return running_; }

    // Starts `work` on its own thread. On the window's thread, afterwards: `wrap_up` (whatever
    // the work did), then the work's finish. Throws std::logic_error while a job is running.
    void start(Work work, Finish wrap_up);

    // Safe from any thread: runs `update` on the window's thread, after the updates posted before
    // it and before the finish of a work that posts it.
    void post(std::function<void()> update) const;

  private:
    std::unique_ptr<QObject> receiver_;  // lives on the window's thread
    std::jthread worker_;
    bool running_ = false;
};

}  // namespace strata
