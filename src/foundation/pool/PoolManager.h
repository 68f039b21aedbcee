#pragma once

#include <unordered_map>

#include "foundation/Single.h"
#include "foundation/pool/IInitable.h"
#include "foundation/pool/PoolEventProcessor.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "platform/core/Hash.h"

namespace Game {

/// Lends out copies of templates and takes them back, so that play creates and destroys nothing. There is one pool
/// for each template name. Wherever an object is asked for, one of its components will do.
class PoolManager final : public Component, public Single<PoolManager> {
public:
    using PoolEvent = PoolEventProcessor::PoolEvent;

    static constexpr int DefaultInitialCount = 2;

    struct PoolConfig {
        Ref<SceneObject> Prefab;
        int InitialCount = DefaultInitialCount;
        int MaximumCount = 100;    ///< beyond this many in use, a take warns; the pool never refills past it
        Ref<SceneObject> Wrapper;  ///< vacant objects wait under it
        int ItemsInUse = 0;
    };

    bool IsDebug = false;  ///< reports what is taken, and since when

    static void Describe(Fields<PoolManager>& fields);

    /// Makes the template's pool, unless it exists. Call it to pay for the objects while loading.
    void InitPoolingPrefab(Ref<SceneMember> prefab, int initialCount = DefaultInitialCount);

    /// A placed, active and initialised copy at the top of the tree: the object for an object, and its component of
    /// the same type for a component.
    template <class T>
    Ref<T> GetFromPool(const Ref<T>& prefab, Vec3 position = Zero, Quat rotation = NoRotation) {
        return As<T>(Take(PoolFor(prefab->Object()), {position, rotation}));
    }

    /// The component T of a copy of the object.
    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(const Ref<SceneObject>& prefab, Vec3 position = Zero, Quat rotation = NoRotation) {
        return As<T>(*GetFromPool(prefab, position, rotation));
    }

    /// From a pool that must exist already.
    template <class T = SceneObject>
    Ref<T> GetFromPoolNotInitable(std::string_view poolName, Vec3 position = Zero, Quat rotation = NoRotation) {
        return As<T>(Take(PoolNamed(poolName), {position, rotation}));
    }

    /// For an object that is not taken nothing happens, and the answer says whether it is home already.
    bool ReturnToPool(Ref<SceneMember> member);
    /// After some game time, unless it has gone back by then. False when it is not taken.
    bool ReturnToPoolWithDelay(Ref<SceneMember> member, float seconds);
    /// Runs once, just before the object next goes back. False when it is not taken.
    bool AddBeforeReturnEvent(Ref<SceneMember> member, PoolEvent event);

    /// None for an object that is not taken.
    Ref<SceneObject> PrefabOf(Ref<SceneMember> member);

    /// Null when there is no such pool.
    PoolConfig* GetConfig(std::string_view poolName);
    PoolConfig* GetConfig(const SceneMember& prefab) { return GetConfig(prefab.Object().Name()); }

    /// Fills `items` with the T of the taken objects that have one, in the order taken. Returns how many.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> items) const {
        size_t count = 0;
        for (const Item* item : activeItems) {
            if (count == items.size()) break;
            if (const Ref<T> found = item->Object ? item->Object->template Get<T>() : nullptr) items[count++] = found;
        }
        return static_cast<int>(count);
    }

    int TotalItemsCount() const { return static_cast<int>(madeItems.size()); }
    int ItemInUseCount() const { return static_cast<int>(activeItems.size()); }

private:
    static constexpr float DebugReportPeriod = 10;  ///< s
    static constexpr float AutoFillPeriod = 0.6f;   ///< s between the objects that a refill makes
    static constexpr int AutoFillCount = 3;         ///< objects that a pool gains after it ran empty

    struct Pool;

    /// All that is known about one object. It is made with the object, so that a take and a return allocate nothing.
    struct Item {
        enum class State { Vacant, Taken, Returning };

        Ref<SceneObject> Object;
        Pool* Home = nullptr;
        std::vector<Ref<IInitable>> Initables;
        PoolEventProcessor Events;
        State Now = State::Vacant;
        int Returns = 0;    ///< tells one loan from the next
        float TakenAt = 0;  ///< s since the scene was loaded
    };

    struct Pool {
        PoolConfig Config;
        std::vector<Item*> Vacant;
    };

    struct PoolFillRequest {
        Pool* Target;
        int ToFillCount;
    };

    template <class T>
    static Ref<T> As(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object.Require<T>();
        }
    }

    void OnCreated() override { BecomeInstance(); }
    void OnPhysicsStep() override;

    Pool& PoolFor(SceneObject& prefab, int initialCount = DefaultInitialCount);
    Pool& PoolNamed(std::string_view poolName);
    void InitObject(Pool& pool);
    Item& TakeVacant(Pool& pool);
    SceneObject& Take(Pool& pool, const Pose& pose);
    Item* FindTaken(const Ref<SceneMember>& member);
    void Return(Item& item);
    Routine ReturnLater(Item* item, float seconds);
    void WriteOffDestroyed();
    void AutoFillSlowUpdate();
    void DebugSlowUpdate();

    TextMap<Pool> pools;
    std::unordered_map<int, Item> madeItems;  ///< by the object's id
    std::vector<Item*> activeItems;           ///< in the order taken
    std::vector<PoolFillRequest> fillRequests;
    SlowUpdateProc slowUpdateProc{this, &PoolManager::DebugSlowUpdate, DebugReportPeriod};
    SlowUpdateProc autoFillUpdateProc{this, &PoolManager::AutoFillSlowUpdate, AutoFillPeriod};
};

}  // namespace Game
