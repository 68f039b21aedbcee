/*
 * Lets a group switch off the controls under it, by a search up the parents that is made anew at
 * each call.
 */
#include "platform/ui/CanvasGroup.h"

namespace Platform {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Extends<UiPart>();
    fields.Add("Alpha", &CanvasGroup::Alpha);
    fields.Add("Interactable", &CanvasGroup::Interactable);
    fields.Add("Blocks", &CanvasGroup::Blocks);
}

bool CanvasGroup::AllowsUse(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        // The object's own group counts too. A disabled group has no say, and a single enabled one
        // that is not interactable settles it.
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

}  // namespace Platform
