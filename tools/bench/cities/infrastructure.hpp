#pragma once

#include "bench/cities/builder.hpp"

// The plan that both sample cities share. Its middle holds every kind of network, crossing and transport
// building; the cities differ in how far the streets reach.
namespace bench {

/// Streets run along the rows and columns 2, 9, 16 and so on.
inline constexpr int blockPitch = 7;
inline constexpr TileArea downtown{{72, 79}, {128, 121}};
inline constexpr TileArea airport{{73, 66}, {99, 78}};
inline constexpr TileArea harbour{{87, 123}, {120, 138}};

/// `streets` has its corners on street crossings and holds `downtown`. The land must be dry there and at the
/// airport.
void buildInfrastructure(Builder& builder, TileArea streets);

} // namespace bench
