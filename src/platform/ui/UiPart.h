#pragma once

#include "platform/ui/UiRect.h"

namespace Platform {

/// The base of the interface's components. An override of one of its hooks calls the one here first.
class UiPart : public Component {
public:
    static void Describe(Fields<UiPart>& fields);

    UiRect& Area() const;

    /// Sets the fields that the theme lists under that name.
    void ApplyStyle(std::string_view name);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Has rows, columns and fitted rectangles worked out again before the next drawing.
    void RequestLayout() const;

private:
    mutable Ref<UiRect> area;
};

}  // namespace Platform
