#include "camera/collision/ViewGuard.h"

#include "camera/collision/ViewCollision.h"
#include "camera/utils/CameraMath.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

// All in metres.
constexpr float Clearance = 0.2f;    ///< more than the corners of the usual near plane reach, at the widest view
constexpr float Skin = 0.01f;        ///< left to what was hit, so that the next cast does not start in it
constexpr float AboveFeet = 0.3f;    ///< a point of the body that is sure to be in the open
constexpr float HeadRadius = 0.42f;  ///< with hair, around the head point
constexpr float BodyRadius = 0.45f;  ///< with shoulders and cape
constexpr float Overhead = 0.45f;    ///< above the head point: over his hair
constexpr float OutOfHead = 0.5f;    ///< from the head point: the near plane cuts no hair
constexpr float InFromHead = 0.1f;   ///< more than that, where it comes in beside his head by itself

// m of room behind the body's axis over which the view moves past his shoulder. Further out the whole body is in the
// picture with room to spare.
constexpr float ShoulderFrom = 2.2f;
constexpr float ShoulderAt = 1.2f;
// The view past his shoulder, from the head point: enough to the side that his head is beside the middle of the
// picture, not in it, and a little below, so that his head is in its upper half whatever the pitch.
constexpr float ShoulderOut = 0.5f;
constexpr float ShoulderBelow = 0.15f;
constexpr float ShoulderBack = 1.3f;  ///< behind that, along the view, where there is room
// With little room behind, m aside per m behind: his head stays about 29 degrees off the middle of the picture.
constexpr float AsideBack = 0.55f;
constexpr float BetterSide = 0.3f;  ///< more of the room, 0..1, that the other side must have to change over to it
/// m behind his head, at the least, where it swings from one shoulder to the other.
constexpr float SwingsFrom = 1.15f;

// Per second, of the way that is left.
constexpr float ReleaseRate = 5;
constexpr float ToShoulderRate = 10;
constexpr float FromShoulderRate = 3;
constexpr float TiltRate = 7;
constexpr float SideSpeed = 5;  ///< of the way from one shoulder to the other, which is 2

/// m out from a vehicle's sides and ends over which a camera below its roof rises onto it.
constexpr float OntoTheRoof = 1;
/// m over the roof, and the clearance, that it rises to: low over it, the roof would fill the picture.
constexpr float OverTheRoof = 0.7f;

constexpr float Negligible = 0.001f;
constexpr float SteepestTilt = 4;  ///< degrees beyond the player's own pitch
constexpr float LevelsOutAt = 25;  ///< degrees of looking up

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = Normalized(to - from);
    return Distance(point, from + along * Clamp(Dot(point - from, along), 0, Distance(from, to)));
}

float Square(float value) {
    return value * value;
}

float Approach(float current, float wanted, float rate) {
    return Lerp(wanted, current, std::exp(-rate * Time::Delta()));
}

}  // namespace

Vec3 ViewGuard::Clear(const Config& config, Vec3 feet, Vec3 head, Vec3 wanted, Quat view) {
    const Vec3 eye = Advance(config, feet + Up * AboveFeet, head);
    const Vec3 behind = PullIn(config, eye, wanted);
    const Vec3 back = -(view * Forward);

    const float room = DistanceToSegment(behind, feet, eye);
    const float toShoulder = SmoothStep(0, 1, InverseLerp(ShoulderFrom, ShoulderAt, room));
    shoulder = Approach(shoulder, toShoulder, toShoulder > shoulder ? ToShoulderRate : FromShoulderRate);
    Vec3 place = behind;
    if (shoulder < Negligible) {
        // Back behind him, the right shoulder is the first choice again.
        shoulder = 0;
        side = 1;
    } else {
        const Vec3 right = VectorXZ(view * Right);
        float rightRoom = 0, leftRoom = 0;
        const Vec3 atRight = PastShoulder(config, eye, right, back, 1, rightRoom);
        const Vec3 atLeft = PastShoulder(config, eye, right, back, -1, leftRoom);
        float towards = side >= 0 ? 1.f : -1.f;
        if (towards > 0 ? leftRoom > rightRoom + BetterSide : rightRoom > leftRoom + BetterSide) towards = -towards;
        // It swings from one shoulder to the other behind his head where there is room for it, and where there is
        // none it cuts across: a way through his head, or over it, would show nothing of where he goes.
        const float behindHead = Length(Flat(Lerp(atLeft, atRight, 0.5f) - eye));
        side = behindHead < SwingsFrom ? towards : MoveTowards(side, towards, SideSpeed * Time::Delta());
        const Vec3 pastShoulder = Lerp(atLeft, atRight, (side + 1) / 2);
        place = Advance(config, pastShoulder, Lerp(behind, pastShoulder, shoulder));
    }

    // Out of his body: outwards where there is room, and with no room at either side, over his hair.
    Vec3 fromAxis = Flat(place - eye);
    if (const float aside = Length(fromAxis); aside < OutOfHead) {
        const Vec3 outwards = aside > ShortestDirection ? fromAxis / aside : VectorXZ(back);
        place = Advance(config, place, place + outwards * (OutOfHead - aside));
        fromAxis = Flat(place - eye);
    }
    const float rises = SmoothStep(1, 0, InverseLerp(BodyRadius, OutOfHead, Length(fromAxis)));
    rise = rises * std::max(eye.y + Overhead - place.y, 0.f);
    return rise > 0 ? Advance(config, place, place + Up * rise) : place;
}

