#pragma once

#include "platform/render/flat/Painter.h"

struct ImGuiContext;

namespace Platform {

/// Dear ImGui, fed from Input and drawn by the painter. It only has a frame when a window is shown in it.
class GuiWindows {
public:
    /// Pixels.
    static constexpr float LabelWidth = 150;

    GuiWindows();
    ~GuiWindows();

    void Show(std::string_view title, const Rect& rect, FunctionRef<void()> content);
    /// One row of the window being shown. Widgets are told apart by their place, so labels may repeat.
    bool Row(std::string_view label, FunctionRef<bool()> widget);

    void EndFrame();
    void Paint(Painter& painter, float multiple) const;

    bool IsShown() const { return !shown.empty(); }
    /// The pixel is from the bottom left.
    bool Covers(Vec2 pixel) const;
    bool IsTyping() const { return isTyping; }

private:
    void LoadFont();
    static void FeedInput();

    ImGuiContext* context = nullptr;
    Asset<Font> font;
    std::optional<Texture> letters;
    std::vector<Rect> shown;  ///< in pixels from the top left, with whatever drops down from them
    bool isInFrame = false;
    bool isInWindow = false;
    bool isTyping = false;
    int rows = 0;
};

}  // namespace Platform
