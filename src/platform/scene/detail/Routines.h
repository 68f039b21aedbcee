#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Every routine that is under way, in the order in which they started.
class Routines {
public:
    enum class Moment { Step, Frame, EndOfFrame };

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeDue(Moment moment);
    /// Frees the routines that have ended. Never while one runs, and always before an owner is freed.
    void Sweep();

private:
    struct Task {
        Routine Body;
        Component* Owner;
        RoutineId Id;
        bool Ended = false;
        double Due = 0;
        std::int64_t FrameOfWait = 0;
        std::uint64_t PassOfWait = 0;
    };

    size_t IndexOf(RoutineId id) const;
    bool IsDue(size_t index, Moment moment);
    void Resume(size_t index);
    void End(Task& task);

    std::vector<Task> tasks;
    std::uint64_t lastId = 0;
    std::uint64_t pass = 0;
    bool anyEnded = false;
};

}  // namespace Platform
