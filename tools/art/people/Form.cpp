/*
 * Turns a trunk or a limb and its clothes into a mesh of stacked rings. Dressed first flattens the
 * layers into bands that lie one above the other, then makes rings for each band, settles the
 * seams between them and lofts the result. Profile and BindingAt interpolate between slices and
 * between bones. The seams have to come before the lofting, because settling them changes the end
 * rings of the bands in place.
 */
#include "art/people/Form.h"

#include "art/kit/Primitives.h"
#include "platform/core/Random.h"

namespace Art {
namespace {

constexpr float ClosestRings = 0.018f;        ///< m; a slice nearer than this to a hem is left out
constexpr float NarrowestLightBand = 0.052f;  ///< m
constexpr float FoldHeight = 0.014f, FoldDepth = 0.008f, FoldShade = 0.1f;
constexpr float Bunching = 0.04f;    ///< m between the folds above a hem
constexpr float HemShade = 0.72f;    ///< of the step between two layers
constexpr float TuckedShade = 0.9f;  ///< of a layer where it goes under another

using Ring = std::vector<Vertex>;

float HeightOf(Hem hem, float bearing) {
    // The peak fades evenly to nothing at 100 degrees from the front: a peak of 0.04 raises the
    // hem by 0.02 at 50 degrees.
    return hem.Y + hem.Peak * Clamp01(1 - std::abs(DeltaAngle(0, bearing)) / 100);
}

/// The bands that show once `cover` is laid over them, from the bottom up.
std::vector<Band> Covered(const std::vector<Band>& bands, const Band& cover) {
    // The cover goes in whole, and an old band leaves at most one piece below it and one above.
    // Skin from 0 to 1 under a cover from 0.4 to 0.6 becomes 0 to 0.4 and 0.6 to 1. The pieces
    // take over the cover's hems, peaks included, so the edges fit.
    std::vector<Band> shown{cover};
    for (const Band& band : bands) {
        const auto puffAt = [&](Hem hem) {
            // A cut piece keeps the puff that the whole band had at that height.
            return Lerp(band.Puff.x, band.Puff.y, InverseLerp(band.Bottom.Y, band.Top.Y, hem.Y));
        };
        const auto keep = [&](Hem bottom, Hem top) {
            // Drops pieces without height, such as those of a band that is wholly hidden.
            if (top.Y > bottom.Y) shown.push_back({bottom, top, band.Tint, {puffAt(bottom), puffAt(top)}, band.Folds});
        };
        keep(band.Bottom, band.Top.Y < cover.Bottom.Y ? band.Top : cover.Bottom);
        keep(band.Bottom.Y > cover.Top.Y ? band.Bottom : cover.Top, band.Top);
    }
    std::ranges::sort(shown, {}, [](const Band& band) { return band.Bottom.Y; });
    return shown;
}

/// Each narrow band gives its place to a neighbour.
std::vector<Band> WithoutTrim(const std::vector<Band>& bands) {
    std::vector<Band> wide;
    for (const Band& band : bands) {
        if (band.Top.Y - band.Bottom.Y >= NarrowestLightBand) {
            wide.push_back(band);
        } else if (!wide.empty()) {
            wide.back().Top = band.Top;
        }
    }
    // Stretches the first wide band down over any narrow ones passed by below it. When no band is
    // wide enough, at() throws.
    wide.at(0).Bottom = bands.front().Bottom;
    return wide;
}

Ring RingOf(const Form& form, const Band& band, Hem level, float folds = 0, int row = 0) {
    // Seeded by the height in millimetres, so a slice at one height draws the same folds on each
    // call.
    RandomStream chance(RoundToInt(std::abs(level.Y) * 1000));
    const float puff = Lerp(band.Puff.x, band.Puff.y, InverseLerp(band.Bottom.Y, band.Top.Y, level.Y));
    Ring ring;
    for (float bearing : form.Bearings) {
        // The sign changes from point to point and from row to row, in a zigzag. A positive fold
        // is raised, pushed out and lightened together.
        const float fold = folds * ((ring.size() + row) % 2 ? 1 : -1) * chance.Range(0.2f, 1.f);
        // Keeps a level slice, or a fold, from crossing a hem that rises or dips at this bearing.
        const float y = Clamp(HeightOf(level, bearing) + fold * FoldHeight, HeightOf(band.Bottom, bearing),
                              HeightOf(band.Top, bearing));
        Vertex& point = ring.emplace_back(form.At(y, bearing, puff + fold * FoldDepth));
        point.Tint = Shaded(band.Tint * point.Tint, 1 + fold * FoldShade);
    }
    return ring;
}

std::vector<Ring> RingsOf(const Form& form, const Band& band, Detail detail) {
    std::vector<Ring> rings{RingOf(form, band, band.Bottom)};
    const float folds = detail == Detail::Full ? band.Folds : 0;
    std::vector<float> heights = form.Heights;
    if (folds > 0) {
        // Loose cloth bunches up above its hem.
        std::erase_if(heights, [&](float y) { return y < band.Bottom.Y + 2.5f * Bunching; });
        // Rows at 0.04 and 0.08 above the hem replace the slices below 0.1, so `heights` stays in
        // order.
        heights.insert(heights.begin(), {band.Bottom.Y + Bunching, band.Bottom.Y + 2 * Bunching});
    }
    for (float y : heights) {
        // Folds die out toward the top hem: nothing at 0.04 below it, full strength from 0.2 below
        // it.
        if (y > band.Bottom.Y + ClosestRings && y < band.Top.Y - ClosestRings)
            rings.push_back(RingOf(
                form, band, y, folds * InverseLerp(band.Top.Y - Bunching, band.Top.Y - 5 * Bunching, y), rings.size()));
    }
    rings.push_back(RingOf(form, band, band.Top));
    return rings;
}

/// The ledge where a thicker layer ends, and the shade that it throws on the thinner one.
Mesh Step(Ring& below, Ring& above, bool belowIsThicker) {
    // These are copies, so the ledge can take the thicker layer's shaded tint without recolouring
    // that layer.
    Ring inner = belowIsThicker ? above : below, outer = belowIsThicker ? below : above;
    for (size_t i = 0; i < outer.size(); ++i) inner[i].Tint = outer[i].Tint = Shaded(outer[i].Tint, HemShade);
    // This darkens the thinner layer's own ring, not the ledge.
    for (Vertex& point : belowIsThicker ? above : below) point.Tint = Shaded(point.Tint, TuckedShade);
    // The lower ring goes first in either case, which keeps the ledge facing outward.
    return belowIsThicker ? Loft({outer, inner}, PlainMaterial) : Loft({inner, outer}, PlainMaterial);
}

}  // namespace

Vec3 Profile::At(float y, float bearing, float puff) const {
    // The search leaves out the first and last sections, so a y beyond the ends still finds a
    // pair. There must be at least two sections.
    const auto above = std::ranges::lower_bound(Sections.begin() + 1, Sections.end() - 1, y, {}, &Section::Y);
    const Section &low = above[-1], &high = *above;
    const auto mixed = [&](float Section::*size) { return Lerp(low.*size, high.*size, InverseLerp(low.Y, high.Y, y)); };

    Vec2 way(std::sin(Radians(bearing)), std::cos(Radians(bearing)));
    // Full squareness divides by the longer part: at 45 degrees (0.71, 0.71) becomes (1, 1), the
    // corner of a box.
    way /= Lerp(1, std::max(std::abs(way.x), std::abs(way.y)), Squareness);
    return {mixed(&Section::X) + way.x * (mixed(&Section::Side) + puff), y,
            mixed(&Section::Z) + way.y * (mixed(way.y > 0 ? &Section::Front : &Section::Back) + puff)};
}

Profile Profile::Widened(float factor) const {
    Profile widened = *this;
    for (Section& section : widened.Sections)
        for (float* reach : {&section.Side, &section.Front, &section.Back}) *reach *= factor;
    return widened;
}

std::vector<float> Profile::Heights(Detail detail) const {
    std::vector<float> heights;
    for (const Section& section : Sections) {
        // The ends stay at either detail, so the form keeps its length. Addresses are compared, so
        // the loop has to go by reference.
        const bool isEnd = &section == &Sections.front() || &section == &Sections.back();
        if (detail == Detail::Full || section.Essential || isEnd) heights.push_back(section.Y);
    }
    return heights;
}

Mesh Form::Dressed(Color skin, const std::vector<Band>& bands, Detail detail) const {
    std::vector<Band> shown{{Heights.front(), Heights.back(), skin}};
    for (const Band& band : bands) shown = Covered(shown, band);
    if (detail == Detail::Light) shown = WithoutTrim(shown);

    std::vector<std::vector<Ring>> pieces;
    for (const Band& band : shown) pieces.push_back(RingsOf(*this, band, detail));

    Mesh mesh;
    if (Tucked) {
        // A ring of bare skin for the cloth to close against. Step changes it, but it is not used
        // again.
        Ring bare = RingOf(*this, {shown[0].Bottom, shown[0].Top, skin}, shown[0].Bottom);
        mesh += Step(bare, pieces[0].front(), false);
    }
    for (size_t i = 1; i < shown.size(); ++i) {
        Ring &below = pieces[i - 1].back(), &above = pieces[i].front();
        // Positive when the lower band stands out further.
        const float drop = shown[i - 1].Puff.y - shown[i].Puff.x;
        if (detail == Detail::Full && drop != 0) {
            mesh += Step(below, above, drop > 0);
            continue;
        }
        // Without a ledge, both rings move to the thicker one's points. That closes the gap while
        // each band keeps its own tint.
        for (size_t k = 0; k < below.size(); ++k)
            below[k].Position = above[k].Position = (drop > 0 ? below : above)[k].Position;
    }
    for (const auto& rings : pieces) mesh += Loft(rings, PlainMaterial);
    return mesh;
}

std::vector<float> EvenBearings(int count, float first) {
    std::vector<float> bearings;
    // The full turn is not repeated: 4 bearings from 45 are 45, 135, 225 and 315.
    for (int i = 0; i < count; ++i) bearings.push_back(first + 360.f * i / count);
    return bearings;
}

Binding BindingAt(float y, std::initializer_list<std::pair<float, int>> carriers) {
    // The same search as in Profile::At, so it needs at least two carriers, listed by rising
    // height.
    const auto above =
        std::ranges::lower_bound(carriers.begin() + 1, carriers.end() - 1, y, {}, &std::pair<float, int>::first);
    return Binding::Between(Binding::To(above[-1].second), Binding::To(above->second),
                            InverseLerp(above[-1].first, above->first, y));
}

}  // namespace Art
