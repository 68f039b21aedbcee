#pragma once

#include "platform/ui/UiPart.h"

namespace Platform {

/// Places the active children of its object, in their order, apart from those that float.
class Layout : public UiPart, public Measurable {
public:
    // Read at each layout: after changing one in code, call Interface::LayOutNow.
    Insets Padding;
    Alignment Align = Alignment::TopLeft;

    static void Describe(Fields<Layout>& fields);

    /// Widths (axis 0) are arranged before heights.
    virtual void Arrange(int axis) = 0;

protected:
    void ForEachItem(FunctionRef<void(UiRect&)> visit) const;
    /// Where something of that length begins inside the padding.
    float AlignedEdge(int axis, float length) const;
};

/// One after another. A child with no size along the line takes that of its content, and with none across it, all
/// there is. Room left over goes to the children that grow.
class Stack : public Layout {
public:
    float Spacing = 0;

    static void Describe(Fields<Stack>& fields);

    float ContentLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit Stack(int axis) : along(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int along;
};

class Row final : public Stack {
public:
    Row() : Stack(0) { Align = Alignment::Left; }
};

class Column final : public Stack {
public:
    Column() : Stack(1) { Align = Alignment::Top; }
};

/// Equal cells, filled like lines of text.
class Grid final : public Layout {
public:
    Vec2 Cell{100, 100};
    Vec2 Spacing;
    int Columns = 0;  ///< 0 for as many as fit
    int Rows = 0;     ///< instead, for a grid that grows sideways

    static void Describe(Fields<Grid>& fields);

    float ContentLength(int axis) const override;
    void Arrange(int axis) override;

private:
    glm::ivec2 CellCounts() const;
};

}  // namespace Platform
