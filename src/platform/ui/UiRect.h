#pragma once

#include <optional>

#include "platform/render/flat/Insets.h"

namespace Platform {

/// The usual pairs of anchors, each with the pivot that suits it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,  ///< the whole width, along the top
    StretchMiddle,
    StretchBottom,
    StretchLeft,  ///< the whole height, along the left
    StretchCenter,
    StretchRight,
    Custom,
};

enum class Fitting { None, Width, Height, Both };

/// The rectangle of an interface object, in canvas units with y up. It keeps the object's position at its pivot, and
/// that works both ways: moving the object changes the anchored position. Writes take effect at once; rows, columns
/// and fitting follow before the frame is drawn.
class UiRect final : public Component {
public:
    static void Describe(Fields<UiRect>& fields);
    void AfterLoad();

    /// The rectangle of a member's object. One that has none gets one that fills its parent.
    static UiRect& Of(const SceneMember& member);

    // Fractions of the parent's rectangle, and of its own for the pivot.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    /// Sets the pivot too.
    void SetAnchor(Anchor preset);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 units);

    /// How much larger it is than the space between its anchors: its size, where they are together.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 units);

    Vec2 Size() const { return LocalRect().Size; }
    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The pixels that it takes up, from the bottom left of the screen.
    Rect ScreenRect() const;
    bool Contains(Vec2 pixel) const;
    /// A pixel, in the object's own space.
    Vec2 ToLocal(Vec2 pixel) const;

    /// Whether what is under it is cut off at its edges.
    bool Clips() const { return clips; }

    // For layouts

    bool Fits(int axis) const { return (static_cast<int>(fit) >> axis & 1) != 0; }
    float Grow() const { return grow; }
    bool Floats() const { return floats; }
    /// The length that it asks for: that which was set or, if there is none, that of its content.
    float WantedLength(int axis) const;
    float ContentLength(int axis) const;
    /// Overrides its length, or stops doing so.
    void DriveLength(int axis, std::optional<float> length);
    /// Puts its low edge at `low` in its parent's space.
    void DriveEdge(int axis, float low);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Anchor Preset() const;
    UiRect* Above() const;
    UiRect& Synced() const;
    Vec2 AnchorPoint(const Rect& outer) const;
    int ParentId() const;
    void TakeInMoves();
    void Place();
    static void PlaceChildren(const SceneObject& object);
    template <class Value>
    void Change(Value& field, Value value);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 position, sizeDelta;
    Insets margin;  ///< only until it is folded into the two above
    Fitting fit = Fitting::None;
    float grow = 0;
    bool floats = false;
    bool clips = false;

    std::array<std::optional<float>, 2> driven;
    Rect rect;
    Vec2 written;             ///< the local position that it last gave its object
    int parentId = -1;        ///< of the parent under which it did so; 0 for none
    bool hasAnchors = false;  ///< there was a rectangle above it then
    bool stale = false;       ///< something further up has a new parent
};

/// A component that can say how much room its content takes.
class Measurable {
public:
    /// Widths (axis 0) are settled before heights are asked for.
    virtual float ContentLength(int axis) const = 0;

protected:
    ~Measurable() = default;
};

}  // namespace Platform
