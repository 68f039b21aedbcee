#pragma once

#include "foundation/Single.h"

namespace Game {

/// Loads the profile and has it flushed. It must be the first thing that a scene creates: what is stored before the
/// load is lost. The first one outlives its scene; a later one only counts down as well.
class BaseProfileExecutor final : public Component, public Single<BaseProfileExecutor> {
public:
    static void Describe(Fields<BaseProfileExecutor>& fields);

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    void Flush();
    void ResetProgress();
};

}  // namespace Game