Vec3 ViewGuard::ClearOfVehicle(const Config& config, const Pose& pose, const Bounds& body, Vec3 wanted) {
    shoulder = 0;
    side = 1;
    rise = 0;
    // Over the highest corner, so that a car on a slope or on its back is cleared as well, where nothing but a ceiling
    // can be.
    const float top = body.Transformed(ToMatrix(pose)).Max.y + Clearance + OverTheRoof;
    const Vec3 middle = pose * body.Center();
    const Vec3 eye = Advance(config, middle, {middle.x, top, middle.z});
    const Vec3 behind = PullIn(config, eye, wanted);

    // Rising gently as it nears the body, so that it never jumps onto the roof.
    const Vec3 local = Inverse(pose) * behind;
    const Vec2 out = glm::max(glm::max(Vec2(body.Min.x, body.Min.z) - Clearance - Vec2(local.x, local.z),
                                       Vec2(local.x, local.z) - Vec2(body.Max.x, body.Max.z) - Clearance),
                              0.f);
    const float onto = SmoothStep(1, 0, InverseLerp(0, OntoTheRoof, Length(out)));
    const float lift = onto * std::max(top - behind.y, 0.f);
    return lift > 0 ? Advance(config, behind, behind + Up * lift) : behind;
}

Vec3 ViewGuard::PastShoulder(const Config& config, Vec3 eye, Vec3 right, Vec3 back, float towards, float& room) {
    const Vec3 aside = eye + right * (towards * ShoulderOut) + Down * ShoulderBelow;
    const float wide = Distance(eye, aside);
    const Vec3 beside = MoveTowards(eye, aside, Reach(config, eye, aside));
    const float backwards = std::min(Reach(config, beside, beside + back * ShoulderBack), ShoulderBack);
    room = (std::min(Distance(eye, beside) / wide, 1.f) + backwards / ShoulderBack) / 2;
    // Close behind him it comes in towards his head, so that his head stays as far from the middle of the picture,
    // but never so far in that the near plane would cut it.
    const float out = Length(Flat(beside - eye));
    const float in =
        std::max(backwards * AsideBack, std::sqrt(std::max(Square(OutOfHead + InFromHead) - Square(backwards), 0.f)));
    const Vec3 away = beside + back * backwards;
    return Advance(config, away, away - right * (towards * std::max(out - in, 0.f)));
}

float ViewGuard::Tilt(const Camera& camera, Vec3 head, bool aims) {
    const Vec3 view = camera.Object().Forward(), toHead = head - camera.Position();
    const float viewDown = -Degrees(ToSpherical(view).Pitch);
    const float headDown = Degrees(std::atan2(-toHead.y, Dot(toHead, VectorXZ(view))));
    const float needed = std::clamp(headDown - viewDown, 0.f, SteepestTilt);
    const float wanted = aims || rise == 0 ? 0 : needed * InverseLerp(-LevelsOutAt, 0, viewDown);
    tilt = Approach(tilt, wanted, TiltRate);
    return tilt;
}

Vec3 ViewGuard::PullIn(const Config& config, Vec3 eye, Vec3 wanted) {
    const float length = Distance(eye, wanted);
    // It gives way at once, and lets go gently.
    limit = limit < length - Skin ? Lerp(length, limit, std::exp(-ReleaseRate * Time::Delta())) : Infinity;
    limit = std::min(limit, Reach(config, eye, wanted));
    return MoveTowards(eye, wanted, limit);
}

Vec3 ViewGuard::Advance(const Config& config, Vec3 from, Vec3 to) {
    return MoveTowards(from, to, Reach(config, from, to));
}

float ViewGuard::Reach(const Config& config, Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    if (length < ShortestDirection) return Infinity;
    const QueryFilter solids{Layers, Triggers::Ignore};
    Physics::SphereCastAll(hits, from, Clearance, to - from, length, solids);
    const float sphere = ViewCollision::NearestSolid(hits, config);
    // The sphere does not see what it touches from the start.
    Physics::RaycastAll(hits, from, to - from, length + Clearance, solids);
    const float ray = ViewCollision::NearestSolid(hits, config) - Clearance;
    return std::max(std::min(sphere, ray) - Skin, 0.f);
}

bool ViewGuard::IsInBody(Vec3 point, Vec3 feet, Vec3 head) {
    return DistanceToSegment(point, feet, head) < HeadRadius;
}

}  // namespace Game::Character
