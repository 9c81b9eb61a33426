#pragma once

#include "art/buildings/parts/palette.hpp"
#include "art/pipeline/lot.hpp"

// Plant that works, mines, docks and power stations have in common.
namespace art {

/// A distillation column with lit galleries.
void processColumn(Model& m, Vec3 foot, double radius, double height);
/// Coloured pipes on trestles, along x.
void pipeRack(Model& m, Vec3 foot, double length, double height = 4);
/// A bin that empties downwards, on legs.
void hopper(Model& m, Vec3 foot, double size, double height, Hex colour);
/// A travelling crane that spans `area` along x.
void gantryCrane(Model& m, Rect area, double height, Hex colour, double z = 0);
/// A round settling tank with its scraper bridge.
void clarifier(Model& m, Vec3 foot, double radius, Hex colour);
void forklift(Model& m, Place place);
/// A railway track along x with wagons on it; `load` 0 makes them vans.
void siding(Model& m, Vec3 start, double length, int wagons, Hex colour, Hex load = 0);
/// Heaps of mixed rubbish.
void rubbish(Model& m, Vec3 foot, Vec2 radii, double height);

/// The two cranes whose jibs are animation sheets.
enum class Jib { Level, Luffing };

/// A tower on a deck at height `deck`, under the jib that the game draws at `offset`; in the "full" picture,
/// the jib too. `height` is that of the point which is drawn at `offset`.
void dockCrane(Lot& m, Jib kind, Vec2 offset, double height, double deck);
/// `slew` runs from 0, pointing south, to 1, pointing east.
void craneJib(Model& m, Jib kind, Vec3 middle, double slew);

} // namespace art
