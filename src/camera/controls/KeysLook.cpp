/*
 * Switches an object between two sets of values as the last used input device changes. On
 * creation, the values that Changes would overwrite are read into touchLook in the same nested
 * form, so that one function can apply either set. Follow then compares the device with hint and
 * applies a set only when that has flipped.
 */
#include "camera/controls/KeysLook.h"

#include "platform/input/Input.h"

namespace Game::Character {
namespace {

/// A rectangle's position counts from its anchors, so they are kept too, and come first.
constexpr std::array AnchorFields{"AnchorMin", "AnchorMax", "Pivot"};

Component& FindPart(const SceneObject& object, std::string_view typeName) {
    for (const auto& part : object.ComponentList()) {
        if (part->Type().Name == typeName) return *part;
    }
    throw Error("{} has no {} to change", object.Name(), typeName);
}

SceneObject& FindChild(const SceneObject& object, std::string_view path) {
    const Ref<SceneObject> child = object.FindChild(path);
    if (!child) throw Error("{} has no child {} to change", object.Name(), path);
    return *child;
}

/// The values that `changes` would overwrite.
Data TakeLook(const SceneObject& object, const Data& changes) {
    Data look{Data::Map()};
    for (const auto& [key, value] : changes.AsMap()) {
        if (key == "active") {
            look[key] = object.IsActiveSelf();
        } else if (key.starts_with('/')) {
            // The key keeps its slash, so that Change finds the same child when it reads this
            // back.
            look[key] = TakeLook(FindChild(object, key.substr(1)), value);
        } else {
            const Component& part = FindPart(object, key);
            const Data all = part.Type().Write(InstanceOf(part));
            Data& kept = look[key] = Data::Map();
            if (key == "UiRect") {
                for (const char* field : AnchorFields) kept[field] = *all.Find(field);
            }
            for (const auto& [field, ignored] : value.AsMap()) {
                // Anchor gets no entry of its own; for a UiRect the three anchor fields are
                // already kept above.
                if (field == "Anchor") continue;
                if (const Data* was = all.Find(field)) kept[field] = *was;
            }
        }
    }
    return look;
}

void Change(SceneObject& object, const Data& changes) {
    for (const auto& [key, value] : changes.AsMap()) {
        if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key.starts_with('/')) {
            Change(FindChild(object, key.substr(1)), value);
        } else {
            Component& part = FindPart(object, key);
            part.Type().Read(InstanceOf(part), value, {&object});
        }
    }
}

}  // namespace

void KeysLook::Describe(Fields<KeysLook>& fields) {
    fields.Add("Changes", &KeysLook::Changes);
    fields.Watch("hint", &KeysLook::hint);
}

void KeysLook::OnCreated() {
    if (Changes.IsNull()) Changes = Data::Map();
    // Must be taken before the first change is applied. Going back restores the values of this
    // moment, not later ones. A component or child that Changes names wrongly raises its error
    // here, since the whole of it is walked.
    touchLook = TakeLook(Object(), Changes);
}

void KeysLook::Follow() {
    const bool asHint = Input::LastDevice() == InputDevice::KeysAndMouse;
    // As hint starts out false, an object that begins under touch is left alone. Every device but
    // keys and mouse counts as touch.
    if (std::exchange(hint, asHint) == asHint) return;
    Change(Object(), asHint ? Changes : touchLook);
}

}  // namespace Game::Character
