/*
 * Paints the upper storeys of houses and towers as pictures that tile both ways. FacadePicture
 * lays the wall and its bricks first, then goes through the bays storey by storey and hands each
 * one to the house or the tower painter on a sheet of its own. The painters work in metres and
 * from back to front, so a later call covers an earlier one. One random stream, seeded from the
 * facade's name, runs through them all, so an extra draw in one bay changes the draws that follow.
 */
#include "art/city/pictures/Facades.h"

#include "platform/core/Hash.h"
#include "platform/core/Random.h"

namespace Art::City {

namespace {

// Every bay is drawn on a sheet measured from the middle of its floor.
constexpr float Half = BayWidth / 2;
constexpr float SillHeight = 0.85f;

// Twenty bricks of 0.64 m fill the 12.8 m of a row exactly, and the 24 rows are even in number, so
// the half-brick shift carries on where the picture repeats upward.
void DrawBricks(const Sheet& sheet, Vec2 size, Color wall, RandomStream& random) {
    constexpr Vec2 Size(0.64f, 0.267f);
    for (int row = 0; row * Size.y < size.y; ++row) {
        for (float x = row % 2 * Size.x / -2; x < size.x; x += Size.x) {
            // An odd row starts at -0.32 m and ends with a brick from 12.48 to 13.12 m: two halves
            // of one brick once the picture repeats. Both take the plain wall color, since two
            // random tones would show a seam. The 0.01 m forgives rounding in the summed x.
            const bool onSeam = x < 0 || x + Size.x > size.x + 0.01f;
            const Color brick = Shaded(wall, onSeam ? 1 : random.Range(0.95f, 1.05f));
            sheet.Fill(x, row * Size.y, Size.x - 0.03f, Size.y - 0.03f, brick);
        }
    }
}

void DrawCurtains(const Sheet& bay, float width, float height, RandomStream& random) {
    const float choice = random.Value(), left = -width / 2, top = SillHeight + height;
    // About three windows in ten get a blind, a quarter get curtains tied back to the sides, and
    // the rest stay bare.
    if (choice < 0.3f) {
        const float drop = height * random.Range(0.25f, 0.55f);
        bay.Bar(top - drop, width, drop, Cream.WithAlpha(0.85f));
    } else if (choice < 0.55f) {
        const Color cloth = (random.Chance(0.5f) ? Chalk : Facades::Butter).WithAlpha(0.7f);
        for (const float side : {left, -left})
            bay.Shape({{side, SillHeight}, {side, top}, {side * 0.2f, top}, {side * 0.7f, SillHeight + 0.5f}}, cloth);
    }
}

void DrawFlowerBox(const Sheet& bay, float width, RandomStream& random) {
    const Color bloom = random.Pick(std::array{Red, Gold, Rose, Chalk});
    for (float x = -width / 2 + 0.1f; x < width / 2; x += 0.17f) {
        // One draw sets both height and brightness, so the higher leaves are the lighter ones.
        const float lush = random.Value();
        bay.Dot(x, SillHeight + Lerp(0.05f, 0.14f, lush), 0.14f, Shaded(Leaf, Lerp(0.9f, 1.25f, lush)));
        bay.Dot(x - 0.05f, SillHeight + random.Range(0.1f, 0.26f), 0.055f, bloom);
    }
    // Comes after the plants, from 0.65 to 0.89 m, to hide their lower ends.
    bay.Bar(SillHeight - 0.2f, width + 0.1f, 0.24f, Wood);
}

void DrawShutters(const Sheet& bay, float windowWidth, float height, Color color) {
    constexpr float Width = 0.5f;
    // Beside a window 1.25 m wide the shutters span 0.745 to 1.245 m either side of the middle,
    // within the bay's 1.6 m.
    for (const float x : {-windowWidth / 2 - 0.12f - Width, windowWidth / 2 + 0.12f}) {
        bay.Shadow(x, SillHeight, Width, 0.12f);
        bay.Fill(x, SillHeight, Width, height, color);
        for (float y = 0.12f; y < height - 0.1f; y += 0.16f)
            bay.Fill(x + 0.08f, SillHeight + y, Width - 0.16f, 0.05f, Shaded(color, 0.78f));
    }
}

void DrawHouseWindow(const Sheet& bay, const Facade& facade, RandomStream& random) {
    const bool arched = facade.Style == Windows::Arched, sash = facade.Style == Windows::Sash;
    // An arched window needs room for its head: the glass ends at 0.85 + 1.35 + 0.625 = 2.825 m
    // and the keystone at 3.065 m, just under the storey's 3.2 m.
    const float width = sash ? 1.6f : 1.25f, height = arched ? 1.35f : sash ? 1.7f : 1.6f;
    const float top = SillHeight + height;
    bay.Bar(SillHeight - 0.1f, width + 0.36f, height + 0.2f, Navy.WithAlpha(0.12f));
    if (arched) {
        bay.Dot(0, top, width / 2 + 0.15f, facade.Trim);
        bay.Dot(0, top, width / 2, Shaded(Glass, 0.8f));
        bay.Bar(top + width / 2, 0.24f, 0.24f, facade.Accent);
    }
    // Covers the lower halves of the arch's dots, so that only a round head is left above the
    // window.
    bay.Bar(SillHeight - 0.1f, width + 0.26f, height + 0.18f, facade.Trim);
    DrawGlass(bay, -width / 2, SillHeight, width, height);
    DrawCurtains(bay, width, height, random);
    bay.Shadow(-width / 2, top, width, 0.3f, 0.55f);
    bay.Bar(SillHeight, 0.07f, height, facade.Trim);
    if (!arched) bay.Bar(SillHeight + height * 0.62f, width, 0.06f, facade.Trim);
    if (sash) {
        bay.Shadow(-width / 2 - 0.25f, top + 0.1f, width + 0.5f, 0.12f);
        bay.Bar(top + 0.1f, width + 0.56f, 0.2f, facade.Trim);
    } else if (!arched) {
        DrawShutters(bay, width, height, facade.Accent);
    }
    bay.Shadow(-width / 2 - 0.2f, SillHeight - 0.18f, width + 0.4f, 0.3f);
    bay.Bar(SillHeight - 0.18f, width + 0.48f, 0.13f, facade.Trim);
    if (random.Chance(0.27f)) DrawFlowerBox(bay, width, random);
}

void DrawHouseBay(const Sheet& bay, const Facade& facade, RandomStream& random) {
    if (facade.Style == Windows::Cottage) {
        for (int board = 1; board <= 10; ++board) bay.Shadow(-Half, board * StoreyHeight / 10, BayWidth, 0.09f, 0.16f);
    } else {
        bay.Shadow(-Half, 0.2f, BayWidth, 0.16f, 0.22f);
        bay.Bar(0.2f, BayWidth, 0.12f, Lerp(facade.Wall, facade.Trim, 0.7f));
    }
    DrawHouseWindow(bay, facade, random);
}

/// One pane of an office: each mirrors a slightly different piece of sky.
void DrawPane(const Sheet& bay, Rect pane, Color glass, RandomStream& random) {
    // The product of two draws averages a quarter, so the tones lean to the darker end and a
    // bright pane is rare.
    const Color tone = Lerp(Shaded(glass, 0.93f), Lerp(glass, Chalk, 0.2f), random.Value() * random.Value());
    bay.Fade(pane.Position.x, pane.Position.y, pane.Size.x, pane.Size.y, Shaded(tone, 0.9f), Lerp(tone, Sky, 0.2f));
}

void DrawTowerBay(const Sheet& bay, const Facade& facade, RandomStream& random) {
    // Two panes side by side with a whole gap between them and half a gap at each end. Across a
    // full bay of 3.2 m with a gap of 0.07 m they span -1.565 to -0.035 m and 0.035 to 1.565 m, so
    // the next bay's half completes the joint.
    const auto panes = [&](float width, float y, float height, float gap) {
        for (const float x : {-width / 2 + gap / 2, gap / 2})
            DrawPane(bay, {{x, y}, {width / 2 - gap, height}}, facade.Accent, random);
    };
    switch (facade.Style) {
        case Windows::Curtain:
            bay.Bar(0.75f, BayWidth, StoreyHeight - 0.75f, Lerp(facade.Wall, facade.Accent, 0.3f));
            panes(BayWidth, 0.8f, 2.35f, 0.07f);
            for (const float x : {-Half, Half - 0.06f}) bay.Fill(x, 0, 0.06f, StoreyHeight, facade.Trim);
            break;
        case Windows::Ribbon:
            bay.Bar(1.0f, BayWidth, 1.95f, facade.Trim);
            panes(BayWidth, 1.07f, 1.88f, 0.08f);
            bay.Shadow(-Half, 2.95f, BayWidth, 0.5f, 0.5f);
            break;
        case Windows::Piers:
            // Leaves 0.5 m of wall at each side of the bay, which joins the neighbor's into a pier
            // 1 m wide.
            bay.Bar(0, 2.2f, StoreyHeight, facade.Trim);
            bay.Bar(0.25f, 1.6f, 0.5f, Shaded(facade.Trim, 1.12f));
            panes(2.1f, 1.0f, 2.1f, 0.14f);
            bay.Shadow(-1.1f, 3.1f, 2.2f, 0.4f, 0.45f);
            for (const float x : {-1.1f, 0.98f}) bay.Fill(x, 0, 0.12f, StoreyHeight, Navy.WithAlpha(0.25f));
            break;
        default:
            bay.Bar(0.5f, 2.6f, 2.4f, facade.Trim);
            panes(2.56f, 0.62f, 2.28f, 0.07f);
            bay.Shadow(-1.3f, 2.9f, 2.6f, 0.5f, 0.5f);
    }
}

}  // namespace

void DrawGlass(const Sheet& sheet, float x, float y, float width, float height, Color glass) {
    sheet.Fade(x, y, width, height, Lerp(glass, Navy, 0.45f), Lerp(glass, Sky, 0.45f));
    const auto at = [&](float across, float up) { return Vec2(x + across * width, y + up * height); };
    sheet.Shape({at(0, 0.25f), at(0, 0.5f), at(0.75f, 1), at(1, 1), at(1, 0.92f)}, White.WithAlpha(0.14f));
}

Canvas FacadePicture(const Facade& facade) {
    constexpr int Width = 512;

    const Vec2 size(BaysPerPicture * BayWidth, StoreysPerPicture * StoreyHeight);
    // 512 pixels for 12.8 m make 40 to the metre both ways. The product comes before the division
    // because 2 / 4 in whole numbers would be 0.
    Canvas canvas(Width, Width * StoreysPerPicture / BaysPerPicture,
                  facade.Bricks ? Shaded(facade.Wall, 0.92f) : facade.Wall);
    const Sheet sheet(canvas, size);
    RandomStream random(HashText(facade.Name));
    if (facade.Bricks) DrawBricks(sheet, size, facade.Wall, random);
    for (int storey = 0; storey < StoreysPerPicture; ++storey) {
        for (int column = 0; column < BaysPerPicture; ++column) {
            const Sheet bay = sheet.From((column + 0.5f) * BayWidth, storey * StoreyHeight);
            (facade.IsTower() ? DrawTowerBay : DrawHouseBay)(bay, facade, random);
        }
    }
    return canvas;
}

}  // namespace Art::City
