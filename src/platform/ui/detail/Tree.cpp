/*
 * Flattens the live objects under the canvases into lists, then walks them for layout, drawing and
 * hits. Changes set flags, and the next Refresh does the work once, however many there were. A
 * node comes before those under it and knows where its branch ends, so a walk can take over values
 * from the parent and leave out a whole branch by jumping to End.
 */
#include "platform/ui/detail/Tree.h"

#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Control.h"
#include "platform/ui/DragPad.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MouseUse.h"
#include "platform/ui/Shortcut.h"

namespace Platform {
namespace {

constexpr float HoveredBrightness = 1.12f;
constexpr float PressedBrightness = 0.82f;
constexpr float UnusableBrightness = 0.8f;
constexpr float UnusableAlpha = 0.45f;

void AddFeedback(Tree::Look& look, const Control& control) {
    // The look already carries the groups above, so a control in a disabled group is dimmed as
    // well.
    if (!control.Interactable || !look.Interactable) {
        look.Alpha *= UnusableAlpha;
        look.Brightness *= UnusableBrightness;
        return;
    }
    const float pressed = control.PressedLook();
    // Hover is blended first and the press over it: fully hovered and half pressed gives 0.97,
    // midway between 1.12 and 0.82.
    look.Brightness *= Lerp(Lerp(1, HoveredBrightness, control.HoveredLook()), PressedBrightness, pressed);
    if (pressed == 0) return;
    const Vec2 center = control.Area().ScreenRect().Center();
    // Combined with the squeeze from above, so whatever sits inside a pressed control scales along
    // with it.
    look.Squeeze = look.Squeeze * Affine::ScaleAbout(center, Lerp(1, control.PressedScale, pressed));
}

}  // namespace

void Tree::NoteChange() {
    // New lists hold nodes that were not arranged yet, so the layout goes stale with them.
    if (Tree* tree = IfAny()) tree->listsAreStale = tree->layoutIsStale = true;
}

void Tree::NoteResize() {
    if (Tree* tree = IfAny()) tree->layoutIsStale = true;
}

void Tree::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Tree::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void Tree::Refresh() {
    // Canvases are fitted before the flags are read, so a note made while fitting is handled in
    // this same call.
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) {
        for (Canvas* canvas : canvases) canvas->FitScreen();
    }
    if (std::exchange(listsAreStale, false)) Rebuild();
    if (!layoutIsStale) return;
    // How high text is depends on how wide it may be.
    LayOut(0);
    LayOut(1);
    // Cleared after both passes, which drops notes made by the layout itself; otherwise it could
    // ask for another pass every time.
    layoutIsStale = false;
    ++layoutCount;
}

void Tree::Rebuild() {
    nodes.clear();
    graphics.clear();
    shortcuts.clear();
    modals.clear();
    pads.clear();
    hasMouseLook = false;
    // The id settles the order between canvases of equal order.
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->Order(), canvas->Id()); });
    for (const Canvas* canvas : canvases) Gather(canvas->Object(), -1);
    looks.resize(nodes.size());
}

void Tree::Gather(const SceneObject& object, int parent) {
    const Ref<UiRect> area = object.Get<UiRect>();
    const bool isNode = area && area->IsLive();
    // An object without a live UiRect makes no node; its children hang on the nearest node above.
    const int index = isNode ? static_cast<int>(nodes.size()) : parent;
    if (isNode) {
        nodes.push_back({.Area = area.Get(), .Parent = parent, .FirstGraphic = graphics.size()});
        // Components are enlisted before the children are gathered, which keeps a node's graphics
        // in one unbroken run.
        for (const auto& component : object.ComponentList()) {
            if (component->IsLive()) Enlist(*component, index);
        }
    }
    for (const SceneObject* child : object.ChildList()) {
        if (child->IsActive() && !child->Get<Canvas>()) Gather(*child, index);
    }
    // Goes by index because the vector may have moved while it grew. A node at 3 with four nodes
    // under it ends at 8.
    if (isNode) nodes[index].End = static_cast<int>(nodes.size());
}

