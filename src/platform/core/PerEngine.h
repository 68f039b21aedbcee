#pragma once

#include <functional>
#include <memory>

namespace Platform {

/// Drops the value of every PerEngine, the youngest first. The engine calls it at its start and at its end.
void ResetPerEngineValues();
void CallAtNextReset(std::function<void()> reset);

/// A static variable that is made on first use and ends with the engine, so that one test leaves nothing behind for
/// the next. In the game, which has one engine, it lasts as long as the process. For the main thread only.
template <class T>
class PerEngine {
public:
    PerEngine() : make([] { return std::make_unique<T>(); }) {}
    explicit PerEngine(T initial) : make([initial] { return std::make_unique<T>(initial); }) {}

    PerEngine(const PerEngine&) = delete;
    PerEngine& operator=(const PerEngine&) = delete;

    T& operator*() { return *operator->(); }
    T* operator->() {
        if (!value) [[unlikely]] {
            value = make();
            CallAtNextReset([this] { value.reset(); });
        }
        return value.get();
    }

private:
    std::function<std::unique_ptr<T>()> make;
    std::unique_ptr<T> value;
};

}  // namespace Platform
