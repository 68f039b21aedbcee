/*
 * Keeps one line renderer filled with the points of a beam. Emit and Play both store the aim and a
 * time to stop; Emit draws at once, while Play leaves the drawing to SlowUpdate, which
 * OnPhysicsStep drives. Each update first deals with a time that has run out, then rebuilds the
 * points with new random offsets if a play is still on.
 */
#include "weapons/effects/LineController.h"

#include "platform/render/effects/LineRenderer.h"

namespace Game::Effects {

void LineController::Describe(Fields<LineController>& fields) {
    fields.Add("Renderer", &LineController::Renderer);
    fields.Add("Length", &LineController::Length);
    fields.Add("SegmentLength", &LineController::SegmentLength);
    fields.Add("Looping", &LineController::Looping);
    fields.Add("PlayDuration", &LineController::PlayDuration);
    fields.Add("UpdateRate", &LineController::UpdateRate);
    fields.Add("UseEndPointFault", &LineController::UseEndPointFault);
    fields.Add("EndPointMinFault", &LineController::EndPointMinFault);
    fields.Add("EndPointMaxFault", &LineController::EndPointMaxFault);
    fields.Add("UseSegmentFault", &LineController::UseSegmentFault);
    fields.Add("SegmentMinFault", &LineController::SegmentMinFault);
    fields.Add("SegmentMaxFault", &LineController::SegmentMaxFault);
    fields.Watch("isPlaying", &LineController::isPlaying);
}

void LineController::OnCreated() {
    if (!Renderer) Renderer = Object().Get<LineRenderer>();
    // Keeps the division below valid; a rate of 20 gives 0.05 s between updates.
    if (UpdateRate <= 0) UpdateRate = 1;
    slowUpdateProc.UpdateTime = 1 / UpdateRate;
    Stop();
}

bool LineController::IsLocal() const {
    return !Renderer->InWorldSpace;
}

void LineController::Aim(Vec3 fromPosition, Vec3 direction, float incLength) {
    // A renderer in local space needs the aim relative to its object, and the beam then moves
    // along with it. In world space the empty pose changes nothing.
    const Pose space = IsLocal() ? Inverse(Pose{Object().Position(), Object().Rotation()}) : Pose();
    lastFromPosition = space * fromPosition;
    lastDirection = space.Rotation * direction;
    lastLength = incLength > 0 ? incLength : Length;
}

void LineController::Emit(Vec3 fromPosition, Vec3 direction, float incLength) {
    Aim(fromPosition, direction, incLength);
    // isPlaying is left alone, so after a lone Emit the updates only wipe the line and do not
    // redraw it.
    timeToStop = Time::Now() + slowUpdateProc.UpdateTime;
    CreateLine();
}

void LineController::Emit() {
    Emit(Object().Position(), Object().Forward(), Length);
}

void LineController::Play(Vec3 fromPosition, Vec3 direction, float incLength) {
    Aim(fromPosition, direction, incLength);
    isPlaying = true;
    timeToStop = Time::Now() + (PlayDuration > 0 ? PlayDuration : slowUpdateProc.UpdateTime);
}

void LineController::Play() {
    Play(Object().Position(), Object().Forward(), Length);
}

void LineController::Stop() {
    isPlaying = false;
    timeToStop = Infinity;
    Clear();
}

void LineController::Clear() {
    if (Renderer) Renderer->Points.clear();
}

void LineController::SlowUpdate() {
    // A looping play is cleared here and redrawn just below. Otherwise Stop ends the play, and its
    // infinite stop time keeps later updates from stopping again.
    if (timeToStop <= Time::Now()) Looping ? Clear() : Stop();
    if (isPlaying) CreateLine();
}

void LineController::CreateLine() {
    Vec3 direction = lastDirection, end = lastFromPosition + direction * lastLength;
    if (UseEndPointFault) {
        end += GetRandomSlideVector(EndPointMinFault, EndPointMaxFault);
        // The points on the way must lie on the line to the shifted end, not on the original aim.
        direction = Normalized(end - lastFromPosition);
    }

    std::vector<Vec3>& points = Renderer->Points;
    points.assign(1, lastFromPosition);
    // The last segment takes up the remainder: 10 m in segments of 3 m gives points at 0, 3, 6 and
    // 10. A beam shorter than one segment has just its two ends.
    const int segments = SegmentLength > 0 ? FloorToInt(lastLength / SegmentLength) : 1;
    for (int i = 1; i < segments; ++i) {
        points.push_back(lastFromPosition + direction * (SegmentLength * i));
        if (UseSegmentFault) points.back() += GetRandomSlideVector(SegmentMinFault, SegmentMaxFault);
    }
    points.push_back(end);
}

// The limits apply to the size of each push, and its sign is drawn separately: 0.1 to 0.3 never
// gives less than 0.1 either way. The offset lies across the object's own z axis, and is turned
// into world space only if the renderer works there.
Vec3 LineController::GetRandomSlideVector(float minFault, float maxFault) {
    const auto push = [&] {
        const float amount = chance.Range(minFault, maxFault);
        return chance.Range(0, 2) == 0 ? -amount : amount;
    };
    const Vec3 sideways{push(), push(), 0};
    return IsLocal() ? sideways : Object().Rotation() * sideways;
}

}  // namespace Game::Effects
