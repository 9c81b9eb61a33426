#pragma once

#include "art/model/model.hpp"

// Vehicles stand with their middle on the Place and face east before its turn.
namespace art {

enum class Body { Saloon, Hatchback, Estate, Pickup, Sports, Van };
enum class Load { Box, Tank, Tipper, Logs, Ladder };
/// Only a vehicle that is driving has its lights on.
enum class Motion { Parked, Driving };

/// 4.4 metres by 2.
void car(Model& m, Place place, Hex colour, Body body = Body::Saloon, Motion motion = Motion::Parked);
/// A parked car of any colour and body.
void car(Model& m, Place place);
/// Flashing lights for a roof.
void lightBar(Model& m, Vec3 foot, Hex left = 0x2f6bff, Hex right = 0xff3030);
/// 7.5 metres by 2.4.
void truck(Model& m, Place place, Hex cab, Hex loadColour = 0xf0f0ec, Load load = Load::Box,
           Motion motion = Motion::Parked);
/// 9 metres by 2.5.
void bus(Model& m, Place place, Hex colour, Motion motion = Motion::Parked);
void tractor(Model& m, Place place, Hex colour = 0x3f8f3a);
/// A pair of wheels on an axle at `x`.
void axle(Model& m, double x, double track, double radius = 0.42);

} // namespace art
