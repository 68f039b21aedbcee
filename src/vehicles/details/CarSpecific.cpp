#include "vehicles/details/CarSpecific.h"

#include "foundation/helpers/GameUtils.h"
#include "foundation/pool/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/MeshRenderer.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void CarSpecific::Describe(Fields<CarSpecific>& fields) {
    fields.Extends<VehicleSpecific>();
    fields.Add("CarAnimator", &CarSpecific::CarAnimator);
    fields.Add("GetOutAnimationTime", &CarSpecific::GetOutAnimationTime, Above(0));
    fields.Add("PitchOffset", &CarSpecific::PitchOffset);
    fields.Add("Taillights", &CarSpecific::Taillights);
    fields.Add("GearShiftSound", &CarSpecific::GearShiftSound);
    fields.Add("EngineSounds", &CarSpecific::EngineSounds);
    fields.Add("BrakeSound", &CarSpecific::BrakeSound);
    fields.Add("BodyRenderers", &CarSpecific::BodyRenderers);
    fields.Add("m_Renderers", &CarSpecific::m_Renderers);
}

void CarSpecific::Init() {
    if (m_Renderers.empty()) return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (const Ref<DrivableVehicle> last = interactions ? interactions->LastDrivableVehicle : nullptr)
        last->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit() {
    // Unlit too: a car left while it braked would otherwise show them lit when a door next opens for someone.
    for (const Ref<SceneObject>& lamp : Taillights)
        if (lamp) lamp->SetActive(false);
    // The doors start closed at the next use, however far they had swung.
    const Ref<SceneObject> prefab = PoolManager::Instance()->PrefabOf(*this);
    const Ref<CarSpecific> original = prefab ? prefab->Get<CarSpecific>() : nullptr;
    if (!original || !original->CarAnimator || !CarAnimator) return;
    GameUtils::CopyTransforms(original->CarAnimator->Object(), CarAnimator->Object());
}

}  // namespace Game::Vehicle
