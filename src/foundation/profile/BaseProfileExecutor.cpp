/*
 * Drives the profile from engine callbacks: creation loads it, physics steps count down to the
 * background flush, and the application's Saving event forces an immediate one.
 */
#include "foundation/profile/BaseProfileExecutor.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/system/Application.h"

namespace Game {

void BaseProfileExecutor::Describe(Fields<BaseProfileExecutor>& fields) {
    fields.Method("Flush", &BaseProfileExecutor::Flush);
    fields.Method("ResetProgress", &BaseProfileExecutor::ResetProgress);
}

void BaseProfileExecutor::OnCreated() {
    // Loading again would replace the values in memory with the stored ones and lose the changes
    // made since the last flush.
    if (!BecomeInstance()) return;
    Object().KeepAcrossScenes();
    BaseProfile::Load();
    // Not in OnQuit and OnPauseChanged, since other components store their last values in theirs.
    Application::Current().Saving.Add(this, &BaseProfileExecutor::Flush);
}

void BaseProfileExecutor::OnPhysicsStep() {
    BaseProfile::CountDown();
}

void BaseProfileExecutor::Flush() {
    BaseProfile::MainThreadSerialize();
}

void BaseProfileExecutor::ResetProgress() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

}  // namespace Game
