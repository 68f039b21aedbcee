#pragma once

#include <string>

#include "art/sounds/Sound.h"

namespace Art {

/// How someone speaks, in the terms of the speech synthesiser that the build runs.
struct Speaker {
    std::string Voice;  ///< its language and variant, such as "en-us+m3"
    int Pitch = 50;     ///< 0 to 99
    int Speed = 165;    ///< words a minute
};

/// The words, spoken and made ready to play once: trimmed, softened and levelled. Throws with a clear message when
/// the synthesiser says nothing.
Sound Spoken(const Speaker& speaker, const std::string& words);

}  // namespace Art
