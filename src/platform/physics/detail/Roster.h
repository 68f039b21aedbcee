#pragma once

#include <vector>

namespace Platform::Dynamics {

/// A set whose members remember their place in it, so that joining and leaving cost nothing. Its order follows from
/// those calls alone.
template <class T, int T::*Place>
class Roster {
public:
    bool Has(const T& member) const { return member.*Place >= 0; }

    void Add(T& member) {
        if (Has(member)) return;
        member.*Place = Size();
        members.push_back(&member);
    }

    /// The last member takes its place.
    void Remove(T& member) {
        if (!Has(member)) return;
        members[member.*Place] = members.back();
        members.back()->*Place = member.*Place;
        members.pop_back();
        member.*Place = -1;
    }

    void Clear() {
        for (T* member : members) member->*Place = -1;
        members.clear();
    }

    int Size() const { return static_cast<int>(members.size()); }
    T& operator[](int place) const { return *members[place]; }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
};

}  // namespace Platform::Dynamics
