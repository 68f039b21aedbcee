#pragma once

#include <string_view>

#include "platform/input/VirtualInput.h"

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game::Character {

enum class ControlsType { None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Aircraft, Mech };

/// The game's way to the on-screen controls: what they read, and which panel of them is open.
class Controls {
public:
    static float GetAxis(std::string_view axeName) { return Platform::VirtualInput::Axis(axeName); }
    static bool GetButton(std::string_view btnName) { return Platform::VirtualInput::Button(btnName); }
    static bool GetButtonDown(std::string_view btnName) { return Platform::VirtualInput::ButtonDown(btnName); }
    static bool GetButtonUp(std::string_view btnName) { return Platform::VirtualInput::ButtonUp(btnName); }

    /// How far the look area, or the mouse, has moved in this frame.
    static Platform::Vec2 GetLook() { return {GetAxis("Horizontal_R"), GetAxis("Vertical_R")}; }

    // A kind that has no panel changes nothing.
    static void SetControlsByVehicle(Vehicle::VehicleType vehicleType);
    static void SetControlsByType(ControlsType controlsType);
    static void SetControlsSubPanel(ControlsType controlsType, int index);
};

}  // namespace Game::Character
