#pragma once

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Game {

/// Something small that spins where it lies until the player touches it on foot, or drives through it. Most are
/// dropped by the dead and come from the pool; a unique one is placed in the scene and is taken once for all time.
class PickUp : public Component, public IInitable {
public:
    static constexpr float SlowUpdatePeriod = 2;  ///< s between the tests of whether it still lies near
    static constexpr float SpinPerFrame = 1;      ///< degrees about its up axis

    int ID = 0;                     ///< a unique pickup's own, set in the scene; they must all differ
    Ref<SceneObject> RotateCenter;  ///< what spins

    static void Describe(Fields<PickUp>& fields);

    virtual bool IsUniquePickup() const { return false; }
    /// Gives what it holds, tells the manager, and leaves the world.
    virtual void TakePickUp();

    /// Back to its pool; or, when it did not come from one, its object is destroyed.
    void ReturnPickup();
    /// For authoring: the object's id becomes its ID.
    void ResetID() { ID = Object().Id(); }

    void Init() override;
    void DeInit() override {}

protected:
    /// Whether the player may have it now. A health pack waits while he is at full health.
    virtual bool CanBeTaken() const { return true; }

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;

private:
    static bool IsPlayer(const Collider& other);
    void SlowUpdate();

    SlowUpdateProc slowUpdateProc{this, &PickUp::SlowUpdate, SlowUpdatePeriod};
};

}  // namespace Game
