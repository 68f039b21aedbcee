#pragma once

#include "platform/core/Sole.h"
#include "platform/scene/Service.h"
#include "platform/ui/Pointer.h"

namespace Platform {

/// Lays out and draws the canvases, and brings them pointers and keys. docs/ui.md describes the toolkit.
class Interface final : public Sole<Interface>, public Service {
public:
    Interface();
    ~Interface() override;

    /// Every object that a pointer at this pixel would hit if nothing were in the way, the frontmost first.
    static std::vector<Ref<SceneObject>> HitsAt(Vec2 pixel);

    /// The fingers that are down, and the free mouse while its button is, oldest first.
    static std::span<const Pointer> Pointers();
    /// Null once it has lifted.
    static const Pointer* FindPointer(int id);

    /// Works out rows, columns and fitted rectangles at once, for code that needs the result in the same frame.
    static void LayOutNow();

    /// All the text that can be seen, a line for each label.
    static std::string VisibleText();
    /// A pixel at which a finger presses the control with that label or path. Raises an error that says why when there
    /// is none: no such control, hidden, or covered.
    static Vec2 FindTapPoint(std::string_view labelOrPath);

    /// How often layouts have been worked out.
    int LayoutCount() const;

    /// Draws over whatever is in the current framebuffer, which has that many pixels, and returns the number of
    /// triangles.
    int Paint(glm::ivec2 targetSize);

    void BeginFrame() override;
    void Settle() override;

private:
    struct State;

    void OnFocusChanged(bool focused);
    void UpdateMouseCapture();

    std::unique_ptr<State> state;
};

void RegisterUiTypes();

}  // namespace Platform
