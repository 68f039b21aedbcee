/*
 * Notes what has changed in the scene and catches up in Sync, then carries the results of a step
 * the other way in WriteBack. Sync has a fixed order: bodies take their poses first, because
 * Refresh places shapes relative to them; wheels and joints follow; masses come last, because the
 * earlier stages add to the bodies to be measured.
 */
#include "platform/physics/detail/Space.h"

namespace Platform::Dynamics {
namespace {

/// m around a shape within which a sleeper may rest on it, also on wheels.
constexpr float SupportReach = 0.6f;

int DepthOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

// The length takes in all four parts of the rotation, so a NaN or infinity in one of them shows in
// it.
bool IsSound(const Pose& pose) {
    return IsFinite(pose.Position) && std::isfinite(glm::length(pose.Rotation));
}

}  // namespace

void Space::Add(Shape& shape) {
    // Serials start at 1, as 0 marks a shape that has been removed. One that is added again gets a
    // new serial.
    shape.Serial = ++lastSerial;
    NoteChanged(shape);
}

void Space::Remove(Shape& shape) {
    // Must come first: it needs the shape's tree and holder, which the next lines take away.
    WakeAround(shape);
    SetHolder(shape, nullptr);
    ShapeTree::Remove(shape);
    changedShapes.Remove(shape);
    MovedShapes.Remove(shape);
    shape.Serial = 0;
}

void Space::NoteMoved(Shape& shape) {
    // While poses are written back, the shapes of dynamic bodies are already in place through
    // PlaceShapes, so their objects' moves are no news.
    if (!writingBack || !IsDynamic(shape.Holder)) changedShapes.Add(shape);
}

void Space::NoteChanged(Shape& shape) {
    shape.SeeksHolder = true;
    changedShapes.Add(shape);
}

void Space::Add(Body& body) {
    body.IsLive = true;
    NoteChanged(body);
}

void Space::Remove(Body& body) {
    while (!body.Shapes.empty()) {
        Shape& shape = *body.Shapes.back();
        WakeAround(shape);
        SetHolder(shape, nullptr);
        NoteChanged(shape);
    }
    while (!body.Axles.empty()) SetHolder(*body.Axles.back(), nullptr);
    while (!body.Links.empty()) SetBodies(*body.Links.back(), nullptr, nullptr);
    // Only now, because the loops above go through SetHolder and SetBodies, which may put the
    // still live body back among the awake and the reshaped.
    Awake.Remove(body);
    movedBodies.Remove(body);
    reshapedBodies.Remove(body);
    body.IsLive = false;
    body.Halt();
    rewired = true;
}

void Space::NoteMoved(Body& body) {
    if (!writingBack || body.IsKinematic) return movedBodies.Add(body);
    if (std::exchange(body.AwaitsWriting, true)) return;
    // Its parent has dragged it along, and it must be put back.
    unwritten.insert(std::ranges::upper_bound(unwritten, body.Depth, {}, &Body::Depth), &body);
}

void Space::NoteChanged(Body& body) {
    body.Depth = DepthOf(body.Owner->Object());
    body.IsKinematic ? Awake.Remove(body) : Wake(&body);
    movedBodies.Add(body);
    reshapedBodies.Add(body);
    NoteShapesUnder(body.Owner->Object());
    rewired = true;
}

void Space::NoteReshaped(Body& body) {
    if (!body.IsLive) return;
    reshapedBodies.Add(body);
    Wake(&body);
}

void Space::NoteShapesUnder(const SceneObject& object) {
    if (!object.IsActive()) return;
    object.ForEach<Collider>([](Collider& collider) { collider.NoteChange(); });
    for (const SceneObject* child : object.ChildList()) NoteShapesUnder(*child);
}

void Space::Wake(Body* body) {
    if (!IsDynamic(body)) return;
    body->StillTime = body->Trunk().SlowTime = 0;
    Awake.Add(*body);
}

void Space::WakeAround(const Shape& shape) {
    // What rests on a body that is awake is awake too.
    if (!shape.Tree || shape.IsTrigger || (shape.Holder && shape.Holder->IsAwake())) return;
    Moving.VisitWithin(Grown(shape.Extent, Vec3(SupportReach)), [&](const Shape& near) { Wake(near.Holder); });
}

void Space::Sync() {
    for (Body* body : movedBodies) Follow(*body);
    movedBodies.Clear();
    if (changedShapes.Size() > 0) {
        for (Shape* shape : changedShapes) Refresh(*shape);
        changedShapes.Clear();
        Fixed.Balance();
        Sensors.Balance();
    }
    if (std::exchange(rewired, false)) Rewire();
    for (Body* body : reshapedBodies) body->MeasureMass();
    reshapedBodies.Clear();
}

void Space::Follow(Body& body) {
    const Pose pose = body.Owner->Object().SteppedPose();
    if (pose == body.At || !IsSound(pose)) return;
    for (const Shape* shape : body.Shapes) WakeAround(*shape);
    for (const Link* link : body.Links) Wake(link->Other(body));
    Wake(&body);
    body.At = pose;
}

Body* Space::NearestBody(const SceneObject& object) {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        const Ref<RigidBody> found = holder->Get<RigidBody>();
        if (found && found->body->IsLive) return found->body.get();
    }
    return nullptr;
}

