/*
 * Turns shapes, sprites, icons and text into quads for the batch. Begin resets the state, and the
 * Set methods change it for the draws that follow. These convert units to dots, snap them where
 * dots are pixels, take a picture from the atlas where one is needed, and end in DrawQuad, which
 * applies cuts and colour; DrawTriangle alone goes straight to the batch. End flushes what is
 * queued, though a full atlas does so earlier. Cuts are only viewed, so their array must outlive
 * the draws.
 */
#include "platform/render/flat/Painter.h"

namespace Platform {
namespace {

constexpr int AtlasSide = 2048;
// Anything larger, in dots, is drawn from a smaller picture.
constexpr float LargestGlyph = 400;
constexpr float LargestCorner = 450;
/// Up to this size, in dots, letters are placed to a part of a pixel; larger ones are evenly spaced without.
constexpr float LargestShiftedGlyph = 40;
// At most four pictures for a small letter of one size: moved right by 0, 1/4, 1/2 or 3/4 of a
// pixel.
constexpr int ShiftsPerPixel = 4;
/// From this many dots, the plain middle of a shape is worth a draw call of its own, which reads no texture.
constexpr float SmallestPlainArea = 80 * 80;

/// A convex outline with a corner to spare for each cut, and two for a soft one.
struct Polygon {
    std::array<Vec4, 8> Corners;  ///< position and texture coordinates
    size_t Count;

    // Walks round the outline, keeps the corners on or inside the plane and adds one where an edge
    // crosses it: sides of 3 and -1 cross 3/4 of the way along, in position and texture alike. The
    // signs differ there, so the divisor is not 0. The result may have no corners, which the batch
    // ignores.
    Polygon Cut(Vec3 plane) const {
        Polygon kept{.Count = 0};
        const auto side = [&](Vec4 corner) { return Dot(plane, Vec3(corner.x, corner.y, 1)); };
        for (size_t index = 0; index < Count; ++index) {
            const Vec4 from = Corners[index], to = Corners[(index + 1) % Count];
            if (side(from) >= 0) kept.Add(from);
            if ((side(from) >= 0) != (side(to) >= 0)) kept.Add(Lerp(from, to, side(from) / (side(from) - side(to))));
        }
        return kept;
    }

