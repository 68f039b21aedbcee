/*
 * Switches the widgets of each kind of panel on as it opens and off as it closes. WithLookControls
 * and the panels derived from VehiclePanel run the inherited step first and then their own, while
 * VehiclePanel itself handles a button that appears only after a delay. Enable acts on one
 * component and Show on a whole object; both pass over an empty reference, which is what lets a
 * panel leave a widget out.
 */
#include "camera/controls/Panels.h"

#include "camera/controls/ButtonAdapters.h"
#include "camera/controls/JoyPad.h"
#include "platform/ui/DragPad.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stick.h"

namespace Game::Character {

namespace {

void Enable(Ref<Component> widget, bool on) {
    if (widget) widget->SetEnabled(on);
}

void Show(Ref<SceneObject> button, bool on) {
    if (button) button->SetActive(on);
}

}  // namespace

template <class Base>
void WithLookControls<Base>::Describe(Fields<WithLookControls>& fields) {
    fields.template Extends<Base>();
    fields.Add("AimJoystick", &WithLookControls::AimJoystick);
    fields.Add("RotatePad", &WithLookControls::RotatePad);
    fields.Add("MoveJoystick", &WithLookControls::MoveJoystick);
}

template <class Base>
void WithLookControls<Base>::OnOpen() {
    Base::OnOpen();
    SwitchWidgets(true);
}

template <class Base>
void WithLookControls<Base>::OnClose() {
    Base::OnClose();
    SwitchWidgets(false);
}

template <class Base>
void WithLookControls<Base>::SwitchWidgets(bool on) {
    // Off in both directions: an opened panel starts with RotatePad as its look control, and one
    // that closes in the middle of aiming does not leave the pad on. Disabling a JoyPad also
    // resets it and removes its axes.
    Enable(AimJoystick, false);
    Enable(RotatePad, on);
    Enable(MoveJoystick, on);
}

// The member bodies are defined here and not in the header, so a panel over another base needs its
// own line here, or it will not link.
template class WithLookControls<ControlPanel>;
template class WithLookControls<SubPanel>;
template class WithLookControls<VehiclePanel>;

void VehiclePanel::Describe(Fields<VehiclePanel>& fields) {
    fields.Extends<ControlPanel>();
    fields.Add("GetOutButton", &VehiclePanel::GetOutButton);
    fields.Add("GetInAnimationLength", &VehiclePanel::GetInAnimationLength);
}

void VehiclePanel::OnOpen() {
    Show(GetOutButton, false);
    // The wait is in seconds. The helicopter and aircraft panels set it to 5 in their
    // constructors; for the others it starts at 0.
    CallAfter(GetInAnimationLength, &VehiclePanel::DefferedGetOutButtonActivate);
}

void VehiclePanel::OnClose() {
    Show(GetOutButton, false);
}

void VehiclePanel::DefferedGetOutButtonActivate() {
    Show(GetOutButton, true);
}

void CarControlPanel::SwitchWidgets(bool on) {
    // Looked up afresh at each switch, inactive objects included, so that a stick hidden now is
    // already in the right state when it is shown.
    for (const Ref<Stick>& stick : GetAllInChildren<Stick>(Inactive::Include)) stick->SetEnabled(on);
    for (const Ref<JoyPad>& pad : GetAllInChildren<JoyPad>(Inactive::Include)) pad->SetEnabled(on);
}

void BikeControlPanel::Describe(Fields<BikeControlPanel>& fields) {
    fields.Extends<VehiclePanel>();
    fields.Add("Joysticks", &BikeControlPanel::Joysticks);
    fields.Add("ButtonManager", &BikeControlPanel::ButtonManager);
}

void BikeControlPanel::OnOpen() {
    VehiclePanel::OnOpen();
    SwitchWidgets(true);
}

void BikeControlPanel::OnClose() {
    VehiclePanel::OnClose();
    SwitchWidgets(false);
}

// Not virtual: a TankControlPanel gets here through the OnOpen and OnClose that it inherits.
void BikeControlPanel::SwitchWidgets(bool on) {
    for (const Ref<Stick>& stick : Joysticks) Enable(stick, on);
    Enable(ButtonManager, on);
}

void TankControlPanel::Describe(Fields<TankControlPanel>& fields) {
    fields.Extends<BikeControlPanel>();
    fields.Add("ReloadIndicator", &TankControlPanel::ReloadIndicator);
}

void MechControlPanel::Describe(Fields<MechControlPanel>& fields) {
    fields.Extends<WithLookControls>();
    fields.Add("ReloadIndicator", &MechControlPanel::ReloadIndicator);
    fields.Add("RotateRight", &MechControlPanel::RotateRight);
    fields.Add("RotateLeft", &MechControlPanel::RotateLeft);
}

void MechControlPanel::OnClose() {
    WithLookControls::OnClose();
    // Opening does not touch these two, so hiding them here is what keeps them from still showing
    // at the next opening.
    Show(RotateRight, false);
    Show(RotateLeft, false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    Show(RotateRight, true);
    Show(RotateLeft, true);
}

void HelicopterControlPanel::Describe(Fields<HelicopterControlPanel>& fields) {
    fields.Extends<WithLookControls>();
    fields.Add("ReloadIndicator", &HelicopterControlPanel::ReloadIndicator);
}

void AircraftControlPanel::Describe(Fields<AircraftControlPanel>& fields) {
    fields.Extends<VehiclePanel>();
    fields.Add("MoveJoystick", &AircraftControlPanel::MoveJoystick);
    fields.Add("AircraftSpeedSlider", &AircraftControlPanel::AircraftSpeedSlider);
}

void AircraftControlPanel::OnOpen() {
    VehiclePanel::OnOpen();
    // Only the stick is switched with the panel; AircraftSpeedSlider is left as it is.
    Enable(MoveJoystick, true);
}

void AircraftControlPanel::OnClose() {
    VehiclePanel::OnClose();
    Enable(MoveJoystick, false);
}

}  // namespace Game::Character
