#pragma once

#include "platform/scene/Search.h"
#include "platform/scene/World.h"
#include "support/EngineTest.h"

namespace Platform {

/// What has happened, as "object.Hook".
inline std::vector<std::string> heard;

/// Notes each of its hooks, and then does whatever the test has planted for it.
class Spy final : public Component {
public:
    OrderedMap<std::string, std::function<void()>> On;

private:
    void Note(const std::string& hook) {
        heard.push_back(Object().Name() + '.' + hook);
        if (const auto* planted = On.Find(hook)) (*planted)();
    }

    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("After"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void OnQuit() override { Note("Quit"); }
};

class SpyTest : public EngineTest {
protected:
    SpyTest() {
        Types::Register<Spy>();
        heard.clear();
    }
    /// What a test has planted refers to its variables, which are gone by the time the engine ends.
    ~SpyTest() override {
        for (const Ref<Spy>& spy : FindAllInScene<Spy>(Inactive::Include)) spy->On.Clear();
    }

    static Spy& AddSpy(std::string name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<Spy>();
    }

    /// What has been heard since the last call, with blanks between.
    static std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

    /// Gets past the first frames, and forgets them.
    void Settle() {
        Frames(2);
        heard.clear();
    }
};

}  // namespace Platform