    // A quad has four corners and a cut adds one at most, so a hard cut and a soft one, which cuts
    // twice, end with seven.
    void Add(Vec4 corner) {
        if (Count < Corners.size()) Corners[Count++] = corner;
    }
};

/// Whether a part of the atlas is shown at its own size, or drawn out from a single row or column.
bool IsUnscaled(const Rect& dots, const Rect& coordinates) {
    constexpr float Tolerance = 0.01f;  // dots
    const auto holds = [&](int axis) {
        // A span of 1/128 of the atlas is 16 texels and must cover 16 dots.
        return coordinates.Size[axis] == 0 ||
               std::abs(coordinates.Size[axis] * AtlasSide - dots.Size[axis]) < Tolerance;
    };
    return holds(0) && holds(1);
}

}  // namespace

Painter::Painter() : atlas(AtlasSide) {}

void Painter::Begin(glm::ivec2 targetSize) {
    // Must come first, as SetClip intersects with the target.
    target = targetSize;
    triangles = 0;
    SetSpace({}, 1);
    SetClip({{}, target});
    SetTint(White);
    SetCuts({});
}

int Painter::End() {
    return triangles + batch.Flush(target);
}

void Painter::SetSpace(const Affine& toPixels, float usualScale) {
    constexpr float NearEnough = 0.4f;  // doublings
    constexpr float Exact = 1e-3f;
    // The clamp also turns the logarithm of 0, from a flattened space, into -4, so that the
    // divisions below do not meet a 0.
    const float doublings = Clamp(std::log2(std::max(Length(toPixels.X), Length(toPixels.Y)) / usualScale), -4, 4);
    // With a usual scale of 2, a space of 2.4 is 0.26 doublings off and keeps 2; one of 6 is 1.58
    // off, which rounds to 1.5 and gives 5.66.
    dotsPerUnit = usualScale * (std::abs(doublings) < NearEnough ? 1 : std::exp2(Round(doublings * 2) / 2));
    dotsToPixels = {toPixels.X / dotsPerUnit, toPixels.Y / dotsPerUnit, toPixels.Origin};
    dotsArePixels = Distance(dotsToPixels.X, Vec2(1, 0)) < Exact && Distance(dotsToPixels.Y, Vec2(0, 1)) < Exact;
    if (dotsArePixels) dotsToPixels = {.Origin = toPixels.Origin};
}

glm::u8vec4 Painter::Wash::At(float y) const {
    // The clamp keeps the conversion to bytes in range, and the added half makes it round: 0.5
    // becomes 128.
    return glm::clamp(Lerp(Bottom, Top, InverseLerp(Low, High, y)), 0.f, 1.f) * 255.f + 0.5f;
}

Painter::Wash Painter::MakeWash(const Ink& ink, float low, float high) const {
    return {(ink.Bottom * tint).ToVec4(), (ink.Top * tint).ToVec4(), low, high};
}

Vec2 Painter::Snapped(Vec2 dots) const {
    // A little off one half, which is where layouts put things, so that rounding errors do not decide.
    constexpr float Threshold = 0.51f;
    // With an origin of 0.25, 3 dots lie at 3.25, go to pixel 3 and come back as 2.75.
    return dotsArePixels ? glm::floor(dots + dotsToPixels.Origin + Threshold) - dotsToPixels.Origin : dots;
}

Rect Painter::SnappedDots(const Rect& units) const {
    const Rect dots{units.Position * dotsPerUnit, units.Size * dotsPerUnit};
    // Neighbours must share their edges, but a circle must stay round.
    if (units.Size.x != units.Size.y) return Rect::Between(Snapped(dots.Position), Snapped(dots.Max()));
    const Vec2 size = glm::round(dots.Size);
    return {Snapped(dots.Center() - size / 2.f), size};
}

bool Painter::IsInView(const Rect& dots) const {
    // Half the size of the upright box around the turned rectangle: 10 by 10 dots at 45 degrees
    // reach 7.07 each way.
    const Vec2 reach = (glm::abs(dotsToPixels.X) * dots.Size.x + glm::abs(dotsToPixels.Y) * dots.Size.y) / 2.f;
    const Rect pixels{dotsToPixels * dots.Center() - reach, reach * 2.f};
    return IsFinite(pixels.Max()) && !clip.Intersection(pixels).IsEmpty();
}

const Atlas::Tile& Painter::FindTile(const Atlas::Key& key, FunctionRef<Coverage()> make) {
    if (const Atlas::Tile* tile = atlas.Find(key, make)) return *tile;
    // Queued quads still point into the atlas, so they are drawn before it is emptied. For the
    // same reason a caller must finish with its tile before it asks for another. A picture that
    // does not fit even then becomes an empty tile.
    triangles += batch.Flush(target);
    atlas.Clear();
    static constexpr Atlas::Tile TooLarge{};
    const Atlas::Tile* tile = atlas.Find(key, make);
    return tile ? *tile : TooLarge;
}

void Painter::DrawShape(const Rect& rect, float radius, const Ink& ink) {
    // Only upright shapes with square corners do without a picture, since their snapped edges lie
    // on pixel edges.
    if (radius > 0 || !dotsArePixels) return DrawRounded(RoundedShape::Part::Face, rect, radius, 0, {}, ink);
    if (!ink.IsVisible() || rect.IsEmpty()) return;
    Rect dots = SnappedDots(rect);
    dots.Size = glm::max(dots.Size, 1.f);  // a hairline never vanishes
    DrawQuad(dots, {}, MakeWash(ink, dots.Position.y, dots.Max().y), nullptr);
}

void Painter::DrawOutline(const Rect& rect, float radius, float width, Color color) {
    DrawRounded(RoundedShape::Part::Outline, rect, radius, width, {}, color);
}

void Painter::DrawShadow(const Rect& rect, float radius, float blur, Vec2 offset, Color color) {
    DrawRounded(RoundedShape::Part::Shadow, rect, radius, std::max(blur, 0.f), offset, color);
}

void Painter::DrawRounded(RoundedShape::Part part, const Rect& rect, float radius, float width, Vec2 offset,
                          const Ink& ink) {
    if (!ink.IsVisible() || rect.IsEmpty()) return;
    const Rect dots = SnappedDots(rect);
    const float dotRadius = Clamp(radius * dotsPerUnit, 0, std::min(dots.Size.x, dots.Size.y) / 2);
    const float reach = (width + Length(offset)) * dotsPerUnit;
    if (dots.IsEmpty() || !IsInView({dots.Position - reach, dots.Size + 2 * reach})) return;

    // The picture is of the same shape with all but one row and column of its straight middle left out.
    const float magnified = std::max((dotRadius + 2 * reach) / LargestCorner, 1.f);
    const float scale = dotsPerUnit / magnified;
    // Widths go in half dots, from 1 up, and sizes and offsets in whole ones, so that nearly equal
    // shapes share a key.
    RoundedShape shape{part, glm::max(glm::round(dots.Size / magnified), 1.f), dotRadius / magnified,
                       width > 0 ? std::max(Round(width * scale * 2) / 2, 1.f) : 0, glm::round(offset * scale)};
    const int corner = shape.CornerLength();
    // With a corner length of 10, a shape of 200 by 30 is rasterised as 21 by 21, and so are
    // larger ones. fullSize keeps 200 by 30 to tell which axes were shortened.
    const glm::ivec2 fullSize = std::exchange(shape.Size, glm::min(shape.Size, 2 * corner + 1));
    const Atlas::Tile& tile = FindTile(shape.Key(), [&] { return shape.Rasterize(); });

    const auto slice = [&](int axis) -> Slices {
        // The rim is what the picture holds beyond the shape. The inset ends in the middle of the
        // spare column: 10.5 for a corner length of 10.
        const float rim = -tile.Box.Position[axis] * magnified, inset = (corner + 0.5f) * magnified;
        const float low = dots.Position[axis], high = dots.Max()[axis], middle = tile.Coordinates.Center()[axis];
        const Vec2 first(low - rim, tile.Coordinates.Position[axis]), last(high + rim, tile.Coordinates.Max()[axis]);
        if (shape.Size[axis] == fullSize[axis]) return {{first, last}, 1};
        // Both inner stops have the same texture coordinate, which draws that one column out to
        // the length needed.
        return {{first, {low + inset, middle}, {high - inset, middle}, last}, 3};
    };
    const Slices across = slice(0), up = slice(1);
    const Wash wash = MakeWash(ink, dots.Position.y, dots.Max().y);
    if (part == RoundedShape::Part::Face) return DrawFace(across, up, wash);

    // Along the straight sides, an outline or a shadow is only a narrow band.
    const auto bands = [&](const Slices& whole, int axis) -> Slices {
        const float inward = std::min<float>(shape.Depth(), shape.Size[axis] / 2.f);
        // The same stretch in dots and in texture coordinates: 3 inward and a rim of 2 give 5 and
        // 5 / 2048, if not magnified.
        const Vec2 step = Vec2(magnified, 1.f / AtlasSide) * (inward - tile.Box.Position[axis]);
        const Vec2 first = whole.Stops[0], last = whole.Stops[whole.Count];
        return {{first, first + step, last - step, last}, 3};
    };
    // Steps of 2 take the corner cells, or the only cell of an uncut axis. The bands below fill
    // the sides, and the middle cell is left out.
    for (int row = 0; row < up.Count; row += 2) {
        for (int column = 0; column < across.Count; column += 2)
            DrawCell(across, column, up, row, wash, &atlas.Picture());
    }
    for (const int side : {0, 2}) {
        if (across.Count == 3) DrawCell(across, 1, bands(up, 1), side, wash, &atlas.Picture());
        if (up.Count == 3) DrawCell(bands(across, 0), side, up, 1, wash, &atlas.Picture());
    }
}

void Painter::DrawFace(const Slices& across, const Slices& up, const Wash& wash) {
    const auto middleOf = [](const Slices& slices) {
        return slices.Count == 3 ? slices.Stops[2][0] - slices.Stops[1][0] : 0;
    };
    // An uncut axis has no middle, which makes the area 0; 100 by 64 dots are just enough.
    const bool hasPlainMiddle = middleOf(across) * middleOf(up) >= SmallestPlainArea;
    if (hasPlainMiddle) DrawCell(across, 1, up, 1, wash, nullptr);
    for (int row = 0; row < up.Count; ++row) {
        for (int column = 0; column < across.Count; ++column) {
            if (!hasPlainMiddle || row != 1 || column != 1) DrawCell(across, column, up, row, wash, &atlas.Picture());
        }
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Ink& ink) {
    if (sprite.IsIcon()) return DrawIcon(sprite, rect, ink);
    if (!ink.IsVisible() || rect.IsEmpty()) return;
    const Rect dots = SnappedDots(rect), coordinates = sprite.Coordinates();
    const auto slice = [&](int axis) -> Slices {
        const Vec2 first(dots.Position[axis], coordinates.Position[axis]),
            last(dots.Max()[axis], coordinates.Max()[axis]);
        const float border = sprite.Border.Total()[axis];
        if (border <= 0) return {{first, last}, 1};
        // Borders shrink when they would overlap: a total of 20 on 10 dots gets half a dot a
        // pixel.
        const Vec2 perPixel(std::min(dotsPerUnit, dots.Size[axis] / border),
                            coordinates.Size[axis] / sprite.Size()[axis]);
        return {{first, first + perPixel * sprite.Border.Low[axis], last - perPixel * sprite.Border.High[axis], last},
                3};
    };
    const Slices across = slice(0), up = slice(1);
    const Wash wash = MakeWash(ink, dots.Position.y, dots.Max().y);
    for (int row = 0; row < up.Count; ++row) {
        for (int column = 0; column < across.Count; ++column) DrawCell(across, column, up, row, wash, &*sprite.Picture);
    }
}

void Painter::DrawIcon(const Sprite& icon, const Rect& square, const Ink& ink, float grownBy) {
    const float side = std::min(square.Size.x, square.Size.y);
    // Equal sides make SnappedDots round the size instead of the edges, so an icon keeps its size
    // wherever it stands.
    const Rect dots = SnappedDots({square.Center() - side / 2, Vec2(side)});
    if (!ink.IsVisible() || dots.IsEmpty()) return;
    DrawGlyph(*icon.IconFont, icon.IconGlyph, dots.Position, dots.Size.x, grownBy * dotsPerUnit,
              MakeWash(ink, dots.Position.y, dots.Max().y));
}

void Painter::DrawText(const TextBlock& text, Vec2 origin, const Ink& ink, float grownBy) {
    const float size = text.Format().Size * dotsPerUnit;
    // Written so that a size that is not a number is refused too.
    if (!ink.IsVisible() || text.Letters().empty() || !(size >= 1)) return;
    const Font& font = *text.Format().Face;
    // The text moves by whole pixels, so that its letters keep their looks while it does.
    const Vec2 firstPen = text.Letters().front().Pen, start = Snapped((origin + firstPen) * dotsPerUnit);
    for (const TextBlock::Letter& letter : text.Letters()) {
        const Vec2 pen = start + (letter.Pen - firstPen) * dotsPerUnit;
        DrawGlyph(font, letter.Glyph, pen, size, grownBy * dotsPerUnit,
                  MakeWash(ink, pen.y, pen.y + font.CapitalHeight() * size));
    }
}

void Painter::DrawGlyph(const Font& font, std::uint32_t glyph, Vec2 pen, float size, float grownBy, const Wash& wash) {
    if (!IsInView({pen - size / 2 - grownBy, Vec2(size + grownBy) * 2.f})) return;
    Vec2 place = Snapped(pen);
    // 10.3 snaps to 10 and takes shift 1, a quarter to the right; 10.8 snaps to 11, gets -1 and
    // becomes shift 3 from 10.
    int shift = size <= LargestShiftedGlyph ? RoundToInt((pen.x - place.x) * ShiftsPerPixel) : 0;
    if (shift < 0) {
        shift += ShiftsPerPixel;
        place.x -= 1;
    }

    const float magnified = std::max(size / LargestGlyph, 1.f);
    // The picture is made from these rounded numbers, not the exact ones, so that it depends on
    // its key alone: sizes 20 and 20.1 share one.
    const int quarterSize = RoundToInt(size / magnified * 4), quarterGrowth = RoundToInt(grownBy / magnified * 4);
    const Atlas::Tile& tile = FindTile({font.Id(), static_cast<int>(glyph), quarterSize, quarterGrowth, shift}, [&] {
        return font.Rasterize(glyph, quarterSize / 4.f, float(shift) / ShiftsPerPixel, quarterGrowth / 4.f);
    });
    DrawQuad({place + tile.Box.Position * magnified, tile.Box.Size * magnified}, tile.Coordinates, wash,
             &atlas.Picture());
}

void Painter::DrawTriangle(const std::array<FlatBatch::Corner, 3>& corners, const Texture& texture) {
    if (!clip.IsEmpty()) batch.Add(corners, &texture, clip);
}

void Painter::DrawCell(const Slices& across, int column, const Slices& up, int row, const Wash& wash,
                       const Texture* texture) {
    const Vec2 left = across.Stops[column], right = across.Stops[column + 1];
    const Vec2 bottom = up.Stops[row], top = up.Stops[row + 1];
    DrawQuad(Rect::Between({left[0], bottom[0]}, {right[0], top[0]}),
             Rect::Between({left[1], bottom[1]}, {right[1], top[1]}), wash, texture);
}

void Painter::DrawQuad(const Rect& dots, const Rect& coordinates, const Wash& wash, const Texture* texture) {
    if (!IsInView(dots)) return;
    const Vec4 low(dots.Position, coordinates.Position), high(dots.Max(), coordinates.Max());
    Polygon polygon{{low, Vec4(high.x, low.y, high.z, low.w), high, Vec4(low.x, high.y, low.z, high.w)}, 4};
    const bool exact = dotsArePixels && texture == &atlas.Picture() && IsUnscaled(dots, coordinates);
    const auto add = [&](const Polygon& piece, Vec3 opacity) {
        std::array<FlatBatch::Corner, std::tuple_size_v<decltype(piece.Corners)>> corners;
        for (size_t index = 0; index < piece.Count; ++index) {
            const Vec4 corner = piece.Corners[index];
            // Colour is found after the cuts, from the corner's height, so a gradient runs on
            // unbroken across cells.
            corners[index] = {dotsToPixels * Vec2(corner), {corner.z, corner.w}, wash.At(corner.y)};
            corners[index].Tint.a = RoundToInt(corners[index].Tint.a * Clamp01(Dot(opacity, Vec3(Vec2(corner), 1))));
        }
        batch.Add(std::span(corners).first(piece.Count), texture, clip, exact);
    };

    constexpr Vec3 Opaque{0, 0, 1}, HalfDot{0, 0, 0.5f};
    std::optional<Vec3> slanted;
    for (const Vec3& cut : cuts) {
        // Cuts come in units: x - 5 >= 0 becomes x - 10 >= 0 at 2 dots a unit.
        const Vec3 plane(cut.x, cut.y, cut.z * dotsPerUnit);
        // The first slanted cut is kept for softening; level and upright ones, and a second
        // slanted one, cut hard.
        if (plane.x != 0 && plane.y != 0 && !slanted) {
            slanted = plane;
        } else {
            polygon = polygon.Cut(plane);
        }
    }
    if (!slanted) return add(polygon, Opaque);
    // It fades out over one dot, or its edge would be a staircase.
    add(polygon.Cut(*slanted - HalfDot), Opaque);
    // The band from half a dot outside the edge to half a dot inside: at 0.25 inside, the opacity
    // is 0.75.
    add(polygon.Cut(HalfDot - *slanted).Cut(*slanted + HalfDot), *slanted + HalfDot);
}

}  // namespace Platform
