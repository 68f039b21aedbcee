/*
 * Runs Dear ImGui for the windows and hands its triangles to the painter. The first Show of a
 * frame feeds the input and starts an ImGui frame, and later ones add to it. EndFrame renders it
 * and notes the areas of the active windows, which Covers tests. Paint then uses ImGui's draw
 * data, which stays valid until the next frame starts.
 */
#include "platform/ui/detail/GuiWindows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/input/Input.h"
#include "platform/system/Screen.h"

namespace Platform {
namespace {

constexpr float FontSize = 18;  ///< pixels

const std::array<std::pair<ImGuiKey, Key>, 9>& EditingKeys() {
    static const std::array<std::pair<ImGuiKey, Key>, 9> keys{{
        {ImGuiKey_Tab, Key("Tab")},
        {ImGuiKey_LeftArrow, Key("Left")},
        {ImGuiKey_RightArrow, Key("Right")},
        {ImGuiKey_Home, Key("Home")},
        {ImGuiKey_End, Key("End")},
        {ImGuiKey_Delete, Key("Delete")},
        {ImGuiKey_Backspace, Key("Backspace")},
        {ImGuiKey_Enter, Key("Return")},
        {ImGuiKey_Escape, Keys::Escape},
    }};
    return keys;
}

}  // namespace

GuiWindows::GuiWindows() : font(Content::Load<Font>(Font::DefaultName)) {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = io.LogFilename = nullptr;
    // ImGui looks a key up in KeysDown at the index given here, so FeedInput must fill it by the
    // same codes.
    for (const auto& [meaning, key] : EditingKeys()) io.KeyMap[meaning] = key.Code();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8;
    style.FrameRounding = style.GrabRounding = 4;
    // The font atlas has to be built before the first NewFrame.
    LoadFont();
}

GuiWindows::~GuiWindows() {
    ImGui::DestroyContext(context);
}

void GuiWindows::LoadFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    // The bytes belong to the font. Otherwise the atlas would free them, so the font has to be
    // kept as long as the atlas uses them.
    config.FontDataOwnedByAtlas = false;
    atlas.AddFontFromMemoryTTF(const_cast<char*>(font->Bytes().data()), font->Bytes().size(), FontSize, &config,
                               atlas.GetGlyphRangesCyrillic());
    unsigned char* pixels = nullptr;
    glm::ivec2 size;
    atlas.GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    // One byte for each pixel. The cast makes the product a size_t before it could overflow an
    // int.
    letters.emplace(size, Texture::Format::Alpha).Update({}, size, {pixels, size_t(size.x) * size.y});
}

void GuiWindows::FeedInput() {
    constexpr float ShortestFrame = 1e-4f;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui needs a time step above 0, which a paused or very short frame may not give.
    io.DeltaTime = std::max(Time::RealDelta(), ShortestFrame);

    // The first finger, if there is one, stands in for the mouse.
    const Finger* finger = Input::Fingers().empty() ? nullptr : &Input::Fingers().front();
    const Vec2 position = finger ? finger->Position : Input::MousePosition();
    // ImGui counts y from the top, the input from the bottom.
    io.MousePos = {position.x, Screen::Height() - position.y};
    io.MouseDown[0] = finger ? finger->IsDown() : Input::KeyHeld(Keys::Mouse1) && !Input::IsMouseCaptured();
    io.MouseWheel = Input::MouseWheel();
    for (const auto& [meaning, key] : EditingKeys()) io.KeysDown[key.Code()] = Input::KeyHeld(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void GuiWindows::Show(std::string_view title, const Rect& rect, FunctionRef<void()> content) {
    if (isInWindow) throw Error("a Gui window cannot hold another");
    // Input is fed once for each frame, however many windows are shown, so typed text is not
    // entered twice.
    if (!std::exchange(isInFrame, true)) {
        FeedInput();
        ImGui::NewFrame();
    }
    ImGui::SetNextWindowPos({rect.Position.x, rect.Position.y});
    ImGui::SetNextWindowSize({rect.Size.x, rect.Size.y});
    // ImGui hides what follows ## but counts it in the identity, so even an empty title has a
    // usable name. Windows with equal titles are one window to ImGui.
    const std::string name = fmt::format("{}##window", title);
    // False when the window is collapsed, in which case its content is not run.
    if (ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize)) {
        isInWindow = true;
        rows = 0;
        Guarded(nullptr, content);
        isInWindow = false;
    }
    // ImGui requires End after each Begin, whatever that returned.
    ImGui::End();
}

bool GuiWindows::Row(std::string_view label, FunctionRef<bool()> widget) {
    if (!isInWindow) throw Error("this Gui widget needs a window");
    if (!label.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.data(), label.data() + label.size());
        // Widgets line up at LabelWidth, unless the label is so long that it needs more room.
        ImGui::SameLine(std::max(LabelWidth, ImGui::GetItemRectSize().x + FontSize));
    }
    // The row number tells apart widgets with the same inner name. ImGui keeps their state by it,
    // so a row added higher up shifts the identities of those below.
    ImGui::PushID(rows++);
    // A negative width reaches to the right edge of the window.
    ImGui::SetNextItemWidth(-1);
    const bool changed = widget();
    ImGui::PopID();
    return changed;
}

void GuiWindows::EndFrame() {
    shown.clear();
    // Read before isInFrame is reset below. A frame without windows wants no text, which ends the
    // typing.
    const bool wantsText = isInFrame && ImGui::GetIO().WantTextInput;
    // The input is told only when the wish changes, not in every frame.
    if (std::exchange(isTyping, wantsText) != wantsText) Input::AcceptText(wantsText);
    // Render is valid only after NewFrame, which has not run if no window was shown.
    if (!std::exchange(isInFrame, false)) return;
    ImGui::Render();
    for (const ImGuiWindow* window : context->Windows) {
        // ImGui remembers windows of earlier frames, so those not shown in this one are left out.
        if (window->Active) shown.push_back({{window->Pos.x, window->Pos.y}, {window->Size.x, window->Size.y}});
    }
}

bool GuiWindows::Covers(Vec2 pixel) const {
    return std::ranges::any_of(shown, [&](const Rect& rect) {
        return rect.Contains({pixel.x, Screen::Height() - pixel.y});
    });
}

void GuiWindows::Paint(Painter& painter, float multiple) const {
    if (!IsShown()) return;
    // Flips y and scales: on a height of 600 with a multiple of 2, y 100 becomes 1000.
    const auto toTarget = [&](float x, float y) { return Vec2(x, Screen::Height() - y) * multiple; };
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const auto corner = [&](unsigned index) -> FlatBatch::Corner {
            const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[index]];
            return {toTarget(vertex.pos.x, vertex.pos.y),
                    {vertex.uv.x, vertex.uv.y},
                    glm::u8vec4(vertex.col, vertex.col >> 8, vertex.col >> 16, vertex.col >> 24)};
        };
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // The clip holds left, top, right and bottom, so after the flip (x, w) is the low
            // corner and (z, y) the high one.
            painter.SetClip(Rect::Between(toTarget(clip.x, clip.w), toTarget(clip.z, clip.y)));
            // ElemCount counts indices, three to a triangle.
            for (unsigned index = command.IdxOffset; index < command.IdxOffset + command.ElemCount; index += 3) {
                painter.DrawTriangle({corner(index), corner(index + 1), corner(index + 2)}, *letters);
            }
        }
    }
}

}  // namespace Platform
