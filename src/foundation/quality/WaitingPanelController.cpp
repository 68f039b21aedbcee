/*
 * Shows a panel, runs a callback once the panel has had frames to be drawn, and hides the panel by
 * frame count alone, independent of the callback.
 */
#include "foundation/quality/WaitingPanelController.h"

namespace Game {

void WaitingPanelController::Describe(Fields<WaitingPanelController>& fields) {
    fields.Add("PanelWaiting", &WaitingPanelController::PanelWaiting);
    fields.Watch("waiting", [](WaitingPanelController& self) { return self.timer != 0; });
}

void WaitingPanelController::StartWaiting(Callback<> callback) {
    PanelWaiting->SetActive(true);
    // Started in frame 100, the panel hides in OnAfterFrame of frame 110; another start before
    // then puts the end off.
    timer = Time::FrameCount() + ShownFrames;
    Run(CallWhenDrawn(std::move(callback)));
}

/// The second frame makes sure that the first has reached the screen.
Routine WaitingPanelController::CallWhenDrawn(Callback<> callback) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    callback();
}

void WaitingPanelController::OnAfterFrame() {
    if (timer == 0 || timer > Time::FrameCount()) return;
    PanelWaiting->SetActive(false);
    timer = 0;
}

}  // namespace Game
