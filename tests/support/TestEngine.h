#pragma once

#include <optional>

#include "platform/content/Scenes.h"
#include "platform/content/Template.h"
#include "platform/content/Types.h"
#include "platform/engine/Engine.h"
#include "support/TemporaryFolder.h"

namespace Platform {

/// The whole platform with no window, on the shipped content and that of the tests, driven frame by frame.
class TestEngine {
public:
    static constexpr double FrameLength = 1.0 / 60;

    /// What Restart uses; the first content folder is the one that WriteContent fills.
    EngineSettings Settings;

    TestEngine();

    /// Ends the engine and starts a new one.
    void Restart();
    /// Adds files to the content, as {name, text}, and restarts.
    void WriteContent(std::initializer_list<std::pair<std::string_view, std::string_view>> files);

    void Frames(int count = 1, double frameLength = FrameLength);
    /// Real seconds, at 60 frames a second.
    void Play(double seconds);
    void LoadScene(std::string_view name);

    /// Brings in a copy of a template.
    SceneObject& Spawn(std::string_view templateName, const Pose& at = {});
    /// Brings in an object that is written as a template would be.
    SceneObject& Build(std::string_view json, std::string name = "Test");

private:
    TemporaryFolder folder;
    std::optional<Engine> engine;
};

}  // namespace Platform
