#pragma once

#include "platform/render/flat/TextBlock.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// UTF-8 text.
class Label final : public Graphic, public Measurable {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);

    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);

    /// The text as it is set in the rectangle.
    const TextBlock& Block() const;

    float ContentLength(int axis) const override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    void Changed();
    template <class Value>
    static void DescribeFormat(Fields<Label>& fields, std::string_view name, Value TextFormat::*member);

    std::string text;
    TextFormat format;
    float shrinkTo = 0;  ///< the smallest size that it takes to fit; 0 never shrinks

    mutable std::optional<float> unwrappedWidth;
    mutable std::optional<Vec2> wrappedSize;  ///< the width last asked about, and the height at it
    mutable TextBlock block;
    mutable std::optional<Vec2> blockBox;  ///< in which the block was set; none when it is out of date
};

}  // namespace Platform
