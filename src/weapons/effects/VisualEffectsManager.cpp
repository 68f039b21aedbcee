/*
 * Finds or makes effect instances by key, then places and plays them. The key is the effect's name
 * followed by its owner's id, or the bare name for a shared instance, and initedEffects maps it to
 * the live instance. InitEffect looks there first, and otherwise takes a copy of the template from
 * the pool and registers it. An entry leaves the map when its owner or instance returns to the
 * pool, when its trail is stopped, when its owner is found destroyed, or when the manager is torn
 * down.
 */
#include "weapons/effects/VisualEffectsManager.h"

#include "foundation/pool/PoolManager.h"
#include "weapons/GameCamera.h"
#include "weapons/effects/ExtendedVFX.h"
#include "weapons/effects/LinedVFX.h"
#include "weapons/effects/PhasedVFX.h"
#include "weapons/effects/TracerVFX.h"
#include "weapons/effects/TrailedVFX.h"

namespace Game::Effects {
namespace {

// An owner destroyed just after one search keeps its effects for about this long, until the next.
constexpr float OrphanSearchPeriod = 0.5f;  ///< s

/// An effect's name, followed by its owner's id. It is asked for in every step, so it lives on the stack.
class InitializationKey {
public:
    // "Sparks" for an owner whose id prints as 42 gives "Sparks42"; without an owner it stays
    // "Sparks", which is the shared instance's key.
    InitializationKey(std::string_view effectType, Ref<SceneObject> owner) {
        letters.append(effectType);
        if (owner) fmt::format_to(fmt::appender(letters), "{}", owner->Id());
    }

