/*
 * Steers a pedestrian along links between sidewalk points. The physics step drives slowUpdateProc,
 * whose SlowUpdate picks the next link on arrival or reverses the current one after a long stop;
 * RecalcTarget then turns link and lane into MovePoint. Unless both road points are set, no target
 * is computed.
 */
#include "npc/controllers/PedestrianHumanoidController.h"

#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "npc/controllers/DummyNPCSensor.h"
#include "npc/root/BaseNPC.h"

namespace Game::Enemy {

void PedestrianHumanoidController::Describe(Fields<PedestrianHumanoidController>& fields) {
    fields.Extends<SimpleHumanoidController>();
    fields.Watch("currentLine", &PedestrianHumanoidController::currentLine);
    fields.Watch("stayingTime", &PedestrianHumanoidController::stayingTime);
    fields.Watch("HasSegment",
                 [](const PedestrianHumanoidController& self) { return self.currentFromPoint != nullptr; });
}

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    // A route given through InitPedestrianPath before Init is kept.
    if (currentFromPoint) return;
    Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
    // Where the sector has no sidewalk, it stands.
    Traffic::RoadPoint* from = traffic.FindClosestPedestrianPoint(controlledNPC.Position());
    if (!from) return;
    // Lanes count from 1, so a LineCount of 3 asks for Range(1, 4), and a LineCount of 0 is lifted
    // to 1 and asks for Range(1, 2).
    InitPedestrianPath(from, Traffic::TrafficManager::BestDestinationPoint(from),
                       Random.Range(1, std::max(from->LineCount, 1) + 1));
}

void PedestrianHumanoidController::DeInit() {
    // Forgetting the route makes the next Init look for one near the new NPC's position.
    currentFromPoint = currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Traffic::RoadPoint* fromPoint, Traffic::RoadPoint* toPoint,
                                                      int line) {
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcTarget();
}

void PedestrianHumanoidController::RecalcTarget() {
    // A new target starts with a fresh count, so it is not given up for time spent standing at the
    // old one.
    stayingTime = 0;
    if (!currentFromPoint || !currentToPoint) return;
    Vec3 start, end;
    Traffic::TrafficManager::Instance()->CalcTargetSidewalkPoint(currentFromPoint, currentToPoint, currentLine, start,
                                                                 end);
    MovePoint = end;
    // The route is judged before the next frame does it, and a new target is not one that has been reached.
    if (const Ref<BaseNPC> npc = CurrentControlledNpc())
        isMoving = Distance(npc->Position(), MovePoint) > StoppingDistance;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!IsInited() || !currentFromPoint || !currentToPoint) return;
    const bool free = !ObstacleSensor || ObstacleSensor->CanMove();
    // Standing with a clear way ahead means the target was reached, so the next link is due.
    // Standing with the sensor blocked leaves the link alone and lets stayingTime grow.
    if (!isMoving && free) {
        Traffic::TrafficManager::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcTarget();
    }
    // With steps of 0.5 s, the count reaches 4.0 after eight blocked steps, which is not yet above
    // the limit; the ninth makes it 4.5 and the tenth turns back.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcTarget();
    }
    // Comes last, so it uses the isMoving that RecalcTarget may just have renewed.
    stayingTime = isMoving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Enemy
