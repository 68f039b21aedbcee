#pragma once

#include "camera/controls/ControlPanel.h"
#include "foundation/Single.h"

namespace Platform {
class DragPad;
class Image;
class Slider;
class Stick;
}  // namespace Platform

// The kinds of control panel. Any widget that one names may be left out.
namespace Game::Character {

class ControlButtonManager;
class JoyPad;

/// A panel with a stick to move by, an area to look by, and a pad that takes over from that while aiming.
template <class Base>
class WithLookControls : public Base {
public:
    Ref<JoyPad> AimJoystick;
    Ref<DragPad> RotatePad;
    Ref<Stick> MoveJoystick;

    static void Describe(Fields<WithLookControls>& fields);

    void OnOpen() override;
    void OnClose() override;

private:
    void SwitchWidgets(bool on);
};

/// The panel of a vehicle that cannot be left while the hero is still getting in.
class VehiclePanel : public ControlPanel {
public:
    Ref<SceneObject> GetOutButton;
    float GetInAnimationLength = 0;  ///< s

    static void Describe(Fields<VehiclePanel>& fields);

    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();

protected:
    static constexpr float BoardingAnAircraft = 5;  ///< s
};

class CharacterControlPanel final : public WithLookControls<ControlPanel> {};
class CharacterFlyControlPanel final : public WithLookControls<ControlPanel> {};
class SubCharacterPanel final : public WithLookControls<SubPanel> {};

/// Switches every stick and pad under it.
class CarControlPanel final : public ControlPanel {
public:
    void OnOpen() override { SwitchWidgets(true); }
    void OnClose() override { SwitchWidgets(false); }

private:
    void SwitchWidgets(bool on);
};

class BikeControlPanel : public VehiclePanel {
public:
    std::vector<Ref<Stick>> Joysticks;
    Ref<ControlButtonManager> ButtonManager;

    static void Describe(Fields<BikeControlPanel>& fields);

    void OnOpen() override;
    void OnClose() override;

private:
    void SwitchWidgets(bool on);
};

class TankControlPanel final : public BikeControlPanel, public Single<TankControlPanel> {
public:
    Ref<Image> ReloadIndicator;

    static void Describe(Fields<TankControlPanel>& fields);

private:
    void OnCreated() override { ReplaceInstance(); }
};

class MechControlPanel final : public WithLookControls<VehiclePanel>, public Single<MechControlPanel> {
public:
    Ref<Image> ReloadIndicator;
    Ref<SceneObject> RotateRight, RotateLeft;

    static void Describe(Fields<MechControlPanel>& fields);

    void OnClose() override;
    /// Until the panel closes.
    void EnableToSideRotationButtons();

private:
    void OnCreated() override { ReplaceInstance(); }
};

class HelicopterControlPanel final : public WithLookControls<VehiclePanel>, public Single<HelicopterControlPanel> {
public:
    Ref<Image> ReloadIndicator;

    HelicopterControlPanel() { GetInAnimationLength = BoardingAnAircraft; }
    static void Describe(Fields<HelicopterControlPanel>& fields);

private:
    void OnCreated() override { ReplaceInstance(); }
};

class AircraftControlPanel final : public VehiclePanel, public Single<AircraftControlPanel> {
public:
    Ref<Stick> MoveJoystick;
    Ref<Slider> AircraftSpeedSlider;

    AircraftControlPanel() { GetInAnimationLength = BoardingAnAircraft; }
    static void Describe(Fields<AircraftControlPanel>& fields);

    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreated() override { ReplaceInstance(); }
};

}  // namespace Game::Character
