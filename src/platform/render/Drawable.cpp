/*
 * Enters a drawable in one shared roster when it is enabled and takes it out when it is disabled.
 */
#include "platform/render/Drawable.h"

#include "platform/render/detail/Roster.h"

namespace Platform {
namespace {

Roster<Drawable> liveDrawables;

}  // namespace

std::span<Drawable* const> Drawable::All() {
    return liveDrawables.Members();
}

void Drawable::OnEnabled() {
    liveDrawables.Add(*this);
}

void Drawable::OnDisabled() {
    liveDrawables.Remove(*this);
}

}  // namespace Platform
