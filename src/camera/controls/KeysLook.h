#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Turns an on-screen control into a small hint of its key while the keys and mouse are in use, and back into itself at
/// the first touch. It stays the same control, so its key works exactly while the control would be shown. The look
/// changes after the frame's pointers have gone where they were seen: a touch presses what was under it.
class KeysLook final : public Component {
public:
    /// What changes, written as in a template: components by their type, children as "/Path", and "active".
    Data Changes;

    static void Describe(Fields<KeysLook>& fields);

private:
    void OnCreated() override;
    void OnEnabled() override { Follow(); }
    void OnFrame() override { Follow(); }

    void Follow();

    Data touchLook;  ///< what the changes replace, as it was made
    bool hint = false;
};

}  // namespace Game::Character
