#pragma once

#include "foundation/Game.h"

namespace Game::GlobalComponent {

/// For authoring: shows at every respawner what it will bring, as an inactive copy under it, so that a scene can be
/// laid out by eye. A respawner destroys that copy when the game starts.
class RespawnerSetuper final : public Component {
public:
    Ref<SceneObject> Prefab;  ///< shown where a respawner has no template of its own
    std::vector<Ref<SceneObject>> Holders;

    static void Describe(Fields<RespawnerSetuper>& fields);

    /// Holders become the objects of every respawner in the scene.
    void FindRespawnersResolver();
    void SetUpResolver();
    void ClearResolver();
    static void DeleteChilds(Ref<SceneObject> placeholder);
};

}  // namespace Game::GlobalComponent
