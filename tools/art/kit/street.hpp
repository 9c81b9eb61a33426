#pragma once

#include "art/model/model.hpp"

// What dresses a lot.
namespace art {

enum class Fence { Picket, Rail, Iron, Wire, Boards, Wall, Glass };

/// `colour` 0 stands for the kind's usual colour, and `height` 0 for its usual height.
void fence(Model& m, const Outline& line, Fence kind = Fence::Picket, Hex colour = 0, double height = 0,
           double z = 0);
/// A fence around a rectangle, with a gap of `gate` metres in the middle of its south side.
void enclosure(Model& m, Rect area, Fence kind, double gate = 4, Hex colour = 0);

/// A lantern on a post.
void lampPost(Model& m, Vec3 foot, double height = 4);
/// A road light whose arm reaches south.
void streetLight(Model& m, Place foot, double height = 6.5);
/// A mast whose lamps face south.
void floodlight(Model& m, Place foot, double height = 14, double reach = 30);
/// Faces south.
void bench(Model& m, Place place);
/// A table under a sunshade.
void parasol(Model& m, Vec3 foot, Hex colour);
void flagpole(Model& m, Vec3 foot, double height, Hex colour, Hex secondColour = 0xffffff);
void pool(Model& m, Rect area, double z = 0);
void fountain(Model& m, Vec3 foot, double radius = 2.5);
/// A figure on a plinth, about 5 metres in all.
void statue(Model& m, Place place, const Material& material = metal(0x5f9c88));
/// Asphalt with rows of marked bays along x, `occupied` of them taken.
void carPark(Model& m, Rect area, double occupied = 0.65);
/// Tiers of seats with spectators; they face south from a front edge whose middle is `front`.
void grandstand(Model& m, Place front, double width, int rows, Hex seats, double occupied = 0.6);

struct Outfit {
    Hex top, legs, skin, hair;
};

Outfit anyOutfit(Model& m);
/// Faces east. `stride` from -1 to 1 swings the limbs.
void person(Model& m, Place place, const Outfit& outfit, double stride = 0);
void person(Model& m, Place place);
void crowd(Model& m, Rect area, int count, double z = 0);

} // namespace art
