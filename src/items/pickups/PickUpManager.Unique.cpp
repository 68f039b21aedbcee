/*
 * Keeps the record of unique pickups in the profile, with one flag for each pickup that was taken.
 * Registration reads the flag and either removes the pickup or puts it on the map, and taking it
 * writes the flag. Collectibles also move their kind's counter; the others go on a stored list,
 * from which ResetUniquePickups knows which flags to clear.
 */
#include "items/pickups/PickUpManager.h"
#include "city/props/StashManager.h"
#include "foundation/feed/InGameLogManager.h"
#include "foundation/profile/BaseProfile.h"
#include "items/pickups/UniquePickups.h"
#include "platform/core/Names.h"

// The pickups that are placed once in the scene and taken once for all time.
namespace Game {
namespace {

// Id 42 gives "42uniquePcikup". The odd spelling is part of the stored keys, so correcting it
// would orphan the flags already saved.
std::string TakenKey(int id) {
    return fmt::format("{}{}", id, PickUpManager::UniquePickupCollectedSubstring);
}

}  // namespace

void PickUpManager::RegisterUniquePickup(PickUp& pickUp) {
    const bool taken = BaseProfile::ResolveValue(TakenKey(pickUp.ID), false);
    if (const auto* collectible = dynamic_cast<const CollectionPickup*>(&pickUp)) {
        CollectionPickupCounter& counter = collectionPickupsCount[collectible->CollectionType];
        // Taken collectibles count towards the total too: with 10 placed and 3 taken before, the
        // counter ends at 3 of 10.
        counter.SetTotalCount(counter.TotalCount() + 1);
        if (taken) counter.SetCollectedCount(counter.CollectedCount() + 1);
    }
    if (taken) {
        // Goes around OnTakedPickup, so a pickup from an earlier session makes no sound or message
        // and is not recorded again.
        pickUp.ReturnPickup();
    } else {
        StashManager::Instance()->AddObjectInMap(pickUp.Object());
    }
}

void PickUpManager::UniquePickupTaked(PickUp& pickUp) {
    BaseProfile::StoreValue(true, TakenKey(pickUp.ID));
    if (const auto* collectible = dynamic_cast<const CollectionPickup*>(&pickUp)) {
        CollectionPickupCounter& counter = collectionPickupsCount[collectible->CollectionType];
        counter.SetCollectedCount(counter.CollectedCount() + 1);
        InGameLogManager::Instance()->RegisterNewMessage(
            MessageType::Collect, fmt::format("You have collected {0}/{1} of {2}.", counter.CollectedCount(),
                                              counter.TotalCount(), EnumName(collectible->CollectionType)));
        return;
    }
    // The whole list is written each time. An id taken again after a reset stands in it twice,
    // which merely clears the same key twice.
    collectedResetableUniquePickups.push_back(pickUp.ID);
    BaseProfile::StoreArray(collectedResetableUniquePickups, UniqueResetablePickupsArrayName);
}

// Collectibles stay taken, and the list itself stays, so that a second reset clears them again.
void PickUpManager::ResetUniquePickups() {
    if (!BaseProfile::IsArrayExist(UniqueResetablePickupsArrayName)) return;
    for (const int id : BaseProfile::ResolveArray<int>(UniqueResetablePickupsArrayName)) {
        // The flag is read when a pickup registers, so one that has already left the scene returns
        // only when it is next created.
        BaseProfile::ClearValue(TakenKey(id));
    }
}

}  // namespace Game
