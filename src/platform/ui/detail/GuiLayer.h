#pragma once

#include "platform/core/Sole.h"
#include "platform/render/flat/Painter.h"
#include "platform/ui/Gui.h"

namespace Platform {

class GuiWindows;

/// Runs the OnGui hooks and keeps what they ask for until it is drawn. They run in every frame, drawn or not.
class GuiLayer final : public Sole<GuiLayer> {
public:
    /// A label if it has text, a picture if it has a sprite, and otherwise a box.
    struct Item {
        Rect Area;
        Gui::TextStyle Style;
        Asset<Sprite> Picture;
        float Degrees = 0;
        size_t TextStart = 0, TextLength = 0;
    };

    GuiLayer();
    ~GuiLayer();

    void RunHooks();
    void Paint(Painter& painter, float multiple);

    // These raise an error outside OnGui.
    void Add(Item item, std::string_view text = {});
    GuiWindows& Windows();

    bool HasWindows() const;
    bool Covers(Vec2 pixel) const;
    bool IsTyping() const;
    /// A line for each label.
    const std::string& VisibleText() const { return texts; }

private:
    void RequireHooks() const;

    std::vector<Item> items;
    std::string texts;
    std::unique_ptr<GuiWindows> windows;  ///< none until one is shown
    bool isInHooks = false;
};

}  // namespace Platform
