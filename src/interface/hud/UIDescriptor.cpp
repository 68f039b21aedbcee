/*
 * Moves one shared tooltip from element to element: it becomes a child of the element it
 * describes, is placed beside it, and is hidden by a timer, by `HideInfo` or when disabled.
 */
#include "interface/hud/UIDescriptor.h"

#include "platform/system/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Game {

void UIDescriptor::Describe(Fields<UIDescriptor>& fields) {
    fields.Add("Container", &UIDescriptor::Container);
    fields.Add("DescriptionText", &UIDescriptor::DescriptionText);
    fields.Method("HideInfo", &UIDescriptor::HideInfo);
}

void UIDescriptor::ShowInfo(UiRect& showedRectTransform, std::string_view description, float showedTime) {
    Object().SetParent(showedRectTransform.Object());
    Object().SetLocalScale(One);
    Container->SetActive(true);
    DescriptionText->SetText(description);

    const Vec2 pixel = showedRectTransform.ScreenRect().Center();
    const Vec2 middle = Screen::Size() / 2.f;
    // An element right of and above the middle gives (-1, -1). With sizes 200x100 and 50x50, the
    // centres then lie (-125, -75) apart.
    const Vec2 inwards(pixel.x > middle.x ? -1 : 1, pixel.y > middle.y ? -1 : 1);
    const Vec2 apart = (UiRect::Of(*this).Size() + showedRectTransform.Size()) / 2.f;
    Object().SetLocalPosition(Vec3(showedRectTransform.LocalRect().Center() + inwards * apart, 0));

    // An earlier timer still running would hide the new text too soon.
    StopRoutines();
    Run(HideLater(showedTime));
}

void UIDescriptor::HideInfo() {
    StopRoutines();
    if (Container) Container->SetActive(false);
}

Routine UIDescriptor::HideLater(float seconds) {
    co_await RealSeconds(seconds);
    HideInfo();
}

}  // namespace Game
