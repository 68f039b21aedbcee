#include "platform/scene/Handle.h"

#include <vector>

#include "platform/core/Error.h"

namespace Platform {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Handle Handle::Acquire(SceneMember& member) {
    // The table is never shrunk or freed, since a static Ref may be tested at any time.
    static auto& table = *new std::vector<Entry>;
    if (freeSlots.empty()) {
        if (table.size() >> SlotBits) throw Error("there are too many objects and components");
        freeSlots.push_back(table.size());
        table.push_back({table.size() | 1u << SlotBits, nullptr});
        slots = table.data();
    }
    Entry& entry = table[freeSlots.back()];
    freeSlots.pop_back();
    entry.Member = &member;

    Handle handle;
    handle.bits = entry.Bits;
    return handle;
}

void Handle::Release() {
    if (!IsAlive()) return;
    slots[Slot()] = {bits + (1u << SlotBits), nullptr};
    freeSlots.push_back(Slot());
}

}  // namespace Platform
