/*
 * Drives each frame from one call: the clock moves first, fixed steps catch up with it, then come
 * frame hooks, routines and delayed calls, then settling and drawing, and last the destruction of
 * what was asked to go. The lists of waiting work live in State, while the clock is the global
 * Time::state. A component with a start hook passes through PendingStarts before it joins the hook
 * lists.
 */
#include "platform/scene/detail/WorldState.h"

#include <chrono>

namespace Platform {
namespace {

/// Time::StepLength without a float's error, so that sixty frames hold exactly fifty steps for ever.
constexpr double ExactStepLength = 0.02;

// An inactive object ends the descent, so its whole subtree is left out.
void CollectActive(const SceneObject& object, std::vector<Component*>& found) {
    if (!object.IsActive()) return;
    for (const auto& component : object.ComponentList()) found.push_back(component.get());
    for (const SceneObject* child : object.ChildList()) CollectActive(*child, found);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

World::World() : state(std::make_unique<State>()) {
    // Assigning the whole struct also returns the other fields to their defaults, so a new world
    // does not inherit frames or steps.
    Time::state = {.Scale = 1};
}

World::~World() {
    Clear();
}

void World::Add(Service& service) {
    state->Services.push_back(&service);
}

void World::RunFrame(double realSeconds) {
    Time::State& time = Time::state;
    // The cap comes before the scale: a frame of 0.25 s at scale 2 moves game time by 0.1 * 2 =
    // 0.2 s, while RealTime takes the full 0.25.
    const double delta = std::min(realSeconds, LongestFrame) * time.Scale;
    ++time.Frames;
    time.RealTime += realSeconds;
    time.RealDelta = static_cast<float>(realSeconds);
    time.FrameTime += delta;
    time.FrameDelta = static_cast<float>(delta);

    const std::int64_t stepsBefore = time.Steps;
    double mark = SteadySeconds();
    // Moves the mark as it reads it, so the four costs adjoin without gaps.
    const auto lap = [&mark] {
        const double now = SteadySeconds();
        return now - std::exchange(mark, now);
    };

    RunServices(&Service::BeginFrame);
    RunSteps();
    lastCost.Steps = static_cast<int>(time.Steps - stepsBefore);
    lastCost.Stepping = lap();

    RunPendingStarts();
    state->FrameHooks.Run();
    state->Routines.ResumeDue(Routines::Moment::Frame);
    state->DelayedCalls.RunDue();
    RunServices(&Service::Animate);
    lastCost.Updating = lap();

    // Whatever the hooks, routines and calls above brought to life starts before its first
    // after-frame hook.
    RunPendingStarts();
    state->AfterFrameHooks.Run();
    RunServices(&Service::Settle);
    RunServices(&Service::Draw);
    lastCost.Drawing = lap();

    state->Routines.ResumeDue(Routines::Moment::EndOfFrame);
    DestroyDoomed();
    RunServices(&Service::EndFrame);
    lastCost.Ending = lap();
}

void World::RunSteps() {
    Time::State& time = Time::state;
    RunPendingStarts();
    while (time.Scale > 0 && Time::HasReached(time.FrameTime, time.StepTime + ExactStepLength)) {
        // Must precede InStep: Smoothing puts a shown object back to its stepped pose only outside
        // a step.
        state->Smoothing.BeginStep();
        time.InStep = true;
        // Multiplying the count, instead of adding up lengths, keeps rounding errors from piling
        // up.
        time.StepTime = static_cast<double>(++time.Steps) * ExactStepLength;
        RunPendingStarts();
        state->StepHooks.Run();
        RunServices(&Service::Simulate);
        state->Routines.ResumeDue(Routines::Moment::Step);
        state->Smoothing.EndStep();
        time.InStep = false;
    }
    // The share of a step left over: with FrameTime 0.05 and StepTime 0.04 it is 0.5, halfway
    // between the two poses.
    state->Smoothing.Show(static_cast<float>((time.FrameTime - time.StepTime) / ExactStepLength));
}

void World::RunServices(void (Service::*phase)()) {
    for (Service* service : state->Services) Guarded(nullptr, [&] { (service->*phase)(); });
}

void World::Enlist(Component& component) {
    if (component.started || !component.hooks.Has(Hook::Start)) {
        for (HookList* list : state->HookLists()) list->Add(component);
    } else if (!component.listed.Has(Hook::Start)) {
        // The flag keeps a component that is enlisted twice from being queued twice.
        component.listed.Set(Hook::Start);
        state->PendingStarts.emplace_back(component);
    }
}

void World::RunPendingStarts() {
    // By index, because one start may cause others.
    for (size_t i = 0; i < state->PendingStarts.size(); ++i) {
        Component* component = state->PendingStarts[i].Get();
        if (!component) continue;
        // Cleared even if the component is no longer live, so that Enlist can queue it again
        // later.
        component->listed.Set(Hook::Start, false);
        if (!component->live) continue;
        // Must be set before Enlist, which would otherwise queue the component for another start.
        component->started = true;
        Enlist(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    state->PendingStarts.clear();
}

bool World::HasGuiHooks() {
    return state->GuiHooks.HasAnyLive();
}

void World::RunGuiHooks() {
    state->GuiHooks.Run();
}

void World::SendFocus(bool focused) {
    SendToActive([&](Component& component) { component.OnFocusChanged(focused); });
}

void World::SendPause(bool paused) {
    SendToActive([&](Component& component) { component.OnPauseChanged(paused); });
}

void World::SendQuit() {
    SendToActive([](Component& component) { component.OnQuit(); });
}

void World::SendToActive(FunctionRef<void(Component&)> send) {
    std::vector<Component*> receivers;
    for (const SceneObject* root : state->Roots) CollectActive(*root, receivers);
    std::ranges::sort(receivers, {}, &Component::Id);
    for (Component* receiver : receivers) {
        // Asked again, because an earlier receiver may have switched this one's object off.
        if (receiver->Object().IsActive()) Guarded(receiver, [&] { send(*receiver); });
    }
}

std::span<SceneObject* const> World::Roots() const {
    return state->Roots;
}

int World::ObjectCount() const {
    return static_cast<int>(state->Objects.size());
}

}  // namespace Platform
