#pragma once

#include "platform/scene/Callback.h"

namespace Platform {

/// Calls that wait for a moment of game time. Those that are due run in the order in which they were asked for.
class DelayedCalls {
public:
    void Add(const SceneMember& owner, Callback<> call, float delay, std::optional<float> period = {});
    /// All of the owner's, or those equal to `call`.
    void Cancel(const SceneMember& owner, const Callback<>* call = nullptr);
    bool IsPending(const SceneMember& owner, const Callback<>& call) const;
    void RunDue();

private:
    struct Entry {
        Handle Owner;  ///< none once the call is made or cancelled
        Callback<> Call;
        double Due;
        std::optional<float> Period;
    };

    std::vector<Entry> entries;
};

}  // namespace Platform
