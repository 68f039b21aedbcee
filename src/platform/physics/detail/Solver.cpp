/*
 * Hands one step's touches and joints to Bullet's sequential impulse solver and carries the
 * results back. Solve enters the touches, then the links of awake bodies; a dynamic body is
 * entered at its first mention and keeps that place until Run is over. Run solves, writes impulses
 * and velocities back and clears the lists. The pushes that undo overlaps go separately, as each
 * body's Nudge and Twist. Entry i of the solver's Rows must be row i of the library's joint pool,
 * or impulses would reach the wrong joint.
 */
#include "platform/physics/detail/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace Platform::Dynamics {
namespace {

constexpr int Iterations = 10;
/// A blow to one limb, at more than this many m/s, must reach all the others within its step.
constexpr float HardBlow = 5;
constexpr int IterationsForBlow = 40;
/// (m/s)². Once no row changes a velocity by more than this, the solver stops early.
constexpr float Settled = 1e-7f;
/// m of overlap that is left alone, so that what rests does not tremble.
constexpr float AllowedOverlap = 0.001f;
/// Each step undoes this share of an overlap, counting no more than this many metres of it.
constexpr float Recovery = 0.5f;
constexpr float DeepestOverlap = 0.3f;
constexpr float SlowestBounce = 1;  ///< m/s

/// The rows of one joint, in the form that the solver asks for.
class JointConstraint final : public btTypedConstraint {
public:
    // Takes the rows from `firstRow` to the present end of the list, so a joint's own rows must be
    // in it before the joint is built, and the next joint's must not. With 6 rows there and a
    // `firstRow` of 4, it owns rows 4 and 5. `start` is declared before `count`, which is worked
    // out from it.
    JointConstraint(btRigidBody& first, btRigidBody& second, const std::vector<JointRow*>& all, size_t firstRow)
        : btTypedConstraint(D6_CONSTRAINT_TYPE, first, second), all(all), start(firstRow), count(all.size() - start) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(count), 0}; }

    void getInfo2(btConstraintInfo2* info) override {
        int at = 0;
        for (const JointRow* row : std::span(all).subspan(start, count)) {
            for (int i = 0; i < 3; ++i) {
                info->m_J1linearAxis[at + i] = row->Linear[i];
                info->m_J2linearAxis[at + i] = -row->Linear[i];
                info->m_J1angularAxis[at + i] = row->First[i];
                info->m_J2angularAxis[at + i] = row->Second[i];
            }
            // The library takes this as the speed to reach along the row, not as a distance.
            info->m_constraintError[at] = row->Speed;
            info->m_lowerLimit[at] = std::max(row->Least, -SIMD_INFINITY);
            info->m_upperLimit[at] = std::min(row->Most, SIMD_INFINITY);
            // The arrays are fields inside the library's row structures, so the next row lies
            // `rowskip` numbers on, not three.
            at += info->rowskip;
        }
    }

    // The library's own tuning of single rows is not used.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    const std::vector<JointRow*>& all;
    size_t start, count;
};

// Friction is the geometric mean and bounce the larger of the two: frictions of 0.4 and 0.9 give
// 0.6. A collider without a material counts as having the default one. The product is kept from
// falling below zero, where the root would be no number.
PhysicsMaterial Combined(const ShapePair& pair) {
    static const PhysicsMaterial Plain;
    const auto of = [](const Shape& shape) { return shape.Owner->Material() ? *shape.Owner->Material() : Plain; };
    const PhysicsMaterial first = of(pair[0]), second = of(pair[1]);
    return {std::sqrt(std::max(first.Friction * second.Friction, 0.f)), std::max(first.Bounce, second.Bounce)};
}

