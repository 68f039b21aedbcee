#pragma once

#include "platform/render/flat/Sprite.h"

/// The immediate-mode interface, for loading screens and developers' overlays. Call it from OnGui only. It is drawn
/// over the canvases, and its rectangles are pixels from the TOP left.
namespace Platform::Gui {

struct TextStyle {
    float Size = 20;  ///< pixels
    Platform::Color Color;
    Alignment Align = Alignment::TopLeft;
};

void Label(const Rect& rect, std::string_view text, const TextStyle& style = {});
void Box(const Rect& rect, Color color = {0, 0, 0, 0.6f});
/// Turned clockwise about its centre.
void Picture(const Rect& rect, const Asset<Sprite>& sprite, float degrees = 0, Color tint = White);

/// A scrolling window in front of the rest. `content` fills it from the top with the widgets below.
void Window(std::string_view title, const Rect& rect, FunctionRef<void()> content);

// Each takes a row, with its label on the left, and returns whether it was pressed or changed.
void Text(std::string_view text);
void Separator(std::string_view label);
bool Button(std::string_view label);
bool Toggle(std::string_view label, bool& value);
bool Slider(std::string_view label, float& value, float min, float max);
bool Slider(std::string_view label, int& value, int min, int max);
bool TextField(std::string_view label, std::string& text);
bool NumberFields(std::string_view label, std::span<float> numbers);
bool Choice(std::string_view label, int& index, std::span<const std::string> options);

}  // namespace Platform::Gui
