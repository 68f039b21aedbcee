/*
 * Places dropped pickups from templates, bounds how many lie about, and handles what happens when
 * one is taken. Each Generate method picks a template and hands it to PlacePickupPrefab, which
 * gets an instance from the pool and lists it in dropedPickup, evicting the oldest when the list
 * is full. Taking comes in through OnTakedPickup, which plays the sound, marks the id as taken and
 * passes unique pickups on to the profile record. The list of drops and the set of taken ids are
 * separate: a pickup put away with its sector leaves the first without entering the second.
 */
#include "items/pickups/PickUpManager.h"

#include "city/audio/PointSoundManager.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"
#include "items/pickups/PickupKinds.h"
#include "items/pickups/UniquePickups.h"
#include "platform/core/Names.h"

namespace Game {

void PickUpManager::Describe(Fields<PickUpManager>& fields) {
    fields.Add("Pickups", &PickUpManager::Pickups);
    fields.Add("MoneyPickupSound", &PickUpManager::MoneyPickupSound);
    fields.Add("BulletsPickupSound", &PickUpManager::BulletsPickupSound);
    fields.Add("HealthPackPickupSound", &PickUpManager::HealthPackPickupSound);
    fields.Add("QuestItemPickupSound", &PickUpManager::QuestItemPickupSound);
    fields.Add("WeaponItemPickupSound", &PickUpManager::WeaponItemPickupSound);
    fields.Add("CollectionPickupSound", &PickUpManager::CollectionPickupSound);
    fields.Add("SetPickupsId", &PickUpManager::SetPickupsId);
    fields.Watch("dropedPickup", &PickUpManager::dropedPickup);
    fields.Watch("collectedResetableUniquePickups", &PickUpManager::collectedResetableUniquePickups);
    fields.Method("SetIdAllPickups", &PickUpManager::SetIdAllPickups);
}

// Before any unique pickup of the scene registers, since the scene places them after the manager.
void PickUpManager::OnCreated() {
    ReplaceInstance();
    // Sorts the mixed templates into one list per kind, keeping their order, so that the drops
    // need no casts. Empty slots are skipped.
    for (const Ref<PickUp>& prefab : Pickups) {
        if (!prefab) continue;
        if (const Ref<BulletsPickup> bullets = prefab.As<BulletsPickup>()) bulletsPickupPrefabs.push_back(bullets);
        if (const Ref<HealthPickup> health = prefab.As<HealthPickup>()) healthPackPrefabs.push_back(health);
        if (const Ref<MoneyPickup> money = prefab.As<MoneyPickup>()) moneyPickupPrefabs.push_back(money);
        if (const Ref<EnergyPickup> energy = prefab.As<EnergyPickup>()) energyPackPrefabs.push_back(energy);
    }
    // The earlier ids are loaded because UniquePickupTaked writes the whole list: starting from an
    // empty one would lose them from the profile at the next pickup.
    if (BaseProfile::IsArrayExist(UniqueResetablePickupsArrayName)) {
        collectedResetableUniquePickups = BaseProfile::ResolveArray<int>(UniqueResetablePickupsArrayName);
    }
}

void PickUpManager::OnStart() {
    if (SetPickupsId) SetIdAllPickups();
}

// The drops

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    if (moneyPickupPrefabs.empty()) throw Error("Pickup Money not assigned!");
    PlacePickupPrefab(*moneyPickupPrefabs.front(), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType) {
    // Templates are told apart by their BulletType, so each ammo type that can be dropped needs
    // one of its own.
    const auto found = std::ranges::find(bulletsPickupPrefabs, bulletsType,
                                         [](const Ref<BulletsPickup>& prefab) { return prefab->BulletType; });
    if (found == bulletsPickupPrefabs.end()) {
        throw Error("Pickup bullets for weapon {} not assigned!", EnumName(bulletsType));
    }
    PlacePickupPrefab(**found, position);
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    if (energyPackPrefabs.empty()) throw Error("Energy prefab not assigned!");
    PlacePickupPrefab(*energyPackPrefabs.back(), position);
}

// The error names the type that was asked for, Random included.
void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    // Random is a request and not a size, so it is replaced before the search. The cast relies on
    // the order of the enumerators: Small is 0, Medium 1 and Large 2.
    const HealthPackType wanted =
        healthPackType == HealthPackType::Random ? static_cast<HealthPackType>(Random.Range(0, 3)) : healthPackType;
    const auto found = std::ranges::find(healthPackPrefabs, wanted,
                                         [](const Ref<HealthPickup>& prefab) { return prefab->HealthPackType; });
    if (found == healthPackPrefabs.end()) {
        throw Error("Pickup for Helathpack type of {} not assigned!", EnumName(healthPackType));
    }
    PlacePickupPrefab(**found, position);
}

