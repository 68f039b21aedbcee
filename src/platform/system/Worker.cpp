#include "platform/system/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

namespace Platform {

struct Worker::State {
    bool Lockstep = false;
    std::mutex Mutex;
    std::condition_variable_any Changed;
    /// The job that is running stays at the front until it is over.
    std::deque<std::function<void()>> Jobs;
    /// Started by the first job. It comes last so that it is joined while the rest is still there.
    std::jthread Thread;

    void Serve(std::stop_token stop) {
        std::unique_lock lock(Mutex);
        while (Changed.wait(lock, stop, [this] { return !Jobs.empty(); })) {
            std::function<void()> job = std::move(Jobs.front());
            lock.unlock();
            Attempt(std::move(job));
            lock.lock();
            Jobs.pop_front();
            Changed.notify_all();
        }
    }

    static void Attempt(std::function<void()> job) {
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("background job: {}", error.what());
        }
    }
};

Worker::Worker(bool lockstep) : state(std::make_unique<State>()) {
    state->Lockstep = lockstep;
}

Worker::~Worker() {
    Finish();
}

void Worker::Run(std::function<void()> job) {
    State& state = *Current().state;
    std::unique_lock lock(state.Mutex);
    state.Jobs.push_back(std::move(job));
    if (!state.Thread.joinable()) state.Thread = std::jthread([&state](std::stop_token stop) { state.Serve(stop); });
    const bool calledByJob = state.Thread.get_id() == std::this_thread::get_id();
    lock.unlock();
    state.Changed.notify_all();
    if (state.Lockstep && !calledByJob) Finish();
}

void Worker::Finish() {
    State& state = *Current().state;
    std::unique_lock lock(state.Mutex);
    state.Changed.wait(lock, [&] { return state.Jobs.empty(); });
}

}  // namespace Platform
