/*
 * Follows pooled objects through loans and returns. Taking an object places it, activates it and
 * calls Init; returning it runs the events added for that loan, deactivates it, calls DeInit and
 * puts it under the pool's own node. Witness records these calls with the active state at each, so
 * the tests can check their order. Other tests cover refused requests, refilling over time,
 * delayed returns and the list of items in use.
 */
#include "foundation/pool/PoolManager.h"

#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what happens to it, and whether its object is active at that moment.
class Witness final : public Component, public IInitable {
public:
    std::vector<std::string> Seen;

    // Noting the position shows that the object was already placed when Init ran.
    void Init() override { Note(fmt::format("Init at {}", Position().x)); }
    void DeInit() override { Note("DeInit"); }
    void First() { Note("First"); }
    void Last() { Note("Last"); }
    void Fail() { throw Error("broken link"); }
    // Used as an event before return, this asks for a second return while the first is still under
    // way.
    void GoHome() { PoolManager::Instance()->ReturnToPool(this); }

private:
    void Note(std::string_view what) { Seen.push_back(fmt::format("{} {}", what, Object().IsActive() ? "on" : "off")); }
};

class PoolManagerTest : public GameTest {
protected:
    PoolManagerTest() {
        Types::Register<Witness>();
        // Parcel serves loans by component, and Keg, which has none, loans of plain objects.
        WriteContent({{"Parcel.template.json", R"({"Witness": {}})"}, {"Keg.template.json", "{}"}});
        pool = SceneObject::Create("Pool").Add<PoolManager>();
        parcel = Template::Load("Parcel").Get<Witness>();
        keg = Template::Load("Keg");
    }

    Ref<PoolManager> pool;
    Ref<Witness> parcel;
    Ref<SceneObject> keg;
};

