#pragma once

#include <cstdint>

namespace Platform {

/// The hooks of Component that cost time to deliver, and so reach only the types that override them.
enum class Hook {
    PhysicsStep,
    Frame,
    AfterFrame,
    Gui,
    Start,
    ContactEnter,
    ContactStay,
    ContactExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    Moved,
    ParentChanged,
    ChildrenChanged,
    LayerChanged,
};

struct HookSet {
    std::uint16_t Bits = 0;

    constexpr bool Has(Hook hook) const { return (Bits >> static_cast<int>(hook) & 1) != 0; }
    constexpr void Set(Hook hook, bool on = true) {
        const int bit = 1 << static_cast<int>(hook);
        Bits = on ? Bits | bit : Bits & ~bit;
    }
};

}  // namespace Platform
