#pragma once

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "npc/root/TalkingObject.h"

namespace Platform {
class Animator;
class RigidBody;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
class WaterSensor;
}  // namespace Game::Character

namespace Game::Enemy {

class BaseControllerNPC;
class BaseStatusNPC;
class SpecificNPCLinks;

/// The root of every pooled person of the city. It owns one behaviour at a time, a controller lent by the pool, and
/// changes behaviour by handing that back and taking another. Outside the active sectors it goes back to the pool.
class BaseNPC : public Component, public IInitable {
public:
    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian, Runner, Waiting, VehicleInteractions };

    /// Which template serves which behaviour. Every type that anyone may ask of this NPC needs a row.
    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::Simple;
        Ref<BaseControllerNPC> Controller;

        static void Describe(Fields<NPCControllerLink>& fields);
    };

    static constexpr int ToCheckSectorTime = 1;  ///< s after a take before it may be sent back for being far

    /// Whoever last alarmed or hit it. A combat controller takes it for its first target.
    Ref<HitEntity> LastDesturber;
    std::vector<NPCControllerLink> Controllers;
    /// Taken from the pool; and what calm-downs and a fighter who has given up go back to.
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<RigidBody> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<SceneObject> RootModel;  ///< whose bone tree a ragdoll copies
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;            ///< optional
    Ref<Character::WaterSensor> WaterSensor;  ///< the first among its children, unless set
    /// While set, every change of controller is refused: a vehicle exit or a death is playing.
    bool BlockChangeController = false;

    static void Describe(Fields<BaseNPC>& fields);
    /// Any behaviour may be asked of any NPC, a passer-by too, and any of them may be lent a kit: a template that
    /// lacks one is refused as it loads, not when someone first asks in play.
    void AfterLoad() const;

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    /// Makes a bystander react to an attack nearby, by its temper.
    virtual void OnAlarm(Ref<HitEntity> disturber);
    void Init() override;
    void DeInit() override;
    /// Refused while blocked, and when that type is live already: then the old controller stays, of whatever type.
    /// The controller that is live afterwards, which callers must test for the class they want.
    virtual Ref<BaseControllerNPC> ChangeController(NPCControllerType newControllerType);

    void TryTalk(TalkingObject::PhraseType type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void TearDownController();
    void SlowUpdate();

    Ref<BaseControllerNPC> currentNpcController;
    NPCControllerType currentControllerType = NPCControllerType::None;
    SlowUpdateProc slowUpdateProc{this, &BaseNPC::SlowUpdate, 1};
    float toCheckSectorTimer = 0;  ///< s
};

/// A person, who may also be a robot.
class HumanoidNPC final : public BaseNPC {
public:
    static void Describe(Fields<HumanoidNPC>& fields);

    /// A robot's blow on the ground in front of it, which spares itself. Its clip calls it when the blow lands, and
    /// only a fighter strikes.
    void Smash();
};

}  // namespace Game::Enemy
