/*
 * Keeps the object tree: parents, the order of siblings and lookup by name. SetParent takes an
 * object out of one list and adds it to another, a parent's children or the world's roots, by
 * Detach and then Attach. It reads the world values before the move and, if they are to be kept,
 * converts them for the new parent after it. Components on the old parent, the new one and the
 * moved objects are told through hooks.
 */
#include "platform/core/Text.h"
#include "platform/scene/detail/WorldState.h"

namespace Platform {

std::string SceneObject::Path() const {
    const std::string above = parent ? parent->Path() : "";
    return above.empty() ? name : above + '/' + name;
}

SceneObject& SceneObject::Root() const {
    return parent ? parent->Root() : Object();
}

bool SceneObject::IsUnder(const SceneObject& other) const {
    return this == &other || (parent && parent->IsUnder(other));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent == parent) return;
    // IsUnder also holds for the object itself, so this refuses the object and all of its
    // descendants. A cycle would make walks such as Root endless.
    if (newParent && newParent->IsUnder(*this)) throw Error("{} cannot go under itself", Path());
    if (IsTemplate() || (newParent && newParent->IsTemplate()))
        throw Error("{} cannot leave or join a template", Path());

    Smoothing& smoothing = WorldState().Smoothing;
    if (keep == Keep::LocalPose) smoothing.Release(*this);
    Smoothing::Motion* motion = smoothing.ShownMotionOf(*this);
    // These values depend on the old parent, so they are all taken before Detach. The poses of a
    // motion are local and need converting too.
    const Pose now = WorldPose();
    const Pose before = motion ? FromParentSpace(motion->Before) : now;
    const Pose after = motion ? SteppedPose() : now;
    const Vec3 size = WorldScale();

    Detach();
    Attach(newParent.Get());
    if (keep == Keep::WorldPose) {
        local = ToParentSpace(now);
        if (motion) *motion = {this, ToParentSpace(before), ToParentSpace(after)};
        // Needs the new local rotation, which is why local is set first. A world size of 4 under
        // an inherited scale of 2 gives a factor of 2; an axis that inherits 0 keeps its old
        // factor.
        const Vec3 inherited = InheritedScale();
        scale = glm::mix(size / inherited, scale, glm::equal(inherited, Zero));
    }
    if (Time::InPhysicsStep()) placedInStep = Time::StepCount();
    // Attach marks the tree stale without calling OnMoved; that hook runs here, once the final
    // pose and scale are set.
    MarkMoved();
    NotifyParentChanged();
    RefreshActive();
}

void SceneObject::Attach(SceneObject* newParent) {
    parent = newParent;
    (parent ? parent->children : WorldState().Roots).push_back(this);
    MarkStale();
    if (!parent) return;
    // The new ancestors must be marked as well, or MarkMoved could stop above an object that
    // listens for moves.
    if (watchedBelow) parent->WatchMoves();
    parent->Notify(Hook::ChildrenChanged, &Component::OnChildrenChanged);
}

void SceneObject::Detach() {
    // The object must be in this list, because the step back from base() relies on a match.
    std::vector<SceneObject*>& siblings = parent ? parent->children : WorldState().Roots;
    // From the back, where the objects that come and go are.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (parent) parent->Notify(Hook::ChildrenChanged, &Component::OnChildrenChanged);
    parent = nullptr;
}

void SceneObject::NotifyParentChanged() {
    Notify(Hook::ParentChanged, &Component::OnParentChanged);
    for (SceneObject* child : children) {
        if (child->active) child->NotifyParentChanged();
    }
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child number {}", Path(), index);
    return *children[index];
}

int SceneObject::SiblingIndex() const {
    if (dormant) return 0;
    const std::vector<SceneObject*>& siblings = parent ? parent->children : WorldState().Roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dormant) return;
    std::vector<SceneObject*>& siblings = parent ? parent->children : WorldState().Roots;
    std::erase(siblings, this);
    // The index counts places among the other siblings, since the object was taken out first: in
    // A, B, C, moving A to 1 gives B, A, C. A negative index means first, one that is too large
    // means last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Notify(Hook::ChildrenChanged, &Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto [first, rest] = SplitOnce(path, '/');
    // Only the first child of that name is followed. For "Arm/Hand", a second "Arm" is not tried
    // when the first has no "Hand".
    const auto child = std::ranges::find(children, first, &SceneObject::name);
    if (child == children.end()) return nullptr;
    return rest.empty() ? *child : (*child)->FindChild(rest);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        // Everything under one child is searched before the next child, so a deep match can win
        // over a later direct child.
        if (const Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

}  // namespace Platform
