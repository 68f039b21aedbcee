/*
 * Keeps one locked queue that any thread appends to and the main thread empties from the front; it
 * belongs to no instance, so work handed over early waits.
 */
#include "foundation/scheduling/MainThreadExecuter.h"

#include <deque>
#include <mutex>

namespace Game {
namespace {

std::mutex queueLock;
std::deque<MainThreadExecuter::Runnable> runnables;

/// Empty when nothing waits.
MainThreadExecuter::Runnable TakeOldest() {
    const std::scoped_lock lock(queueLock);
    if (runnables.empty()) return {};
    MainThreadExecuter::Runnable oldest = std::move(runnables.front());
    runnables.pop_front();
    return oldest;
}

}  // namespace

void MainThreadExecuter::Describe(Fields<MainThreadExecuter>& fields) {
    fields.Add("RunsPerFrame", &MainThreadExecuter::RunsPerFrame);
}

void MainThreadExecuter::Run(Runnable runnable) {
    const std::scoped_lock lock(queueLock);
    runnables.push_back(std::move(runnable));
}

void MainThreadExecuter::OnFrame() {
    if (!IsInstance()) return;
    for (int i = 0; i < RunsPerFrame; ++i) {
        // The lock is released before the item runs, so an item may call Run itself without
        // locking the mutex twice.
        const Runnable runnable = TakeOldest();
        if (!runnable) return;
        runnable();
    }
}

void MainThreadExecuter::OnDestroyed() {
    // A duplicate that goes away must not empty the queue of the real instance.
    if (!IsInstance()) return;
    const std::scoped_lock lock(queueLock);
    runnables.clear();
}

}  // namespace Game
