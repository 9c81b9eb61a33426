#pragma once

#include "sound/recording.hpp"

#include <string_view>

namespace sound {

/// The sounds that no instrument makes: "extinguish", "firework", "rain", "remove" and "thunder".
Recording makeNoise(std::string_view name);

} // namespace sound
