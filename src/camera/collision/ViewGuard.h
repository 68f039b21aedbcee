#pragma once

#include "foundation/Game.h"
#include "platform/physics/RayHit.h"

namespace Platform {
class Camera;
}

namespace Game::Character {

class Config;

/// Keeps the camera out of walls and out of the body that it follows, in every frame. The modes measure their room
/// once a step and ease into it, so a quick turn, a blend or a shake would get ahead of them.
class ViewGuard {
public:
    LayerMask Layers = LayerMask::All();  ///< of what it keeps out of

    /// Where a camera that is meant for `wanted` may be.
    Vec3 Clear(const Config& config, Vec3 feet, Vec3 head, Vec3 wanted);
    /// Degrees by which a camera that Clear has lifted looks down, so that the body stays in the picture. It levels out
    /// for a player who looks up or aims.
    float Tilt(const Camera& camera, Vec3 head, bool aims);
    /// Under a low ceiling there may be nowhere else.
    static bool IsInBody(Vec3 point, Vec3 feet, Vec3 head);

private:
    /// How far the camera can go on a straight way; infinite if it gets there.
    float Reach(const Config& config, Vec3 from, Vec3 to);
    Vec3 Advance(const Config& config, Vec3 from, Vec3 to);
    Vec3 PullIn(const Config& config, Vec3 eye, Vec3 wanted);

    std::vector<RayHit> hits;
    float limit = Infinity;  ///< m from the head, while it holds the camera in
    float rise = 0;          ///< how far it has lifted the camera, 0..1
    float tilt = 0;          ///< degrees
};

}  // namespace Game::Character
