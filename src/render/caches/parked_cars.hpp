#pragma once

#include "engine/graphics/texture.hpp"

#include <string_view>

namespace engine {
class Display;
class Random;
} // namespace engine

namespace plotmere {

class WorldSheets;

/// So many differently filled pictures are kept of each such building, so that neighbours differ.
inline constexpr int parkedCarVariants = 30;

bool hasParkedCars(std::string_view id);

/// The building's picture with cars of random colours in three of four bays. `id` has parked cars.
engine::Picture composeParkedCars(std::string_view id, const engine::Picture& building,
                                  engine::Display& display, WorldSheets& sheets, engine::Random& random);

} // namespace plotmere
