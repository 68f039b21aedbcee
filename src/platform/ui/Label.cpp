/*
 * Holds text with its format, and measures and sets it no sooner than somebody asks. SetText and
 * SetFormat end in Changed, which drops the cached results and requests a layout; ContentLength
 * and Block then fill the caches again, and Draw uses the block.
 */
#include "platform/ui/Label.h"

#include "platform/render/flat/Painter.h"

namespace Platform {
namespace {

// Works in the shared scratch block, so that asking for a size leaves the label's own block as it
// was set for drawing.
Vec2 Measure(std::string_view text, const TextFormat& format, float width) {
    TextBlock& scratch = TextBlock::Scratch();
    scratch.Set(text, format, {width, 0});
    return scratch.Extent();
}

}  // namespace

// The setter changes a copy and hands it to SetFormat. Writing to the member directly would leave
// the cached sizes out of date and request no layout.
template <class Value>
void Label::DescribeFormat(Fields<Label>& fields, std::string_view name, Value TextFormat::*member) {
    fields.Add(
        name, [member](Label& label) { return label.format.*member; },
        [member](Label& label, Value value) {
            TextFormat changed = label.format;
            changed.*member = value;
            label.SetFormat(changed);
        });
}

void Label::Describe(Fields<Label>& fields) {
    fields.Extends<Graphic>();
    fields.Add("Text", &Label::Text, &Label::SetText);
    DescribeFormat(fields, "Font", &TextFormat::Face);
    DescribeFormat(fields, "Size", &TextFormat::Size);
    DescribeFormat(fields, "Align", &TextFormat::Align);
    DescribeFormat(fields, "LineHeight", &TextFormat::LineHeight);
    DescribeFormat(fields, "LetterSpacing", &TextFormat::LetterSpacing);
    DescribeFormat(fields, "Wrap", &TextFormat::Wrap);
    fields.Add("ShrinkTo", &Label::shrinkTo);
    fields.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Changed();
}

void Label::SetFormat(const TextFormat& value) {
    if (format == value) return;
    format = value;
    Changed();
}

void Label::Changed() {
    blockBox = wrappedSize = std::nullopt;
    unwrappedWidth.reset();
    RequestLayout();
}

const TextBlock& Label::Block() const {
    const Vec2 box = Area().Size();
    // An empty blockBox equals no size, so this also holds after Changed, not just when the
    // rectangle has a new size.
    if (blockBox != box) {
        shrinkTo > 0 ? block.SetToFit(text, format, box, shrinkTo) : block.Set(text, format, box);
        blockBox = box;
    }
    return block;
}

// The width is measured without a limit and depends on text and format alone. The height depends
// on the current width, so widths have to be settled first: going from 200 to 150 units wide
// measures the height again but keeps the cached width.
float Label::ContentLength(int axis) const {
    if (axis == 0) {
        if (!unwrappedWidth) unwrappedWidth = Measure(text, format, Infinity).x;
        return *unwrappedWidth;
    }
    const float width = Area().Size().x;
    if (!wrappedSize || wrappedSize->x != width) wrappedSize = Vec2(width, Measure(text, format, width).y);
    return wrappedSize->y;
}

void Label::Draw(Painter& painter, const Rect& rect) const {
    DrawLayers([&](Vec2 offset, const Ink& ink, float grownBy) {
        painter.DrawText(Block(), rect.Position + offset, ink, grownBy);
    });
}

}  // namespace Platform