void Tree::Enlist(Component& component, int index) {
    Node& node = nodes[index];
    if (!dynamic_cast<UiPart*>(&component)) return;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        graphics.push_back(graphic);
        ++node.GraphicCount;
    } else if (auto* control = dynamic_cast<Control*>(&component)) {
        // A later control on the same object replaces the earlier one; layouts and groups do
        // likewise.
        node.Control = control;
    } else if (auto* layout = dynamic_cast<Layout*>(&component)) {
        node.Layout = layout;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
        node.Group = group;
    } else if (auto* shortcut = dynamic_cast<Shortcut*>(&component)) {
        shortcuts.push_back({shortcut, index});
    } else if (auto* modal = dynamic_cast<Modal*>(&component)) {
        modals.push_back({modal, index});
    } else if (auto* pad = dynamic_cast<DragPad*>(&component)) {
        pads.push_back(pad);
    } else if (dynamic_cast<MouseLook*>(&component)) {
        hasMouseLook = true;
    }
}

void Tree::LayOut(int axis) {
    for (const Node& node : nodes) {
        UiRect& area = *node.Area;
        const Layout* layout = node.Parent < 0 ? nullptr : nodes[node.Parent].Layout;
        // The parent node may be several objects up, and a layout arranges only its direct
        // children. Those get their length from its Arrange, which ran earlier in this loop.
        const bool isArranged = layout && !area.Floats() && area.Object().Parent() == &layout->Object();
        if (!isArranged)
            area.DriveLength(axis, area.Fits(axis) ? std::optional(area.ContentLength(axis)) : std::nullopt);
        if (node.Layout) node.Layout->Arrange(axis);
    }
}

void Tree::ForEachShown(FunctionRef<void(const Node&, const Look&)> visit) {
    Refresh();
    for (size_t index = 0; index < nodes.size();) {
        const Node& node = nodes[index];
        Look& look = looks[index];
        // The parent's look was filled in earlier in this walk, since a skipped parent takes its
        // whole branch with it.
        look = node.Parent < 0 ? Look{.Clip{{}, screenSize}} : looks[node.Parent];
        if (node.Group) {
            look.Alpha *= Clamp01(node.Group->Alpha);
            look.Interactable &= node.Group->Interactable;
        }
        if (node.Control && node.Control->Feedback) AddFeedback(look, *node.Control);
        if (look.Alpha <= 0) {
            index = node.End;
            continue;
        }
        visit(node, look);
        // Narrowed after the visit, so an area clips what is under it but not itself.
        if (node.Area->Clips()) look.Clip = look.Clip.Intersection(node.Area->ScreenRect());
        ++index;
    }
}

bool Tree::Blocks(const Node& node) const {
    const SceneObject& object = node.Area->Object();
    return std::ranges::any_of(GraphicsOf(node), &Graphic::Blocks) || HasLiveHandler<PressHandler>(object) ||
           HasLiveHandler<DragHandler>(object);
}

void Tree::ForEachHit(Vec2 pixel, FunctionRef<void(SceneObject&)> visit) {
    Refresh();
    for (size_t index = 0; index < nodes.size();) {
        const Node& node = nodes[index];
        const bool isInside = node.Area->Contains(pixel);
        // An area that does not clip may have children sticking out, so missing it does not end
        // the search of its branch.
        if ((node.Group && !node.Group->Blocks) || (node.Area->Clips() && !isInside)) {
            index = node.End;
            continue;
        }
        if (isInside && Blocks(node)) visit(node.Area->Object());
        ++index;
    }
}

Ref<SceneObject> Tree::FrontHit(Vec2 pixel) {
    SceneObject* front = nullptr;
    // Hits come from back to front, so the last one stays; without a hit the result is null.
    ForEachHit(pixel, [&](SceneObject& hit) { front = &hit; });
    return front;
}

}  // namespace Platform
