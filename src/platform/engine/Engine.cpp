#include "platform/engine/Engine.h"

#include "platform/content/Scenes.h"
#include "platform/content/Types.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

void RegisterPlatformTypes() {
    Types::RegisterAssets<TextAsset>();
}

}  // namespace

/// In the order in which they start; they end in the opposite one.
struct Engine::Services {
    explicit Services(const EngineSettings& settings) : content(settings.ContentFolders) {
        // Within each phase of the frame, services run in this order.
        world.Add(scenes);
    }

    /// Objects and assets go first, while every service that they use is still there.
    ~Services() {
        scenes.Clear();
        world.Clear();
        content.Clear();
    }

    World world;
    Content content;
    Scenes scenes;
};

Engine::Engine(const EngineSettings& settings) {
    Random = RandomStream(settings.Seed);
    RegisterPlatformTypes();
    services = std::make_unique<Services>(settings);
}

Engine::~Engine() = default;

void Engine::RunFrame(double realSeconds) {
    services->world.RunFrame(realSeconds);
}

}  // namespace Platform
