#pragma once

#include <deque>
#include <memory>

#include "platform/core/Sole.h"
#include "platform/scene/Event.h"
#include "platform/scene/Service.h"

namespace Platform {

enum class SceneMode {
    Replace,  ///< destroys everything that is not kept across scenes
    Add,
};

/// How far a scene has loaded.
struct SceneLoad {
    float Progress = 0;  ///< 1 once it is read and only waits to be entered
    bool IsDone = false;
    bool Failed = false;  ///< the error is in the log, and the old scene goes on
    std::string Error;    ///< what went wrong, once it has failed
    /// While this is false, a scene that has been read waits.
    bool MayEnter = true;
};

/// Changes scenes, at the end of a frame and in the order asked for.
class Scenes final : public Sole<Scenes>, public Service {
public:
    static constexpr std::array Endings{".scene.json"};

    Scenes();
    ~Scenes() override;

    /// At the end of this frame.
    static std::shared_ptr<const SceneLoad> Load(std::string_view name, SceneMode mode = SceneMode::Replace);
    /// Spread over a few frames, during which the old scene runs on.
    static std::shared_ptr<SceneLoad> LoadGradually(std::string_view name, SceneMode mode = SceneMode::Replace);

    /// The scene that last replaced another; empty before the first.
    static const std::string& ActiveName() { return Current().activeName; }

    /// With the old scene's name, after its objects are destroyed.
    Event<const std::string&> Unloaded;
    /// With the new scene's name, after every OnCreated and before any OnStart.
    Event<const std::string&> Loaded;

    /// Carries out the loads that are due. Outside a frame, this loads the first scene.
    void EndFrame() override;
    /// Drops the loads that are under way, before the world that holds their objects is cleared.
    void Clear();

private:
    struct Request;

    std::shared_ptr<SceneLoad> Enqueue(std::string_view name, SceneMode mode, int frames);
    bool Advance(Request& request, bool hurried);
    void Enter(Request& request);

    std::deque<std::unique_ptr<Request>> requests;
    std::string activeName;
};

}  // namespace Platform
