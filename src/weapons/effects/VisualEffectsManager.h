#pragma once

#include <map>

#include "foundation/Single.h"

namespace Game::Effects {

class BaseVFX;

/// Plays every visual effect by its name, so that nobody else holds one. Effects that are only moved and fired again
/// have one instance for all; those that belong to an owner have one for each, until the owner goes back to the pool.
/// "None", or a name that no template answers to, plays nothing.
class VisualEffectsManager final : public Component, public Single<VisualEffectsManager, IfMissing::Search> {
public:
    struct InitPackage {
        bool PreInit = false;               ///< the shared instance is made while loading
        Ref<SceneObject> InitiatingObject;  ///< a template with a BaseVFX

        static void Describe(Fields<InitPackage>& fields);
    };

    std::vector<InitPackage> VisualEffects;  ///< of two with one name, the first counts
    Event<> OnDeinitializationAction;

    static void Describe(Fields<VisualEffectsManager>& fields);

    // Shared by all.
    /// A length of 0 means as far as the camera sees.
    void EmitTracerEffect(std::string_view tracerType, Vec3 position, Vec3 shotDirection, float traceLength);
    /// It faces against the hit; without a direction, as it did last time.
    void EmitHitEffect(std::string_view effectType, Vec3 hitPosition, Vec3 hitDirection, bool isCritical);
    void EmitExplosionEffect(std::string_view effectType, Vec3 position, Vec3 upDirection);

    // On a parent.
    void EmitParentedEffect(std::string_view effectType, SceneObject& parent);
    void PlayParentedEffect(std::string_view effectType, SceneObject& parent);
    void StopParentedEffect(std::string_view effectType, SceneObject& parent) { StopEffect(effectType, parent); }
    /// The phase "None" stops it.
    void PlayLinedEffect(std::string_view effectType, SceneObject& parent, Vec3 direction, float length);
    void PlayPhasedEffect(std::string_view effectType, SceneObject& parent, std::string_view phase);
    void PlayTrailedEffect(std::string_view trailType, SceneObject& customNozzle);
    /// The trail fades by itself, and the nozzle is free for a new one at once.
    void StopTrailedEffect(std::string_view trailType, SceneObject& customNozzle);

    // Owned by an anchor, but moved only by these calls.
    void PlayEffect(std::string_view effectType, SceneObject& initAnchor, Vec3 position, Vec3 direction);
    void PlayEffect(std::string_view effectType, SceneObject& initAnchor);
    void StopEffect(std::string_view effectType, SceneObject& initAnchor);

    /// Makes the instance, unless it exists. Call it to pay for one ahead of its use.
    Ref<BaseVFX> InitEffect(std::string_view effectType, Ref<SceneObject> parent, bool asInitAnchor = false);
    static std::string GetInitializationKey(std::string_view effectType, Ref<SceneObject> parent);
    Ref<BaseVFX> FindInitedEffect(std::string_view initializationKey) const;
    /// Removes its live particles.
    void ClearInitedEffect(std::string_view initializationKey);
    int InitedCount() const { return static_cast<int>(initedEffects.size()); }

    /// Sends every instance back to the pool.
    void Deinitialisation();

private:
    struct Inited {
        Ref<BaseVFX> Effect;
        Ref<SceneObject> Owner;
        bool IsOwned = false;
    };

    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnQuit() override { Deinitialisation(); }

    Ref<BaseVFX> TemplateFor(std::string_view effectType) const;
    void Register(const std::string& key, BaseVFX& effect, Ref<SceneObject> owner);
    /// Forgets the instance under the key, if there is one, and sends it back.
    void Release(std::string_view key);
    template <class Kind>
    Ref<Kind> InitOfKind(std::string_view effectType, SceneObject& parent);
    void DropOrphans();

    std::map<std::string, Inited, std::less<>> initedEffects;
};

}  // namespace Game::Effects
