/*
 * Submits text as glyphs, and lays it out again only when the text or its format changes.
 */
#include "platform/render/flat/WorldText.h"

namespace Platform {

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Extends<WorldGraphic>();
    fields.Add("Text", &WorldText::Text);
    fields.Add("Font", &WorldText::Font);
    fields.Add("Size", &WorldText::Size);
    fields.Add("Align", &WorldText::Align);
}

void WorldText::Submit(DrawList& list) {
    if (Text.empty()) return;
    // The em is 1 here and Size is applied on submitting, so a new Size needs no new layout.
    const TextFormat format{.Face = Font, .Size = 1, .Align = Align, .Wrap = false};
    if (Text != textOfBlock || format != formatOfBlock) {
        block.Set(Text, format, {});
        textOfBlock = Text;
        // Kept as asked for: block.Format() has the default font filled in and would never equal a
        // format without one.
        formatOfBlock = format;
    }
    SubmitGlyphs(list, *block.Format().Face, block.Letters(), {}, Size);
}

}  // namespace Platform
