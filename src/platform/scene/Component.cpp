/*
 * Keeps a component's hooks in step with its switches and hands its timed work to the world.
 * SetEnabled and the object's activity feed Refresh, which compares them with the created and live
 * flags and runs the hooks that are due. Routines, delayed calls and destruction are passed to
 * WorldState.
 */
#include "platform/core/Log.h"
#include "platform/scene/detail/WorldState.h"

namespace Platform {

void Component::Describe(Fields<Component>& fields) {
    fields.Add("enabled", &Component::IsEnabled, &Component::SetEnabled);
    fields.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    // Before creation only the flag changes; the first Refresh on an active object reads it.
    if (std::exchange(enabled, on) != on && created) Refresh();
}

void Component::Refresh() {
    if (!created && Object().IsActive() && !destroyed) {
        // Set before the hook, so that a SetEnabled inside OnCreated cannot run OnCreated again.
        created = true;
        Guarded(this, [&] { OnCreated(); });
    }
    // Worked out after OnCreated, which may have changed the switch.
    const bool wanted = enabled && Object().IsActive() && !destroyed;
    if (std::exchange(live, wanted) == wanted) return;
    if (live) World::Current().Enlist(*this);
    Guarded(this, [&] { live ? OnEnabled() : OnDisabled(); });
}

void Component::Destroy() {
    // Only queues it: destroyed stays unset here, so Refresh and Run work as before.
    WorldState().DoomedComponents.emplace_back(this);
}

RoutineId Component::Run(Routine routine) {
    if (destroyed) return RoutineId::None;
    if (!Object().IsActive()) {
        Log::Warning("{} ({}): a routine cannot start on an inactive object", Object().Path(), Type().Name);
        return RoutineId::None;
    }
    return WorldState().Routines.Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) {
    WorldState().Routines.Stop(routine);
}

void Component::StopRoutines() {
    if (routines > 0) WorldState().Routines.StopAll(*this);
}

bool Component::IsRunning(RoutineId routine) const {
    return WorldState().Routines.IsRunning(routine);
}

void Component::CallAfter(float seconds, Callback<> call) {
    WorldState().DelayedCalls.Add(*this, std::move(call), seconds);
}

void Component::CallEvery(float period, float firstAfter, Callback<> call) {
    // The delay goes before the period here, the reverse of this method's parameters.
    WorldState().DelayedCalls.Add(*this, std::move(call), firstAfter, period);
}

void Component::CancelCall(const Callback<>& call) {
    WorldState().DelayedCalls.Cancel(*this, &call);
}

void Component::CancelCalls() {
    WorldState().DelayedCalls.Cancel(*this);
}

bool Component::IsCallPending(const Callback<>& call) const {
    return WorldState().DelayedCalls.IsPending(*this, call);
}

}  // namespace Platform
