/*
 * Raises a tower in one of six styles from a podium that fills its plot. BuildTower builds the
 * podium first, finds the room above it with RoomWithin, and passes a Shaft with that space to the
 * chosen style. The styles take their outlines from Plan and their heights from FloorAt, so parts
 * that stand on one another meet at the same floor. Podium and style share one random stream, so
 * their order affects the result.
 */
#include "art/city/buildings/Buildings.h"

namespace Art::City {

namespace {

using namespace Facades;

constexpr Color Deck = Color::Hex(0xb4b9c2), Verdigris = Color::Hex(0x63b8a4);

/// What a style builds on: the rectangle over the podium's roof.
struct Shaft {
    // Works and stream are references to the caller's, so a Shaft must not outlive the call that
    // it is made for.
    Works& Site;
    RandomStream& Chance;
    const Facade& Look;
    Vec2 Center, Size;
    float Bottom, Top;

    /// The floor nearest to that share of the height.
    float FloorAt(float share) const { return Bottom + Round((Top - Bottom) * share / StoreyHeight) * StoreyHeight; }
    // Both arguments are shares of the full Size, and the shift is measured from the centre. A
    // shift of 0.12 on a 30 m side moves the plan by 3.6 m.
    Polygon Plan(Vec2 share = Vec2(1), Vec2 shift = Vec2(0)) const {
        return Rectangle(Center + shift * Size, Size * share);
    }
};

// The offsets in the sweep are negative to draw the sides in, by 0.33 m at the tip.
void AddMast(Works& works, Vec2 spot, float foot, float height) {
    const Polygon plan = Circle(spot, 0.55f, 4);
    works.Draw(Sweep(plan, {{0, foot},
                            {-0.15f, foot + height * 0.5f, Chalk},
                            {-0.22f, foot + height * 0.7f, Red},
                            {-0.33f, foot + height, Chalk}}),
               Level::Shell);
}

/// Ribs at the corners, which carry a tier's edges up past its roof.
void AddButtresses(Works& works, const Polygon& plan, float bottom, float top, Color color) {
    // A post is 1.7 m wide and its middle lies 0.45 m inside the corner, so it stands 0.4 m proud
    // of both walls.
    for (const Vec2& corner : Inset(plan, 0.45f)) {
        const Polygon post = Rectangle(corner, Vec2(1.7f));
        works.Draw(Band(post, bottom, Shaded(color, 0.9f), post, top + 1.2f, color) +
                       Pyramid(post, top + 1.2f, top + 2.6f, color),
                   Level::Trim);
    }
}

/// Stone, stepping back to a pointed crown.
void Stepped(const Shaft& shaft) {
    const Facade& facade = shaft.Look;
    // Heights are shares of the whole shaft and not of one tier, so they must rise and end at 1.
    // The second tier runs from FloorAt(0.5) to FloorAt(0.76).
    constexpr struct { float Width, Height; } Tiers[] = {{1, 0.5f}, {0.8f, 0.76f}, {0.6f, 0.92f}, {0.4f, 1}};
    float bottom = shaft.Bottom;
    for (const auto& [width, height] : Tiers) {
        const Polygon plan = shaft.Plan(Vec2(width));
        AddStoreys(shaft.Site, plan, bottom, shaft.FloorAt(height), facade, Deck);
        AddButtresses(shaft.Site, plan, bottom, shaft.FloorAt(height), facade.Wall);
        bottom = shaft.FloorAt(height);
    }
    shaft.Site.Build(
        Pyramid(shaft.Plan(Vec2(0.26f)), bottom, bottom + 11, shaft.Chance.Chance(0.5f) ? Gold : Verdigris),
        Level::Shell);
}

/// Glass with cut corners, drawn in at the top.
void Crystal(const Shaft& shaft) {
    const Facade& facade = shaft.Look;
    // The head is scaled from the plan and so has the same corners in the same order, which Walls
    // needs to pair the edges of foot and head.
    const Polygon plan = Chamfered(shaft.Plan(), 4.5f), head = Scaled(plan, 0.62f);
    const float shoulder = shaft.FloorAt(0.82f), top = shaft.FloorAt(1);
    shaft.Site.Build(Walls(plan, shaft.Bottom, plan, shoulder, facade) + Walls(plan, shoulder, head, top, facade),
                     Level::Shell);
    // The last belt sits at the shoulder and covers the seam where the walls begin to lean. Its
    // share must stay equal to the shoulder's.
    for (const float share : {0.28f, 0.55f, 0.82f}) {
        const float y = shaft.FloorAt(share);
        shaft.Site.Draw(
            Sweep(plan, {{0, y - 1}, {0.35f, y - 0.7f, Chalk}, {0.35f, y, Chalk}, {-0.2f, y + 0.2f, Chalk}}),
            Level::Trim);
    }
    AddFlatRoof(shaft.Site, head, top, Chalk, Deck);
    shaft.Site.Structures += Floor(head, top, {});
    AddMast(shaft.Site, shaft.Center, top, 18);
}

/// Round, under a halo.
void Drum(const Shaft& shaft) {
    constexpr int Sides = 14;
    const Facade& facade = shaft.Look;
    const Polygon plan = Oval(shaft.Center, shaft.Size * 0.52f, Sides), lantern = Scaled(plan, 0.6f);
    // The shaft must be tall enough for these to be different floors, or the lantern has no
    // height. Ten storeys give 9 and 10, but four give 4 and 4.
    const float roof = shaft.FloorAt(0.9f), top = shaft.FloorAt(1);
    AddStoreys(shaft.Site, plan, shaft.Bottom, roof, facade, Deck);
    shaft.Site.Build(Walls(lantern, roof, lantern, top - 1.5f, BlueGlass), Level::Shell);
    // The halo reaches 3.5 m out, and the floor is widened by the same amount to close its top.
    shaft.Site.Build(Sweep(lantern, {{0, top - 1.5f}, {3.5f, top - 0.4f, Chalk, 0.8f}, {3.5f, top, facade.Wall}}) +
                         Floor(Inset(lantern, -3.5f), top, Finishes::RoofDeck.Tinted(Chalk)),
                     Level::Shell);
    AddMast(shaft.Site, shaft.Center, top, 10);
}

/// A glass slab that runs through a lower, solid one.
void Crossed(const Shaft& shaft) {
    const Facade& solid = shaft.Look;
    const Polygon wide = shaft.Plan({1, 0.66f}), tall = shaft.Plan({0.58f, 1});
    AddStoreys(shaft.Site, wide, shaft.Bottom, shaft.FloorAt(0.78f), solid, Deck);
    // Compares addresses and not contents, so Look has to refer to WhiteGrid itself. A copy of it
    // would get the gold glass.
    AddStoreys(shaft.Site, tall, shaft.Bottom, shaft.FloorAt(1), &solid == &WhiteGrid ? BlueGlass : GoldGlass, Deck);
    AddRoofClutter(shaft.Site, tall, shaft.FloorAt(1), Chalk, shaft.Chance);
    const Nameplate name = shaft.Chance.Pick(std::array{Nameplate::Bank, Nameplate::Radio, Nameplate::Hotel});
    for (const Edge& edge : Edges(tall))
        shaft.Site.Draw(Signboard(edge, shaft.FloorAt(1) - 3.6f, std::min(edge.Length() - 2, 20.f), name),
                        Level::Shell);
}

/// Steps down to one side, with a garden on every step.
void Cascade(const Shaft& shaft) {
    const Facade& facade = shaft.Look;
    const float way = shaft.Chance.Chance(0.5f) ? 1 : -1;
    constexpr struct { float Width, Height; } Tiers[] = {{1, 0.55f}, {0.76f, 0.8f}, {0.52f, 1}};
    float bottom = shaft.Bottom;
    for (const auto& [width, height] : Tiers) {
        // The shift keeps all tiers flush on one side: half the width plus (1 - width) / 2 is 0.5
        // for any width. The steps open on the other side.
        const Polygon plan = shaft.Plan({width, 0.7f + 0.3f * width}, {way * (1 - width) / 2, 0});
        AddStoreys(shaft.Site, plan, bottom, shaft.FloorAt(height), facade, Finishes::Lawn.Tint);
        bottom = shaft.FloorAt(height);
        for (const float across : {-0.24f, 0.2f}) {
            // Lands 0.12 of the size in from the open side, which is the middle of the first two
            // steps. The first tier starts at -0.5 and the next at -0.26, and 0.62 - 1 gives
            // -0.38.
            const Vec2 spot = shaft.Center + Vec2(way * (0.62f - width), across) * shaft.Size;
            shaft.Site.Place(across < 0 ? Prop::LimeTree : Prop::BlossomTree, At(spot, bottom), bottom * 50, 0.8f);
        }
    }
}

/// A slab under a glass wedge.
void Wedge(const Shaft& shaft) {
    const Facade& facade = shaft.Look;
    const float shoulder = shaft.FloorAt(0.86f), top = shaft.FloorAt(1) + 4;
    AddStoreys(shaft.Site, shaft.Plan(), shaft.Bottom, shoulder, facade, Deck);
    const Polygon foot = shaft.Plan(Vec2(0.78f));
    // With a shift of 0.31 and half a width of 0.08, one side of the head ends at 0.39, right
    // above the foot's. So one of the two glass sides is upright and the other takes the whole
    // slope.
    const Polygon head = shaft.Plan({0.16f, 0.78f}, {shaft.Chance.Chance(0.5f) ? 0.31f : -0.31f, 0});
    Mesh wedge = Floor(head, top, Finishes::RoofDeck.Tinted(Chalk));
    for (const int slope : {1, 3}) wedge += Wall(EdgeOf(foot, slope), shoulder, EdgeOf(head, slope), top, TealGlass);
    for (const int cheek : {0, 2}) {
        const Edge low = EdgeOf(foot, cheek), high = EdgeOf(head, cheek);
        wedge +=
            Patterned(Quad(At(low.From, shoulder), At(high.From, top), At(high.To, top), At(low.To, shoulder), Chalk),
                      Finishes::Slabs);
    }
    shaft.Site.Build(wedge, Level::Shell);
    AddMast(shaft.Site, Centroid(head), top, 9);
}

/// The largest upright rectangle round the plot's middle.
Rect RoomWithin(const Polygon& plot) {
    const Vec2 center = Centroid(plot);
    Vec2 size(0);
    // Grows the rectangle in half-metre steps, first to 15 m on both axes while y starts from
    // nothing, then without a limit, x before y. Without the first round, x could use up a slanted
    // plot and leave a sliver. Only corners are tested, which is enough for a convex plot.
    for (const int axis : {0, 1, 0, 1}) {
        const auto fits = [&](Vec2 tried) {
            return std::ranges::all_of(Rectangle(center, tried), [&](Vec2 corner) { return Depth(plot, corner) > 0; });
        };
        Vec2 step(0);
        step[axis] = 0.5f;
        const float limit = size.y == 0 ? 15 : Infinity;
        while (size[axis] < limit && fits(size + step)) size += step;
    }
    return {center - size / 2.f, size};
}

void AddPodium(Works& works, const Polygon& plot, const Polygon& land, float top, RandomStream& random) {
    const bool hasShops = random.Chance(0.6f);
    for (const Edge& edge : Edges(plot)) {
        if (hasShops && FacesStreet(edge, land)) {
            AddShops(works, edge);
        } else {
            AddFronts(works, edge, Fronts::Lobbies, 0);
        }
    }
    const Facade& facade = random.Pick(Facades::Street);
    // AddStoreys starts at the first floor, so the ground floor is filled here.
    works.Fill(plot, GroundLevel, FirstFloor);
    AddStoreys(works, plot, FirstFloor, top, facade, Color::Hex(0xcfc8ba));
    works.Draw(Ledge(plot, FirstFloor, Chalk), Level::Detail);
    for (const Edge& edge : Edges(plot)) {
        if (FacesStreet(edge, land)) works.Draw(Pilasters(edge, FirstFloor, top, 3, Chalk), Level::Detail);
    }
    works.Darken(plot);
    works.KeepClear(plot);
}

}  // namespace

void BuildTower(Works& works, const Tower& tower, const Polygon& plot, const Polygon& land, RandomStream& random) {
    constexpr std::array Styles{Stepped, Crystal, Cascade, Drum, Crossed, Wedge};
    // The setback comes off the whole width, 2.5 m on either side. Room of 39.5 by 29.5 m gives a
    // shaft of 31 by 24.5 m; room of 5 m or less would leave nothing to build on.
    constexpr Vec2 Setback(5), Widest(31);
    const float podium = AboveStoreys(random.Range(2, 5));
    AddPodium(works, plot, land, podium, random);
    const Rect room = RoomWithin(plot);
    // Style is an unchecked index and must be from 0 to 5. Height is that of the top and not of
    // the shaft, so it has to lie above the podium.
    Styles[tower.Style](
        {works, random, tower.Look, room.Center(), glm::min(room.Size - Setback, Widest), podium, tower.Height});
}

}  // namespace Art::City
