#pragma once

#include "foundation/Game.h"
#include "platform/scene/Search.h"

namespace Game {

/// What a manager's Instance() does while there is no instance.
enum class IfMissing {
    Raise,   ///< the error "<class> is not initialized"
    None,    ///< gives none
    Search,  ///< takes the first one in the scene, and gives none when there is none
};

/// The second base of a component of which there is one: `class Weather : public Component, public Single<Weather>`.
/// The instance is held weakly, so its place is free again once it is destroyed.
template <class T, IfMissing Missing = IfMissing::Raise>
class Single {
public:
    static Ref<T> Instance() {
        if constexpr (Missing == IfMissing::Raise) {
            if (!instance) throw Error("{} is not initialized", TypeName<T>());
        } else if constexpr (Missing == IfMissing::Search) {
            if (!instance) instance = FindInScene<T>();
        }
        return instance;
    }

    /// The instance or none, without an error or a search.
    static Ref<T> IfAny() { return instance; }

protected:
    bool IsInstance() const { return instance == static_cast<const T*>(this); }

    // OnCreated calls one of these three.

    /// The first one wins. False for a later one.
    bool BecomeInstance() {
        if (!instance) ReplaceInstance();
        return IsInstance();
    }

    /// The last one wins.
    void ReplaceInstance() { instance = static_cast<T*>(this); }

    /// The first one outlives its scene. A later one destroys its own object, and gets false.
    bool BecomeLastingInstance() {
        SceneObject& object = static_cast<T*>(this)->Object();
        BecomeInstance() ? object.KeepAcrossScenes() : object.Destroy();
        return IsInstance();
    }

private:
    static inline Ref<T> instance;
};

/// The base of a plain class of which there is one, made on first use and kept for the rest of the run.
template <class T>
class MadeOnFirstUse {
public:
    static T* Instance() { return &*instance; }

    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

protected:
    MadeOnFirstUse() = default;

private:
    static inline PerEngine<T> instance;
};

}  // namespace Game
