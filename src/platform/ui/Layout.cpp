/*
 * Turns the wanted sizes of child rectangles into lengths and edges, one axis at a time.
 * ForEachItem picks the children that take part, ContentLength adds up what they need, and Arrange
 * drives each one's length and edge, with AlignedEdge placing the whole. Widths must come first,
 * because a grid counts its columns from its width, and the height of wrapped text follows from
 * its width.
 */
#include "platform/ui/Layout.h"

namespace Platform {

void Layout::Describe(Fields<Layout>& fields) {
    fields.Extends<UiPart>();
    fields.Add("Padding", &Layout::Padding);
    fields.Add("Align", &Layout::Align);
}

void Layout::ForEachItem(FunctionRef<void(UiRect&)> visit) const {
    for (const SceneObject* child : Object().ChildList()) {
        const Ref<UiRect> item = child->Get<UiRect>();
        if (item && item->IsLive() && !item->Floats()) visit(*item);
    }
}

// With 100 units inside the padding from 10 on, a length of 40 and a fraction of 0.5, the edge is
// 10 + 60 * 0.5 = 40. A length greater than the room makes the rest negative, and the items stick
// out.
float Layout::AlignedEdge(int axis, float length) const {
    const Rect inner = Padding.Shrink(Area().LocalRect());
    return inner.Position[axis] + (inner.Size[axis] - length) * ToFraction(Align)[axis];
}

void Stack::Describe(Fields<Stack>& fields) {
    fields.Extends<Layout>();
    fields.Add("Spacing", &Stack::Spacing);
}

float Stack::ContentLength(int axis) const {
    float length = 0, gap = 0;
    ForEachItem([&](const UiRect& item) {
        const float wanted = item.WantedLength(axis);
        // The exchange yields 0 for the first item and Spacing from then on, so three items of 50
        // with a spacing of 10 need 170. Across the line, the largest item counts.
        length = axis == along ? length + std::exchange(gap, Spacing) + wanted : std::max(length, wanted);
    });
    return length + Padding.Total()[axis];
}

void Stack::Arrange(int axis) {
    axis == along ? ArrangeAlong() : ArrangeAcross(axis);
}

void Stack::ArrangeAlong() {
    const auto ownLength = [&](const UiRect& item) {
        // An item that grows starts from its own set size, not from its content.
        return item.Grow() > 0 ? std::max(item.SizeDelta()[along], 0.f) : item.WantedLength(along);
    };
    // Starting at minus one spacing cancels the one that is added after the last item: two items
    // of 50 with a spacing of 10 use 110.
    float used = -Spacing, shares = 0;
    ForEachItem([&](const UiRect& item) {
        used += ownLength(item) + Spacing;
        shares += item.Grow();
    });
    // In 300 units, those two leave 190, which shares of 1 and 3 split into 47.5 and 142.5. Items
    // that overflow are not shrunk.
    const float spare = shares > 0 ? std::max(Area().Size()[along] - Padding.Total()[along] - used, 0.f) : 0;

    // Rows run with x, and columns against y.
    const bool isRow = along == 0;
    // AlignedEdge gives the low end, and a column starts from the high one. At the top of a
    // rectangle from 0 to 200, the two items use 110, so the edge starts at 90 + 110 = 200 and the
    // items begin at 150 and 90.
    float edge = AlignedEdge(along, used + spare) + (isRow ? 0 : used + spare);
    ForEachItem([&](UiRect& item) {
        const float length = ownLength(item) + (spare > 0 ? spare * item.Grow() / shares : 0);
        item.DriveLength(along, length);
        item.DriveEdge(along, isRow ? edge : edge - length);
        edge += (isRow ? 1 : -1) * (length + Spacing);
    });
}

void Stack::ArrangeAcross(int axis) {
    const float room = Area().Size()[axis] - Padding.Total()[axis];
    ForEachItem([&](UiRect& item) {
        const float length = item.Fits(axis) || item.SizeDelta()[axis] > 0 ? item.WantedLength(axis) : room;
        item.DriveLength(axis, length);
        item.DriveEdge(axis, AlignedEdge(axis, length));
    });
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Extends<Layout>();
    fields.Add("Cell", &Grid::Cell);
    fields.Add("Spacing", &Grid::Spacing);
    fields.Add("Columns", &Grid::Columns);
    fields.Add("Rows", &Grid::Rows);
}

glm::ivec2 Grid::CellCounts() const {
    int items = 0;
    ForEachItem([&](const UiRect&) { ++items; });
    // Rounds up, so 7 items in lines of 3 take 3 lines.
    const auto linesOf = [&](int length) { return (items + length - 1) / length; };
    // Rows wins when both are set.
    if (Rows > 0) return {linesOf(Rows), std::min(Rows, items)};

    constexpr float Slack = 0.01f;  // so that rounding never costs a column
    // One spacing is added because the last column has none after it: 320 units hold three cells
    // of 100 with gaps of 10, as 330 / 110 = 3. The clamp below gives at least one column, or
    // linesOf would divide by zero.
    const float room = Area().Size().x - Padding.Total().x + Spacing.x + Slack;
    const int columns = Columns > 0 ? Columns : Clamp(FloorToInt(room / (Cell.x + Spacing.x)), 1, std::max(items, 1));
    return {std::min(columns, items), linesOf(columns)};
}

float Grid::ContentLength(int axis) const {
    // Without items this would be minus one spacing, hence the floor of 0.
    return std::max(CellCounts()[axis] * (Cell + Spacing)[axis] - Spacing[axis], 0.f) + Padding.Total()[axis];
}

void Grid::Arrange(int axis) {
    const glm::ivec2 counts = CellCounts();
    const float pitch = (Cell + Spacing)[axis];
    const float low = AlignedEdge(axis, counts[axis] * pitch - Spacing[axis]);
    int index = 0;
    ForEachItem([&](UiRect& item) {
        // With three rows, item 5 goes to column 1, row 2; with three columns, to column 2, row 1.
        const glm::ivec2 cell =
            Rows > 0 ? glm::ivec2(index / counts.y, index % counts.y) : glm::ivec2(index % counts.x, index / counts.x);
        item.DriveLength(axis, Cell[axis]);
        // Cells count rows from the top, but y runs upwards, so the first of three rows lies two
        // pitches above the low edge.
        item.DriveEdge(axis, low + pitch * (axis == 0 ? cell.x : counts.y - 1 - cell.y));
        ++index;
    });
}

}  // namespace Platform
