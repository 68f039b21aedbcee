/*
 * Lays lanes out beside the links between road points and chooses where to go at the end of one.
 * LaneEnds moves both ends of a link sideways along the normals from LineNormal and keeps them off
 * junctions with CrossRoadShift; cars and sidewalks share it with different measures. GetNextRoute
 * moves a from-to pair on by one link, after which the lane's ends have to be worked out anew. The
 * remaining functions find sidewalk points by sector and draw a linked point at random.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/sectors/SectorManager.h"

namespace Game::Traffic {

namespace {

constexpr float NoDirection = 1e-5f;  ///< m; a shorter vector has none
constexpr int JunctionLinks = 3;

}  // namespace

Vec3 TrafficManager::Unit(Vec3 v) {
    const float length = Length(v);
    return length > NoDirection ? v / length : Vec3(0);
}

Vec3 TrafficManager::CrossRoadShift(const RoadPoint* atPoint, Vec3 lineDirection, float shiftValue) {
    // Points with one or two links are road ends and bends, where lanes run right up to the point.
    // At a junction of two-lane roads, the cars' gap of two widths a lane makes four lane widths.
    if (atPoint->RoadLinks.size() < JunctionLinks) return Vec3(0);
    return lineDirection * (shiftValue * static_cast<float>(atPoint->LineCount));
}

Vec3 TrafficManager::LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius) {
    const Vec3 away = Unit(normalPoint->Point - oppositePoint->Point);
    if (normalPoint->RoadLinks.size() != 2) {
        turnRadius = 1;
        return LeftOf(away);
    }
    const std::vector<RoadLink*>& links = normalPoint->RoadLinks;
    const RoadPoint* neighbour = links[0]->Link == oppositePoint ? links[1]->Link : links[0]->Link;
    const Vec3 onwards = Unit(neighbour->Point - normalPoint->Point);
    // At a right angle the two directions differ by about 1.41, just what a mitred corner needs to
    // keep the lane's width. Turns of up to 60 degrees stay at 1.
    turnRadius = std::max(Length(away - onwards), 1.f);
    // The sum of both directions halves the bend, so the links on either side of the point get the
    // same line for their normal and their lanes meet.
    return LeftOf(Unit(away + onwards));
}

float TrafficManager::CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint) {
    const RoadLink* there = firsPoint->LinkTo(secondPoint);
    const RoadLink* back = secondPoint->LinkTo(firsPoint);
    // The two directions of a link may hold different widths; the mean gives the same spacer
    // whichever way it is asked.
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) / 2;
    if (there) return there->SpacerLineWidth;
    return back ? back->SpacerLineWidth : 0;
}

namespace {

struct LaneShape {
    float Width;        ///< m
    float JunctionGap;  ///< lane widths kept off a junction, for each lane
    float Lift;         ///< m
};

void LaneEnds(const RoadPoint* from, const RoadPoint* to, int line, const LaneShape& shape, Vec3& startLine,
              Vec3& endLine) {
    const Vec3 direction = TrafficManager::Unit(to->Point - from->Point);
    const float spacer = TrafficManager::CalculateSpacerLineWidth(from, to);
    float toTurn = 1, fromTurn = 1;
    const Vec3 toNormal = TrafficManager::LineNormal(to, from, toTurn);
    const Vec3 fromNormal = TrafficManager::LineNormal(from, to, fromTurn);
    const float laneCenter = shape.Width * (static_cast<float>(line) - 0.5f);
    const Vec3 lift(0, shape.Lift, 0);
    const float gap = shape.JunctionGap * shape.Width;
    // The normal at `to` is the left of the way travelled and is subtracted; the one at `from` is
    // the left of the way back and is added. Both ends so fall on the right-hand side.
    endLine = to->Point - TrafficManager::CrossRoadShift(to, direction, gap) -
              toNormal * (spacer + laneCenter * toTurn) + lift;
    startLine = from->Point + TrafficManager::CrossRoadShift(from, direction, gap) +
                fromNormal * (spacer + laneCenter * fromTurn) + lift;
}

}  // namespace

void TrafficManager::CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                     Vec3& endLine) const {
    constexpr float VehicleJunctionGap = 2;
    LaneEnds(from, to, line, {RoadLineSize, VehicleJunctionGap, LinePointUpShift}, startLine, endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                             Vec3& endLine) const {
    LaneEnds(from, to, line, {SideWalkLineSize, 1, 0}, startLine, endLine);
}

// `to` must have at least one link.
void TrafficManager::GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line, RandomStream& chance) {
    const std::vector<RoadLink*>& links = to->RoadLinks;
    const int count = static_cast<int>(links.size());
    const int index = chance.Range(0, count);
    RoadPoint* next = links[index]->Link;
    // Avoids going straight back by taking the link after it, which therefore comes up twice as
    // often. At a dead end the index wraps to the same link, and the route turns round.
    if (next == from) next = links[(index + 1) % count]->Link;
    from = to;
    to = next;
    if (from->LineCount < to->LineCount || from->RoadLinks.size() != 2) {
        line = chance.Range(1, to->LineCount + 1);
    } else {
        line = std::min(line, to->LineCount);
    }
}

RoadPoint* TrafficManager::FindClosestPedestrianPoint(Vec3 pos) const {
    RoadPoint* closest = nullptr;
    float nearest = Infinity;
    // Looks only in the sector that holds `pos`, so a nearer point across its border is not found,
    // and a sector without points gives null.
    for (RoadPoint* point : SidewalkPointsOf(SectorManager::Instance()->GetSector(pos))) {
        const float distance = Distance(point->Point, pos);
        if (distance < nearest) closest = point, nearest = distance;
    }
    return closest;
}

// Nothing is weighed here: the pick is random and may lead back the way one came. With a single
// link no number is drawn from the stream.
RoadPoint* TrafficManager::BestDestinationPoint(RoadPoint* point, RandomStream& chance) {
    const std::vector<RoadLink*>& links = point->RoadLinks;
    if (links.empty()) return nullptr;
    if (links.size() < 2) return links.front()->Link;
    return chance.Pick(links)->Link;
}

// The span views the map's own list, so it must not be kept across changes to that list.
std::span<RoadPoint* const> TrafficManager::SidewalkPointsOf(int sector) const {
    const auto found = sectorToSidewalkPoints.find(sector);
    return found == sectorToSidewalkPoints.end() ? std::span<RoadPoint* const>() : found->second;
}

}  // namespace Game::Traffic
