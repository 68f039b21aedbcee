#pragma once

#include "foundation/scheduling/SlowUpdateProc.h"
#include "npc/controllers/SimpleHumanoidController.h"

namespace Game::Traffic {
struct RoadPoint;
}

namespace Game::Enemy {

/// Walks the sidewalks from point to point, keeping to its lane, and turns back when it has been blocked too long.
class PedestrianHumanoidController final : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< s blocked in front, after which it turns back

    static void Describe(Fields<PedestrianHumanoidController>& fields);

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Sets the link to walk and its lane, counted from 1.
    void InitPedestrianPath(Traffic::RoadPoint* fromPoint, Traffic::RoadPoint* toPoint, int line);

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void RecalcTarget();

    SlowUpdateProc slowUpdateProc{this, &PedestrianHumanoidController::SlowUpdate, 0.5f};
    Traffic::RoadPoint* currentFromPoint = nullptr;  ///< owned by the road map
    Traffic::RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0;  ///< s
};

}  // namespace Game::Enemy