btManifoldPoint Describe(const TouchPoint& point, const PhysicsMaterial& material, Vec3 relativeVelocity) {
    const float closing = Dot(relativeVelocity, point.Normal);
    const bool bounces = material.Bounce > 0 && closing > SlowestBounce && closing * StepLength >= point.Gap;
    // A positive gap is passed on, and the solver lets the bodies use it up within the step. A
    // bounce takes it as 0, so that the rebound happens now. An overlap loses the allowed
    // millimetre and is capped: -0.0005 becomes 0, -0.021 becomes -0.02 and -0.5 becomes -0.3.
    const float gap = point.Gap > 0 && !bounces ? point.Gap : Clamp(point.Gap + AllowedOverlap, -DeepestOverlap, 0);
    btManifoldPoint described({0, 0, 0}, {0, 0, 0}, ToBullet(point.Normal), gap);
    described.m_positionWorldOnA = ToBullet(point.OnFirst);
    described.m_positionWorldOnB = ToBullet(point.OnSecond);
    described.m_combinedFriction = material.Friction;
    described.m_combinedRestitution = bounces ? material.Bounce : 0;
    described.m_appliedImpulse = point.Impulse;
    return described;
}

bool IsBlowToLimb(const Touch& touch, std::span<const TouchPoint> points) {
    const auto isLimb = [](const Shape& shape) { return shape.Holder && !shape.Holder->Links.empty(); };
    const auto isHard = [&](const TouchPoint& point) {
        // The speed that would just close the gap within the step is taken off, as only the rest
        // is stopped at the contact. Were a step 0.02 s, 7 m/s across 0.02 m would leave 6, a hard
        // blow; across 0.06 m it would leave 4.
        return Dot(touch.RelativeVelocity, point.Normal) - std::max(point.Gap, 0.f) / StepLength > HardBlow;
    };
    return (isLimb(touch.Shapes[0]) || isLimb(touch.Shapes[1])) && std::ranges::any_of(points, isHard);
}

/// The library's solver, with joints that start from the last step's impulses, and with the pushes that undo overlaps
/// handed back rather than folded into poses.
class ImpulseSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Of all joints, in their order.
    std::vector<JointRow*> Rows;

