/*
 * Lets several fingers share a group of pedals and writes one axis value from them. A Pedal passes
 * its pointer events to the Pedals above it, which keeps one foot for each finger, draws the
 * pedals through PutOn and then works out the axis anew in Write. The order of the feet decides
 * who has the axis, so it must be right before Write runs.
 */
#include "camera/controls/Pedals.h"

#include "camera/controls/ButtonAdapters.h"

namespace Game::Character {

void Pedals::Describe(Fields<Pedals>& fields) {
    fields.Watch("feet", [](Pedals& self) { return static_cast<int>(self.feet.size()); });
}

void Pedals::Press(int pointer, Pedal& pedal) {
    if (Foot* foot = Find(pointer)) {
        PutOn(*foot, pedal);
    } else {
        PutOn(feet.emplace_back(Foot{pointer}), pedal);
    }
    Write();
}

// A finger with no foot here came down elsewhere and is ignored. The rotation moves its foot to
// the end, so A, B, C becomes B, C, A when A slides; after that the pointer foot refers to another
// finger.
void Pedals::Enter(int pointer, Pedal& pedal) {
    Foot* foot = Find(pointer);
    if (!foot || foot->On.Get() == &pedal) return;
    PutOn(*foot, pedal);
    // The pedal slid onto is the one that the driver means now.
    std::ranges::rotate(foot, foot + 1, feet.data() + feet.size());
    Write();
}

void Pedals::Leave(int pointer, const Pedal& pedal) {
    Foot* foot = Find(pointer);
    // If the finger has already entered the next pedal, this late exit from the old one must not
    // take it off. The foot itself stays, so that the finger can slide back on.
    if (!foot || foot->On.Get() != &pedal) return;
    PutOn(*foot, nullptr);
    Write();
}

void Pedals::Lift(int pointer) {
    Foot* foot = Find(pointer);
    if (!foot) return;
    PutOn(*foot, nullptr);
    feet.erase(feet.begin() + (foot - feet.data()));
    Write();
}

void Pedals::OnDisabled() {
    for (Foot& foot : feet) PutOn(foot, nullptr);
    feet.clear();
}

void Pedals::PutOn(Foot& foot, Ref<Pedal> pedal) {
    // Released before pressed, so that putting a foot on the pedal it is already on still ends
    // with it drawn pressed.
    if (foot.On) foot.On->ShowPressed(false);
    foot.On = pedal;
    if (pedal) pedal->ShowPressed(true);
}

Pedals::Foot* Pedals::Find(int pointer) {
    const auto found = std::ranges::find(feet, pointer, &Foot::Pointer);
    return found == feet.end() ? nullptr : &*found;
}

// The last foot that is on a pedal wins. With 1 held and -1 pressed after it the axis is -1;
// lifting the second finger gives 1 again, and no foot on a pedal gives 0.
void Pedals::Write() {
    const auto pressing =
        std::ranges::find_if(feet.rbegin(), feet.rend(), [](const Foot& foot) { return foot.On != nullptr; });
    const Ref<ControlButtonManager> axis = Get<ControlButtonManager>();
    if (axis) axis->SetAxis(pressing == feet.rend() ? 0 : pressing->On->Value);
}

void Pedal::Describe(Fields<Pedal>& fields) {
    fields.Extends<Control>();
    fields.Add("Value", &Pedal::Value, Between(-1, 1));
}

void Pedal::OnPointerDown(const Pointer& pointer) {
    if (const Ref<Pedals> group = Group(); group && IsUsable()) group->Press(pointer.Id, *this);
}

void Pedal::OnPointerUp(const Pointer& pointer) {
    if (const Ref<Pedals> group = Group()) group->Lift(pointer.Id);
}

void Pedal::OnPointerEnter(const Pointer& pointer) {
    Control::OnPointerEnter(pointer);
    if (const Ref<Pedals> group = Group(); group && IsUsable()) group->Enter(pointer.Id, *this);
}

void Pedal::OnPointerExit(const Pointer& pointer) {
    Control::OnPointerExit(pointer);
    if (const Ref<Pedals> group = Group()) group->Leave(pointer.Id, *this);
}

void Pedal::ShowPressed(bool pressed) {
    // The calls name Control, since the overrides above would lead back into the group and from
    // there to here.
    pressed ? Control::OnPointerDown({}) : Control::OnPointerUp({});
}

}  // namespace Game::Character
