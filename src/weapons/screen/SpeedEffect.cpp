/*
 * Moves the speed lines into view according to the hero's speed. Each frame turns that speed into
 * a strength, sets the effect's depth by it and, above zero, shakes the roll and the lines at
 * random.
 */
#include "weapons/screen/SpeedEffect.h"

#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"

namespace Game::Effects {
namespace {

float HeroSpeed() {
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    const Ref<Player> hero = players ? players->Player() : nullptr;
    // A missing or inactive hero counts as standing still, which sends the lines back to rest.
    return hero && hero->Object().IsActive() ? Length(hero->MainRigidbody()->Velocity()) : 0;
}

void SetDepth(SceneObject& object, float z) {
    const Vec3 position = object.LocalPosition();
    if (position.z != z) object.SetLocalPosition({position.x, position.y, z});
}

}  // namespace

void SpeedEffect::Describe(Fields<SpeedEffect>& fields) {
    fields.Add("lines", &SpeedEffect::lines);
    fields.Add("minZPos", &SpeedEffect::minZPos);
    fields.Add("maxZPos", &SpeedEffect::maxZPos);
    fields.Add("lineLocalZPos", &SpeedEffect::lineLocalZPos);
    fields.Add("deltaZ", &SpeedEffect::deltaZ);
    fields.Add("deltaRot", &SpeedEffect::deltaRot);
    fields.Add("velocityForMaxEffect", &SpeedEffect::velocityForMaxEffect);
    fields.Add("velocityForEnableEffect", &SpeedEffect::velocityForEnableEffect);
}

void SpeedEffect::OnFrame() {
    if (Time::Scale() == 0) return;
    // With the defaults, 12.5 m/s lies halfway between 5 and 20, so the strength is 0.5 and the
    // depth -6.
    const float strength = InverseLerp(velocityForEnableEffect, velocityForMaxEffect, HeroSpeed());
    SetDepth(Object(), Lerp(minZPos, maxZPos, strength));
    // Checked after the depth is set, so that the lines still withdraw when he slows down.
    if (strength <= 0) return;

    Object().SetLocalEuler({0, 0, tremble.Range(-deltaRot, deltaRot)});
    // Drawn about a fixed depth, 9.5 to 10.5 by default, so the shaking never adds up to a drift.
    for (const Ref<SceneObject>& line : lines) SetDepth(*line, lineLocalZPos + tremble.Range(-deltaZ, deltaZ));
}

}  // namespace Game::Effects
