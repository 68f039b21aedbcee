#pragma once

#include "foundation/Single.h"

namespace Game {

/// Covers the screen for a few frames while something slow is switched.
class WaitingPanelController final : public Component, public Single<WaitingPanelController, IfMissing::Search> {
public:
    Ref<SceneObject> PanelWaiting;

    static void Describe(Fields<WaitingPanelController>& fields);

    /// Makes the call once the panel has been drawn.
    void StartWaiting(Callback<> callback);

private:
    static constexpr int ShownFrames = 10;

    void OnCreated() override { ReplaceInstance(); }
    void OnAfterFrame() override;
    Routine CallWhenDrawn(Callback<> callback);

    std::int64_t timer = 0;  ///< the frame in which the panel hides; 0 while it is hidden
};

}  // namespace Game
