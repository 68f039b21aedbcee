#pragma once

#include <functional>
#include <memory>

#include "platform/core/Sole.h"

namespace Platform {

/// One background thread that runs jobs in the order given. A job must not touch the scene or the store.
class Worker final : public Sole<Worker> {
public:
    /// In lockstep each job is over before Run returns, so that a run does not depend on the threads' timing.
    explicit Worker(bool lockstep);
    /// Finishes the jobs that are left.
    ~Worker();

    /// An error ends only the job that raised it, and is logged.
    static void Run(std::function<void()> job);
    /// Waits until every job given so far is over. Not for a job to call.
    static void Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Platform
