/*
 * Gathers props, respawners, traffic lights and the objects listed by hand, files each under the
 * sector where it stands, and then switches them as SectorManager reports sectors coming and
 * going. AddObjectInMap sets the first state of an object itself, so the listeners only have to
 * pass on changes. objectsMap is shared by both paths, and waking an object may add to it in the
 * middle of a loop.
 */
#include "city/props/StashManager.h"

#include "city/props/PseudoDynamicObject.h"
#include "city/respawn/ObjectRespawnerBase.h"
#include "city/traffic/TrafficLight.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"

namespace Game {

void StashManager::Describe(Fields<StashManager>& fields) {
    fields.Add("RootCity", &StashManager::RootCity);
    fields.Add("ObjectsToManage", &StashManager::ObjectsToManage);
}

void StashManager::OnStart() {
    if (RootCity) {
        for (const auto& prop : RootCity->GetAllInChildren<PseudoDynamicObject>(Inactive::Include)) {
            ObjectsToManage.emplace_back(prop->Object());
        }
    }
    // Respawners bring their objects back only when their sector is shown again.
    for (const Ref<ObjectRespawnerBase>& respawner : FindAllInScene<ObjectRespawnerBase>(Inactive::Include)) {
        ObjectsToManage.emplace_back(respawner->Object());
    }
    // A light that comes back takes up its colour from the clock.
    for (const Ref<Traffic::TrafficLight>& light : FindAllInScene<Traffic::TrafficLight>(Inactive::Include)) {
        ObjectsToManage.emplace_back(light->Object());
    }
    for (const Ref<SceneObject>& object : std::exchange(ObjectsToManage, {})) {
        if (object) AddObjectInMap(*object);
    }
    SectorManager::Instance()->AddOnActivateListener({this, &StashManager::SectorsToUnstash});
    SectorManager::Instance()->AddOnDeactivateListener({this, &StashManager::SectorsToStash});
}

void StashManager::AddObjectInMap(SceneObject& o) {
    const int sector = SectorManager::Instance()->GetSector(o.Position());
    std::vector<Ref<SceneObject>>& objects = objectsMap[sector];
    // The first empty place, or the size if there is none: with the second of three objects gone
    // it is 1, with all three present it is 3 and the list grows.
    const auto place =
        std::ranges::find_if(objects, [](const Ref<SceneObject>& object) { return !object; }) - objects.begin();
    if (place == std::ssize(objects)) objects.emplace_back();
    objects[place] = o;

    // Keeps the sector and the index rather than a reference to the element, which would dangle
    // once the vector grows.
    PoolManager::Instance()->AddBeforeReturnEvent(
        o, {this, [this, sector, place](SceneObject&) { objectsMap[sector][place] = nullptr; }});
    // Comes last, because waking the object may add others to the same list.
    o.SetActive(SectorManager::Instance()->IsInActiveSector(o.Position()));
}

void StashManager::ToggleSectorsObjects(std::span<const int> sectors, bool toggle) {
    for (const int sector : sectors) {
        // This reference outlasts additions to other sectors, since a std::map does not move its
        // elements. A sector without objects gets an empty list here.
        const std::vector<Ref<SceneObject>>& objects = objectsMap[sector];
        // By index, because an object that wakes may add another.
        for (size_t i = 0; i < objects.size(); ++i) {
            if (const Ref<SceneObject> object = objects[i]) object->SetActive(toggle);
        }
    }
}

}  // namespace Game