private:
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override {
        btSequentialImpulseConstraintSolver::convertJoints(joints, count, info);
        // The library builds its rows with no impulse in them. Setting the sum alone is not
        // enough: the bodies' velocities must change by the same impulse, or the iterations would
        // correct a sum that never acted.
        for (int i = 0; i < std::ssize(Rows); ++i) {
            btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
            btSolverBody &first = m_tmpSolverBodyPool[row.m_solverBodyIdA],
                         &second = m_tmpSolverBodyPool[row.m_solverBodyIdB];
            const float impulse = Rows[i]->Impulse;
            row.m_appliedImpulse = impulse;
            first.internalApplyImpulse(row.m_contactNormal1 * first.m_invMass, row.m_angularComponentA, impulse);
            second.internalApplyImpulse(row.m_contactNormal2 * second.m_invMass, row.m_angularComponentB, impulse);
        }
    }

    // Pushes out of overlaps must not pull joints apart: a limb that is pushed out of a step takes its neighbours
    // along, or it is drawn back into the step by its joint at once, and the two fight forever.
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                       btTypedConstraint**, int, const btContactSolverInfo& info,
                                                       btIDebugDraw*) override {
        pushes.assign(Rows.size(), 0);
        for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
            btScalar residual = 0;
            // Contacts push first, then the joints pass the pushes on, so each round can carry
            // them further along a chain of limbs.
            for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
                const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
                const btScalar change = resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                                       m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
                residual = std::max(residual, change * change);
            }
            for (int i = 0; i < std::ssize(Rows); ++i) {
                const btScalar change = HoldTogether(i);
                residual = std::max(residual, change * change);
            }
            if (residual <= info.m_leastSquaresResidualThreshold) break;
        }
    }

    /// Keeps the pushes from moving the two bodies of a joint's row apart, or a limit that is reached further.
    btScalar HoldTogether(int i) {
        const JointRow& wanted = *Rows[i];
        // Friction gives way to a push, and a limit that is still some way off does not stop it.
        const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        // What goes on from here are rows that hold both ways and one-sided limits that are
        // reached. The last test leaves out rows that no body can answer, where the division at
        // the end would be by zero.
        if (wanted.Least != -Infinity || (wanted.Most == 0 && wanted.Speed > 0) || row.m_jacDiagABInv == 0) return 0;
        btSolverBody &first = m_tmpSolverBodyPool[row.m_solverBodyIdA],
                     &second = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        const btScalar along = row.m_contactNormal1.dot(first.internalGetPushVelocity()) +
                               row.m_relpos1CrossNormal.dot(first.internalGetTurnVelocity()) +
                               row.m_contactNormal2.dot(second.internalGetPushVelocity()) +
                               row.m_relpos2CrossNormal.dot(second.internalGetTurnVelocity());
        // The total is capped, not the single change, so a row can take back what it held earlier.
        // With `Most` 0, an inverse of 0.5 and nothing used yet, 2 m/s along the row gives -1,
        // which stops it; -2 m/s would give 1, is cut to 0 and goes on unhindered.
        const float total = std::min(pushes[i] - along * row.m_jacDiagABInv, wanted.Most);
        const float change = total - std::exchange(pushes[i], total);
        first.internalApplyPushImpulse(row.m_contactNormal1 * first.internalGetInvMass(), row.m_angularComponentA,
                                       change);
        second.internalApplyPushImpulse(row.m_contactNormal2 * second.internalGetInvMass(), row.m_angularComponentB,
                                        change);
        // As m/s, like the library's own rows.
        return change / row.m_jacDiagABInv;
    }

    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override {
        // This must come before the library's own finish, which empties the pools that are read
        // here.
        for (btCollisionObject* object : std::span(bodies, count)) {
            btSolverBody& solved = m_tmpSolverBodyPool[object->getCompanionId()];
            Body& body = *static_cast<Body*>(object->getUserPointer());
            // Multiplied by the step, these are a shift in metres and a turn in radians for this
            // step alone, so undoing an overlap leaves no speed behind. The turn is scaled down as
            // the library would do itself.
            body.Nudge = FromBullet(solved.getPushVelocity()) * StepLength;
            body.Twist = FromBullet(solved.getTurnVelocity()) * (StepLength * info.m_splitImpulseTurnErp);
        }
        // A blow is no guide to the next step.
        const bool keep = info.m_numIterations == Iterations;
        // The count of iterations is the sign of a blow, so the two constants must differ, and Run
        // may reset the count only after the solve.
        for (int i = 0; i < std::ssize(Rows); ++i) {
            Rows[i]->Impulse = keep ? float(m_tmpSolverNonContactConstraintPool[i].m_appliedImpulse) : 0;
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
    }

    std::vector<float> pushes;  ///< for each row, what it has used to hold against them
};

}  // namespace

struct Solver::State {
    State() {
        info.m_timeStep = StepLength;
        info.m_numIterations = Iterations;
        info.m_leastSquaresResidualThreshold = Settled;
        info.m_erp2 = Recovery;
        info.m_splitImpulse = true;
        info.m_splitImpulsePenetrationThreshold = 0;
        info.m_splitImpulseTurnErp = Recovery;
        info.m_warmstartingFactor = 1;
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    }

    /// All that does not give way is one and the same body to the solver.
    btRigidBody& Enter(Body* body) {
        if (!IsDynamic(body)) return immovable;
        if (body->PlaceInSolver >= 0) return bodyStore[body->PlaceInSolver];

        body->PlaceInSolver = static_cast<int>(bodies.size());
        if (bodyStore.size() == bodies.size()) bodyStore.emplace_back(1, nullptr, nullptr).setFlags(0);
        btRigidBody& entered = bodyStore[bodies.size()];
        entered.setUserPointer(body);
        // The order matters: setMassProps overwrites the inverse inertia, here with zeros, and
        // setCenterOfMassTransform turns the local inverse inertia into the world's. The solver's
        // body stands at the centre of mass, not at the body's own position.
        entered.setMassProps(body->Mass, {0, 0, 0});
        entered.setInvInertiaDiagLocal(ToBullet(body->LocalInverseInertia));
        entered.setCenterOfMassTransform(btTransform(ToBullet(body->At.Rotation), ToBullet(body->Center())));
        entered.setLinearVelocity(ToBullet(body->Velocity));
        entered.setAngularVelocity(ToBullet(body->Spin));
        bodies.push_back(&entered);
        return entered;
    }

