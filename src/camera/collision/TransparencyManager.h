#pragma once

#include "foundation/Single.h"

namespace Platform {
struct Material;
}

namespace Game::Character {

/// Fades what stands between the camera and its target, for as long as the collision keeps reporting it. What fades is
/// the object's shared material, and so everything else that is made of it.
class TransparencyManager final : public Component, public Single<TransparencyManager, IfMissing::None> {
public:
    float TransparencyMax = 0.5f;      ///< the alpha that it fades to
    float TransparencyFadeIn = 0.1f;   ///< s of smoothing on the way there
    float TransparencyFadeOut = 0.2f;  ///< and back

    static void Describe(Fields<TransparencyManager>& fields);

    /// Made in the camera's rig if there is none.
    static Ref<TransparencyManager> Instance();

    /// Fades every material of its mesh. Does nothing for an object without one.
    void UpdateObject(const SceneObject& obstacle);

private:
    struct Fade {
        Asset<Material> Faded;
        float OriginalAlpha = 1;
        float Velocity = 0;
        float Unreported = 0;  ///< s
    };

    void OnCreated() override;
    void OnFrame() override;
    /// Materials outlive the scene.
    void OnDisabled() override;

    /// False once the material is as it was.
    bool Advance(Fade& fade) const;

    std::vector<Fade> fades;
};

}  // namespace Game::Character