void Space::Refresh(Shape& shape) {
    const Collider& collider = *shape.Owner;
    const SceneObject& object = collider.Object();
    // Wakes what lies near the old place; the call at the end does so for the new one.
    WakeAround(shape);
    shape.Placing = {object.SteppedPose(), object.WorldScale()};
    const auto& [pose, scale] = shape.Placing;
    const Geometry geometry = collider.MakeGeometry(scale);
    if (!geometry.Solid || !IsSound(pose)) {
        SetHolder(shape, nullptr);
        ShapeTree::Remove(shape);
        // With its holder gone, the shape must look for one again once it has a solid and a sound
        // pose.
        shape.SeeksHolder = true;
        return MovedShapes.Add(shape);
    }

    shape.Layer = object.Layer();
    shape.IsTrigger = collider.IsTrigger();
    if (std::exchange(shape.SeeksHolder, false)) SetHolder(shape, NearestBody(object));
    if (Body* holder = shape.Holder) {
        const bool onBody = &holder->Owner->Object() == &object;
        // With a body at x = 5 and a collider on a child at x = 7, both unturned, the child's
        // origin lies at x = 2 in the body's space. On the body's own object the two poses would
        // cancel out.
        shape.InHolder = onBody ? *geometry.Solid : Inverse(holder->At) * pose * *geometry.Solid;
        if (!shape.IsTrigger) NoteReshaped(*holder);
    }
    shape.Surface = geometry.Surface && !IsDynamic(shape.Holder) ? &TreeOf(geometry.Surface) : nullptr;
    shape.Solid = pose * *geometry.Solid;
    shape.Extent = BoundsOf(shape.Solid);
    (shape.IsTrigger ? Sensors : shape.Holder ? Moving : Fixed).Cover(shape, shape.Extent);
    MovedShapes.Add(shape);
    WakeAround(shape);
}

void Space::SetHolder(Shape& shape, Body* holder) {
    if (shape.Holder == holder) return;
    if (shape.Holder) {
        std::erase(shape.Holder->Shapes, &shape);
        if (!shape.IsTrigger) NoteReshaped(*shape.Holder);
    }
    shape.Holder = holder;
    if (holder) holder->Shapes.push_back(&shape);
}

const TriangleMesh& Space::TreeOf(const Asset<Mesh>& mesh) {
    // Builds the tree for the first collider of a mesh and shares it with the rest. References to
    // the map's entries outlast a rehash, so the pointers kept in Surface stay good.
    return meshes.try_emplace(mesh.Get(), mesh.Shared()).first->second;
}

void Space::PlaceShapes(Body& body) {
    for (Shape* shape : body.Shapes) {
        shape->Solid = body.At * shape->InHolder;
        shape->Extent = BoundsOf(shape->Solid);
        // A shape in the body's list has a tree, as Refresh and Remove let go of the holder before
        // they take a shape out.
        shape->Tree->Cover(*shape, shape->Extent);
        MovedShapes.Add(*shape);
    }
}

void Space::WriteBack(std::span<Body* const> bodies) {
    unwritten.assign(bodies.begin(), bodies.end());
    for (Body* body : unwritten) body->AwaitsWriting = true;
    writingBack = true;
    // The list grows meanwhile, but only with bodies that lie deeper.
    for (size_t i = 0; i < unwritten.size(); ++i) unwritten[i]->Owner->Object().SetWorldPose(unwritten[i]->At);
    writingBack = false;
    // Cleared only at the end, so that NoteMoved does not list a body a second time when its own
    // pose is written.
    for (Body* body : unwritten) body->AwaitsWriting = false;
}

}  // namespace Platform::Dynamics
