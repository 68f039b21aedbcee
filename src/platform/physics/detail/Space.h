#pragma once

#include <unordered_map>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/detail/Axle.h"
#include "platform/physics/detail/Body.h"
#include "platform/physics/detail/Link.h"
#include "platform/physics/detail/Roster.h"
#include "platform/physics/detail/ShapeTree.h"

namespace Platform::Dynamics {

/// The simulation's mirror of the scene. Components only tell it what has changed; it catches up when next asked.
class Space final : public Sole<Space> {
public:
    explicit Space(PhysicsSettings settings) : settings(std::move(settings)) {}

    /// Up to date with the scene.
    static Space& Synced() {
        Current().Sync();
        return Current();
    }

    const PhysicsSettings& Settings() const { return settings; }

    void Add(Shape& shape);
    void Remove(Shape& shape);
    void NoteMoved(Shape& shape);
    void NoteChanged(Shape& shape);

    void Add(Body& body);
    void Remove(Body& body);
    void NoteMoved(Body& body);
    /// It has a new parent, or has become kinematic or dynamic.
    void NoteChanged(Body& body);
    void NoteReshaped(Body& body);
    /// Starts its time of lying still anew.
    void Wake(Body* body);

    void Add(Axle& axle);
    void Remove(Axle& axle);
    void Add(Link& link);
    void Remove(Link& link);
    /// A wheel or a joint may have a new body.
    void NoteRewired() { rewired = true; }

    void Sync();

    /// Brings a body's shapes to where the step has put it.
    void PlaceShapes(Body& body);
    /// Writes the poses of the bodies, which come parents first, to their objects.
    void WriteBack(std::span<Body* const> bodies);

    /// The body that is `exempt` is not hit.
    std::optional<RayHit> CastNearest(const Ray& ray, float radius, float length, QueryFilter filter,
                                      const Body* exempt = nullptr) const;
    void CastAll(std::vector<RayHit>& hits, const Ray& ray, float radius, float length, QueryFilter filter) const;
    /// `visit` returns whether to go on.
    void VisitOverlaps(const Convex& piece, QueryFilter filter, FunctionRef<bool(const Shape&)> visit) const;

    ShapeTree Fixed;                               ///< the solid shapes without a body
    ShapeTree Moving;                              ///< those with one
    ShapeTree Sensors{ShapeTree::Split::ByLayer};  ///< triggers
    Roster<Body, &Body::PlaceInAwake> Awake;
    /// Since the triggers were last looked at.
    Roster<Shape, &Shape::PlaceInMoved> MovedShapes;

private:
    static Body* NearestBody(const SceneObject& object);

    void NoteShapesUnder(const SceneObject& object);
    void Follow(Body& body);
    void Refresh(Shape& shape);
    void SetHolder(Shape& shape, Body* holder);
    void WakeAround(const Shape& shape);
    const TriangleMesh& TreeOf(const Asset<Mesh>& mesh);

    void Rewire();
    void SetHolder(Axle& axle, Body* holder);
    void SetBodies(Link& link, Body* first, Body* second);

    template <class Visit>
    void VisitTrees(QueryFilter filter, const Visit& visit) const;

    PhysicsSettings settings;
    Roster<Shape, &Shape::PlaceInChanged> changedShapes;
    Roster<Body, &Body::PlaceInMoved> movedBodies;
    Roster<Body, &Body::PlaceInReshaped> reshapedBodies;
    Roster<Axle, &Axle::PlaceInAll> axles;
    Roster<Link, &Link::PlaceInAll> links;
    bool rewired = false;
    std::uint32_t lastSerial = 0;

    std::vector<Body*> unwritten;
    bool writingBack = false;
    std::unordered_map<const Mesh*, TriangleMesh> meshes;  ///< only ever looked up
};

}  // namespace Platform::Dynamics
