#pragma once

namespace Game::GlobalComponent::Qwest {

/// Each member's name is a key in the profile.
enum class QwestProfileList { QwestStatus, QwestArrow };

}  // namespace Game::GlobalComponent::Qwest
