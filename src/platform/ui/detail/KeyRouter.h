#pragma once

#include <deque>

#include "platform/input/VirtualInput.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/detail/Tree.h"

namespace Platform {

/// Carries out the bindings: keys and mouse onto virtual axes and buttons, and onto the controls on the screen.
class KeyRouter {
public:
    /// Does nothing in a project that has no bindings.
    KeyRouter();

    /// While someone `isTyping`, no key does anything else.
    void Update(bool isTyping);
    void ReleaseAll();

    bool IsFreeingMouse() const;
    /// The stand-in for a finger of a key that holds a control.
    const Pointer* Find(int id) const;

private:
    struct Hold {
        Key Which;
        std::string Action;
        Ref<Shortcut> Target;  ///< none while no such control is shown
        Pointer Finger;
    };

    bool IsHeld(Key key) const;
    bool AnyHeld(std::span<const Key> keys) const;
    float Read(const Bindings::Axis& axis) const;
    void WriteVirtualInput();
    void UpdateHolds();
    void StartHolds();
    static void Press(Hold& hold, Shortcut& target);
    static void Release(Hold& hold);

    Asset<Bindings> bindings;
    std::deque<VirtualAxis> axes;       ///< beside those of the bindings
    std::deque<VirtualButton> buttons;  ///< likewise
    std::vector<Hold> holds;
    bool typing = false;
};

}  // namespace Platform
