#pragma once

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Town.h"

namespace Platform {

class Joint;

/// A copy of a town in the library's own world, shapes, joints and vehicles, set up the fastest way that it offers
/// while everything stays where it belongs: cars on their wheels and every bone above the ground.
class BareTown {
public:
    explicit BareTown(const Town& town);

    void Step();

private:
    template <class Shape, class... Args>
    Shape& Make(Args&&... args);
    btCollisionShape& ShapeOf(const Collider& collider);
    void AddStatic(const Collider& collider);
    btRigidBody& AddBody(const RigidBody& body);
    void AddCar(const RigidBody& body);
    void AddJoint(const Joint& joint);

    btTriangleMesh triangles;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::deque<btRigidBody> statics;
    std::map<int, btRigidBody> bodies;  ///< by the id of the original
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::deque<btRaycastVehicle> cars;
    std::vector<btRigidBody*> walkers;
    std::int64_t steps = 0;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
};

}  // namespace Platform
