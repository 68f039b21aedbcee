#pragma once

#include "platform/physics/detail/Contacts.h"

namespace Platform::Dynamics {

/// Hands the step's contacts and joints to the library's solver, and takes back velocities and impulses.
class Solver {
public:
    Solver();
    ~Solver();

    void Solve(const Space& space, Contacts& contacts);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Platform::Dynamics
