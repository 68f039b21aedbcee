#include "platform/content/Scenes.h"

#include "platform/content/detail/TreeBuilder.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Counted in frames rather than by the clock, so that a scripted run always goes the same way.
constexpr int GradualFrames = 12;

/// What the error being handled says, for whoever waits on the load.
std::string CaughtErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an error of an unknown kind";
    }
}

}  // namespace

struct Scenes::Request {
    std::string Name;
    SceneMode Mode;
    int Frames;
    int FramesDone = 0;
    std::shared_ptr<SceneLoad> Load = std::make_shared<SceneLoad>();
    std::optional<TreeBuilder> Builder;
};

Scenes::Scenes() = default;

Scenes::~Scenes() = default;

std::shared_ptr<const SceneLoad> Scenes::Load(std::string_view name, SceneMode mode) {
    return Current().Enqueue(name, mode, 1);
}

std::shared_ptr<SceneLoad> Scenes::LoadGradually(std::string_view name, SceneMode mode) {
    return Current().Enqueue(name, mode, GradualFrames);
}

std::shared_ptr<SceneLoad> Scenes::Enqueue(std::string_view name, SceneMode mode, int frames) {
    return requests.emplace_back(new Request{std::string(name), mode, frames})->Load;
}

void Scenes::EndFrame() {
    // What a new scene asks for as it starts waits for the end of the next frame.
    for (size_t due = requests.size(); due > 0; --due) {
        // A load that must happen now brings those before it along.
        const bool hurried = std::any_of(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(due),
                                         [](const auto& request) { return request->Frames == 1; });
        if (!Advance(*requests.front(), hurried)) return;
        requests.pop_front();
    }
}

bool Scenes::Advance(Request& request, bool hurried) {
    SceneLoad& load = *request.Load;
    try {
        // The old scene is not touched until the new one has been read without a mistake.
        if (!request.Builder) {
            request.Builder.emplace(Content::Current().Require(request.Name, Endings), TreeBuilder::Tree::Scene);
        }
        request.FramesDone = hurried ? request.Frames : std::min(request.FramesDone + 1, request.Frames);
        load.Progress = static_cast<float>(request.FramesDone) / static_cast<float>(request.Frames);
        request.Builder->ReadFields(load.Progress);
    } catch (...) {
        load.Error = CaughtErrorText();
        ReportCaughtError(nullptr);
        load.Failed = load.IsDone = true;
        return true;
    }
    if (!hurried && (load.Progress < 1 || !load.MayEnter)) return false;
    Enter(request);
    return true;
}

void Scenes::Enter(Request& request) {
    World& world = World::Current();
    if (request.Mode == SceneMode::Replace) {
        world.UnloadScene();
        const std::string oldName = std::exchange(activeName, request.Name);
        if (!oldName.empty()) Unloaded(oldName);
    }
    world.BringInChildren(request.Builder->Take());
    request.Load->IsDone = true;
    Loaded(request.Name);
    world.RunPendingStarts();
}

void Scenes::Clear() {
    requests.clear();
}

}  // namespace Platform
