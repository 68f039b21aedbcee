/*
 * Describes, hashes or checks the scene as a whole. Hashing and checking share Walk, which visits
 * each object before its children, and TransformOf, which lays out an object's local position,
 * rotation and scale as ten floats.
 */
#include "playtest/State.h"

#include "platform/core/Hash.h"
#include "platform/scene/Inspect.h"
#include "platform/scene/World.h"

namespace Playtest {

using namespace Platform;

namespace {

using Transform = std::array<float, 10>;

Transform TransformOf(const SceneObject& object) {
    const auto [position, rotation] = object.LocalPose();
    const Vec3 scale = object.LocalScale();
    return {position.x, position.y, position.z, rotation.x, rotation.y,
            rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
}

void Walk(std::span<SceneObject* const> objects, FunctionRef<void(const SceneObject&)> visit) {
    for (const SceneObject* object : objects) {
        visit(*object);
        Walk(object->ChildList(), visit);
    }
}

}  // namespace

Data DescribeScene() {
    Data::List roots;
    for (const SceneObject* root : World::Current().Roots()) roots.push_back(DescribeTree(*root));
    return roots;
}

std::uint64_t HashScene() {
    std::uint64_t hash = HashText(DescribeScene().ToJson());
    // A description gives a rotation as angles, which hide the smallest differences.
    Walk(World::Current().Roots(), [&](const SceneObject& object) {
        // Takes the exact bits, so even 0 and -0 differ. Ten floats in an array leave no padding
        // that could bring in stray bytes.
        const auto bytes = std::bit_cast<std::array<char, sizeof(Transform)>>(TransformOf(object));
        // Each hash seeds the next, so the order of the objects counts as well as their values.
        hash = HashText({bytes.data(), bytes.size()}, hash);
    });
    return hash;
}

void RequireFiniteTransforms() {
    Walk(World::Current().Roots(), [](const SceneObject& object) {
        const Transform transform = TransformOf(object);
        // Returns from the visit only; the walk goes on to the next object.
        if (std::ranges::all_of(transform, [](float number) { return std::isfinite(number); })) return;
        throw Error("the transform of {} is not finite: {}", object.Path(), fmt::join(transform, " "));
    });
}

}  // namespace Playtest
