/*
 * Pairs the fields of the bindings, and of the axes within them, with the names they are known by;
 * the key lists and mouse settings themselves are plain data, without any logic here.
 */
#include "platform/ui/Bindings.h"

namespace Platform {

void Bindings::Axis::Describe(Fields<Axis>& fields) {
    fields.Add("Negative", &Axis::Negative);
    fields.Add("Positive", &Axis::Positive);
    fields.Add("KeyValue", &Axis::KeyValue);
    fields.Add("Mouse", &Axis::Mouse);
    fields.Add("MouseScale", &Axis::MouseScale);
    fields.Add("Always", &Axis::Always);
    fields.Add("InModal", &Axis::InModal);
}

void Bindings::Describe(Fields<Bindings>& fields) {
    fields.Add("Axes", &Bindings::Axes);
    fields.Add("Buttons", &Bindings::Buttons);
    fields.Add("Actions", &Bindings::Actions);
    fields.Add("FreeMouse", &Bindings::FreeMouse);
}

}  // namespace Platform
