/*
 * Builds the platform's services as members of one struct, connects them and gives the world those
 * that take part in a frame. Per-engine values, the random seed, the clock and the content types
 * are set up first, so that services start on top of them. Each frame then moves the wall clock
 * and runs the world. At the end, objects and assets are emptied while the services still stand.
 */
#include "platform/engine/Engine.h"

#include "platform/animation/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/content/Scenes.h"
#include "platform/content/Types.h"
#include "platform/core/PerEngine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/render/flat/WorldGraphic.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Worker.h"
#include "platform/ui/Interface.h"

namespace Platform {
namespace {

void RegisterPlatformTypes() {
    Types::RegisterAssets<TextAsset>();
    RegisterAnimationTypes();
    RegisterNavigationTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterFlatTypes();
    RegisterUiTypes();
}

}  // namespace

/// In the order in which they start; they end in the opposite one.
struct Engine::Services {
    // Members are built in the order of their declarations below, whatever the order of this list.
    // A virtual clock makes the worker's argument true. With no content folder the application
    // gets an empty path, since an empty list has no front.
    explicit Services(const EngineSettings& settings)
        : content(settings.ContentFolders),
          preferences(settings.DataFolder),
          worker(settings.VirtualClock.has_value()),
          application(settings.DataFolder, settings.ContentFolders.empty() ? "" : settings.ContentFolders.front()),
          window(settings.Display),
          audio(settings.Sound) {
        application.FocusChanged.Add([this](bool focused) { audio.SetSuspended(!focused); });
        renderer.Overlay = [this](glm::ivec2 size) { return ui.Paint(size); };

        // Within each phase of the frame, services run in this order.
        world.Add(animations);  // before physics, layout and drawing
        world.Add(audio);
        world.Add(window);
        world.Add(input);
        world.Add(ui);
        world.Add(virtualInput);  // after whatever turns input into presses
        world.Add(renderer);
        world.Add(physics);
        world.Add(scenes);
    }

    /// Objects and assets go first, while every service that they use is still there.
    ~Services() {
        // Engine::Run has already done this when its loop ended; here it serves an engine that was
        // only driven through RunFrame.
        application.End();
        scenes.Clear();
        world.Clear();
        Worker::Finish();
        // Run saves before the objects are destroyed, so this save takes in whatever was written
        // since.
        Preferences::Save();
        ResetPerEngineValues();
        content.Clear();
    }

    // The order matters: Input's constructor reaches for the current window and application, and
    // VirtualInput's for the application, so both have to stand above them.
    World world;
    Content content;
    Scenes scenes;
    Physics physics;
    Preferences preferences;
    Worker worker;
    Application application;
    Animations animations;
    Navigation navigation;
    Window window;
    Audio audio;
    Renderer renderer;
    Input input;
    VirtualInput virtualInput;
    Interface ui;
};

Engine::Engine(const EngineSettings& settings) : frameLog(settings.FrameLog) {
    ResetPerEngineValues();
    Random = RandomStream(settings.Seed);
    WallClock::SetVirtual(settings.VirtualClock);
    RegisterPlatformTypes();
    services = std::make_unique<Services>(settings);
}

// Defined here because destroying the unique_ptr needs the complete Services.
Engine::~Engine() = default;

void Engine::RunFrame(double realSeconds) {
    WallClock::Advance(realSeconds);
    services->world.RunFrame(realSeconds);
}

}  // namespace Platform
