#pragma once

#include "art/buildings/parts/palette.hpp"
#include "art/kit/facades.hpp"

// The bodies that most buildings are put together from.
namespace art {

enum class Roof {
    Flat,    ///< With fans and skylights on it.
    Terrace, ///< Flat and bare, to carry something.
    Planted,
    Gable,
    Hip,
    Gambrel,
    Mansard,
    Shed,
    Barrel,
    Sawtooth,
    Pagoda,
    Battlements,
};

constexpr Windows noWindows{.storey = 0};
constexpr Windows sashWindows{.bay = 3, .width = 0.44, .bars = true};
constexpr Windows wideWindows{.bay = 3.6,
                              .width = 0.78,
                              .height = 0.64,
                              .glass = 0x5b93b5,
                              .frame = paint::charcoal,
                              .border = 0.1,
                              .lit = 0.7};
constexpr Windows tallWindows{
    .storey = 4.6, .bay = 3.2, .width = 0.44, .height = 0.58, .lit = 0.7, .bars = true};
constexpr Windows archedWindows{
    .storey = 5, .bay = 3.4, .width = 0.48, .height = 0.6, .lit = 0.8, .arched = true};
constexpr Windows millWindows{.storey = 4.2,
                              .bay = 3.4,
                              .width = 0.62,
                              .height = 0.56,
                              .frame = 0xd9d4c8,
                              .border = 0.1,
                              .lit = 0.7,
                              .bars = true};
constexpr Windows clerestory{.storey = 40,
                             .bay = 3,
                             .width = 0.84,
                             .height = 0.2,
                             .glass = 0x6c9fbd,
                             .border = 0,
                             .lit = 0.8,
                             .cool = true};
constexpr Windows arrowSlits{
    .storey = 5, .bay = 4, .width = 0.2, .height = 0.36, .glass = 0x25303a, .border = 0, .arched = true};

constexpr Windows shuttered(Hex colour) {
    return {.bay = 3.3, .width = 0.36, .shutters = colour};
}

constexpr Windows balconied(Hex colour) {
    return {.bay = 3, .width = 0.62, .height = 0.6, .glass = 0x4f84a8, .border = 0.1, .balconies = colour};
}

constexpr Windows piered(Hex colour, Hex glass = 0x3f6886) {
    return {.storey = 3.4,
            .bay = 2.4,
            .width = 0.55,
            .height = 0.66,
            .glass = glass,
            .border = 0,
            .lit = 0.5,
            .piers = colour};
}

struct Style {
    Material walls = plaster();
    Roof shape = Roof::Flat;
    Material roof = concrete(0xe8e4da); ///< Of a flat roof, the parapet.
    Windows windows = {};
    double rise = 0; ///< 0 for the shape's usual pitch.

    Style with(Roof other) const { return {walls, other, roof, windows, rise}; }
    Style with(const Windows& others) const { return {walls, shape, roof, others, rise}; }
};

/// Curtain walls of one tint.
Style glazed(Hex tint = 0x4f8fbd, Roof shape = Roof::Flat);
/// Dressed stone with tall windows, softly floodlit.
Style stately(Hex walls = paint::limestone, Roof shape = Roof::Hip,
              const Material& roof = metal(paint::verdigris));
/// Ribbed sheet, with a strip of windows.
Style sheeted(Hex walls, Roof shape = Roof::Gable, Hex roof = 0xaab3ba);

/// A ridge runs along the longer side, so a box that is deeper than wide shows its gable to the street.
void roofOver(Model& m, const Box& box, const Style& style);
/// Walls, windows and roof.
Box wing(Model& m, Box box, const Style& style);
/// A wing with shop windows along the foot of its south and east walls.
Box store(Model& m, Box box, const Style& style, Hex fascia);
/// Tiers of the given heights, each set back from the one below. Gives the topmost.
Box setbacks(Model& m, Box base, std::initializer_list<double> heights, double setBack, const Style& style);
/// Black beams over the visible walls.
void halfTimbering(Model& m, const Box& box);
/// Glass on white ribs, with a gabled or a barrel roof.
void glasshouse(Model& m, const Box& box, Roof shape = Roof::Gable, Hex glow = 0xe8ffc8);
/// Glass doors under a coloured canopy.
void entrance(Model& m, Place foot, Hex colour, double width = 5);
/// A portico on a flight of steps.
void grandEntrance(Model& m, const Wall& wall, double width, double height, int columns,
                   const Material& roof);
/// A deck with a rail under a lean-to roof.
void veranda(Model& m, const Wall& wall, double reach, const Material& roof);
void loadingBays(Model& m, const Wall& wall, int doors, Hex colour = 0xe4e4e0);

/// A round tower under a conical roof, or with battlements when `spire` is 0.
void turret(Model& m, Vec3 foot, double radius, double height, const Material& walls, const Material& roof,
            double spire);
/// A square tower with a belfry, clocks and a spire.
void steeple(Model& m, const Box& box, const Material& walls, const Material& roof, double spire);
/// Buttresses at the corners of a box, which end in points `height` above it.
void pinnacles(Model& m, const Box& on, double height, Hex colour = 0xe8d0a0);
/// A dome and lantern on a drum ringed with columns.
void cupola(Model& m, Vec3 foot, double radius, const Material& walls, const Material& roof);
void colonnade(Model& m, const Path& line, double height, double spacing, const Material& material);
/// A glass dome on a net of bars.
void latticeDome(Model& m, Vec3 foot, double radius, double height, Hex tint = 0x8fd0d8, Hex glow = 0xbfffd8);

} // namespace art
