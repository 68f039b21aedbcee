#pragma once

#include "foundation/Game.h"

namespace Game {

/// A job that runs every so often, driven from its owner's physics step:
///
///     SlowUpdateProc thinking{this, &Guard::Think, 0.5f};
///     void OnPhysicsStep() override { thinking.ProceedOnFixedUpdate(); }
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    float UpdateTime;  ///< s; a job that changes it sets its own next interval

    SlowUpdateProc(SlowUpdateDelegate job, float period) : UpdateTime(period), slowUpdate(std::move(job)) {}

    template <class Owner, class Base>
    SlowUpdateProc(Owner* owner, void (Base::*job)(), float period)
        : SlowUpdateProc([owner, job] { (owner->*job)(); }, period) {}

    /// The first call runs the job at once. What one run comes late by is taken off the next interval.
    void ProceedOnFixedUpdate() {
        if (updateCurrentTime <= 0) {
            slowUpdate();
            updateCurrentTime += UpdateTime;
        }
        updateCurrentTime -= Time::StepLength;
    }

    /// Inside the job: about the seconds since its last run, and the period on the first.
    float DeltaTime() const { return UpdateTime - updateCurrentTime; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateCurrentTime = 0;  ///< s until the next run
};

}  // namespace Game
