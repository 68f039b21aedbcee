#include "platform/scene/Search.h"
#include "platform/system/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/detail/InterfaceState.h"

// The interface as a person sees it, for scripts and tests.
namespace Platform {
namespace {

void ForEachVisibleLabel(FunctionRef<void(const Label&)> visit) {
    Tree& tree = Tree::Current();
    tree.ForEachShown([&](const Tree::Node& node, const Tree::Look& look) {
        for (const Graphic* graphic : tree.GraphicsOf(node)) {
            const auto* label = dynamic_cast<const Label*>(graphic);
            if (!label || label->Text().empty() || label->Color.A * label->Fade() <= 0) continue;
            if (label->Object().WorldScale().x * label->Object().WorldScale().y == 0) continue;
            // Text may run out of a rectangle that has no size.
            const Rect rect = node.Area->ScreenRect();
            if (!look.Clip.Intersection({rect.Position, glm::max(rect.Size, 1.f)}).IsEmpty()) visit(*label);
        }
    });
}

bool IsShown(const SceneObject& object) {
    bool shown = false;
    Tree::Current().ForEachShown(
        [&](const Tree::Node& node, const Tree::Look&) { shown |= &node.Area->Object() == &object; });
    return shown;
}

/// What would hear a press on this object, or else the object itself.
SceneObject& ControlOf(SceneObject& object) {
    const Ref<SceneObject> handler = FindHandler<PressHandler>(object);
    return handler ? *handler : object;
}

/// Tries the middle first, and then other points for a control that is partly covered or scrolled out of view.
Vec2 FindOpenPoint(SceneObject& target, std::string_view name) {
    if (!IsShown(target)) throw Error("\"{}\" is hidden", name);
    SceneObject& control = ControlOf(target);
    const Rect rect = UiRect::Of(target).ScreenRect();
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = rect.Position + rect.Size * Vec2(x, y);
            const Ref<SceneObject> hit = Tree::Current().FrontHit(point);
            if (hit && Rect{{}, Screen::Size()}.Contains(point) && &ControlOf(*hit) == &control) return point;
        }
    }
    if (!HasLiveHandler<PressHandler>(control)) throw Error("\"{}\" is no control", name);
    const Ref<SceneObject> cover = Tree::Current().FrontHit(rect.Center());
    if (cover && !target.IsUnder(*cover)) throw Error("\"{}\" is covered by {}", name, cover->Path());
    throw Error("\"{}\" is out of reach", name);
}

}  // namespace

std::string Interface::VisibleText() {
    std::string text;
    ForEachVisibleLabel([&](const Label& label) { (text += label.Text()) += '\n'; });
    return text + Current().state->Overlay.VisibleText();
}

Vec2 Interface::FindTapPoint(std::string_view labelOrPath) {
    std::vector<Ref<SceneObject>> candidates;
    ForEachVisibleLabel([&](const Label& label) {
        if (label.Text() == labelOrPath) candidates.emplace_back(label.Object());
    });
    // A panel's title often has the same words as the button that is meant.
    std::ranges::reverse(candidates);
    std::ranges::stable_partition(candidates,
                                  [](Ref<SceneObject> object) { return bool(FindHandler<PressHandler>(object)); });
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (const Ref<SceneObject> object = FindObject(labelOrPath, inactive)) candidates.push_back(object);
    }

    std::optional<Error> firstFailure;
    for (const Ref<SceneObject>& candidate : candidates) {
        try {
            return FindOpenPoint(*candidate, labelOrPath);
        } catch (const Error& error) {
            if (!firstFailure) firstFailure = error;
        }
    }
    throw firstFailure.value_or(Error("nothing on the screen is labelled or named \"{}\"", labelOrPath));
}

}  // namespace Platform
