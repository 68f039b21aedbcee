/*
 * Puts text, boxes, pictures and widgets on the current GuiLayer. Label, Box and Picture hand it
 * one item each, while the widgets go through Row, which passes a label and a function that makes
 * the ImGui control to the layer's windows. Edited values stay the caller's and are changed in
 * place.
 */
#include "platform/ui/Gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/ui/detail/GuiLayer.h"
#include "platform/ui/detail/GuiWindows.h"

namespace Platform::Gui {
namespace {

/// The label is drawn by the row.
constexpr const char* Unnamed = "##widget";

bool Row(std::string_view label, FunctionRef<bool()> widget) {
    return GuiLayer::Current().Windows().Row(label, widget);
}

}  // namespace

void Label(const Rect& rect, std::string_view text, const TextStyle& style) {
    if (!text.empty()) GuiLayer::Current().Add({rect, style}, text);
}

void Box(const Rect& rect, Color color) {
    GuiLayer::Current().Add({rect, {.Color = color}});
}

void Picture(const Rect& rect, const Asset<Sprite>& sprite, float degrees, Color tint) {
    if (sprite) GuiLayer::Current().Add({rect, {.Color = tint}, sprite, degrees});
}

void Window(std::string_view title, const Rect& rect, FunctionRef<void()> content) {
    GuiLayer::Current().Windows().Show(title, rect, content);
}

void Text(std::string_view text) {
    Row({}, [&] {
        // A view need not end in a zero, so its length is passed along. The fixed format also
        // keeps percent signs in the text from being read as formats.
        ImGui::TextWrapped("%.*s", static_cast<int>(text.size()), text.data());
        return false;
    });
}

void Separator(std::string_view label) {
    Row({}, [] {
        ImGui::Separator();
        return false;
    });
    if (!label.empty()) Text(label);
}

bool Button(std::string_view label) {
    // ImGui wants a terminated string, hence the copy. The width of -1 stretches the button to the
    // right edge, and the height of 0 takes the default.
    return Row({}, [&] { return ImGui::Button(std::string(label).c_str(), {-1, 0}); });
}

bool Toggle(std::string_view label, bool& value) {
    return Row(label, [&] { return ImGui::Checkbox(Unnamed, &value); });
}

bool Slider(std::string_view label, float& value, float min, float max) {
    // AlwaysClamp also keeps numbers typed into the slider between min and max.
    return Row(label,
               [&] { return ImGui::SliderFloat(Unnamed, &value, min, max, "%.3f", ImGuiSliderFlags_AlwaysClamp); });
}

bool Slider(std::string_view label, int& value, int min, int max) {
    return Row(label, [&] { return ImGui::SliderInt(Unnamed, &value, min, max, "%d", ImGuiSliderFlags_AlwaysClamp); });
}

bool TextField(std::string_view label, std::string& text) {
    return Row(label, [&] { return ImGui::InputText(Unnamed, &text); });
}

bool NumberFields(std::string_view label, std::span<float> numbers) {
    return Row(label, [&] {
        // One field for each number in the span. The null steps leave out the plus and minus
        // buttons, and %g drops trailing zeros: 0.5 rather than 0.500.
        return ImGui::InputScalarN(Unnamed, ImGuiDataType_Float, numbers.data(), numbers.size(), nullptr, nullptr,
                                   "%g");
    });
}

bool Choice(std::string_view label, int& index, std::span<const std::string> options) {
    // Captures nothing, so that it converts to the plain function pointer that Combo takes; the
    // options come in as `first`.
    const auto nameOf = [](void* first, int at, const char** name) {
        *name = static_cast<const std::string*>(first)[at].c_str();
        return true;
    };
    return Row(label, [&] {
        // The cast only suits Combo's untyped pointer: nameOf reads the strings and changes none.
        return ImGui::Combo(Unnamed, &index, nameOf, const_cast<std::string*>(options.data()), options.size());
    });
}

}  // namespace Platform::Gui
