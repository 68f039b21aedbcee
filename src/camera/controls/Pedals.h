#pragma once

#include "foundation/Game.h"
#include "platform/ui/Control.h"

namespace Game::Character {

class Pedal;

/// Pedals that share one axis, through the `ControlButtonManager` on the same object. Each finger that comes down on
/// one of them works the pedal that it is on, and may slide from one to the other; the pedal that a finger came onto
/// last has the axis, and once it is let go the one still held has it again.
class Pedals final : public Component {
public:
    static void Describe(Fields<Pedals>& fields);

    void Press(int pointer, Pedal& pedal);
    /// Only for a finger that came down on one of these pedals.
    void Enter(int pointer, Pedal& pedal);
    void Leave(int pointer, const Pedal& pedal);
    void Lift(int pointer);

private:
    struct Foot {
        int Pointer = 0;
        Ref<Pedal> On;  ///< none while the finger is off every pedal
    };

    void OnDisabled() override;

    void PutOn(Foot& foot, Ref<Pedal> pedal);
    Foot* Find(int pointer);
    void Write();

    std::vector<Foot> feet;  ///< in the order in which they came onto a pedal
};

/// One of a car's pedals: drawn pressed while a finger is on it.
class Pedal final : public Control {
public:
    float Value = 1;  ///< of the axis while it has it

    static void Describe(Fields<Pedal>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    friend class Pedals;

    Ref<Pedals> Group() const { return GetInParents<Pedals>(); }
    void ShowPressed(bool pressed);
};

}  // namespace Game::Character
