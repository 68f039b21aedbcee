#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Enemy {

/// Stands, or walks to a point, and reacts to being hit. The walking clips move the body.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    static void Describe(Fields<SimpleHumanoidController>& fields) { fields.Extends<BaseControllerNPC>(); }
};

}  // namespace Game::Enemy
