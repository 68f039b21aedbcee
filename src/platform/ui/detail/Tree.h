#pragma once

#include <span>

#include "platform/core/Sole.h"
#include "platform/render/flat/Affine.h"
#include "platform/ui/UiRect.h"

namespace Platform {

class Canvas;
class CanvasGroup;
class Control;
class DragPad;
class Graphic;
class Layout;
class Modal;
class Shortcut;

/// What is live under the canvases, as flat lists in the order of drawing. They are made again after any change, so no
/// game code may run while they are walked.
class Tree final : public Sole<Tree> {
public:
    struct Node {
        UiRect* Area;
        int Parent;   ///< -1 for a canvas
        int End = 0;  ///< the first node that is not under it
        size_t FirstGraphic = 0, GraphicCount = 0;
        CanvasGroup* Group = nullptr;
        Platform::Control* Control = nullptr;
        Platform::Layout* Layout = nullptr;
    };

    /// What a node takes over from those above it when it is shown.
    struct Look {
        float Alpha = 1;
        float Brightness = 1;
        bool Interactable = true;
        Affine Squeeze;  ///< of pressed controls, from pixels to pixels
        Rect Clip;
    };

    template <class T>
    struct Entry {
        T* Part;
        int NodeIndex;
    };

    /// Something came, went or changed its place in the order.
    static void NoteChange();
    /// Something has another size, or wants one.
    static void NoteResize();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Brings the lists and all layouts up to date; free when nothing has changed.
    void Refresh();
    int LayoutCount() const { return layoutCount; }

    std::span<const Node> Nodes() const { return nodes; }
    std::span<Graphic* const> GraphicsOf(const Node& node) const {
        return std::span(graphics).subspan(node.FirstGraphic, node.GraphicCount);
    }
    std::span<const Entry<Shortcut>> Shortcuts() const { return shortcuts; }
    std::span<const Entry<Modal>> Modals() const { return modals; }
    std::span<DragPad* const> Pads() const { return pads; }
    bool HasMouseLook() const { return hasMouseLook; }

    /// From back to front, leaving out what is faded away.
    void ForEachShown(FunctionRef<void(const Node&, const Look&)> visit);
    /// From back to front.
    void ForEachHit(Vec2 pixel, FunctionRef<void(SceneObject&)> visit);
    Ref<SceneObject> FrontHit(Vec2 pixel);

private:
    void Rebuild();
    void Gather(const SceneObject& object, int parent);
    void Enlist(Component& component, int index);
    void LayOut(int axis);
    bool Blocks(const Node& node) const;

    std::vector<Canvas*> canvases;
    std::vector<Node> nodes;
    std::vector<Look> looks;  ///< beside the nodes
    std::vector<Graphic*> graphics;
    std::vector<Entry<Shortcut>> shortcuts;
    std::vector<Entry<Modal>> modals;
    std::vector<DragPad*> pads;
    bool hasMouseLook = false;

    Vec2 screenSize;
    bool listsAreStale = false;
    bool layoutIsStale = false;
    int layoutCount = 0;
};

}  // namespace Platform
