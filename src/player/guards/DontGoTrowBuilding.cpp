#include "player/guards/DontGoTrowBuilding.h"

#include "platform/physics/Physics.h"
#include "player/guards/DontGoThroughThings.h"

namespace Game::Character {
namespace {

constexpr int Tries = 131;
constexpr int ShortestMove = 5, LongestMove = 9;  ///< m from one try to the next
constexpr float RayHeight = 10;                   ///< m above the player
constexpr float DropHeight = 1;                   ///< m above the ground found
constexpr float Elbowroom = 0.5f;                 ///< m around that place that must be free

/// Wanders off until there is terrain below. Failing that, the last surface of any kind that it was over.
std::optional<Vec3> FindOpenGround(Vec3 candidate) {
    const int terrain = Layers::Named("Terrain");
    std::optional<Vec3> found;
    for (int i = 0; i < Tries; ++i) {
        const float distance = static_cast<float>(Random.Range(ShortestMove, LongestMove + 1));
        const float angle = Random.Range(0.f, 2 * Pi);
        candidate += Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
        const std::optional<RayHit> hit = Physics::Raycast(candidate + Up * RayHeight, Down);
        // A ray that starts inside a tall building finds the terrain under it.
        if (!hit || Physics::AnyInSphere(hit->Point + Up * DropHeight, Elbowroom)) continue;
        found = hit->Point;
        if (hit->Collider->Object().Layer() == terrain) break;
    }
    return found;
}

}  // namespace

void DontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    SceneObject& player = other.Object();
    if (player.Tag() != "Player") return;
    const std::optional<Vec3> ground = FindOpenGround(player.Position());
    if (!ground) return;
    player.SetPosition(*ground + Up * DropHeight);
    // Or it would take the way out for a fall through the wall, and put him back.
    if (const auto guard = player.Get<DontGoThroughThings>()) guard->SetPrevPostion();
}

}  // namespace Game::Character
