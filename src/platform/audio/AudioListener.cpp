/*
 * Keeps the listeners in the order they were enabled; Audio::Settle uses the last.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"

namespace Platform {

void AudioListener::OnEnabled() {
    Audio::Current().listeners.push_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(Audio::Current().listeners, this);
}

}  // namespace Platform
