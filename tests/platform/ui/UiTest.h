#pragma once

#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace Platform {

/// A screen on which a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() { Screen::Resize(1920, 1080); }

    /// The children of a canvas, as they would be written in a template.
    void Show(std::string_view children) {
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, {}}})", children), "Canvas");
        Frames();
    }

    SceneObject& ObjectAt(std::string_view path) { return *canvas->FindChild(path); }
    template <class T>
    T& At(std::string_view path) {
        return ObjectAt(path).Require<T>();
    }

    /// x, y, width and height in pixels.
    Vec4 PlaceOf(std::string_view path) {
        const Rect rect = At<UiRect>(path).ScreenRect();
        return {rect.Position, rect.Size};
    }
    Vec2 CenterOf(std::string_view path) { return At<UiRect>(path).ScreenRect().Center(); }

    void Send(const InputEvent& event) {
        Input::Post(event);
        Frames();
    }
    void Press(int finger, Vec2 pixel) { Send(FingerEvent{finger, FingerPhase::Began, pixel}); }
    void Move(int finger, Vec2 pixel) { Send(FingerEvent{finger, FingerPhase::Held, pixel}); }
    void Lift(int finger) { Send(FingerEvent{finger, FingerPhase::Ended}); }
    /// Up as soon as it may be: while the game's time runs, not before it has had a physics step (see Input).
    void Tap(Vec2 pixel) {
        Press(0, pixel);
        Input::Post(FingerEvent{0, FingerPhase::Ended});
        do Frames();
        while (Input::FindFinger(0) && Input::FindFinger(0)->IsDown());
    }
    void SetKey(std::string_view name, bool isDown) { Send(KeyEvent{Key(name), isDown}); }

    Ref<SceneObject> canvas;
};

inline auto IsAt(float x, float y, float width, float height) {
    return IsNear(Vec4(x, y, width, height), 0.05f);
}

}  // namespace Platform
