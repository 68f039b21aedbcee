/*
 * Rebuilds a town as objects of the Bullet library and drives them as Town::Step drives the
 * originals, so that the two can be timed against each other. The constructor reads the scene
 * once: first the static colliders, then cars, walkers and bones as bodies, and the joints last,
 * because AddJoint looks up both of its bodies by the id of the original. After that nothing here
 * refers to the originals, so the town may be destroyed before the first Step.
 */
#include "BareTown.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/Wheel.h"
#include "platform/scene/Search.h"

namespace Platform {
namespace {

btVector3 Bare(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform Bare(const Pose& pose) {
    return btTransform({pose.Rotation.x, pose.Rotation.y, pose.Rotation.z, pose.Rotation.w}, Bare(pose.Position));
}

/// The library puts a body's origin at its centre of mass, and a shape's in its middle.
Pose Centered(const RigidBody& body) {
    return {body.WorldCenterOfMass(), body.Rotation()};
}
Pose Centered(const Collider& collider) {
    return {collider.WorldBounds().Center(), collider.Rotation()};
}

}  // namespace

BareTown::BareTown(const Town& town) {
    world.setGravity(Bare(Physics::Gravity()));
    // By default the library computes the bounds of every object anew in each step, even of the
    // thousands of boxes that never move.
    world.setForceUpdateAllAabbs(false);
    for (const Ref<Collider>& collider : FindAllInScene<Collider>()) {
        if (!collider->Body() && !collider->IsTrigger()) AddStatic(*collider);
    }
    for (const Ref<RigidBody>& car : town.Cars) AddCar(*car);
    for (const Ref<RigidBody>& walker : town.Walkers) {
        walkers.push_back(&AddBody(*walker));
        // A walker cannot turn, so its capsule stays upright, and without friction the ground does
        // not work against the velocity that Step sets.
        walkers.back()->setAngularFactor(0);
        walkers.back()->setFriction(0);
    }
    for (const Ref<RigidBody>& bone : town.Bones) AddBody(*bone);
    for (const Ref<Joint>& joint : FindAllInScene<Joint>()) AddJoint(*joint);
    // Rebuilds the broadphase's trees, which have grown by single insertions until here, so it
    // comes after the last body.
    broadphase.optimize();
}

void BareTown::Step() {
    const Vec3 walk = Town::WalkVelocity(++steps);
    for (btRaycastVehicle& car : cars) {
        btRigidBody& body = *car.getRigidBody();
        // The force shrinks as the car nears its speed and turns into a brake above it: at 4 m/s a
        // car of 1000 kg gets (6 - 4) * 1000 = 2000 N. It has to be applied in every step, as the
        // library clears forces after each.
        body.applyCentralForce(car.getForwardVector() * (Town::CarSpeed - body.getLinearVelocity().length()) *
                               body.getMass());
    }
    // Only the horizontal part is replaced; the body's own y is kept, so that gravity still acts
    // on it.
    for (btRigidBody* walker : walkers) walker->setLinearVelocity(Bare(WithY(walk, walker->getLinearVelocity().y())));
    // With 0 substeps the library makes exactly one step of the given length, instead of dividing
    // the time into fixed steps of its own.
    world.stepSimulation(Time::StepLength, 0);
}

template <class Shape, class... Args>
Shape& BareTown::Make(Args&&... args) {
    // The bodies hold plain pointers to their shapes, which are owned here. Each shape has its own
    // allocation, so its address stays the same when the vector grows.
    return static_cast<Shape&>(*shapes.emplace_back(std::make_unique<Shape>(std::forward<Args>(args)...)));
}

btCollisionShape& BareTown::ShapeOf(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The library takes half extents: a size of 5, 8, 5 at scale 1 becomes 2.5, 4, 2.5.
        return Make<btBoxShape>(Bare(box->Size() * box->Object().WorldScale() / 2.f));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The library's height runs only between the centres of the two round ends: 1.8 high with
        // a radius of 0.3 gives 1.2.
        return Make<btCapsuleShape>(capsule->Radius(), capsule->Height() - 2 * capsule->Radius());
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return Make<btSphereShape>(sphere->Radius());

    const Mesh& mesh = *dynamic_cast<const MeshCollider&>(collider).GetMesh();
    const auto corner = [&](size_t i) { return Bare(mesh.Positions[mesh.Indices[i]] - mesh.Extent.Center()); };
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return Make<btBvhTriangleMeshShape>(&triangles, true);
}

/// A body without mass, because the library's vehicles find the ground only among bodies.
void BareTown::AddStatic(const Collider& collider) {
    // The world keeps a pointer to the body, and a deque does not move its elements when more are
    // added at the end.
    btRigidBody& object = statics.emplace_back(0, nullptr, &ShapeOf(collider));
    object.setWorldTransform(Bare(Centered(collider)));
    world.addRigidBody(&object);
}

btRigidBody& BareTown::AddBody(const RigidBody& original) {
    const std::vector<Ref<Collider>> colliders = original.GetAll<Collider>();
    // The body needs at least one collider on its own object. A lone one is used as it is, which
    // takes its middle to be the centre of mass.
    btCollisionShape* shape = &ShapeOf(*colliders.front());
    if (colliders.size() > 1) {
        auto& compound = Make<btCompoundShape>(false);
        for (const Ref<Collider>& part : colliders) {
            // A part is placed relative to the centre of mass: without rotation, a middle at
            // height 1.5 on a body centred at 1 goes 0.5 up.
            compound.addChildShape(Bare(Inverse(Centered(original)) * Centered(*part)), &ShapeOf(*part));
        }
        shape = &compound;
    }
    btVector3 inertia;
    shape->calculateLocalInertia(original.Mass(), inertia);
    // World, vehicles and joints all point at this body, which a map never moves.
    btRigidBody& body = bodies.try_emplace(original.Id(), original.Mass(), nullptr, shape, inertia).first->second;
    body.setCenterOfMassTransform(Bare(Centered(original)));
    // The body never falls asleep, just as Town::Step keeps the originals awake.
    body.setActivationState(DISABLE_DEACTIVATION);
    // Swept as ours are, or limbs pass through the ground.
    btVector3 lowest, highest;
    shape->getAabb(btTransform::getIdentity(), lowest, highest);
    const btVector3 size = highest - lowest;
    // Half the smallest side: bounds of 0.2 by 0.4 by 0.2 give 0.1, and the body is then swept
    // only in steps that move it farther than that.
    const float radius = std::min({size.x(), size.y(), size.z()}) / 2;
    body.setCcdMotionThreshold(radius);
    body.setCcdSweptSphereRadius(radius);
    world.addRigidBody(&body);
    return body;
}

void BareTown::AddCar(const RigidBody& original) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 30;
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = 4;
    tuning.m_maxSuspensionForce = 50'000;
    btRaycastVehicle& car = cars.emplace_back(tuning, &AddBody(original), &raycaster);
    car.setCoordinateSystem(0, 1, 2);
    for (const Ref<Wheel>& wheel : original.GetAllInChildren<Wheel>()) {
        // The library measures from the centre of mass. The wheel's local position is used as it
        // is, so the wheel must be a direct child of the body's object.
        const Vec3 mount = wheel->Object().LocalPosition() - original.CenterOfMass();
        car.addWheel(Bare(mount), Bare(Down), Bare(Left), wheel->Travel(), wheel->Radius(), tuning, mount.z > 0)
            .m_steering = Radians(wheel->SteerAngle());
    }
    // As an action the vehicle is updated within each step of the world; without it no wheel would
    // carry the car.
    world.addAction(&car);
}

void BareTown::AddJoint(const Joint& joint) {
    const RigidBody &own = joint.Require<RigidBody>(), &above = *joint.Object().Parent()->GetInParents<RigidBody>();
    // Throws if either body has not been copied yet.
    btRigidBody &first = bodies.at(above.Id()), &second = bodies.at(own.Id());
    const Joint::Freedom freedom = joint.GetFreedom();
    // The library's hinge turns about z, and its cone opens along x.
    const bool isHinge = freedom.Swing == 0;
    const auto frame = [&](const RigidBody& body, Vec3 axis) {
        const Pose pivot{joint.Anchor, FromToRotation(isHinge ? Forward : Right, axis)};
        // Takes the anchor from the joint's space to the world and from there into the space of
        // the body, so both frames meet at one point and differ only by the axis they are given.
        return Bare(Inverse(Centered(body)) * joint.Object().WorldPose() * pivot);
    };
    if (isHinge) {
        auto hinge =
            std::make_unique<btHingeConstraint>(first, second, frame(above, freedom.Axis), frame(own, freedom.Axis));
        hinge->setLimit(Radians(freedom.MinTwist), Radians(freedom.MaxTwist));
        joints.push_back(std::move(hinge));
    } else {
        auto ball = std::make_unique<btConeTwistConstraint>(first, second, frame(above, freedom.ConeAxis),
                                                            frame(own, freedom.Axis));
        // Equal swings make the cone round. The twist counts to both sides, so one limit is
        // enough.
        ball->setLimit(Radians(freedom.Swing), Radians(freedom.Swing), Radians(freedom.MaxTwist));
        joints.push_back(std::move(ball));
    }
    // True turns off collisions between the two linked bodies, which would otherwise push each
    // other apart where they overlap at the joint.
    world.addConstraint(joints.back().get(), true);
}

}  // namespace Platform