    void AddTouch(const Touch& touch, std::span<TouchPoint> points) {
        btRigidBody &first = Enter(touch.Shapes[0].Holder), &second = Enter(touch.Shapes[1].Holder);
        const PhysicsMaterial material = Combined(touch.Shapes);
        if (IsBlowToLimb(touch, points)) info.m_numIterations = IterationsForBlow;
        for (size_t i = 0; i < points.size(); ++i) {
            // A manifold holds four points, so six points fill one and put two in a second.
            const int slot = i % MANIFOLD_CACHE_SIZE;
            if (slot == 0) AddManifold(first, second);
            btPersistentManifold& manifold = *manifolds.back();
            manifold.setNumContacts(slot + 1);
            manifold.getContactPoint(slot) = Describe(points[i], material, touch.RelativeVelocity);
            results.emplace_back(&points[i], &manifold.getContactPoint(slot));
        }
    }

    void AddManifold(btRigidBody& first, btRigidBody& second) {
        // The largest processing threshold makes the solver take points whatever their gap, which
        // contacts that are foreseen before they touch depend on.
        if (manifoldStore.size() == manifolds.size())
            manifoldStore.emplace_back(nullptr, nullptr, 0, 0, BT_LARGE_FLOAT);
        manifolds.push_back(&manifoldStore[manifolds.size()]);
        manifolds.back()->setBodies(&first, &second);
    }

    void AddLink(Link& link) {
        const size_t firstRow = solver.Rows.size();
        link.Constrain();
        for (JointRow& row : link.Rows) {
            if (row.IsUsed()) solver.Rows.push_back(&row);
        }
        jointStore.emplace_back(Enter(link.First), Enter(link.Second), solver.Rows, firstRow);
    }

    void Run() {
        // Pointers are taken only now, as the store may have moved its elements while joints were
        // being added.
        for (JointConstraint& joint : jointStore) joints.push_back(&joint);
        solver.solveGroup(bodies.data(), std::ssize(bodies), manifolds.data(), std::ssize(manifolds), joints.data(),
                          std::ssize(joints), info, nullptr, nullptr);
        for (const auto& [point, solved] : results) point->Impulse = solved->m_appliedImpulse;
        for (const btCollisionObject* object : bodies) {
            Body& body = *static_cast<Body*>(object->getUserPointer());
            const btRigidBody& solved = bodyStore[std::exchange(body.PlaceInSolver, -1)];
            body.Velocity = FromBullet(solved.getLinearVelocity());
            body.Spin = FromBullet(solved.getAngularVelocity());
        }
        info.m_numIterations = Iterations;
        bodies.clear();
        manifolds.clear();
        results.clear();
        joints.clear();
        jointStore.clear();
        solver.Rows.clear();
    }

    ImpulseSolver solver;
    btContactSolverInfo info;
    btRigidBody immovable{0, nullptr, nullptr};

    // Deques, because growth at the end leaves their elements in place: the lists below, and the
    // references that Enter returns, point into them.
    std::deque<btRigidBody> bodyStore;
    std::deque<btPersistentManifold> manifoldStore;
    std::vector<JointConstraint> jointStore;

    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> joints;
    std::vector<std::pair<TouchPoint*, const btManifoldPoint*>> results;
};

Solver::Solver() : state(std::make_unique<State>()) {}
Solver::~Solver() = default;

void Solver::Solve(const Space& space, Contacts& contacts) {
    for (const Touch& touch : contacts.Touches()) state->AddTouch(touch, contacts.PointsOf(touch));
    for (const Body* body : space.Awake) {
        for (Link* link : body->Links) {
            // A link whose First is dynamic is added on that body's turn alone, so that it does
            // not come in again when the second body lists it too. Otherwise it comes in through a
            // body that lists it.
            if (link->First == body || !IsDynamic(link->First)) state->AddLink(*link);
        }
    }
    if (!state->bodies.empty()) state->Run();
}

}  // namespace Platform::Dynamics
