#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// A sound, whole and in memory.
class AudioClip {
public:
    static constexpr std::array Endings{".wav"};

    int SampleRate = 44100;             ///< Hz
    int Channels = 1;                   ///< 1, or 2 interleaved
    std::vector<std::int16_t> Samples;  ///< never empty in a clip that was loaded

    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(Samples.size() / Channels) / static_cast<float>(SampleRate); }
};

}  // namespace Platform
