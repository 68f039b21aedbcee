#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The ears, usually on the camera. Of several, the one enabled last hears.
class AudioListener final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Platform
