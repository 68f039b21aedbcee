/*
 * Paints the streets and plants their medians. For each street, both ends are settled first: at a
 * junction the approach gets its crossing, stop line and arrows, and the lane lines start beyond
 * them. The lines are then drawn between the two points found. Offsets across a street are
 * measured from its middle, positive to the right of the line's direction.
 */
#include "art/city/ground/Ground.h"

namespace Art::City {

namespace {

constexpr Color WhitePaint = Color::Hex(0xeeeeea), YellowPaint = Color::Hex(0xf5c84e);
constexpr float LineWidth = 0.16f;

Mesh Stripe(const Edge& line, float from, float to, float out, float width, Color color) {
    return PaintedLine({line.Point(from, out), line.Point(to, out)}, width, color, RoadLevel);
}

void Dash(Works& works, const Edge& line, float out, Color color) {
    // Each dash reaches 1.5 m either way from its point, which leaves about 5 m open between them.
    constexpr float Spacing = 8, Length = 3;
    for (const float along : Spread(line.Length(), Spacing))
        works.Draw(Stripe(line, along - Length / 2, along + Length / 2, out, LineWidth, color), Level::Marking);
}

/// It points back along the line.
Mesh Arrow(const Edge& line, float along, float out) {
    const Polygon head{line.Point(along, out), line.Point(along + 1.5f, out + 0.5f),
                       line.Point(along + 1.5f, out - 0.5f)};
    // The tip is at `along`, nearest the junction, and the shaft trails behind it, the way
    // arriving traffic drives.
    return Painted(head, WhitePaint, RoadLevel) + Stripe(line, along + 1.5f, along + 3.8f, out, 0.26f, WhitePaint);
}

/// `line` leads away from the junction's mouth, so the traffic that arrives is on its left.
void MarkApproach(Works& works, const Edge& line, const Profile& section) {
    // Half a metre stays bare at either side of the road.
    const float width = 2 * section.HalfWidth() - 1;
    Mesh crossing;
    for (const float across : Spread(width, 1.25f))
        crossing += Stripe(line, CrossingStart, CrossingStart + CrossingLength, across - width / 2, 0.62f, WhitePaint);
    works.Draw(crossing, Level::Marking);

    const float lanes = section.Lanes * LaneWidth;
    // A stripe far wider than it is long: 0.4 m along the street and as wide as all arriving lanes
    // together, centred on them.
    Mesh signs = Stripe(line, StopLine - 0.4f, StopLine, -section.Median - lanes / 2, lanes, WhitePaint);
    // A street with one lane each way gets no arrows.
    for (int lane = 1; section.Lanes > 1 && lane <= section.Lanes; ++lane)
        signs += Arrow(line, StopLine + 2.5f, -section.LaneCenter(lane));
    works.Draw(signs, Level::Decal);
}

void PlantMedian(Works& works, const Edge& line, float halfWidth) {
    const Polygon island = Chamfered(Beside(line, -halfWidth, halfWidth), 0.8f);
    // The kerb's last step ends 0.3 m in, exactly where the lawn begins.
    works.Lay(Sweep(island, {{0, RoadLevel}, {-0.08f, GroundLevel, Concrete}, {-0.3f, GroundLevel, Chalk}}) +
              Floor(Inset(island, 0.3f), GroundLevel, Finishes::Lawn));
    int count = 0;
    for (const float along : Spread(line.Length(), 5.5f)) {
        const bool isPalm = count++ % 2 == 0;
        // The count has already gone up here, so the first plant is turned by 137 and the next by
        // 274 degrees, which hides the repetition.
        works.Place(isPalm ? Prop::Palm : Prop::FlowerBush, line.Point(along), count * 137, isPalm ? 1.1f : 1);
    }
}

void MarkLanes(Works& works, const Edge& line, const Profile& section) {
    // Median is half the strip's width. Above 1 m it is planted, at 0 it is a dashed yellow line,
    // and anything between gets a solid yellow line along each side.
    if (section.Median > 1) PlantMedian(works, line, section.Median - 0.2f);
    if (section.Median == 0) Dash(works, line, 0, YellowPaint);
    for (const float side : {-1.f, 1.f}) {
        const auto solid = [&](float out, Color color) {
            works.Draw(Stripe(line, 0, line.Length(), side * out, LineWidth, color), Level::Marking);
        };
        // Set in by half a line, so that the paint ends at the median's edge and stays out of the
        // lane.
        if (section.Median > 0 && section.Median <= 1) solid(section.Median - LineWidth / 2, YellowPaint);
        // Lines between lanes only: three lanes have two, and a single lane has none.
        for (int lane = 1; lane < section.Lanes; ++lane)
            Dash(works, line, side * (section.Median + lane * LaneWidth), WhitePaint);
        solid(section.Median + section.Lanes * LaneWidth, Lerp(WhitePaint, Finishes::Tarmac.Tint, 0.35f));
    }
    // Noise from the street's start stands in for a random stream, so the spot stays the same on
    // every run.
    const Vec2 manhole = line.Point(line.Length() * (0.3f + 0.4f * Noise(line.From)), section.LaneCenter(1));
    works.Draw(Painted(Circle(manhole, 0.5f, 8), Asphalt, RoadLevel), Level::Decal);
}

}  // namespace

void MarkStreets(Works& works, const StreetPlan& plan) {
    for (const Street& street : plan.Streets) {
        const auto linesStart = [&](int node) {
            const Edge leaving = plan.Leaving(node, street);
            // Without a junction there is no mouth to measure from, so the lines begin 1.5 m from
            // the end.
            if (!plan.Nodes[node].IsJunction()) return leaving.Point(1.5f);
            const Edge fromMouth{leaving.Point(plan.Mouth(node, street)), leaving.To};
            MarkApproach(works, fromMouth, street.Section);
            return fromMouth.Point(StopLine);
        };
        MarkLanes(works, {linesStart(street.From), linesStart(street.To)}, street.Section);
    }
}

}  // namespace Art::City
