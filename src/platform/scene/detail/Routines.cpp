/*
 * Runs coroutines on behalf of components. Start runs one up to its first wait, Resume records
 * when that wait began, and ResumeDue continues those whose moment has come. Ending only marks a
 * task and lowers its owner's count; Sweep frees it later, because a routine may be stopped while
 * it is running.
 */
#include "platform/scene/detail/Routines.h"

namespace Platform {

RoutineId Routines::Start(Component& owner, Routine routine) {
    const RoutineId id{++lastId};
    routine.frame.promise().Innermost = routine.frame;
    tasks.push_back({std::move(routine), &owner, id});
    ++owner.routines;
    // The routine may already have ended by the time its id is returned.
    Resume(tasks.size() - 1);
    return id;
}

void Routines::Stop(RoutineId id) {
    if (IsRunning(id)) End(tasks[IndexOf(id)]);
}

void Routines::StopAll(Component& owner) {
    // Needs no check for the end of the list, as long as owner.routines equals the owner's tasks
    // that have not ended.
    for (auto task = tasks.begin(); owner.routines > 0; ++task) {
        if (task->Owner == &owner) End(*task);
    }
}

bool Routines::IsRunning(RoutineId id) const {
    const size_t index = IndexOf(id);
    // IndexOf gives the first id not below the one sought, which may be a later routine or the
    // end.
    return index < tasks.size() && tasks[index].Id == id && !tasks[index].Ended;
}

void Routines::ResumeDue(Moment moment) {
    // A wait that begins during this pass carries its number, so it cannot also be fulfilled in
    // it.
    ++pass;
    // By index, because a routine may start others.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (IsDue(i, moment)) Resume(i);
    }
    Sweep();
}

void Routines::Sweep() {
    // Repeats because those destructors may end further routines.
    while (std::exchange(anyEnded, false)) {
        // Freeing a routine runs the destructors of its variables, which must find the list in order.
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].Ended) const Routine freed = std::move(tasks[i].Body);
        }
        std::erase_if(tasks, [](const Task& task) { return !task.Body.frame; });
    }
}

size_t Routines::IndexOf(RoutineId id) const {
    // Ids only rise and tasks are appended, so the list is sorted for a binary search.
    return std::ranges::lower_bound(tasks, id, {}, &Task::Id) - tasks.begin();
}

bool Routines::IsDue(size_t index, Moment moment) {
    const Task& task = tasks[index];
    if (task.Ended || task.PassOfWait == pass) return false;
    const Wait& wait = task.Body.frame.promise().Waiting;
    const bool laterFrame = moment == Moment::Frame && task.FrameOfWait < Time::FrameCount();
    switch (wait.Kind) {
        case Wait::For::GameTime: return laterFrame && Time::HasReached(Time::ExactNow(), task.Due);
        case Wait::For::RealTime: return laterFrame && Time::HasReached(Time::ExactRealNow(), task.Due);
        case Wait::For::Step: return moment == Moment::Step;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::For::Condition: break;
    }
    if (!laterFrame) return false;
    try {
        // Looks the task up afresh, because the condition may have started routines and moved the
        // list, or stopped this one.
        return (*wait.Condition)() && !tasks[index].Ended;
    } catch (...) {
        ReportCaughtError(tasks[index].Owner);
        End(tasks[index]);
        return false;
    }
}

void Routines::Resume(size_t index) {
    // A copy of the handle, since the routine may start others and so move the tasks; the
    // reference is taken only after it returns.
    const Routine::Frame frame = tasks[index].Body.frame;
    frame.promise().Innermost.resume();

    Task& task = tasks[index];
    if (frame.done()) {
        End(task);
        if (frame.promise().Failure) Guarded(task.Owner, [&] { std::rethrow_exception(frame.promise().Failure); });
        return;
    }
    const Wait& wait = frame.promise().Waiting;
    // A wait of 0.5 s begun at 3.0 is due at 3.5. Even a wait of 0 s lasts until a later frame,
    // because of FrameOfWait.
    task.Due = (wait.Kind == Wait::For::RealTime ? Time::ExactRealNow() : Time::ExactNow()) + wait.Seconds;
    task.FrameOfWait = Time::FrameCount();
    task.PassOfWait = pass;
}

void Routines::End(Task& task) {
    if (std::exchange(task.Ended, true)) return;
    --task.Owner->routines;
    anyEnded = true;
}

}  // namespace Platform