    // The view points into this object's buffer, so it must not outlive the key. A temporary key
    // lasts to the end of the call it is passed to.
    std::string_view Text() const { return {letters.data(), letters.size()}; }

private:
    fmt::memory_buffer letters;
};

// Null for an empty slot and for a template without a BaseVFX, so callers must test the result.
Ref<BaseVFX> PackagedEffect(const VisualEffectsManager::InitPackage& package) {
    return package.InitiatingObject ? package.InitiatingObject->Get<BaseVFX>() : nullptr;
}

}  // namespace

void VisualEffectsManager::InitPackage::Describe(Fields<InitPackage>& fields) {
    fields.Add("PreInit", &InitPackage::PreInit);
    fields.Add("InitiatingObject", &InitPackage::InitiatingObject);
}

void VisualEffectsManager::Describe(Fields<VisualEffectsManager>& fields) {
    fields.Add("VisualEffects", &VisualEffectsManager::VisualEffects);
    fields.Watch("initedCount", &VisualEffectsManager::InitedCount);
    fields.Method("Deinitialisation", &VisualEffectsManager::Deinitialisation);
}

void VisualEffectsManager::OnStart() {
    for (const InitPackage& package : VisualEffects) {
        const Ref<BaseVFX> prefab = PackagedEffect(package);
        // The null parent gives the bare name as key, the same that the shared Emit calls look up
        // later, so they find this instance instead of making one.
        if (package.PreInit && prefab) InitEffect(prefab->EffectType, nullptr);
    }
    CallEvery(OrphanSearchPeriod, OrphanSearchPeriod, &VisualEffectsManager::DropOrphans);
}

void VisualEffectsManager::Deinitialisation() {
    // Listeners run while the map is still filled, so that a TriggerableVFX can find its trail,
    // end it and let it fade. After the exchange below it would find nothing.
    OnDeinitializationAction();
    // The map is emptied before the first return. Returning an instance fires the event from
    // Register, which calls Release; that must find no entry, or it would erase from the map
    // during this loop and return the instance twice.
    for (const auto& [key, inited] : std::exchange(initedEffects, {})) {
        PoolManager::Instance()->ReturnToPool(inited.Effect);
    }
}

// Playing

void VisualEffectsManager::EmitTracerEffect(std::string_view tracerType, Vec3 position, Vec3 shotDirection,
                                            float traceLength) {
    const Ref<TracerVFX> tracer = InitEffect(tracerType, nullptr).As<TracerVFX>();
    if (!tracer) return;
    tracer->Object().SetWorldPose({position, LookRotation(shotDirection)});
    tracer->EmitTracer(traceLength > 0 ? traceLength : GameCamera()->FarClip);
}

void VisualEffectsManager::EmitHitEffect(std::string_view effectType, Vec3 hitPosition, Vec3 hitDirection,
                                         bool isCritical) {
    const Ref<ExtendedVFX> effect = InitEffect(effectType, nullptr).As<ExtendedVFX>();
    if (!effect) return;
    effect->Object().SetPosition(hitPosition);
    if (Length(hitDirection) >= ShortestDirection) effect->Object().SetRotation(LookRotation(-hitDirection));
    effect->EmitHit(isCritical);
}

void VisualEffectsManager::EmitExplosionEffect(std::string_view effectType, Vec3 position, Vec3 upDirection) {
    const Ref<BaseVFX> effect = InitEffect(effectType, nullptr);
    if (!effect) return;
    effect->Object().SetWorldPose({position, FromToRotation(Up, upDirection)});
    effect->EmitVFX();
}

void VisualEffectsManager::EmitParentedEffect(std::string_view effectType, SceneObject& parent) {
    if (const Ref<BaseVFX> effect = InitEffect(effectType, parent)) effect->EmitVFX();
}

void VisualEffectsManager::PlayParentedEffect(std::string_view effectType, SceneObject& parent) {
    if (const Ref<BaseVFX> effect = InitEffect(effectType, parent)) effect->PlayVFX();
}

/// An instance of another kind goes straight back.
template <class Kind>
Ref<Kind> VisualEffectsManager::InitOfKind(std::string_view effectType, SceneObject& parent) {
    const Ref<Kind> effect = InitEffect(effectType, parent).template As<Kind>();
    // InitEffect may also have made nothing; the key is then not in the map and Release does
    // nothing.
    if (!effect) Release(InitializationKey(effectType, parent).Text());
    return effect;
}

void VisualEffectsManager::PlayLinedEffect(std::string_view effectType, SceneObject& parent, Vec3 direction,
                                           float length) {
    if (const Ref<LinedVFX> beam = InitEffect(effectType, parent).As<LinedVFX>())
        beam->PlayVFX(parent.Position(), direction, length);
}

void VisualEffectsManager::PlayPhasedEffect(std::string_view effectType, SceneObject& parent, std::string_view phase) {
    if (const Ref<PhasedVFX> effect = InitOfKind<PhasedVFX>(effectType, parent)) effect->PlayPhase(phase);
}

void VisualEffectsManager::PlayTrailedEffect(std::string_view trailType, SceneObject& customNozzle) {
    if (const Ref<TrailedVFX> trail = InitOfKind<TrailedVFX>(trailType, customNozzle)) trail->PlayVFX();
}

void VisualEffectsManager::StopTrailedEffect(std::string_view trailType, SceneObject& customNozzle) {
    const InitializationKey key(trailType, customNozzle);
    const Ref<TrailedVFX> trail = FindInitedEffect(key.Text()).As<TrailedVFX>();
    if (!trail) return;
    // Erased at once, so that the next PlayTrailedEffect on this nozzle finds no entry and takes a
    // fresh instance while this one fades. The key exists here, since the lookup above gave a
    // trail.
    initedEffects.erase(initedEffects.find(key.Text()));
    trail->EndTrail();
    // With the default TrailIndependentLifetime of 5, the trail goes back 5 s from now. Until then
    // no map entry refers to it, so the manager can no longer stop it by name.
    PoolManager::Instance()->ReturnToPoolWithDelay(trail, trail->TrailIndependentLifetime);
}

void VisualEffectsManager::PlayEffect(std::string_view effectType, SceneObject& initAnchor, Vec3 position,
                                      Vec3 direction) {
    // The anchor supplies the key and the ownership, but does not become the parent, so the world
    // pose set below stays put when the anchor moves.
    const Ref<BaseVFX> effect = InitEffect(effectType, initAnchor, /*asInitAnchor=*/true);
    if (!effect) return;
    effect->Object().SetWorldPose({position, LookRotation(direction)});
    effect->PlayVFX();
}

void VisualEffectsManager::PlayEffect(std::string_view effectType, SceneObject& initAnchor) {
    PlayEffect(effectType, initAnchor, initAnchor.Position(), initAnchor.Forward());
}

void VisualEffectsManager::StopEffect(std::string_view effectType, SceneObject& initAnchor) {
    const Ref<BaseVFX> effect = FindInitedEffect(InitializationKey(effectType, initAnchor).Text());
    // The instance stays registered, so the next PlayEffect with this name and anchor uses it
    // again.
    if (effect) effect->StopVFX();
}

void VisualEffectsManager::ClearInitedEffect(std::string_view initializationKey) {
    if (const Ref<BaseVFX> effect = FindInitedEffect(initializationKey)) effect->ClearVFX();
}

// The instances

std::string VisualEffectsManager::GetInitializationKey(std::string_view effectType, Ref<SceneObject> parent) {
    // Copied into a string, because the key's buffer ends with this function.
    return std::string(InitializationKey(effectType, parent).Text());
}

Ref<BaseVFX> VisualEffectsManager::FindInitedEffect(std::string_view initializationKey) const {
    const auto found = initedEffects.find(initializationKey);
    return found == initedEffects.end() ? nullptr : found->second.Effect;
}

Ref<BaseVFX> VisualEffectsManager::TemplateFor(std::string_view effectType) const {
    // Tested before the search, so that a template that bears this name can't be picked either.
    if (effectType == NoEffect) return nullptr;
    for (const InitPackage& package : VisualEffects) {
        const Ref<BaseVFX> prefab = PackagedEffect(package);
        if (prefab && prefab->EffectType == effectType) return prefab;
    }
    return nullptr;
}

Ref<BaseVFX> VisualEffectsManager::InitEffect(std::string_view effectType, Ref<SceneObject> parent, bool asInitAnchor) {
    const InitializationKey key(effectType, parent);
    // A live instance comes back as it is: parent and pose are set when it is made, so
    // asInitAnchor has no effect on a later call with the same key.
    if (const Ref<BaseVFX> live = FindInitedEffect(key.Text())) return live;
    const Ref<BaseVFX> prefab = TemplateFor(effectType);
    if (!prefab) return nullptr;

    const Ref<BaseVFX> effect = PoolManager::Instance()->GetFromPool(prefab);
    if (parent && !asInitAnchor) {
        effect->Object().SetParent(parent);
        // The empty local pose puts the instance right on its parent, wherever it was before.
        effect->Object().SetLocalPose({});
    }
    Register(std::string(key.Text()), *effect, parent);
    return effect;
}

void VisualEffectsManager::Register(const std::string& key, BaseVFX& effect, Ref<SceneObject> owner) {
    // IsOwned records that there was an owner. Once that owner is destroyed its Ref tests as null,
    // and without the flag the entry would look like a shared instance, which has no owner from
    // the start.
    initedEffects[key] = {.Effect = effect, .Owner = owner, .IsOwned = bool(owner)};
    // A trail ends only when it is stopped.
    if (Ref(&effect).As<TrailedVFX>()) return;

    // By the key, since the instance may be another owner's by the time that this one goes back.
    const PoolManager::PoolEvent release{this, [this, key](SceneObject&) { Release(key); }};
    PoolManager::Instance()->AddBeforeReturnEvent(owner, release);
    PoolManager::Instance()->AddBeforeReturnEvent(effect, release);
}

void VisualEffectsManager::Release(std::string_view key) {
    const auto found = initedEffects.find(key);
    if (found == initedEffects.end()) return;
    // The entry is taken out before the instance is returned. The return fires the event that
    // Register added, which calls Release with the same key again; it finds nothing and ends
    // there, where otherwise it would return the instance a second time.
    PoolManager::Instance()->ReturnToPool(initedEffects.extract(found).mapped().Effect);
}

/// An owner that is destroyed, as a hero is when he is swapped, would leave its effects playing for good.
void VisualEffectsManager::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.IsOwned && !entry.second.Owner; };
    // The search starts afresh after each release, because Release erases the entry and the pool
    // events it sets off may erase others, so no iterator can be kept across it.
    for (auto orphan = std::ranges::find_if(initedEffects, isOrphan); orphan != initedEffects.end();
         orphan = std::ranges::find_if(initedEffects, isOrphan)) {
        Release(orphan->first);
    }
}

}  // namespace Game::Effects
