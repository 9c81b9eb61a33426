#pragma once

#include "city/networks/neighbourhood.hpp"
#include "city/networks/network_kind.hpp"

// Two lines side by side touch along their whole length, and would show a ladder of T pieces. Each of these
// takes the piece that the joined sides alone give and returns the one that keeps the lines apart.
namespace plotmere {

Piece refineAvenue(const Neighbourhood& around, Piece plain);
Piece refineDoubleTrack(const Neighbourhood& around, Piece plain);
Joint refineDoubleMonorail(const Neighbourhood& around, Joint plain);

} // namespace plotmere
