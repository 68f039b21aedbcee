#pragma once

#include <cstdint>

namespace Platform {

class SceneMember;

/// Names an object or a component without keeping it alive: a slot, and the generation that the slot was in.
class Handle {
public:
    constexpr Handle() = default;

    bool IsAlive() const { return bits != 0 && slots[Slot()].Bits == bits; }

    /// None once it is destroyed.
    SceneMember* Member() const { return IsAlive() ? slots[Slot()].Member : nullptr; }

    bool operator==(const Handle&) const = default;

private:
    friend class SceneMember;

    /// The other 40 bits count generations: a slot reused every frame lasts for centuries.
    static constexpr int SlotBits = 24;

    struct Entry {
        std::uint64_t Bits;
        SceneMember* Member;
    };

    static Handle Acquire(SceneMember& member);
    void Release();
    std::uint32_t Slot() const { return bits & ((1u << SlotBits) - 1); }

    static inline Entry* slots = nullptr;
    std::uint64_t bits = 0;
};

}  // namespace Platform
