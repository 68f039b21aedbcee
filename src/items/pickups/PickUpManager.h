#pragma once

#include <set>

#include "foundation/Single.h"
#include "items/pickups/CollectionPickupCounter.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/OrderedMap.h"
#include "weapons/WeaponTypes.h"

namespace Game {

class PickUp;
class MoneyPickup;
class BulletsPickup;
class HealthPickup;
class EnergyPickup;

/// The three kinds of things to collect. Each member's name is shown when one is found.
enum class CollectionPickupType { Quorvel, Zindral, Faberge };

/// What lies about to be picked up: it places what the dead drop, keeps their number bounded, remembers which of the
/// pickups that are placed once for all time were taken, counts the collectibles, and plays the pickup sounds.
class PickUpManager final : public Component, public Single<PickUpManager, IfMissing::Search> {
public:
    enum class HealthPackType { Random = -1, Small, Medium, Large };

    static constexpr int MaxPlacedPickups = 20;  ///< dropped pickups that may lie about at once
    static constexpr std::string_view UniquePickupCollectedSubstring = "uniquePcikup";
    static constexpr std::string_view UniqueResetablePickupsArrayName = "UniqueResetablePickups";

    static inline int MinMoney = 80;  ///< a money pickup gives from this up to MaxMoney, both included
    static inline int MaxMoney = 120;
    static inline int MoneyPerCollectionPickup = 300;

    std::vector<Ref<PickUp>> Pickups;  ///< templates, of any kind; the first of its kind that fits is used
    Asset<AudioClip> MoneyPickupSound;
    Asset<AudioClip> BulletsPickupSound;
    Asset<AudioClip> HealthPackPickupSound;
    Asset<AudioClip> QuestItemPickupSound;
    Asset<AudioClip> WeaponItemPickupSound;
    Asset<AudioClip> CollectionPickupSound;
    bool SetPickupsId = false;  ///< for authoring: gives every unique pickup of the scene its own id at the start

    static void Describe(Fields<PickUpManager>& fields);

    // The drops. A kind with no template raises an error.
    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Vec3 position);
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType);

    bool PickupWasTaked(const PickUp& pickUp) const;
    /// Oldest first.
    const std::vector<Ref<PickUp>>& DropedPickups() const { return dropedPickup; }
    void AddCollectionCounterChangeListener(CollectionPickupType collectionType, Callback<int, int> callback);
    const CollectionPickupCounter& CollectionCounter(CollectionPickupType collectionType) {
        return collectionPickupsCount[collectionType];
    }

    /// Puts back the unique pickups that were taken, apart from collectibles.
    static void ResetUniquePickups();

    // For the pickups themselves.
    void RegisterUniquePickup(PickUp& pickUp);
    void OnTakedPickup(PickUp& pickUp);
    /// A pickup that comes from a pool begins a new life, in which it has not been taken.
    void ForgetTaken(const PickUp& pickUp);

    /// For authoring: every unique pickup in the scene gets its object's id.
    void SetIdAllPickups();

private:
    void OnCreated() override;
    void OnStart() override;

    void PlacePickupPrefab(PickUp& prefab, Vec3 position);
    void RegisterPickup(PickUp& pickUp);
    void ControllPickupsCount();
    void UnlistDropped(SceneObject& pickup);
    void PickupSound(const PickUp& pickUp);
    void UniquePickupTaked(PickUp& pickUp);

    std::vector<Ref<MoneyPickup>> moneyPickupPrefabs;
    std::vector<Ref<BulletsPickup>> bulletsPickupPrefabs;
    std::vector<Ref<HealthPickup>> healthPackPrefabs;
    std::vector<Ref<EnergyPickup>> energyPackPrefabs;
    OrderedMap<CollectionPickupType, CollectionPickupCounter> collectionPickupsCount;
    std::vector<int> collectedResetableUniquePickups;
    std::vector<Ref<PickUp>> dropedPickup;  ///< oldest first
    std::set<int> takedPickup;              ///< by the pickup's id
};

}  // namespace Game
