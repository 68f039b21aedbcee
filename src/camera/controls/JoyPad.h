#pragma once

#include "foundation/Game.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Pointer.h"

namespace Platform {
class DragPad;
class UiRect;
}  // namespace Platform

namespace Game::Character {

/// A swipe pad and a stick in one: the finger's motion counts while it moves, and its deflection while it rests. The
/// base follows the thumb. It owns its axes while live.
class JoyPad final : public Component, public PressHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };
    enum class ControlStyle {
        Absolute,  ///< the direction from the thumb's resting place
        Relative,  ///< the direction from where the finger landed
        Swipe,     ///< the direction of its motion
        Look,      ///< its motion, as a share of the screen's longer side
    };

    Ref<UiRect> Thumb, Base;
    int MovementRange = 100;  ///< canvas units between the two, at most
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    bool UsePad = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< the dead zone, as a share of the range
    float Multipler = 1;

    static void Describe(Fields<JoyPad>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void ResetJoyPad();
    void ResetJoypadPosition();

    /// -1..1 on each axis, for a thumb that many units from the base.
    Vec2 GetJoyValue(Vec2 localThumbPos) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnFocusChanged(bool) override { ResetJoyPad(); }

    /// Returns the thumb's deflection in canvas units, from before the base followed it.
    Vec2 MoveThumb(Vec2 finger);
    Vec2 PadValue(Vec2 finger);
    void UpdateVirtualAxes(Vec2 value);
    /// 1 for an axis in use.
    Vec2 UsedAxes() const;

    VirtualAxis horizontalVirtualAxis, verticalVirtualAxis;
    std::optional<int> id;                                      ///< of the pointer that holds it
    std::optional<Vec2> thumbStartPosition, baseStartPosition;  ///< anchored
    Vec2 onDownPosition, previousTouchPos;                      ///< pixels
};

/// The fire button. While a finger is on it, it holds its virtual buttons and aims in place of the look area.
class LookControlsSwitcher final : public Component, public PressHandler {
public:
    Ref<DragPad> TouchPad;          ///< if none, the first under its parent
    Ref<Character::JoyPad> JoyPad;  ///< if none, that on its object
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    static void Describe(Fields<LookControlsSwitcher>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void ResertLookControlsSwitcher();

private:
    void OnCreated() override;
    void OnDisabled() override { ResertLookControlsSwitcher(); }
    void OnFocusChanged(bool) override { ResertLookControlsSwitcher(); }

    std::optional<int> id;  ///< of the pointer that holds it
};

}  // namespace Game::Character
