#pragma once

#include "art/model/model.hpp"

namespace art {

/// A storage tank with a band, a ladder and a low cone for a lid.
void tank(Model& m, Vec3 foot, double radius, double height, Hex colour = 0xeceeee, Hex band = 0x3a78b5);
void silo(Model& m, Vec3 foot, double radius, double height, Hex colour = 0xc5cbd0);
/// A ball on legs.
void sphereTank(Model& m, Vec3 foot, double radius, Hex colour = 0xeceeee);
/// Banded at the top, with a beacon. `band` 0 for none.
void smokestack(Model& m, Vec3 foot, double radius, double height,
                const Material& material = concrete(0xe4e1da), Hex band = 0xd23b2f);
void coolingTower(Model& m, Vec3 foot, double radius, double height);
/// A braced girder of square section, which tapers when its end has a width of its own.
void truss(Model& m, Vec3 from, Vec3 to, double width, const Material& material, double endWidth = -1);
/// A pipe with round elbows.
void pipe(Model& m, const Path& line, double radius = 0.4, const Material& material = metal());
/// 6 metres along x by 2.5 by 2.5.
void container(Model& m, Place place, Hex colour);
/// Containers of many colours, up to `layers` high.
void containerStack(Model& m, Rect area, int layers, double z = 0);
/// Crates and drums.
void clutter(Model& m, Rect area, int count, double z = 0);
/// A tower crane whose jib points east.
void towerCrane(Model& m, Place foot, double height, double jib, Hex colour = 0xf2b824);

} // namespace art
