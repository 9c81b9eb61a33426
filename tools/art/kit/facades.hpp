#pragma once

#include "art/model/model.hpp"

// What is fixed to walls. A Place here comes from `Wall::at`: the middle of the thing's foot.
namespace art {

/// Rows of windows. The wall is divided into whole storeys and bays of about the given size.
struct Windows {
    double storey = 3.2;
    double bay = 2.8;
    double width = 0.5;   ///< Share of the bay; 1 makes a ribbon.
    double height = 0.52; ///< Share of the storey.
    Hex glass = 0x44708f;
    Hex frame = 0xf6f3ec;
    double border = 0.16; ///< Width of the frame; 0 for none.
    double lit = 0.55;    ///< Share of the windows that are lit at night.
    bool cool = false;    ///< Office light in place of lamplight.
    bool arched = false;
    bool bars = false; ///< A cross of glazing bars.
    Hex shutters = 0;  ///< 0 for none, like the three below.
    Hex balconies = 0;
    Hex piers = 0;  ///< Uprights between the bays.
    Hex ledges = 0; ///< Bands between the storeys.
};

Windows ribbonWindows(Hex glass = 0x44789c);
Windows curtainWall(Hex glass = 0x4f8fbd, Hex mullions = 0xc9d3da);

void windows(Model& m, const Wall& wall, const Windows& style = {});
void windows(Model& m, const Box& box, const Windows& style = {});
/// A box with windows all round.
Box block(Model& m, Box box, const Material& walls, const Windows& style = {});
/// A prism with windows all round; a round tower is a polygon whose sides are a bay long.
void prismBlock(Model& m, const Outline& plan, double z, double height, const Material& walls,
                const Windows& style = {});

/// Glass that is lit at night with the given probability.
Material pane(Model& m, Hex glass, double lit, bool cool = false);
/// A flat rectangle, or an arch, standing `proud` of a wall.
void panel(Model& m, Place foot, double width, double height, const Material& material, double proud = 0.06);
void archPanel(Model& m, Place foot, double width, double height, const Material& material,
               double proud = 0.06);
/// With a frame, a step and a porch light.
void door(Model& m, Place foot, Hex colour = 0x6b3f2a, double width = 1.3, double height = 2.3);
void rollerDoor(Model& m, Place foot, double width = 3.2, double height = 2.6, Hex colour = 0xe4e4e0);
/// Plate glass under a fascia, along the foot of the wall; always lit.
void shopfront(Model& m, const Wall& wall, Hex fascia, double height = 3.4);
/// Striped cloth that hangs from `top`.
void awning(Model& m, Place top, double width, Hex colour, Hex stripe = 0xfaf7f0, double reach = 1.7);
/// A flat roof on posts.
void canopy(Model& m, Place foot, double width, double reach, double height, const Material& material);
void balcony(Model& m, Place floor, double width, Hex colour, double reach = 1.1);
void clockFace(Model& m, Place centre, double radius);
/// A band around the top of a box.
void cornice(Model& m, const Box& box, const Material& material, double reach = 0.35, double height = 0.5);
void battlements(Model& m, const Box& box, const Material& material, double size = 1);
/// Steps that go down and outwards from `height` above the foot.
void steps(Model& m, Place foot, double width, double height, const Material& material);
void column(Model& m, Vec3 foot, double height, double radius, const Material& material);
/// Columns under a pediment, standing `reach` out from the wall.
void portico(Model& m, Place foot, double width, double height, double reach, int columns,
             const Material& material, const Material& roof);
/// A free-standing wall, `thickness` deep behind `wall`, pierced by open arches.
void arcade(Model& m, const Wall& wall, int arches, double thickness, const Material& material,
            double opening = 0.68);

} // namespace art
