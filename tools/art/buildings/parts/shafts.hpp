#pragma once

#include "art/buildings/parts/palette.hpp"
#include "art/model/model.hpp"

// Towers whose plan changes with height: twisted, tapering, bulging.
namespace art {

struct Skin {
    Hex glass = 0x4f8fbd;
    Hex frame = 0xd5dde3;
    double spandrel = 0.2; ///< The share of a storey that is not glass.
    double mullion = 0.1;  ///< The share of a bay that is not glass.
    double ledge = 0;      ///< How far the floors stand out, in metres.
    bool cool = true;      ///< Office light in place of lamplight.
};

/// The plan at a share of the height, about the origin. It has the same number of corners all the way up.
using Profile = std::function<Outline(double share)>;

/// Gives the centre of the roof.
Vec3 shaft(Model& m, Vec3 foot, double height, const Skin& skin, const Profile& plan);
Vec3 shaft(Model& m, Vec3 foot, double height, const Skin& skin, const Outline& plan);

/// A rectangle about the origin.
Outline oblong(double width, double depth);
/// A square about the origin with its corners cut off `cut` along each side.
Outline chamfered(double side, double cut);
/// A circle whose radius swells by the share `depth` in `lobes` places.
Outline lobed(double radius, int lobes, double depth, double turn = 0);
/// Part of a ring about the origin.
Outline crescent(double inner, double outer, double fromDegrees, double toDegrees);
Outline rotated(Outline plan, double degrees);
Outline scaled(Outline plan, double factor);
Outline shifted(Outline plan, Vec2 by);

} // namespace art
