#include "platform/ui/detail/KeyRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/MouseUse.h"
#include "platform/ui/Shortcut.h"

namespace Platform {
namespace {

/// The node of the frontmost panel that blocks keys; -1 when there is none.
int FindBarrier() {
    Tree::Current().Refresh();
    int barrier = -1;
    for (const auto& [modal, index] : Tree::Current().Modals()) {
        // The list runs from back to front, so the last match is the frontmost.
        if (modal->BlocksKeys) barrier = index;
    }
    return barrier;
}

// Looks at the node's own control, then climbs to the canvas: a single group on the way that is
// faded out, not interactable or not blocking rules the node out.
bool IsAvailable(int nodeIndex) {
    const std::span<const Tree::Node> nodes = Tree::Current().Nodes();
    if (const Control* control = nodes[nodeIndex].Control; control && !control->Interactable) return false;
    for (int index = nodeIndex; index >= 0; index = nodes[index].Parent) {
        const CanvasGroup* group = nodes[index].Group;
        if (group && (group->Alpha <= 0 || !group->Interactable || !group->Blocks)) return false;
    }
    return HasLiveHandler<PressHandler>(nodes[nodeIndex].Area->Object());
}

/// The frontmost one that is wanted, and that keys can reach.
Shortcut* FindShortcut(FunctionRef<bool(const Shortcut&)> isWanted) {
    const int barrier = FindBarrier();
    Shortcut* front = nullptr;
    for (const auto& [shortcut, index] : Tree::Current().Shortcuts()) {
        // Nodes are numbered in drawing order, so with a barrier at 12 a shortcut at 9 is behind
        // the panel and one at 15 is in it or in front. A barrier of -1 lets any index through.
        if (index >= barrier && isWanted(*shortcut) && IsAvailable(index)) front = shortcut;
    }
    return front;
}

}  // namespace

KeyRouter::KeyRouter() {
    if (!Content::Has<Bindings>(Bindings::FileName)) return;
    bindings = Content::Load<Bindings>(Bindings::FileName);
    // WriteVirtualInput walks these in step with the bindings, so both must be filled in the same
    // order.
    for (const auto& entry : bindings->Axes) axes.emplace_back().Register(entry.first, ControlRole::Helper);
    for (const auto& entry : bindings->Buttons) buttons.emplace_back().Register(entry.first, ControlRole::Helper);
}

void KeyRouter::Update(bool isTyping) {
    if (!bindings) return;
    // Set before the rest, because IsHeld reads it: holds are let go as soon as typing starts.
    typing = isTyping;
    UpdateHolds();
    if (Input::AnyKeyDown()) StartHolds();
    WriteVirtualInput();
}

bool KeyRouter::IsHeld(Key key) const {
    // The buttons of a free mouse are for pointing.
    return Input::KeyHeld(key) && !typing && (!key.IsMouse() || Input::IsMouseCaptured());
}

bool KeyRouter::AnyHeld(std::span<const Key> keys) const {
    return std::ranges::any_of(keys, [&](Key key) { return IsHeld(key); });
}

bool KeyRouter::IsFreeingMouse() const {
    // Asks Input directly, so this works while typing too.
    return bindings && std::ranges::any_of(bindings->FreeMouse, Input::KeyHeld);
}

const Pointer* KeyRouter::Find(int id) const {
    const auto found = std::ranges::find(holds, id, [](const Hold& hold) { return hold.Finger.Id; });
    return found == holds.end() ? nullptr : &found->Finger;
}

float KeyRouter::Read(const Bindings::Axis& axis) const {
    const Vec2 look = Input::IsMouseCaptured() ? Input::MouseDelta() : Vec2();
    // Indexed by the value of `axis.Mouse`, so this order must match that enum, with 0 for no
    // motion.
    const std::array motions{0.f, look.x, look.y, Input::MouseWheel()};
    // The difference is -1, 0 or 1; opposite keys held together cancel out, and mouse motion is
    // added on top.
    return (AnyHeld(axis.Positive) - AnyHeld(axis.Negative)) * axis.KeyValue +
           motions[static_cast<int>(axis.Mouse)] * axis.MouseScale;
}

void KeyRouter::WriteVirtualInput() {
    const bool isBlocked = FindBarrier() >= 0;
    auto axis = axes.begin();
    for (const auto& [name, binding] : bindings->Axes) {
        const float value = isBlocked && !binding.InModal ? 0 : Read(binding);
        (axis++)->Set(value != 0 && (binding.Always || VirtualInput::HasAxisOwner(name)) ? value : 0);
    }
    auto button = buttons.begin();
    for (const auto& entry : bindings->Buttons) (button++)->Set(!isBlocked && AnyHeld(entry.second));
}

void KeyRouter::UpdateHolds() {
    for (Hold& hold : holds) {
        const bool isHeld = IsHeld(hold.Which);
        // Looking for the target itself puts it through the barrier and availability checks again,
        // so a hold also ends when its control gets covered or disabled.
        if (isHeld && FindShortcut([&](const Shortcut& shortcut) { return hold.Target == &shortcut; })) continue;
        Release(hold);
        if (!isHeld) continue;
        // Sprinting or firing goes on when another panel with the same button takes over.
        Shortcut* heir = FindShortcut([&](const Shortcut& shortcut) {
            return shortcut.ActionName() == hold.Action && shortcut.Get<HoldButton>();
        });
        if (heir) Press(hold, *heir);
    }
    // A hold without a target stays while its key is down, so a panel shown later can still take
    // it over.
    std::erase_if(holds, [&](const Hold& hold) { return !hold.Target && !IsHeld(hold.Which); });
}

void KeyRouter::StartHolds() {
    for (int code = 1; code < Key::CodeCount; ++code) {
        const Key key = Key::FromCode(code);
        if (!Input::KeyDown(key) || !IsHeld(key)) continue;
        Shortcut* target =
            FindShortcut([&](const Shortcut& shortcut) { return std::ranges::count(shortcut.BoundKeys(), key) > 0; });
        // A key that found no control when it went down leaves no hold, and so is not picked up
        // later.
        if (!target) continue;
        Hold& hold = holds.emplace_back(Hold{key, target->ActionName()});
        Press(hold, *target);
        // A key has nowhere to slide off to, so it need not wait to be let go.
        SendPointer(target->Object(), &PressHandler::OnPointerClick, hold.Finger);
    }
}

void KeyRouter::Press(Hold& hold, Shortcut& target) {
    const Vec2 center = target.Area().ScreenRect().Center();
    hold.Target = target;
    hold.Finger = {.Id = Pointer::FirstKeyId + hold.Which.Code(), .Position = center, .PressPosition = center};
    SendPointer(target.Object(), &PressHandler::OnPointerDown, hold.Finger);
}

void KeyRouter::Release(Hold& hold) {
    // The target is cleared before the call, so releasing twice sends only one OnPointerUp.
    const Ref<Shortcut> target = std::exchange(hold.Target, nullptr);
    if (target) SendPointer(target->Object(), &PressHandler::OnPointerUp, hold.Finger);
}

// Keys that are still down do not press again afterwards, since StartHolds wants a fresh KeyDown.
void KeyRouter::ReleaseAll() {
    for (Hold& hold : holds) Release(hold);
    holds.clear();
}

}  // namespace Platform
