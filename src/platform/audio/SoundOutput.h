#pragma once

namespace Platform {

enum class SoundOutput {
    None,
    Device,
    Loopback,  ///< into memory, frame by frame, for tests to listen to
};

}  // namespace Platform