void PickUpManager::PlacePickupPrefab(PickUp& prefab, Vec3 position) {
    // The template itself is never placed; the instance from the pool is what gets listed.
    const Ref<PickUp> pickUp = PoolManager::Instance()->GetFromPool(Ref(&prefab), position, NoRotation);
    RegisterPickup(*pickUp);
}

void PickUpManager::RegisterPickup(PickUp& pickUp) {
    // Room is made before the new one is added. The other way round, the list would pass the limit
    // for a moment and the newcomer would count against itself.
    ControllPickupsCount();
    // It is no longer among the taken: the pool began its new life with ForgetTaken.
    dropedPickup.emplace_back(pickUp);
    // However it goes back, taken, evicted or put away with its sector, it leaves the list, so that the eviction
    // never finds it there in its next life.
    PoolManager::Instance()->AddBeforeReturnEvent(pickUp.Object(), {this, &PickUpManager::UnlistDropped});
}

void PickUpManager::ControllPickupsCount() {
    // With 19 listed nothing happens and the new one makes 20. With 20 listed the oldest goes,
    // leaving 19, and the new one makes 20 again.
    if (std::ssize(dropedPickup) < MaxPlacedPickups) return;
    // A copy of the reference, since the erase below destroys the element in the list.
    const Ref<PickUp> oldest = dropedPickup.front();
    dropedPickup.erase(dropedPickup.begin());
    // An entry whose pickup no longer exists has given up its place by now, and there is nothing
    // to return.
    if (!oldest) return;
    // An evicted pickup counts as taken, so PickupWasTaked answers true for it until the pool
    // hands it out again.
    takedPickup.insert(oldest->Id());
    PoolManager::Instance()->ReturnToPool(oldest->Object());
}

void PickUpManager::UnlistDropped(SceneObject& pickup) {
    // Entries whose pickup is gone are swept out on the same pass, which also keeps the comparison
    // from following an empty reference.
    std::erase_if(dropedPickup, [&](const Ref<PickUp>& dropped) { return !dropped || &dropped->Object() == &pickup; });
}

bool PickUpManager::PickupWasTaked(const PickUp& pickUp) const {
    return takedPickup.contains(pickUp.Id());
}

void PickUpManager::ForgetTaken(const PickUp& pickUp) {
    takedPickup.erase(pickUp.Id());
}

// Taking

void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    // TakePickUp calls this before it returns the pickup, so its position is still the place where
    // it lay.
    PickupSound(pickUp);
    takedPickup.insert(pickUp.Id());
    // A drop leaves the list here already, and UnlistDropped then finds nothing more to remove. A
    // unique pickup was never listed, so for it this does nothing.
    std::erase(dropedPickup, Ref(&pickUp));
    if (pickUp.IsUniquePickup()) UniquePickupTaked(pickUp);
}

void PickUpManager::PickupSound(const PickUp& pickUp) {
    // The tests do not exclude each other, so a later match would replace an earlier one. A kind
    // that matches none stays silent.
    const Asset<AudioClip>* clip = nullptr;
    if (dynamic_cast<const MoneyPickup*>(&pickUp)) clip = &MoneyPickupSound;
    if (dynamic_cast<const BulletsPickup*>(&pickUp)) clip = &BulletsPickupSound;
    if (dynamic_cast<const HealthPickup*>(&pickUp)) clip = &HealthPackPickupSound;
    if (dynamic_cast<const WeaponPickup*>(&pickUp)) clip = &WeaponItemPickupSound;
    if (dynamic_cast<const CollectionPickup*>(&pickUp)) clip = &CollectionPickupSound;
    if (!clip) return;
    // Without a sound manager the pickup is still taken, just without a sound.
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlayCustomClipAtPoint(pickUp.Position(), *clip, nullptr);
    }
}

void PickUpManager::AddCollectionCounterChangeListener(CollectionPickupType collectionType,
                                                       Callback<int, int> callback) {
    // Looking up the kind creates its counter if need be, so a listener may be added before the
    // first collectible registers.
    collectionPickupsCount[collectionType].OnCounterChange.Add(std::move(callback));
}

void PickUpManager::SetIdAllPickups() {
    // Inactive objects are included, since their ids must differ from the others' as well.
    for (const Ref<PickUp>& pickUp : FindAllInScene<PickUp>(Inactive::Include)) {
        if (pickUp->IsUniquePickup()) pickUp->ResetID();
    }
}

}  // namespace Game
