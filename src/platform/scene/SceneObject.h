#pragma once

#include <memory>
#include <span>

#include "platform/scene/Hook.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneMember.h"
#include "platform/scene/Time.h"

namespace Platform {

class Collider;
class Component;
struct Contact;

template <class T>
class Fields;

template <class T>
const TypeInfo& TypeOf();

/// Which pose stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene tree that carries components. Its pose is described under the name "Transform".
class SceneObject final : public SceneMember {
public:
    /// An empty, active object at its parent's origin and on its layer.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);

    static void Describe(Fields<SceneObject>& fields);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    /// "City/Plaza/Fountain"
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string text) { tag = std::move(text); }
    int Layer() const { return layer; }
    /// This object's only, not its children's.
    void SetLayer(int number);

    // Life

    /// Switched on, as is everything above it, and no template.
    bool IsActive() const { return active; }
    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// The hooks that this causes run before it returns.
    void SetActive(bool on);

    /// Part of a template, or of a scene that is still loading: it can be read and copied, but never runs.
    bool IsTemplate() const { return Root().dormant; }

    /// Destroys it and everything under it at the end of the frame.
    void Destroy();
    /// After some game time.
    void DestroyAfter(float seconds);

    /// Lets it outlive its scene, moving it to the top of the tree first.
    void KeepAcrossScenes();

    /// Its hooks run at once if this object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& componentType);

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root() const;
    /// None moves it to the top. It becomes the last of its new siblings.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// True also for the object itself.
    bool IsUnder(const SceneObject& other) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    /// A copy of the list, which stays good whatever happens to the tree.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// By a path such as "metarig/hips". Inactive children are found, and the first of equal names.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;

    // The pose. Outside physics steps, what a step has moved reads as it is shown: on its way between two steps.

    const Pose& WorldPose() const { return stale ? UpdateWorld() : world; }
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * Platform::Forward; }
    Vec3 Right() const { return Rotation() * Platform::Right; }
    Vec3 Up() const { return Rotation() * Platform::Up; }
    /// Along its own axes. A parent's uneven scale stretches a turned child, but never shears it.
    Vec3 WorldScale() const;
    Mat4 Matrix() const { return ToMatrix(WorldPose(), WorldScale()); }

    void SetWorldPose(const Pose& pose);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Does nothing when the point is its own position.
    void LookAt(Vec3 point, Vec3 up = Platform::Up);

    // These three add to what a step has done, where writing back a changed pose would replace it.
    void Translate(Vec3 worldOffset);
    /// About its own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.Rotation); }
    Vec3 LocalScale() const { return scale; }

    /// The rotation must be of unit length; the other setters see to that themselves.
    void SetLocalPose(const Pose& pose) {
        if (smoothingIndex >= 0 || Time::InPhysicsStep()) TellSmoothing(pose);
        local = pose;
        if (!stale || watchedBelow) MarkMoved();
    }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.Rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.Position, glm::normalize(rotation)}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 factors);

    Vec3 ToWorldPoint(Vec3 point) const { return WorldPose() * (point * WorldScale()); }
    Vec3 ToLocalPoint(Vec3 point) const;
    Vec3 ToWorldDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 ToLocalDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // For the platform's services

    /// The world pose that the next physics step will read, without smoothing.
    Pose SteppedPose() const;

    /// How often it has gone from active to inactive, which a disabled component does not hear.
    int Deactivations() const { return deactivations; }

    /// The lists themselves: no game code may run while they are walked.
    std::span<SceneObject* const> ChildList() const { return children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return components; }

    /// Whether any of its components overrides the hook.
    bool Hears(Hook hook) const { return hooks.Has(hook); }
    /// Deliver one of the three contact or trigger hooks, for as long as the object stays active.
    void SendContact(Hook hook, const Contact& contact);
    void SendTrigger(Hook hook, Collider& other);

private:
    friend class SceneMember;
    friend class Component;
    friend class World;
    friend class Smoothing;

    explicit SceneObject(std::string name);

    void Attach(SceneObject* newParent);
    void Detach();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& changed);
    void RefreshHooks();
    void WatchMoves();
    void Notify(Hook hook, void (Component::*method)());
    void NotifyParentChanged();
    template <class Argument>
    void Send(Hook hook, void (Component::*method)(Argument&), Argument& argument);

    const Pose& UpdateWorld() const;
    Pose FromParentSpace(const Pose& pose) const;
    Pose ToParentSpace(const Pose& pose) const;
    Vec3 InheritedScale() const;
    void ChangeLocalPose(FunctionRef<Pose(const Pose&)> change);
    void MarkMoved();
    void MarkStale();
    void TellSmoothing(const Pose& written);

    Pose local;
    Vec3 scale = One;
    mutable Pose world;
    mutable Vec3 worldScale = One;
    mutable bool stale = true;  ///< if so, everything below is too
    bool watchedBelow = false;  ///< a component here or below may want OnMoved
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;  ///< on the root of a tree that is outside the scene
    bool kept = false;
    bool destroyed = false;
    HookSet hooks;
    int layer = 0;
    int deactivations = 0;
    int smoothingIndex = -1;
    int indexInWorld = -1;
    std::int64_t placedInStep = -1;  ///< a step that put it somewhere, as opposed to moving it there

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

}  // namespace Platform
