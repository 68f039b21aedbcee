/*
 * Makes the walls of buildings and what stands on or beside them, from shopfronts and signs to
 * fences and steps. Functions that return a Mesh only shape it; those that take the Works add to
 * it, for drawing and often also as a filled volume or a structure. Windows and shopfronts are not
 * modelled but picked from shared pictures by their coordinates. AddShops goes on from a count
 * kept in the Works, so the order of its calls decides which shops an edge gets.
 */
#include "art/city/buildings/Masonry.h"

namespace Art::City {

namespace {

/// Streets are dim and blue, and the sky lights a wall more the higher it gets.
Color LightAt(float height, const Facade& facade) {
    constexpr Color Low{0.86f, 0.88f, 0.93f}, Street{0.93f, 0.93f, 0.95f};
    // A tower gets to full white at 90 m, a lower building at 16 m: at 8 m its wall is halfway
    // between Street and White.
    return facade.IsTower() ? Lerp(Low, White, height / 90) : Lerp(Street, White, height / 16);
}

// Taking off 0.15 before rounding means that an edge needs 0.65 of a front to get one: 0.6 fronts
// give 0, and 1.7 give 2. AddFronts and AddShops both count with this, so that they agree.
int FrontsOf(const Edge& edge) {
    return RoundToInt(edge.Length() / FrontWidth - 0.15f);
}

Mesh Awning(const Edge& edge, Color color) {
    constexpr float Top = GroundLevel + FasciaBottom - 0.05f, Reach = 1.5f, Lip = Top - 0.6f, Hem = Lip - 0.24f;
    const Edge lip = PartOf(edge, edge.Length() / 2, edge.Length(), Reach);
    // An odd number, so that both outer stripes have the shop's colour.
    constexpr int Stripes = 7;
    Mesh cloth;
    for (int i = 0; i < Stripes; ++i) {
        const float along = edge.Length() * (i + 0.5f) / Stripes;
        const Edge high = PartOf(edge, along, edge.Length() / Stripes),
                   low = PartOf(lip, along, edge.Length() / Stripes);
        const Color stripe = i % 2 ? Chalk : color;
        cloth += Quad(At(low.From, Lip), At(high.From, Top), At(high.To, Top), At(low.To, Lip), stripe) +
                 Panel(low, Hem, Lip, stripe);
    }
    // Goes round its corners the opposite way to the cloth, so it faces down and is what one sees
    // from below.
    const Mesh lining =
        Quad(At(edge.From, Top), At(lip.From, Lip), At(lip.To, Lip), At(edge.To, Top), Lerp(color, Chalk, 0.4f));
    return cloth + lining;
}

/// A small sign that sticks out from the wall, to be read along the street.
Mesh HangingSign(const Edge& wall, const Shop& shop) {
    constexpr float Bottom = FirstFloor + 0.3f, Size = 0.95f;
    const Vec2 near = wall.Point(0, 0.25f), far = wall.Point(0, 0.25f + Size);
    const Paint paint(White, SignMaterial);
    // Two panels back to back, the second with its ends swapped, so that the picture reads the
    // right way round from both directions.
    return Panel({near, far}, Bottom, Bottom + Size, paint, IconOf(shop)) +
           Panel({far, near}, Bottom, Bottom + Size, paint, IconOf(shop));
}

void DressShop(Works& works, const Edge& front, const Shop& shop) {
    // Nine tenths of the front, so that neighbours' signs and awnings do not touch: a front of 5 m
    // keeps 0.25 m free at either end.
    const float width = front.Length() * 0.9f, bottom = GroundLevel + FasciaBottom;
    const Edge inner = PartOf(front, front.Length() / 2, width);
    works.Draw(Signboard(inner, bottom, bottom + FasciaHeight, PictureOf(shop), 0.14f, Shaded(shop.Frame, 0.8f)),
               Level::Detail);
    // What sticks out over the pavement may come between the camera and the hero.
    works.SeeThroughs.push_back(shop.HasAwning ? Awning(inner, shop.Frame) : HangingSign(front, shop));
}

}  // namespace

// `head` may be shorter than `foot` or set back from it, which gives a tapering wall.
Mesh Wall(const Edge& foot, float bottom, const Edge& head, float top, const Facade& facade) {
    const int bays = BaysOf(foot), storeys = std::max(1, RoundToInt((top - bottom) / StoreyHeight));
    // Walls start at different windows of the picture, so that it is not seen to repeat.
    const int firstBay = RoundToInt(Repeat(foot.From.x + foot.From.y, BaysPerPicture));
    const Vec2 picture(BaysPerPicture, StoreysPerPicture);
    // An edge too short for a single bay takes the plain wall colour, since there is no window to
    // show.
    const Paint paint = bays > 0 ? Paint(White, facade.Name) : Paint(facade.Wall);
    return Quad(At(foot.From, bottom), At(head.From, top), At(head.To, top), At(foot.To, bottom), paint)
        .Changed([&](Vertex& corner) {
            // Measured along the foot, so that the windows of a tapering wall stay upright.
            const float along = Dot(OnMap(corner.Position) - foot.From, foot.Direction()) / foot.Length();
            // Counted in bays and storeys, then divided by how many of them one picture holds. A
            // wall of 6 bays that starts at bay 2 runs from 2 to 8 bays, and repeats the picture
            // where it passes its end.
            corner.Uv = Vec2(firstBay + along * bays, corner.Uv.y * storeys) / picture;
            corner.Tint = corner.Tint * LightAt(corner.Position.y, facade);
        });
}

// `head` needs as many corners as `foot`, in the same order, since edges are paired by index.
Mesh Walls(const Polygon& foot, float bottom, const Polygon& head, float top, const Facade& facade) {
    Mesh walls;
    for (size_t i = 0; i < foot.size(); ++i) walls += Wall(EdgeOf(foot, i), bottom, EdgeOf(head, i), top, facade);
    return walls;
}

void AddFronts(Works& works, const Edge& edge, const FrontRow& row, int first) {
    const int count = FrontsOf(edge);
    // Too short for a front: plain stone instead, which also keeps the count out of the division
    // below.
    if (count == 0)
        return works.Draw(Patterned(Panel(edge, GroundLevel, FirstFloor, Shaded(Cream, 0.95f)), Finishes::Ashlar),
                          Level::Shell);
    constexpr float Margin = 0.004f;  // keeps the picture's top from wrapping round to its bottom
    // The picture holds the row's fronts side by side. Three fronts from number 2 on, in a row of
    // 8, start at 0.25 and take 0.375 of its width; past the end it goes on from the start.
    const Rect picture{{static_cast<float>(first) / row.Count, Margin},
                       {static_cast<float>(count) / row.Count, 1 - 2 * Margin}};
    works.Draw(Panel(edge, GroundLevel, FirstFloor, {White, row.Name}, picture), Level::Shell);
    if (row.Kind != FrontRow::Use::Shops) return;
    // The fronts are stretched to fill the edge. Front i is shop (first + i) % Count, the same one
    // that the picture shows there, so sign and front belong together.
    const float width = edge.Length() / count;
    for (int i = 0; i < count; ++i)
        DressShop(works, PartOf(edge, (i + 0.5f) * width, width), AllShops()[row.FirstShop + (first + i) % row.Count]);
}

void AddShops(Works& works, const Edge& edge) {
    // Takes the length of the first row for that of all. With 8 shops to a row, a count of 19
    // means the third row and the fourth shop in it.
    const int perRow = Fronts::ShopRows[0].Count;
    AddFronts(works, edge, Fronts::ShopRows[works.ShopCount / perRow % Fronts::ShopRows.size()],
              works.ShopCount % perRow);
    // One more than the edge has used: a shop is left out between edges, and an edge without
    // fronts moves the count on too.
    works.ShopCount += FrontsOf(edge) + 1;
}

Mesh Pilasters(const Edge& wall, float bottom, float top, int baysApart, Color color) {
    constexpr float Width = 0.42f, Depth = 0.14f;
    const int bays = std::max(1, BaysOf(wall)), spans = std::max(1, bays / baysApart);
    Mesh pilasters;
    for (int i = 0; i <= spans; ++i) {
        // The division in whole numbers puts each pilaster on the border of a bay, even where the
        // spans do not come out even: 7 bays in 3 spans give 0, 2, 4 and 7. The clamp keeps the
        // outer two within the wall.
        const float along = Clamp(wall.Length() * (bays * i / spans) / bays, Width / 2, wall.Length() - Width / 2);
        const Polygon plan = Beside(PartOf(wall, along, Width), 0, Depth);
        // Front and sides only; edge 2 lies against the wall.
        for (const int side : {3, 0, 1}) pilasters += Panel(EdgeOf(plan, side), bottom, top, color);
    }
    return pilasters;
}

void AddGroundFloor(Works& works, const Polygon& outline, const FrontRow& row, RandomStream& random) {
    // Each edge starts at its own random place in the row, so the sides of a building differ.
    for (const Edge& edge : Edges(outline)) AddFronts(works, edge, row, random.Range(0, row.Count));
    works.Fill(outline, GroundLevel, FirstFloor);
    works.Darken(outline);
    works.KeepClear(outline);
}

void AddStoreys(Works& works, const Polygon& outline, float bottom, float top, const Facade& facade, Color deck) {
    works.Draw(Walls(outline, bottom, outline, top, facade), Level::Shell);
    works.Fill(outline, bottom, top);
    // Only a tower without curtain windows has a rim in the colour of its wall; all others use the
    // trim.
    AddFlatRoof(works, outline, top, facade.Style == Windows::Curtain || !facade.IsTower() ? facade.Trim : facade.Wall,
                deck);
}

Mesh Ledge(const Polygon& outline, float height, Color color, float reach) {
    // Points of the profile are the reach from the wall and the height: out along a sloping
    // underside, then back up to the wall.
    return Sweep(outline, {{0, height - 0.3f}, {reach, height - 0.05f, color, 0.8f}, {0, height + 0.12f, color}});
}

Mesh Signboard(const Edge& edge, float bottom, float top, Rect picture, float depth, Color rim) {
    const Polygon board = Beside(edge, 0, depth);
    // Edge 0 is the outer face and carries the picture. No panel is made for edge 2, at the back;
    // the overload below and AddBillboard add their own.
    return Panel(EdgeOf(board, 0), bottom, top, {White, SignMaterial}, picture) +
           Panel(EdgeOf(board, 1), bottom, top, rim) + Panel(EdgeOf(board, 3), bottom, top, rim) +
           Floor(board, top, {rim}) + Floor(board, bottom, {rim}).InsideOut();
}

Mesh Signboard(const Edge& edge, float bottom, float width, Nameplate name) {
    const Edge part = PartOf(edge, edge.Length() / 2, width);
    // The height follows from the width, so that the name is not stretched.
    const float top = bottom + width / NameplateAspect;
    return Signboard(part, bottom, top, PictureOf(name), 0.3f) +
           Panel({part.To, part.From}, bottom, top, {White, SignMaterial}, PictureOf(name));
}

void AddBillboard(Works& works, const Edge& edge, float foot, float legs, int poster) {
    const float bottom = foot + legs, top = bottom + edge.Length() / PosterAspect;
    Mesh board = Signboard(edge, bottom, top, PosterPicture(poster), 0.3f, Chalk) +
                 Patterned(Panel({edge.To, edge.From}, bottom, top, Steel), Finishes::Ribbed);
    for (const float along : Spread(edge.Length(), edge.Length() / 2)) {
        board += Beam(At(edge.Point(along, 0.15f), foot), At(edge.Point(along, 0.15f), bottom), 0.22f, Slate, 3);
        // Braces run from 2 m behind the board up to the middle of its back.
        board += Beam(At(edge.Point(along, -2), foot), At(edge.Point(along), (bottom + top) / 2), 0.16f, Slate, 3);
    }
    works.Draw(board, Level::Trim);
    // Only the board is filled, so the space between the legs stays open.
    works.Fill(Beside(edge, 0, 0.3f), bottom, top);
}

Mesh Lattice(const Edge& edge, float bottom, float height, const Paint& paint, float repeats) {
    // As many repeats as keep the pattern's proportions, rounded to whole ones so that it ends as
    // it began: 10 m at a height of 2 m gives 5 for each repeat upward, and a short piece gets at
    // least 1.
    const float length = std::max(1.f, Round(edge.Length() / height * repeats));
    // Cut by 0.01 at the top and bottom, so that the picture does not wrap round there.
    return TwoSided(Panel(edge, bottom, bottom + height, paint, {{0, 0.01f}, {length, repeats - 0.02f}}));
}

void AddFence(Works& works, const Edge& edge, float bottom, float height, const Paint& paint, float repeats) {
    works.Draw(Lattice(edge, bottom, height, paint, repeats), Level::Trim);
    // The drawn lattice has no thickness, so Structures gets a wall 0.3 m thick in its place.
    works.Structures += Prism(Beside(edge, -0.15f, 0.15f), bottom, bottom + height, White);
}

void AddSteps(Works& works, const Edge& edge, float bottom, float top, Color color) {
    constexpr float Rise = 0.15f, Tread = 0.4f;
    const int count = RoundToInt((top - bottom) / Rise);
    Mesh steps;
    // Starts at 1 because the upper floor is the top step, and ends before `count` because the
    // ground is the last: a height of 1.5 m has 10 rises and 9 treads.
    for (int i = 1; i < count; ++i) {
        const float height = Lerp(top, bottom, static_cast<float>(i) / count);
        const Polygon tread = Beside(edge, (i - 1) * Tread, i * Tread);
        steps += Floor(tread, height, {color}) +
                 Panel(EdgeOf(tread, 0), height - (top - bottom) / count, height, Shaded(color, 0.85f));
        for (const int side : {1, 3}) steps += Panel(EdgeOf(tread, side), bottom, height, Shaded(color, 0.9f));
    }
    works.Draw(steps, Level::Trim);

    // Terrain gets a smooth ramp instead of the steps. It falls by one rise for each tread, and so
    // touches the outer edge of every step.
    const Vec3 head = At(edge.From, top), foot = At(edge.Point(0, count * Tread), bottom),
               across = At(edge.To - edge.From, 0);
    const Mesh cheek = Art::Polygon({head, foot, WithY(head, bottom)}, White);
    // The cheeks close the ramp's two sides; the second is turned inside out to face the other
    // way.
    works.Terrain += Quad(foot, head, head + across, foot + across, White) + cheek + cheek.InsideOut().Moved(across);
}

}  // namespace Art::City
