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
///
/// With little room behind the body the camera moves to a view past its shoulder, on the side that has room, and looks
/// where it looked. Only with no room at either side does it rise over the head, and then only as far as it must.
class ViewGuard {
public:
    LayerMask Layers = LayerMask::All();  ///< of what it keeps out of

    /// Where a camera that is meant for `wanted`, turned to `view`, may be.
    Vec3 Clear(const Config& config, Vec3 feet, Vec3 head, Vec3 wanted, Quat view);
    /// The same for a vehicle, whose box `body` in the axes of `pose` the camera may look through but never enter:
    /// where the room behind runs out it rises over the roof.
    Vec3 ClearOfVehicle(const Config& config, const Pose& pose, const Bounds& body, Vec3 wanted);
    /// Degrees by which a camera that Clear has lifted looks down, so that more of the body stays in the picture: a
    /// few at most, since a view down on his head shows nothing of where he goes. It levels out for a player who looks
    /// up or aims.
    float Tilt(const Camera& camera, Vec3 head, bool aims);
    /// Under a low ceiling there may be nowhere else.
    static bool IsInBody(Vec3 point, Vec3 feet, Vec3 head);

    float Shoulder() const { return shoulder; }
    float Side() const { return side; }

private:
    /// How far the camera can go on a straight way; infinite if it gets there.
    float Reach(const Config& config, Vec3 from, Vec3 to);
    Vec3 Advance(const Config& config, Vec3 from, Vec3 to);
    Vec3 PullIn(const Config& config, Vec3 eye, Vec3 wanted);
    /// The view past the shoulder on the side `towards` (1 right, -1 left), and how much room it has, 0..1.
    Vec3 PastShoulder(const Config& config, Vec3 eye, Vec3 right, Vec3 back, float towards, float& room);

    std::vector<RayHit> hits;
    float limit = Infinity;  ///< m from the head, while it holds the camera in
    float shoulder = 0;      ///< how far it has moved to the view past his shoulder, 0..1
    float side = 1;          ///< which shoulder: 1 right, -1 left, and between while it changes over
    float rise = 0;          ///< how far it has lifted the camera, 0..1
    float tilt = 0;          ///< degrees
};

}  // namespace Game::Character
