#pragma once

#include "foundation/scheduling/SlowUpdateProc.h"

namespace Game::GlobalComponent {

/// Keeps the person of the respawner on its object in conversation with those who stand by: whenever that person
/// stands calm, its graph plays talking by turns. A new behaviour starts the graph afresh, so it is told again.
class Conversation final : public Component {
public:
    static constexpr float LookTime = 0.5f;  ///< s between looks at the person

    static void Describe(Fields<Conversation>& /*fields*/) {}

private:
    void OnPhysicsStep() override { looking.ProceedOnFixedUpdate(); }
    void Look();

    SlowUpdateProc looking{this, &Conversation::Look, LookTime};
};

}  // namespace Game::GlobalComponent
