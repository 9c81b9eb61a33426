#pragma once

#include "engine/graphics/group.hpp"

namespace engine {
class Clock;
}

namespace plotmere {

class Language;
class WorldLayers;
struct GameStats;

/// For developers: the frame rate, memory, zoom and the number of objects in the world's layers. It runs for
/// as long as the returned group, whose origin is its top left corner, lives.
engine::Group addFrameRateMeter(const engine::Group& parent, const WorldLayers& layers, GameStats& gameStats,
                                const Language& language, const engine::Clock& clock);

} // namespace plotmere
