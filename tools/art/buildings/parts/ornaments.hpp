#pragma once

#include "art/buildings/parts/palette.hpp"
#include "art/pipeline/lot.hpp"

// Small structures that several themes use.
namespace art {

/// A level ring of round section.
void ring(Model& m, Vec3 centre, double radius, double thickness, const Material& material);
/// An upright ring that faces south.
void hoop(Model& m, Vec3 centre, double radius, double thickness, const Material& material);
/// A spoked wheel that faces south, turned by `degrees`.
void wheel(Model& m, Vec3 centre, double radius, int spokes, double degrees, const Material& material);
/// A lit cross with equal arms, on a wall.
void crossSign(Model& m, Place centre, double size, Hex colour);
/// An upright, five-pointed star that faces the camera.
void star(Model& m, Vec3 centre, double radius, const Material& material);
/// A signboard on two legs.
void poleSign(Model& m, Place foot, double height, std::string_view text, Hex board, Hex letters = 0xffffff);
/// A line of coloured bulbs that sags between its ends.
void festoon(Model& m, Vec3 from, Vec3 to);
/// A round tent in stripes. Gives its peak.
Vec3 marquee(Model& m, Vec3 foot, double radius, double wall, double peak, Hex colour,
             Hex stripe = paint::white);
/// A ridge tent along y.
void tent(Model& m, Place foot, Hex colour);
/// Lies along x, with its door to the south.
void caravanBody(Model& m, Place place, double length, const Material& shell, Hex stripe);
/// A market stall that faces south.
void stall(Model& m, Place foot, Hex cloth, Hex goods);
/// A bus shelter that is open to the south.
void shelter(Model& m, Place foot, double width, Hex colour);
void campfire(Model& m, Vec3 foot, double size = 1);
/// Logs along x.
void logPile(Model& m, Vec3 foot, double length, int layers);
/// A heap of something loose.
void heap(Model& m, Vec3 foot, double radius, Hex colour);
/// A covered belt on trestles.
void conveyor(Model& m, Vec3 from, Vec3 to, Hex colour = paint::silver);
/// A tracked digger that faces east.
void excavator(Model& m, Place place, Hex colour = paint::yellow);
/// A pipe with round ends that lies along x on saddles.
void lyingTank(Model& m, Vec3 foot, double length, double radius, Hex colour);
void pylon(Model& m, Vec3 foot, double height);
/// A row of transformers along x.
void transformers(Model& m, Vec3 foot, int count);

/// The smokestack from which the building's particles rise.
void workingStack(Lot& m, Vec3 foot, double radius, double height,
                  const Material& material = concrete(0xe4e1da), Hex band = paint::red);

} // namespace art
