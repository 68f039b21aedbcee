#include "platform/scene/detail/DelayedCalls.h"

#include "platform/scene/Time.h"

namespace Platform {

void DelayedCalls::Add(const SceneMember& owner, Callback<> call, float delay, std::optional<float> period) {
    entries.push_back({owner.GetHandle(), std::move(call), Time::ExactNow() + delay, period});
}

void DelayedCalls::Cancel(const SceneMember& owner, const Callback<>* call) {
    for (Entry& entry : entries) {
        if (entry.Owner == owner.GetHandle() && (!call || entry.Call == *call)) entry.Owner = {};
    }
}

bool DelayedCalls::IsPending(const SceneMember& owner, const Callback<>& call) const {
    return std::ranges::any_of(entries, [&](const Entry& e) { return e.Owner == owner.GetHandle() && e.Call == call; });
}

void DelayedCalls::RunDue() {
    // A call asked for during this pass waits for the next.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = entries[i];
        const SceneMember* owner = entry.Owner.Member();
        if (!owner || !Time::HasReached(Time::ExactNow(), entry.Due)) continue;

        const Callback<> call = entry.Call;
        if (entry.Period) {
            // One that has fallen behind does not make up for it, least of all while time stands still.
            entry.Due = std::max(entry.Due + *entry.Period, Time::ExactNow() + 2 * Time::Tolerance);
        } else {
            entry.Owner = {};
        }
        Guarded(owner, call);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.Owner.IsAlive(); });
}

}  // namespace Platform
