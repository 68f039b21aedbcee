#pragma once

#include "foundation/Single.h"

namespace Game {

/// Runs what other threads hand to the main thread, in order and a few items a frame. It outlives its scene.
class MainThreadExecuter final : public Component, public Single<MainThreadExecuter, IfMissing::None> {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    static void Describe(Fields<MainThreadExecuter>& fields);

    /// From any thread, and also from inside an item. It is static because only the main thread may use a Ref.
    static void Run(Runnable runnable);

private:
    void OnCreated() override { BecomeLastingInstance(); }
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace Game
