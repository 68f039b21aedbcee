/*
 * Paints rows of ground floors, side by side in one picture, and keeps the table of shops.
 * FrontPicture lays down wall and plinth, gives each front its own sheet with x = 0 at its left
 * edge, and lets the row's kind choose the painter. Painters work from back to front, so the order
 * of their calls decides what covers what. One random stream, seeded with the row's name, runs
 * through all shops of a row, so an extra draw in one shop also changes the later ones.
 */
#include "art/city/pictures/Shopfronts.h"

#include "art/city/pictures/Facades.h"
#include "platform/core/Hash.h"
#include "platform/core/Random.h"

namespace Art::City {

namespace {

constexpr Color Forest = Color::Hex(0x2f7358), Lamplight = Color::Hex(0xffe2a6);

// Rows refer to shops by position, in blocks of eight, and the sign picture places nameplates by
// the same position, so a reordering changes both.
constexpr Shop ShopTable[] = {
    {U"DRIZZLE CAFÉ", 0xe541, Teal, Chalk, Goods::Tables, true},
    {U"Pip & Petal", 0xe545, Forest, Cream, Goods::Plants, true},
    {U"NONNA ZEFFA", 0xe552, Red, Chalk, Goods::Tables, true},
    {U"Dog-Ear Books", 0xe865, Navy, Gold, Goods::Shelves, false},
    {U"HEM & HAW", 0xe54e, Rose, Navy, Goods::Clothes, true},
    {U"SUNUP GROCER", 0xe8cb, Mustard, Ink, Goods::Plants, true},
    {U"B-Side Barn", 0xe405, Plum, Chalk, Goods::Shelves, false},
    {U"SUDS CITY", 0xe54a, Denim, Chalk, Goods::Clothes, false},
    {U"Crumb & Cloud", 0xe7e9, Coral, Chalk, Goods::Shelves, true},
    {U"SPOKE FOLK", 0xe52f, Charcoal, Gold, Goods::Shelves, false},
    {U"NOODLE GUST", 0xe56c, Red, Gold, Goods::Tables, true},
    {U"Wag & Whisker", 0xe91d, Teal, Cream, Goods::Shelves, true},
    {U"SNIP SNAP", 0xe14e, Navy, Chalk, Goods::Tables, true},
    {U"GULL PHARMACY", 0xe550, Forest, Chalk, Goods::Shelves, false},
    {U"Fizzwick's", 0xe540, Plum, Gold, Goods::Tables, true},
    {U"BOLT & BRACKET", 0xe869, Mustard, Ink, Goods::Shelves, false},
    {U"PIXEL PIER", 0xe338, Denim, Gold, Goods::Shelves, false},
    {U"Tock & Daughter", 0xe334, Forest, Gold, Goods::Shelves, true},
    {U"SALTY THREADS", 0xe430, Coral, Chalk, Goods::Clothes, true},
    {U"Daub Gallery", 0xe40a, Charcoal, Chalk, Goods::Plants, false},
    {U"KITE DINER", 0xe56c, Teal, Gold, Goods::Tables, true},
    {U"HEAVE-HO GYM", 0xeb43, Red, Chalk, Goods::Clothes, false},
    {U"Blink Photo", 0xe3b0, Navy, Sky, Goods::Shelves, true},
    {U"MELON MOON", 0xe8cb, Leaf, Chalk, Goods::Plants, true},
};

constexpr std::array WareColors{Coral, Gold, Teal, Chalk, Denim, Red, Mint, Plum};
constexpr float WindowBottom = 0.6f, WindowTop = 3.1f;

// Board tops are 0.65 m apart and wares at most 0.45 m tall, so none reaches the board above, and
// the top row ends by 1.9 m, under the crossbar that DrawShop puts at 1.98 m.
void DrawShelves(const Sheet& window, float width, RandomStream& random) {
    for (const float y : {0.15f, 0.8f, 1.45f}) {
        window.Fill(0, y - 0.06f, width, 0.06f, Leather);
        // Wares are 0.24 m wide, so the random step leaves 0.06 to 0.18 m between them; the bound
        // keeps the last one inside the window.
        for (float x = 0.12f; x < width - 0.35f; x += random.Range(0.3f, 0.42f)) {
            const float height = random.Range(0.22f, 0.45f);
            window.Fill(x, y, 0.24f, height, random.Pick(WareColors), 0.04f);
        }
    }
}

void DrawClothes(const Sheet& window, float width, RandomStream& random) {
    for (const float x : Spread(width, 1.1f)) {
        const Sheet dummy = window.From(x, 0);
        dummy.Bar(0, 0.06f, 1.6f, Leather);
        dummy.Dot(0, 1.72f, 0.13f, Chalk);
        dummy.Shape({{-0.16f, 1.05f}, {0.16f, 1.05f}, {0.3f, 0.4f}, {-0.3f, 0.4f}}, random.Pick(WareColors));
        // Drawn after the skirt and 0.05 m over it, so that no gap shows at the waist.
        dummy.Shape({{-0.17f, 1},
                     {-0.2f, 1.3f},
                     {-0.36f, 1.25f},
                     {-0.24f, 1.55f},
                     {0.24f, 1.55f},
                     {0.36f, 1.25f},
                     {0.2f, 1.3f},
                     {0.17f, 1}},
                    random.Pick(WareColors));
    }
}

void DrawTables(const Sheet& window, float width, RandomStream& random) {
    window.Fill(0, 0, width, 0.85f, Lerp(Wood, Lamplight, 0.25f));
    window.Fill(0, 0.85f, width, 0.08f, Leather);
    for (const float x : Spread(width, 0.55f)) {
        window.Fill(x - 0.17f, 0.93f, 0.34f, 0.24f, random.Pick(WareColors), 0.05f);
        window.Fill(x - 0.17f, 1.12f, 0.34f, 0.08f, White, 0.04f);
    }
    for (const float x : Spread(width, 1.3f)) {
        window.Fill(x - 0.36f, 1.35f, 0.72f, 0.52f, Charcoal, 0.04f);
        for (const float y : {1.45f, 1.58f, 1.71f}) window.Fill(x - 0.26f, y, random.Range(0.3f, 0.52f), 0.04f, Chalk);
    }
    // Last, so that the tables stand in front of the counter.
    for (const float x : Spread(width, 1.8f)) {
        const Sheet table = window.From(x, 0);
        table.Bar(0, 0.08f, 0.4f, Leather);
        table.Bar(0.36f, 0.85f, 0.1f, Chalk);
        for (const float side : {-0.7f, 0.6f}) table.Fill(side, 0, 0.12f, 0.7f, Red, 0.04f);
    }
}

void DrawPlants(const Sheet& window, float width, RandomStream& random) {
    for (const float y : {0.05f, 1.05f}) {
        window.Fill(0, y - 0.06f, width, 0.06f, Leather);
        for (const float x : Spread(width, 0.7f)) {
            const Color bloom = random.Pick(std::array{Red, Gold, Coral, Chalk});
            window.Dot(x, y + 0.42f, 0.28f, Shaded(Leaf, random.Range(0.9f, 1.3f)));
            for (int i = 0; i < 4; ++i) {
                const Vec2 spot = random.InsideUnitCircle() * 0.2f;
                window.Dot(x + spot.x, y + 0.48f + spot.y, 0.07f, bloom);
            }
            // The pot comes after the foliage and hides its lowest 0.1 m, which starts at y +
            // 0.14.
            window.Fill(x - 0.2f, y, 0.4f, 0.24f, Brick);
        }
    }
}

// Expects a sheet whose x = 0 is the middle of the door. The frame adds 0.08 m on each side, so a
// 1.05 m door takes up 1.21 m.
void DrawGlassDoor(const Sheet& door, float width, Color frame) {
    door.Bar(0, width + 0.16f, WindowTop + 0.06f, frame);
    DrawGlass(door, -width / 2 + 0.06f, 0.35f, width - 0.12f, 1.9f);
    DrawGlass(door, -width / 2 + 0.06f, 2.42f, width - 0.12f, WindowTop - 2.45f);
    door.Fill(width / 2 - 0.24f, 0.9f, 0.05f, 0.45f, Gold);
}

void DrawShop(const Sheet& front, const Shop& shop, RandomStream& random) {
    constexpr float Width = 3.9f, Height = WindowTop - WindowBottom;
    // Indexed by Goods, so the order must match that enum.
    constexpr std::array DrawGoods{DrawShelves, DrawClothes, DrawTables, DrawPlants};
    const bool doorOnLeft = random.Chance(0.5f);
    // The two layouts mirror each other: with the door on the left, the window spans 1.95 to 5.85
    // m and the door is centred on 1.13; otherwise they are 0.55 to 4.45 m and 5.27, which is 6.4
    // - 1.13.
    const float left = doorOnLeft ? 1.95f : 0.55f;
    front.Fill(0.28f, 0, FrontWidth - 0.56f, FasciaBottom + FasciaHeight, shop.Frame);
    front.Fill(left, 0.14f, Width, 0.32f, Shaded(shop.Frame, 0.8f));
    const Sheet window = front.From(left, WindowBottom);
    window.Fill(-0.06f, -0.06f, Width + 0.12f, Height + 0.12f, Chalk);
    window.Fade(0, 0, Width, Height, Lerp(Lamplight, Wood, 0.55f), Lamplight);
    DrawGoods[static_cast<int>(shop.Display)](window, Width, random);
    // From here on everything lies over the goods: tinted glass, a slanting reflection, the shadow
    // from above and the crossbar.
    window.Fade(0, 0, Width, Height, Glass.WithAlpha(0.08f), Glass.WithAlpha(0.4f));
    window.Shape({{0.5f, 0}, {1.9f, Height}, {2.7f, Height}, {1.3f, 0}}, White.WithAlpha(0.16f));
    window.Shadow(0, Height, Width, 0.5f, 0.5f);
    window.Fill(0, 1.98f, Width, 0.05f, Chalk);
    DrawGlassDoor(front.From(doorOnLeft ? 1.13f : 5.27f, 0), 1.05f, Shaded(shop.Frame, 0.75f));
}

void DrawLobby(const Sheet& front, int index) {
    front.Fill(0.5f, 0, FrontWidth - 1, 3.85f, Charcoal);
    // Panes 1.25 m wide at steps of 1.33 m leave bars of 0.08 m of the charcoal ground.
    for (int pane = 0; pane < 4; ++pane) {
        DrawGlass(front, 0.58f + pane * 1.33f, 0.2f, 1.25f, 2.5f);
        DrawGlass(front, 0.58f + pane * 1.33f, 2.8f, 1.25f, 0.97f);
    }
    front.Fade(0.5f, 0.2f, FrontWidth - 1, 2.2f, Lamplight.WithAlpha(0.35f), Lamplight.WithAlpha(0));
    // In a row of four, the second and fourth get doors, painted over panes and glow.
    if (index % 2 == 1) {
        for (const float x : {2.6f, 3.8f}) DrawGlassDoor(front.From(x, 0), 1.1f, Mustard);
    }
    front.Shadow(0.5f, 3.85f, FrontWidth - 1, 0.6f, 0.5f);
}

void DrawHome(const Sheet& front, int index) {
    for (int bay = 0; bay < 2; ++bay) {
        const Sheet opening = front.From((bay + 0.5f) * BayWidth, 0);
        // Even fronts have their door in the first bay; the other bays go on to the window below.
        // In a row of four, front 0 gets a teal door and front 2 a red one.
        if (bay == 0 && index % 2 == 0) {
            const Color door = index == 0 ? Teal : Red;
            opening.Bar(0, 1.8f, 3.3f, White);
            opening.Bar(0, 1.3f, 2.4f, door);
            for (const float y : {0.25f, 1.3f}) opening.Bar(y, 0.9f, 0.85f, Shaded(door, 0.82f));
            opening.Dot(0.52f, 1.18f, 0.05f, Gold);
            DrawGlass(opening, -0.65f, 2.52f, 1.3f, 0.55f);
            continue;
        }
        opening.Shadow(-0.95f, 1.2f, 1.9f, 0.3f);
        opening.Bar(1.2f, 1.8f, 2.1f, White);
        DrawGlass(opening, -0.75f, 1.35f, 1.5f, 1.8f);
        opening.Shadow(-0.75f, 3.15f, 1.5f, 0.3f, 0.55f);
        opening.Bar(1.35f, 0.07f, 1.8f, White);
        opening.Bar(2.5f, 1.5f, 0.06f, White);
    }
}

void DrawShed(const Sheet& front, int index) {
    const Sheet middle = front.From(FrontWidth / 2, 0);
    if (index % 2 == 1) {
        middle.Bar(2.2f, 4.4f, 1.4f, Slate);
        for (int pane = 0; pane < 4; ++pane) DrawGlass(middle, -2.12f + pane * 1.08f, 2.28f, 1, 1.24f);
        return;
    }
    middle.Bar(0, 5, 3.95f, Gold);
    for (float y = 0.1f; y < 3.5f; y += 0.6f) middle.Bar(y, 5, 0.3f, Charcoal);
    // Covers the middle of the stripes, which stay visible 0.25 m wide on either side.
    middle.Bar(0, 4.5f, 3.7f, Lerp(Steel, Chalk, 0.4f));
    for (float y = 0.3f; y < 3.7f; y += 0.3f) middle.Shadow(-2.25f, y, 4.5f, 0.12f, 0.3f);
    middle.Shadow(-2.25f, 3.7f, 4.5f, 0.6f, 0.5f);
}

}  // namespace

// PlateArea takes a shop's position from its address, so pass on references into this table rather
// than copies.
std::span<const Shop> AllShops() {
    return ShopTable;
}

Canvas FrontPicture(const FrontRow& row) {
    constexpr int Size = 256;
    const float width = row.Count * FrontWidth;
    // Each front gets 256 by 256 pixels for 6.4 by 4.4 m: 40 pixels to the metre across and about
    // 58 upwards.
    Canvas canvas(Size * row.Count, Size, Lerp(Chalk, Cream, 0.5f));
    const Sheet sheet(canvas, {width, FrontHeight});
    RandomStream random(HashText(row.Name));
    for (float y = 0.55f; y < FrontHeight; y += 0.55f) sheet.Shadow(0, y, width, 0.07f, 0.2f);
    sheet.Fill(0, 0, width, 0.55f, Concrete);
    for (int i = 0; i < row.Count; ++i) {
        const Sheet front = sheet.From(i * FrontWidth, 0);
        switch (row.Kind) {
            // FirstShop + Count must not exceed the table's 24 shops; the row that starts at 16
            // uses it up to the last, 23.
            case FrontRow::Use::Shops: DrawShop(front, ShopTable[row.FirstShop + i], random); break;
            case FrontRow::Use::Lobbies: DrawLobby(front, i); break;
            case FrontRow::Use::Homes: DrawHome(front, i); break;
            case FrontRow::Use::Sheds: DrawShed(front, i); break;
        }
    }
    // Over everything, so that all fronts darken alike towards the ground.
    sheet.Fade(0, 0, width, 0.9f, Navy.WithAlpha(0.3f), Navy.WithAlpha(0));
    return canvas;
}

}  // namespace Art::City
