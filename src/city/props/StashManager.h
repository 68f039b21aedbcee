#pragma once

#include <map>

#include "foundation/Single.h"

namespace Game {

/// Switches objects of the world on and off with their sectors, so that only those near the camera cost anything.
/// Every respawner of the scene is among them.
class StashManager final : public Component, public Single<StashManager, IfMissing::Search> {
public:
    Ref<SceneObject> RootCity;                      ///< optional: every prop below it is managed
    std::vector<Ref<SceneObject>> ObjectsToManage;  ///< any others; emptied at the start

    static void Describe(Fields<StashManager>& fields);

    /// It keeps the sector that it is in now. One from the pool leaves again when it goes back.
    void AddObjectInMap(SceneObject& o);

    void ToggleSectorsObjects(std::span<const int> sectors, bool toggle);
    void SectorsToUnstash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, false); }

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;

    /// By sector. An object that has left or is gone leaves an empty place, which the next one takes.
    std::map<int, std::vector<Ref<SceneObject>>> objectsMap;
};

}  // namespace Game
