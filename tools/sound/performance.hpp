#pragma once

#include "sound/recording.hpp"
#include "sound/score.hpp"

namespace sound {

/// Plays a score on the instruments of a sound font.
Recording perform(const Score& score, const std::string& soundFont);

} // namespace sound
