#pragma once

#include <span>
#include <vector>

namespace Platform {

/// A list that members join and leave in constant time, each keeping its place in `rosterIndex`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (member.rosterIndex >= 0) return;
        member.rosterIndex = static_cast<int>(members.size());
        members.push_back(&member);
    }

    /// The last member takes its place.
    void Remove(T& member) {
        if (member.rosterIndex < 0) return;
        members.back()->rosterIndex = member.rosterIndex;
        members[member.rosterIndex] = members.back();
        members.pop_back();
        member.rosterIndex = -1;
    }

    std::span<T* const> Members() const { return members; }

private:
    std::vector<T*> members;
};

}  // namespace Platform
