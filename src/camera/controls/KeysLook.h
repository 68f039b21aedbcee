#pragma once

#include "foundation/Game.h"
#include "platform/input/Input.h"

namespace Game::Character {

/// Turns an on-screen control into a small hint of its key while the keys and mouse are in use, and back into itself at
/// the first touch. It stays the same control, so its key works exactly while the control would be shown.
class KeysLook final : public Component {
public:
    /// What changes, written as in a template: components by their type, children as "/Path", and "active".
    Data Changes;

    static void Describe(Fields<KeysLook>& fields);

    bool IsHint() const { return hint; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnDeviceChanged(InputDevice device);
    void Show(bool asHint);

    Data touchLook;  ///< what the changes replace, as it was made
    bool hint = false;
};

}  // namespace Game::Character
