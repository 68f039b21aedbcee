/*
 * Paints all signs into one picture and tells where each lies in it. The same area functions serve
 * SignPicture, which draws into an area, and the lookups, which pass it through ToPicture, so a
 * change to the layout reaches both. Areas are in units from the bottom left; ToPicture turns them
 * into fractions of the picture from the top left. Shops are found by their position in AllShops()
 * and follow the nameplates.
 */
#include "art/city/pictures/Signs.h"

namespace Art::City {

namespace {

// The picture is laid out in units of a nameplate's height, from its bottom left corner: three columns of
// nameplates, then one of posters over badges.
constexpr int PixelsPerUnit = 64;
constexpr Vec2 Units(32, 16);
// Plates are one unit high, so this equals Units.y. The 16 nameplates and 24 shops fill two and a
// half columns; one more plate would land on row 8 of the third, where a poster lies.
constexpr int PlatesPerColumn = 16;
constexpr float BadgeSize = 2, PosterWidth = 8, LastColumn = 24;

struct Lettering {
    std::u32string_view Text;
    char32_t Icon;
    Color Ground, Letters;
};

/// In the order of Nameplate.
constexpr Lettering Nameplates[] = {
    {U"FAIRWIND HOSPITAL", 0xe548, Chalk, Teal},
    {U"EMERGENCY", 0xe548, Red, Chalk},
    {U"POLICE", 0xe32a, Navy, Chalk},
    {U"LUGNUT GARAGE", 0xe869, Gold, Ink},
    {U"METRO", 0xe533, Teal, Chalk},
    {U"PORT FAIRWIND", 0xe532, Navy, Chalk},
    {U"SUNSET MARINA", 0xe532, Chalk, Denim},
    {U"RESTRICTED AREA", 0xe002, Red, Chalk},
    {U"GALE ARENA", 0xe838, Navy, Gold},
    {U"PINWHEEL PIER", 0xe838, Coral, Chalk},
    {U"TERN FREIGHT", 0xe558, Chalk, Navy},
    {U"MARIGOLD BAY", 0xe430, Navy, Chalk},
    {U"HOTEL ALTO", 0xe838, Red, Cream},
    {U"KEEL & CROWN", 0xe84f, Navy, Gold},
    {U"BREEZE 88.4", 0xe03e, Teal, Chalk},
    {U"LARK PARK", 0xe545, Leaf, Chalk},
};

struct Poster {
    Lettering Title;
    std::u32string_view Slogan;
};

constexpr Poster Posters[PosterCount] = {
    {{U"ZINGO", 0xe3e7, Red, Chalk}, U"Lightning in a can"},
    {{U"AIR TERN", 0xe539, Teal, Chalk}, U"Go where it blows"},
    {{U"SUNUP", 0xe430, Gold, Navy}, U"Fresh every morning"},
    {{U"MOONBOTS", 0xe54d, Plum, Gold}, U"Now in cinemas"},
    {{U"FAIRWIND", 0xe87d, Denim, Chalk}, U"The sky's the street"},
};

// The integer division picks the column: plate 18 lies in column 1, row 2, at (8, 2).
Rect PlateArea(int index) {
    return {{index / PlatesPerColumn * NameplateAspect, index % PlatesPerColumn}, {NameplateAspect, 1}};
}

// The shop must be an element of AllShops() itself, since the index comes from its address; the
// third shop gets 16 + 2 = 18.
Rect PlateArea(const Shop& shop) {
    return PlateArea(std::size(Nameplates) + (&shop - AllShops().data()));
}

/// The last two take the room that the nameplates leave.
Rect PosterArea(int index) {
    constexpr Vec2 Size(PosterWidth, PosterWidth / PosterAspect);
    // Posters measure 8 by 4. The first three stand at x = 24 and y = 4, 8 and 12, above the two
    // rows of badges; the last two at x = 16 and y = 8 and 12.
    return {index < 3 ? Vec2(LastColumn, (index + 1) * Size.y) : Vec2(LastColumn - Size.x, (index - 1) * Size.y), Size};
}

Rect BadgeArea(Badge badge) {
    const int index = static_cast<int>(badge);
    // Four to a row: Star, index 5, lies at (24 + 2, 2).
    return {Vec2(LastColumn, 0) + Vec2(index % 4, index / 4) * BadgeSize, Vec2(BadgeSize)};
}

/// A margin is left out all round, so that neighbours do not bleed in from afar.
Rect ToPicture(Rect area) {
    constexpr float Margin = 0.04f;
    // Flips y: the plate at (0, 0) with size (8, 1) starts at (16 - 1 + 0.04) / 16 = 0.94 from the
    // top and is 0.92 / 16 = 0.0575 high.
    return {Vec2(area.Position.x + Margin, Units.y - area.Max().y + Margin) / Units, (area.Size - 2 * Margin) / Units};
}

Sheet Within(const Sheet& sheet, Rect area, Color ground) {
    const Sheet part = sheet.From(area.Position.x, area.Position.y);
    part.Fill(0, 0, area.Size.x, area.Size.y, ground);
    return part;
}

void DrawPlate(const Sheet& sheet, Rect area, const Lettering& words) {
    const Sheet plate = Within(sheet, area, words.Ground);
    // One small letter from a to z is enough: "Pip & Petal" is slanted, "SNIP SNAP" bold.
    const bool isScript = std::ranges::any_of(words.Text, [](char32_t c) { return c >= 'a' && c <= 'z'; });
    for (const float x : {0.55f, NameplateAspect - 0.55f}) plate.Icon(x, 0.5f, 0.76f, words.Icon, words.Letters);
    plate.Text(1.1f, 0.24f, NameplateAspect - 2.2f, 0.54f, words.Text, isScript ? Font::Slanted : Font::Bold,
               words.Letters);
}

void DrawPoster(const Sheet& sheet, Rect area, const Poster& poster) {
    // Binds by position, so it depends on the order of Lettering's fields.
    const auto& [title, icon, ground, letters] = poster.Title;
    const Sheet paper = Within(sheet, area, ground);
    paper.Shape({{0, 0}, {0, 4}, {3.6f, 4}, {2.4f, 0}}, White.WithAlpha(0.16f));
    paper.Dot(1.65f, 2, 1.3f, letters);
    paper.Icon(1.65f, 2, 1.9f, icon, ground);
    paper.Text(3.3f, 1.9f, 4.4f, 1, title, Font::Slanted, letters);
    paper.Text(3.3f, 1, 4.4f, 0.42f, poster.Slogan, Font::Narrow, letters);
}

void DrawClock(const Sheet& face) {
    face.Dot(1, 1, 0.94f, Mustard);
    face.Dot(1, 1, 0.85f, Chalk);
    for (int hour = 0; hour < 12; ++hour) {
        const Vec2 spot = Vec2(1) + Toward(hour * 30) * 0.7f;
        face.Dot(spot.x, spot.y, hour % 3 == 0 ? 0.07f : 0.04f, Navy);
    }
    // The hour hand comes first: 305 = 10 * 30 + 5 and 60 = 10 * 6 are the angles of ten past ten.
    // Each hand is a kite whose tail reaches a fifth of its length behind the centre.
    for (const Vec2& hand : {Toward(305) * 0.45f, Toward(60) * 0.66f}) {
        const Vec2 side = LeftOf(Normalized(hand)) * 0.07f;
        face.Shape({Vec2(1) - hand * 0.2f, Vec2(1) + side, Vec2(1) + hand, Vec2(1) - side}, Navy);
    }
}

void DrawBadges(const Sheet& sheet) {
    DrawClock(Within(sheet, BadgeArea(Badge::Clock), Cream));
    const auto icon = [&](Badge badge, char32_t symbol, Color ground, Color color) {
        Within(sheet, BadgeArea(badge), ground).Icon(1, 1, 1.7f, symbol, color);
    };
    icon(Badge::Cross, 0xe548, Chalk, Teal);
    icon(Badge::Shield, 0xe32a, Navy, Gold);
    icon(Badge::Metro, 0xe533, Teal, Chalk);
    icon(Badge::Wrench, 0xe869, Gold, Ink);
    icon(Badge::Star, 0xe8d0, Olive, Chalk);
    icon(Badge::Boat, 0xe532, Navy, Chalk);
}

}  // namespace

Rect PictureOf(const Shop& shop) {
    return ToPicture(PlateArea(shop));
}

Rect PictureOf(Nameplate nameplate) {
    return ToPicture(PlateArea(static_cast<int>(nameplate)));
}

Rect PictureOf(Badge badge) {
    return ToPicture(BadgeArea(badge));
}

Rect IconOf(const Shop& shop) {
    // The unit square round the left icon, whose centre DrawPlate puts at x = 0.55 = 0.05 + 0.5.
    return ToPicture({PlateArea(shop).Position + Vec2(0.05f, 0), {1, 1}});
}

Rect PosterPicture(int index) {
    return ToPicture(PosterArea(index));
}

Canvas SignPicture() {
    Canvas canvas(Units.x * PixelsPerUnit, Units.y * PixelsPerUnit, Slate);
    const Sheet sheet(canvas, Units);
    for (int i = 0; i < std::ssize(Nameplates); ++i) DrawPlate(sheet, PlateArea(i), Nameplates[i]);
    for (const Shop& shop : AllShops())
        DrawPlate(sheet, PlateArea(shop), {shop.Name, shop.Icon, shop.Frame, shop.Letters});
    for (int i = 0; i < PosterCount; ++i) DrawPoster(sheet, PosterArea(i), Posters[i]);
    DrawBadges(sheet);
    return canvas;
}

}  // namespace Art::City