TEST_F(PoolManagerTest, OneLoanFromTakeToReturn) {
    const Ref<Witness> taken = pool->GetFromPool(parcel, {3, 0, 0});
    EXPECT_FALSE(taken->Object().Parent());
    EXPECT_EQ(pool->PrefabOf(taken), &parcel->Object());
    for (const auto method : {&Witness::First, &Witness::Fail, &Witness::GoHome, &Witness::Last, &Witness::First}) {
        EXPECT_TRUE(pool->AddBeforeReturnEvent(taken, {taken, method}));
    }

    EXPECT_TRUE(pool->ReturnToPool(taken));
    // Events run from the last added to the first, and First, though added twice, runs once and
    // keeps its earlier place. Fail is logged without stopping the rest, and the nested return by
    // GoHome causes no second DeInit.
    EXPECT_THAT(taken->Seen, ElementsAre("Init at 3 on", "Last on", "First on", "DeInit off"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken link")));
    EXPECT_EQ(taken->Object().Path(), "Pool/Parcel_Pool/Parcel(Clone)");
    EXPECT_EQ(pool->ItemInUseCount(), 0);

    taken->Seen.clear();
    EXPECT_EQ(pool->GetFromPool<Witness>(Ref(&parcel->Object())), taken);
    // The object is on loan again, so the pool has to hand out another one.
    EXPECT_NE(pool->GetFromPool(parcel), taken);
    pool->ReturnToPool(taken);
    // Neither First nor Last shows up, because events belong to one loan, and the position starts
    // from 0 again instead of the earlier 3.
    EXPECT_THAT(taken->Seen, ElementsAre("Init at 0 on", "DeInit off"));
}

TEST_F(PoolManagerTest, WhatIsNotTakenIsRefused) {
    const Ref<SceneObject> vacant = pool->GetFromPool(keg);
    pool->ReturnToPool(vacant);
    // Returning an object that already lies in the pool counts as success, while the calls below
    // need a current loan and fail.
    EXPECT_TRUE(pool->ReturnToPool(vacant));
    EXPECT_FALSE(pool->ReturnToPoolWithDelay(vacant, 1));
    EXPECT_FALSE(pool->AddBeforeReturnEvent(vacant, [](SceneObject&) {}));
    EXPECT_FALSE(pool->PrefabOf(vacant));
    EXPECT_FALSE(pool->ReturnToPool(SceneObject::Create("Stranger")));
    EXPECT_FALSE(pool->ReturnToPool(nullptr));
    // An object made by the pool is not a template and can't be lent from in turn.
    EXPECT_THAT([&] { pool->GetFromPool(vacant); }, Raises("Prefab based objects are only allowed"));
    EXPECT_THAT([&] { pool->GetFromPoolNotInitable("Tank"); }, Raises("No such pool named Tank"));

    LoadScene("Empty");
    EXPECT_THAT([] { PoolManager::Instance(); }, Raises("PoolManager is not initialized"));
}

TEST_F(PoolManagerTest, AnEmptiedPoolGainsThreeOneByOne) {
    pool->GetFromPool(keg);
    pool->GetFromPool(keg);
    std::vector<int> made{pool->TotalItemsCount()};
    for (const double seconds : {0.3, 0.6, 0.6, 5.0}) {
        Play(seconds);
        made.push_back(pool->TotalItemsCount());
    }
    // The checks come 0.3, 0.9, 1.5 and 6.5 seconds after the loans. The total grows by one each
    // time, from 2 to 5, and then stays there.
    EXPECT_THAT(made, ElementsAre(2, 3, 4, 5, 5));
}

TEST_F(PoolManagerTest, AFullPoolStillLendsAndHoldsUpNoRefill) {
    pool->InitPoolingPrefab(keg, 1);
    pool->GetConfig(*keg)->MaximumCount = 1;
    const Ref<SceneObject> first = pool->GetFromPool(keg);
    const Ref<SceneObject> second = pool->GetFromPool(keg);
    // The maximum doesn't refuse a loan; going over it only gives a warning.
    EXPECT_NE(first, second);
    EXPECT_THAT(TakeWarnings(), ElementsAre("PoolManager: pool, named Keg exceed maximum object count 1"));

    pool->InitPoolingPrefab(parcel, 1);
    pool->GetFromPool(parcel);
    Play(5);
    // Keg stays at its 2 objects because it is over its maximum. Parcel has the one on loan and
    // three refilled, so the full pool didn't block the other.
    EXPECT_EQ(pool->TotalItemsCount(), 2 + 4);
}

TEST_F(PoolManagerTest, ADelayedReturnBelongsToOneLoan) {
    const Ref<SceneObject> object = pool->GetFromPool(keg);
    pool->ReturnToPoolWithDelay(object, 1);
    pool->ReturnToPool(object);
    ASSERT_EQ(pool->GetFromPool(keg), object);
    pool->ReturnToPoolWithDelay(object, 2);
    // The first loan's delay of 1 second would have ended by now. The object being still active
    // shows that the early return cancelled it.
    Play(1.9);
    EXPECT_TRUE(object->IsActive());
    Play(0.2);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(PoolManagerTest, ItemsInUseComeInTheOrderTakenAndDestroyedOnesAreSkipped) {
    const Ref<Witness> first = pool->GetFromPool(parcel), lost = pool->GetFromPool(parcel);
    pool->GetFromPool(keg);
    const Ref<Witness> second = pool->GetFromPool(parcel), shelved = pool->GetFromPool(parcel);
    pool->ReturnToPool(shelved);
    lost->Object().Destroy();
    shelved->Object().Destroy();
    // Gives the destruction a frame to take effect.
    Frames(1);
    // shelved was destroyed while lying in the pool, so the pool must pass over it and still
    // deliver.
    EXPECT_TRUE(pool->GetFromPool(parcel));

    std::array<Ref<Witness>, 2> items;
    // The loan just made is in use as well, but the array has room for two and the oldest come
    // first.
    EXPECT_EQ(pool->GetItemInUse<Witness>(items), 2);
    EXPECT_THAT(items, ElementsAre(first, second));
}

}  // namespace
}  // namespace Game
