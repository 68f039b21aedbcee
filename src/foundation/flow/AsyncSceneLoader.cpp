/*
 * Runs a gradual scene load in a coroutine while a repeating call turns the spinner. The coroutine
 * copies the load's progress into a field each frame, and OnGui draws from that field and the
 * angle for as long as loading is set. A failed load stops the spinner and reports through Failure
 * and OnFailed.
 */
#include "foundation/flow/AsyncSceneLoader.h"

#include "platform/content/Scenes.h"
#include "platform/system/Screen.h"
#include "platform/ui/Gui.h"

namespace Game {
namespace {

constexpr float LeadTime = 0.5f;    ///< s before the load begins and the spinner moves
constexpr float TurnPeriod = 0.1f;  ///< s
// At one step each 0.1 s this is 50 degrees a second, a full turn in 7.2 s.
constexpr float TurnStep = -5;      ///< degrees

// As shares of the screen.
constexpr Vec2 BarCorner{0.1f, 0.1f};
constexpr Vec2 BarSize{0.8f, 0.05f};

}  // namespace

void AsyncSceneLoader::Describe(Fields<AsyncSceneLoader>& fields) {
    fields.Add("Spinner", &AsyncSceneLoader::Spinner);
    fields.Add("Back", &AsyncSceneLoader::Back);
    fields.Add("Bar", &AsyncSceneLoader::Bar);
    fields.Add("OnFailed", &AsyncSceneLoader::OnFailed);
    fields.Method("LoadScene", &AsyncSceneLoader::LoadScene);
    fields.Watch("loading", &AsyncSceneLoader::loading);
    fields.Watch("progress", &AsyncSceneLoader::progress);
    fields.Watch("angle", &AsyncSceneLoader::angle);
    fields.Watch("failure", &AsyncSceneLoader::failure);
}

void AsyncSceneLoader::LoadScene(std::string scene) {
    loading = true;
    failure.clear();
    progress = 0;
    CallEvery(TurnPeriod, LeadTime, &AsyncSceneLoader::TurnSpinner);
    Run(Load(std::move(scene)));
}

Routine AsyncSceneLoader::Load(std::string scene) {
    co_await Seconds(LeadTime);
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadGradually(scene);
    while (!load->IsDone) {
        progress = load->Progress;
        co_await NextFrame();
    }
    loading = false;
    if (!load->Failed) co_return;
    CancelCall(&AsyncSceneLoader::TurnSpinner);
    // Stored before OnFailed runs, so its handlers can already read Failure.
    failure = load->Error;
    OnFailed();
}

void AsyncSceneLoader::TurnSpinner() {
    angle += TurnStep;
}

void AsyncSceneLoader::OnGui() {
    if (!loading) return;
    const Rect back{BarCorner * Screen::Size(), BarSize * Screen::Size()};
    Gui::Box(back, Back);
    if (progress > 0) Gui::Box({back.Position, back.Size * Vec2(progress, 1)}, Bar);

    const int width = Screen::Width();
    // Centres the picture horizontally in whole pixels: on a screen 1000 wide it starts at 450 and
    // is 100 wide.
    const glm::ivec2 corner(width / 2 - width / 20, Screen::Height() / 6);
    Gui::Picture({Vec2(corner), Vec2(glm::ivec2(width / 10))}, Spinner, angle, Bar);
}

}  // namespace Game
