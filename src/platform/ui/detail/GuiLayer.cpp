/*
 * Collects what the OnGui hooks draw and paints it later. RunHooks empties the lists, lets the
 * hooks fill them through Add and Windows, and then closes the frame of the windows. Paint only
 * reads the lists, so it can run several times, or not at all, between two runs.
 */
#include "platform/ui/detail/GuiLayer.h"

#include "platform/scene/World.h"
#include "platform/system/Screen.h"
#include "platform/ui/detail/GuiWindows.h"

namespace Platform {

// Both are defined here, where GuiWindows is a complete type, as unique_ptr needs to destroy it.
GuiLayer::GuiLayer() = default;
GuiLayer::~GuiLayer() = default;

void GuiLayer::RunHooks() {
    items.clear();
    texts.clear();
    if (World::Current().HasGuiHooks()) {
        isInHooks = true;
        World::Current().RunGuiHooks();
        isInHooks = false;
    }
    // Runs even without hooks, so that windows of the previous frame disappear and typing ends.
    if (windows) windows->EndFrame();
}

void GuiLayer::RequireHooks() const {
    if (!isInHooks) throw Error("Gui may only be used in OnGui");
}

void GuiLayer::Add(Item item, std::string_view text) {
    RequireHooks();
    // An offset stays valid when the string grows and moves, as a view would not.
    item.TextStart = texts.size();
    item.TextLength = text.size();
    // The line break is not part of the length: "Ab" and then "C" start at 0 and 3.
    if (!text.empty()) (texts += text) += '\n';
    items.push_back(std::move(item));
}

GuiWindows& GuiLayer::Windows() {
    RequireHooks();
    if (!windows) windows = std::make_unique<GuiWindows>();
    return *windows;
}

bool GuiLayer::HasWindows() const {
    return windows && windows->IsShown();
}

bool GuiLayer::Covers(Vec2 pixel) const {
    return windows && windows->Covers(pixel);
}

bool GuiLayer::IsTyping() const {
    return windows && windows->IsTyping();
}

void GuiLayer::Paint(Painter& painter, float multiple) {
    constexpr float BoxRadius = 8;
    painter.SetClip({{}, Screen::Size() * multiple});
    painter.SetTint(White);
    for (const Item& item : items) {
        // Items count y from the top and the painter from the bottom: on a height of 600, 100
        // becomes 500.
        const Vec2 center(item.Area.Center().x, Screen::Height() - item.Area.Center().y);
        // The minus makes positive degrees turn clockwise: at 90 the item's x axis points down.
        const Vec2 across = Vec2(std::cos(Radians(item.Degrees)), -std::sin(Radians(item.Degrees))) * multiple;
        painter.SetSpace({across, {-across.y, across.x}, center * multiple}, multiple);

        const Rect rect{-item.Area.Size / 2.f, item.Area.Size};
        if (item.TextLength > 0) {
            TextBlock& block = TextBlock::Scratch();
            block.Set(std::string_view(texts).substr(item.TextStart, item.TextLength),
                      {.Size = item.Style.Size, .Align = item.Style.Align}, rect.Size);
            painter.DrawText(block, rect.Position, item.Style.Color);
        } else if (item.Picture) {
            painter.DrawSprite(*item.Picture, rect, item.Style.Color);
        } else {
            painter.DrawShape(rect, BoxRadius, item.Style.Color);
        }
    }
    // Painted last, so windows lie over the other items.
    if (windows) windows->Paint(painter, multiple);
}

}  // namespace Platform
