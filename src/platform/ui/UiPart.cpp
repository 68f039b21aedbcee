#include "platform/ui/UiPart.h"

#include "platform/ui/Theme.h"
#include "platform/ui/detail/Tree.h"

namespace Platform {

void UiPart::Describe(Fields<UiPart>& fields) {
    // A style leaves nothing but the fields that it set, so a copy does not apply it again.
    fields.Add(
        "Style", [](UiPart&) { return std::string(); },
        [](UiPart& part, const std::string& name) {
            if (!name.empty()) part.ApplyStyle(name);
        });
    fields.Method("ApplyStyle", &UiPart::ApplyStyle);
}

UiRect& UiPart::Area() const {
    if (!area) area = UiRect::Of(*this);
    return *area;
}

void UiPart::ApplyStyle(std::string_view name) {
    const Data* style = Content::Load<Theme>(Theme::FileName)->Styles.Find(name);
    if (!style) throw Error("the theme has no style {}", name);
    Type().Read(InstanceOf(*this), *style, {&Object()});
}

void UiPart::OnEnabled() {
    Area();
    Tree::NoteChange();
}

void UiPart::OnDisabled() {
    Tree::NoteChange();
}

void UiPart::RequestLayout() const {
    if (IsLive()) Tree::NoteResize();
}

}  // namespace Platform
