#pragma once

#include "platform/input/Key.h"
#include "platform/ui/Label.h"

namespace Platform {

/// Lets the keys of an action press whatever handles presses on its object, while that is shown and usable.
class Shortcut final : public UiPart {
public:
    std::string Action;  ///< in the bindings; if empty, the name of the hold button on its object
    Ref<Label> Hint;     ///< optional; shows the first key

    static void Describe(Fields<Shortcut>& fields);

    const std::string& ActionName() const;
    std::span<const Key> BoundKeys() const { return keys; }

private:
    void OnEnabled() override;

    std::span<const Key> keys;  ///< in the bindings
};

}  // namespace Platform
