/*
 * Finds the keys bound to an action whenever the component is enabled, and shows the first of them
 * on the hint.
 */
#include "platform/ui/Shortcut.h"

#include "platform/ui/Bindings.h"
#include "platform/ui/HoldButton.h"

namespace Platform {
namespace {

/// Short enough for a key cap.
std::string_view Caption(Key key) {
    if (key == Keys::Mouse1) return "LMB";
    if (key == Keys::Mouse2) return "RMB";
    if (key == Keys::Escape) return "Esc";
    // "Left Shift" becomes "Shift"; a name without that start stays whole.
    constexpr std::string_view Side = "Left ";
    return key.Name().starts_with(Side) ? key.Name().substr(Side.size()) : key.Name();
}

}  // namespace

void Shortcut::Describe(Fields<Shortcut>& fields) {
    fields.Add("Action", &Shortcut::Action);
    fields.Add("Hint", &Shortcut::Hint);
}

const std::string& Shortcut::ActionName() const {
    // Without an action of its own, a shortcut takes the name of the hold button found beside it.
    const Ref<HoldButton> button = Action.empty() ? Get<HoldButton>() : nullptr;
    return button ? button->Name : Action;
}

void Shortcut::OnEnabled() {
    UiPart::OnEnabled();
    // Cleared before the lookup, so that an unknown action, which throws, leaves no earlier keys
    // behind.
    keys = {};
    const std::vector<Key>* bound = Content::Load<Bindings>(Bindings::FileName)->Actions.Find(ActionName());
    if (!bound) throw Error("the key bindings have no action \"{}\"", ActionName());
    keys = *bound;
    if (Hint) Hint->SetText(keys.empty() ? "" : Caption(keys.front()));
}

}  // namespace Platform
