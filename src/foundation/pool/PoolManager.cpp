/*
 * Keeps pools of ready-made objects, keyed by template name, and moves each object between its
 * pool's vacant list and the list of active items. A take pops a vacant item, or makes one if
 * there is none, then places and activates the object and runs its Init hooks; a return runs the
 * callbacks and DeInit hooks and shelves it again. Each object has one Item for its whole life,
 * and lists, requests and delayed returns point to it or to its pool, so neither may move or be
 * erased. A slow update refills pools that ran empty.
 */
#include "foundation/pool/PoolManager.h"

#include "foundation/GameManager.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/UiRect.h"

namespace Game {
namespace {

/// Interface elements keep their layout, and everything else its place and size in the world.
void Reparent(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent, object.Get<UiRect>() ? Keep::LocalPose : Keep::WorldPose);
}

void Shelve(SceneObject& object, const PoolManager::PoolConfig& config) {
    Reparent(object, config.Wrapper);
    object.SetPosition(Zero);
}

void WarnIfAtMaximum(const PoolManager::PoolConfig& config) {
    // This only warns; a take beyond the maximum still goes through.
    if (config.ItemsInUse < config.MaximumCount) return;
    Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab->Name(),
                 config.MaximumCount);
}

}  // namespace

void PoolManager::Describe(Fields<PoolManager>& fields) {
    fields.Add("IsDebug", &PoolManager::IsDebug);
    fields.Watch("totalItemsCount", &PoolManager::TotalItemsCount);
    fields.Watch("itemInUseCount", &PoolManager::ItemInUseCount);
    fields.Method("ReturnToPool", &PoolManager::ReturnToPool);
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

// Pools

void PoolManager::InitPoolingPrefab(Ref<SceneMember> prefab, int initialCount) {
    PoolFor(prefab->Object(), initialCount);
}

PoolManager::PoolConfig* PoolManager::GetConfig(std::string_view poolName) {
    const auto found = pools.find(poolName);
    return found == pools.end() ? nullptr : &found->second.Config;
}

PoolManager::Pool& PoolManager::PoolNamed(std::string_view poolName) {
    const auto found = pools.find(poolName);
    if (found == pools.end()) throw Error("No such pool named {}", poolName);
    return found->second;
}

PoolManager::Pool& PoolManager::PoolFor(SceneObject& prefab, int initialCount) {
    // An existing pool is returned as it is, so the initial count matters only on the first call,
    // and templates of the same name share one pool.
    if (const auto found = pools.find(prefab.Name()); found != pools.end()) return found->second;
    // A copy passed in place of its template would otherwise start a pool of its own under the
    // copy's name.
    if (prefab.Name().find("(Clone)") != std::string::npos) throw Error("Prefab based objects are only allowed");

    SceneObject& wrapper = SceneObject::Create(prefab.Name() + "_Pool", Object());
    wrapper.SetPosition(Zero);
    Pool& pool = pools[prefab.Name()];
    pool.Config = {.Prefab = prefab, .InitialCount = initialCount, .Wrapper = wrapper};
    for (int i = 0; i < initialCount; ++i) InitObject(pool);
    return pool;
}

/// The copy is active for a moment, so that its OnCreated hooks are paid for now and not at its first take.
void PoolManager::InitObject(Pool& pool) {
    SceneObject& object = Instantiate(*pool.Config.Prefab);
    Shelve(object, pool.Config);
    object.SetActive(false);

    // An unordered_map keeps its elements in place as it grows, so the pointers taken here stay
    // valid.
    Item& item = madeItems[object.Id()];
    item = {.Object = object, .Home = &pool, .Initables = object.GetAll<IInitable>()};
    pool.Vacant.push_back(&item);
}

/// What was destroyed on loan, along with the object that it hung on, will never come back.
void PoolManager::WriteOffDestroyed() {
    std::erase_if(activeItems, [](const Item* item) {
        // The predicate runs once for each item, so each lost object is subtracted once.
        if (!item->Object) --item->Home->Config.ItemsInUse;
        return !item->Object;
    });
}

void PoolManager::AutoFillSlowUpdate() {
    // Comes first, so that objects lost on loan no longer count against the maximum below.
    WriteOffDestroyed();
    if (fillRequests.empty()) return;
    // Taken from the request now, because the request may be erased before the object is made.
    Pool& pool = *fillRequests.front().Target;
    WarnIfAtMaximum(pool.Config);
    // With a maximum of 100, 97 in use and 2 vacant leave room for one more; after that the
    // request is dropped. One call makes at most one object, which spreads the cost.
    const bool canGrow = pool.Config.ItemsInUse + std::ssize(pool.Vacant) < pool.Config.MaximumCount;
    if (!canGrow || --fillRequests.front().ToFillCount == 0) fillRequests.erase(fillRequests.begin());
    if (canGrow) InitObject(pool);
}

// Taking

PoolManager::Item& PoolManager::TakeVacant(Pool& pool) {
    while (true) {
        if (pool.Vacant.empty()) {
            WarnIfAtMaximum(pool.Config);
            InitObject(pool);
        }
        // The object returned last is lent first.
        Item& item = *pool.Vacant.back();
        pool.Vacant.pop_back();
        if (item.Object) return item;  // otherwise someone destroyed it on the shelf
    }
}

SceneObject& PoolManager::Take(Pool& pool, const Pose& pose) {
    Item& item = TakeVacant(pool);
    // Asks for a refill as soon as the last vacant object goes: with the initial two, the second
    // take does it.
    if (pool.Vacant.empty()) fillRequests.push_back({&pool, AutoFillCount});
    item.Now = Item::State::Taken;
    item.TakenAt = Time::SinceSceneLoad();
    activeItems.push_back(&item);
    ++pool.Config.ItemsInUse;

    SceneObject& object = *item.Object;
    Reparent(object, nullptr);
    // The object is placed before it is activated, so that its hooks already see the new position.
    object.SetWorldPose(pose);

    // Any of these hooks may send the object straight back.
    const int loan = item.Returns;
    object.SetActive(true);
    for (const Ref<IInitable>& initable : item.Initables) {
        // Comparing the return count also catches an object that a hook sent back and that was
        // then lent out again, which its state alone would not show.
        if (initable && item.Returns == loan) Guarded(&object, [&] { initable->Init(); });
    }
    return object;
}

PoolManager::Item* PoolManager::FindTaken(const Ref<SceneMember>& member) {
    if (!member) return nullptr;
    const auto found = madeItems.find(member->Object().Id());
    // An object on its way back still counts as taken, so its return hooks can ask for its
    // template.
    return found == madeItems.end() || found->second.Now == Item::State::Vacant ? nullptr : &found->second;
}

Ref<SceneObject> PoolManager::PrefabOf(Ref<SceneMember> member) {
    const Item* item = FindTaken(member);
    return item ? item->Home->Config.Prefab : nullptr;
}

// Returning

bool PoolManager::AddBeforeReturnEvent(Ref<SceneMember> member, PoolEvent event) {
    Item* item = FindTaken(member);
    if (item) item->Events.AddBeforeReturnToPoolEvent(std::move(event));
    return item != nullptr;
}

bool PoolManager::ReturnToPool(Ref<SceneMember> member) {
    Item* item = FindTaken(member);
    // Vacant objects hang under this manager, so being under it means being home. A null member
    // gives false.
    if (!item) return member && member->Object().IsUnder(Object());
    // The hooks of a return may ask for it again.
    if (item->Now == Item::State::Taken) Return(*item);
    return true;
}

void PoolManager::Return(Item& item) {
    SceneObject& object = *item.Object;
    Pool& pool = *item.Home;

    // Set before the callbacks run, so that a second request from one of them does not start
    // another return.
    item.Now = Item::State::Returning;
    // The callbacks see the object while it is still active and in its place in the scene.
    item.Events.InvokeBeforeReturnToPoolEvents(object);
    object.SetActive(false);
    --pool.Config.ItemsInUse;
    for (const Ref<IInitable>& initable : item.Initables) {
        if (initable) Guarded(&object, [&] { initable->DeInit(); });
    }

    // Only after the last hook does the item become vacant; otherwise a hook that takes from this
    // pool could be given the same object.
    item.Now = Item::State::Vacant;
    item.Events.Clear();
    // Ends the loan, which cancels delayed returns still waiting on it.
    ++item.Returns;
    std::erase(activeItems, &item);
    pool.Vacant.push_back(&item);
    Shelve(object, pool.Config);
}

bool PoolManager::ReturnToPoolWithDelay(Ref<SceneMember> member, float seconds) {
    Item* item = FindTaken(member);
    if (item) Run(ReturnLater(item, seconds));
    return item != nullptr;
}

Routine PoolManager::ReturnLater(Item* item, float seconds) {
    const int loan = item->Returns;
    co_await Seconds(seconds);
    // If the loan began at count 4 and the object went back early, the count is now 5, and the
    // next borrower keeps it.
    if (item->Returns == loan) ReturnToPool(item->Object);
}

void PoolManager::DebugSlowUpdate() {
    if (!IsDebug || !GameManager::ShowDebugs) return;
    std::string report;
    for (const Item* item : activeItems) {
        // Objects destroyed on loan stay listed until the next write-off, so they are skipped
        // here.
        if (item->Object) report += fmt::format("{} {}\n", item->TakenAt, item->Object->Path());
    }
    Log::Info("{}", report);
}

}  // namespace Game
