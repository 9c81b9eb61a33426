/*
 * Draws public buildings by placing wings first and then attaching porticos, towers and flagpoles
 * to the Box values those wings return. A Style kept in a variable ties the parts of one building
 * together, and with swaps a single trait for one wing. Several layouts are mirrored about a
 * centre line, so moving one half means moving the other. The functions become reachable through
 * the keys set in addCivic.
 */
#include "art/buildings/parts/parts.hpp"

// Seats of government, from the post office up.
namespace art {
namespace {

using namespace paint;

void postOffice(Lot& m) {
    pavement(m);
    const Box office =
        store(m, {2.5, 2.5, 0, 14, 10, 7.4}, {brick(0xc98a5e), Roof::Hip, slate(), sashWindows}, yellow);
    // The origin moves to a point 4.2 up the front wall. That is why the van and the red pillar
    // further down have a z of -4.2: it puts them back on the ground.
    const auto frame = m.at(office.south().at(0.5, 4.2));
    panel(m, {}, 5, 3.2, neon(white, 0.8), 0.4);
    m.tube({{-2.4, 0.45, 3.1}, {0, 0.45, 1.3}, {2.4, 0.45, 3.1}}, 0.16, red);
    car(m, {2.5, 3.4, -4.2}, yellow, Body::Van);
    m.dome(m.cylinder({-5, 3, -4.2}, 0.6, 1.6, red), 0.7, 0.4, red);
}

void townHall(Lot& m) {
    pavement(m);
    wing(m, {2, 2.5, 0, 16, 9.5, 8.6}, stately(0xe9cf9c, Roof::Hip, tiles()));
    steeple(m, {7.6, 9, 0, 4.8, 4.8, 16}, stone(0xf0dcb0), metal(verdigris), 5);
    door(m, {10, 13.8, 0}, brown, 2, 3);
    flagpole(m, {3.5, 15.5, 0}, 8, blue, yellow);
    flowerBed(m, {13, 13.5, 4.5, 2});
}

void courthouse(Lot& m) {
    forecourt(m, Tree::Cypress);
    wing(m, {3, 5, 0, 32, 14, 9.2}, stately(limestone, Roof::Flat, limestone));
    const Box hall =
        wing(m, {10, 3, 0, 19, 21, 13}, stately(limestone, Roof::Gable, slate()).with(noWindows));
    grandEntrance(m, hall.south(), 19, 10, 6, slate());
    // Cylinder returns its top, from which the rest is measured. Both ends of the beam lie 0.6
    // below it, so the beam is level, and the cones start at -3.4 with a height of 2.8, which
    // brings their tips up to the same -0.6.
    const Vec3 pivot = m.cylinder({31, 28, 0}, 0.35, 7, gold());
    m.beam(pivot - Vec3(2.4, 0, 0.6), pivot + Vec3(2.4, 0, -0.6), 0.3, gold());
    for (const double x : {-2.4, 2.4})
        m.cone(pivot + Vec3(x, 0, -3.4), 1.1, 2.8, gold().floodlit());
}

void embassy(Lot& m) {
    lawns(m, Tree::Cypress);
    const Box house =
        wing(m, {5, 4, 0, 29, 14, 10},
             {plaster(0xf4e0c8), Roof::Mansard, slate(0x4c5c86), {.bars = true, .balconies = charcoal}});
    canopy(m, house.south().at(0.52), 7, 5, 3.6, navy);
    // The first entry names std::tuple and so fixes the element type; the bare braces after it are
    // converted to it. At least one entry has to stay spelled out.
    for (const auto& [x, first, second] :
         {std::tuple(7.0, red, white), {13.0, blue, yellow}, {27.0, green, white}, {33.0, navy, red}})
        flagpole(m, {x, 27, 0}, 10, first, second);
    car(m, {20, 27, 0, 90, 1.2}, charcoal);
    enclosure(m, m.area().inset(1.8), Fence::Iron, 6);
}

void cityHall(Lot& m) {
    forecourt(m);
    const Style style = stately(0xe8d8b4, Roof::Mansard, metal(verdigris));
    const Box hall = wing(m, {4, 5, 0, 31, 17, 13.8}, style);
    for (const double x : {3.0, 28.0})
        wing(m, {x, 16, 0, 8, 9, 13.8}, style.with(Roof::Hip));
    grandEntrance(m, hall.south(), 13, 8, 4, style.roof);
    // Kept as a Box of its own because steeple and cupola both need it. It starts at 14, just
    // above the hall's 13.8, and ends at 29, where the cupola sits.
    const Box tower{15.5, 11, 14, 8, 8, 15};
    steeple(m, tower, style.walls, style.roof, 0.5);
    cupola(m, tower.onTop(), 3.4, white, gold());
    for (const double x : {9.0, 30.0})
        flagpole(m, {x, 30, 0}, 9, blue, yellow);
}

void taxOffice(Lot& m) {
    forecourt(m);
    wing(m, {3, 4, 0, 32, 20, 10.2}, {stone(0xa8a8a4), Roof::Flat, silver, piered(0xd5d5d0)});
    const Box tower = setbacks(m, {11, 6, 0, 17, 21, 23.8}, {6.8}, 2,
                               {stone(0xb8b6b0), Roof::Terrace, silver, piered(0xe2e0da)});
    entrance(m, {19.5, 27, 0}, forest, 8);
    // As used here, x and y shift the pile from the middle of the roof and z is its height.
    for (const Vec3 pile : {Vec3(-2.4, -2, 5), Vec3(2.6, 2, 3)})
        m.cylinder(tower.onTop() + Vec3(pile.x, pile.y, 0), 2.8, pile.z,
                   stripesZ(0xf6c635, 0xc9961f, 0.5).floodlit());
}

void capitol(Lot& m) {
    lawns(m, Tree::Cherry);
    wing(m, {4, 12, 0, 52, 16, 12}, stately());
    const Box centre = wing(m, {18, 8, 0, 24, 24, 15}, stately(limestone, Roof::Terrace, white));
    grandEntrance(m, centre.south(), 20, 10.5, 6, metal(verdigris));
    cupola(m, m.cylinder(centre.onTop(), 10, 3, stone(limestone)), 8, Material(white).floodlit(0.3), gold());
    for (const double x : {15.0, 45.0})
        fountain(m, {x, 44, 0}, 4);
}

void nationalCapitol(Lot& m) {
    lawns(m, Tree::Cherry);
    const Style style = stately(white, Roof::Hip, metal(0x9fb8b4));
    wing(m, {6, 15, 0, 68, 14, 13}, style);
    // Placed to mirror each other about x 40: one wing covers 3 to 19, the other 61 to 77. The
    // centre block, from 26 to 54, has the same axis.
    for (const double x : {3.0, 61.0})
        grandEntrance(m, wing(m, {x, 9, 0, 16, 26, 14}, style).south(), 14, 10, 6, style.roof);
    const Box centre = wing(m, {26, 8, 0, 28, 28, 16}, stately(white, Roof::Terrace, white));
    grandEntrance(m, centre.south(), 24, 12, 8, style.roof);
    // The drum rises from the roof at 16 to 24. The columns around it stand at radius 12.4,
    // outside the drum's 11 and under the 13.2 disc that is laid on top at 24, so these radii and
    // heights depend on each other.
    prismBlock(m, regular(centre.onTop(), 11, 20), 16, 8, white, tallWindows);
    for (const Vec2 spot : regular(centre.onTop(), 12.4, 24))
        column(m, {spot, 16}, 8, 0.5, white);
    cupola(m, m.cylinder({40, 22, 24}, 13.2, 1, white, 36), 9.5, Material(white).floodlit(0.4), white);
    m.patch({24, 42, 32, 32}, paving(0xddd4c0));
    basin(m, {31, 48, 18, 24});
    for (const double x : {17.0, 63.0})
        treeRow(m, {{x, 48}, {x, 72}}, 8, 8);
}

void supremeCourt(Lot& m) {
    forecourt(m, Tree::Cypress, 0xe2ddd2);
    wing(m, {5, 10, 0, 68, 26, 13}, stately(white, Roof::Hip, tiles(0xb8604a)));
    const Box base = m.box({24, 5, 0, 30, 48, 4}, stone(white));
    // Stands on the base, so its z repeats the base's height of 4, and so does the rise given to
    // the steps.
    const Box temple = wing(m, {26, 6, 4, 26, 39, 17},
                            {stone(white).floodlit(0.2), Roof::Gable, tiles(0xb8604a), noWindows, 5.2});
    portico(m, temple.south().at(), 26, 15, 7, 8, Material(white).floodlit(0.3), tiles(0xb8604a));
    steps(m, base.south().at(), 26, 4, concrete(white));
    for (const double x : {21.0, 57.0})
        statue(m, {x, 55, 0, 0, 1.6}, white);
    m.patch({4, 42, 14, 30}, grass());
    m.patch({60, 42, 14, 24}, grass());
    flowerBed(m, {63, 45, 8, 18}, red);
    m.patch({33, 60, 12, 20}, paving(0xc99a78, 1.5));
    for (const double x : {27.0, 51.0})
        flagpole(m, {x, 68, 0}, 14, blue, red);
    crowd(m, {28, 62, 22, 10}, 12);
    trees(m, {{11, 48}, {11, 58}, {11, 67}}, 9);
    // The game plays the jets of these two basins.
    for (const Vec2 jet : {Vec2(19, -3), Vec2(84, -35)})
        fountain(m, m.emitterAt(jet, 2) - Vec3(0, 0, 2), 3.6);
}

void presidentialPalace(Lot& m) {
    lawns(m);
    const Style style{plaster(white).floodlit(0.3), Roof::Terrace, white, tallWindows};
    wing(m, {3, 12, 0, 54, 9, 5}, style.with(Roof::Planted));
    const Box house = wing(m, {13, 7, 0, 34, 18, 13.8}, style);
    // Covers the house pulled in by 2, which leaves a strip of the terrace open all round.
    hipRoof(m, house.inset(2), 2.6, slate(0x8f98a0));
    // Half an ellipse in front of the south wall at 7 + 18 = 25. The same outline serves as floor
    // and as top slab, while the columns follow an ellipse 0.7 smaller and so stand inside its
    // edge. They are raised to 3, the thickness of the floor.
    const Outline bow = arc({30, 25}, {7.5, 6.5}, 0, 180, 5);
    m.prism(bow, 0, 3, white);
    colonnade(m, raised(arc({30, 25}, {6.8, 5.8}, 0, 180, 10), 3), 9.4, 3.2, style.walls);
    m.prism(bow, 13, 1, white);
    flagpole(m, {30, 16, 16}, 8, blue, red);
    m.stroke(arc({30, 42}, {13, 8}, 0, 360, 30), 3, paving(0xddd4c0));
    m.disc({30, 42}, 5.6, foliage(0xd8404a));
    fountain(m, {30, 42, 0}, 4);
    trees(m, {{7, 31}, {52, 31}, {9, 43}}, 11);
}

void parliament(Lot& m) {
    lawns(m);
    const Style style{stone(0xdfbf80).floodlit(0.35), Roof::Gable, slate(0x55606e), piered(0xecd29c), 4};
    wing(m, {6, 10, 0, 44, 10, 13.6}, style);
    wing(m, {6, 26, 0, 44, 10, 13.6}, style);
    // The cross wings run from y 18 to 37.5 and so cut into both long ranges, which end at 20 and
    // begin at 26.
    for (const double x : {5.0, 24.0, 42.0})
        pinnacles(m, wing(m, {x, 18, 0, 8, 19.5, 17}, style), 6);
    const Box tower = wing(m, {3, 5, 0, 11, 11, 37.4}, style.with(Roof::Battlements));
    pinnacles(m, tower, 8);
    flagpole(m, tower.onTop(), 9, navy, red);
    steeple(m, {49, 20, 0, 7.6, 7.6, 42}, style.walls, style.roof, 14);
    // Repeats the box of the steeple above number for number, so that the pinnacles meet its
    // corners. Move both together.
    pinnacles(m, {49, 20, 0, 7.6, 7.6, 42}, 4);
    statue(m, {18, 47, 0, 0, 1.4});
}

void worldAssembly(Lot& m) {
    pavement(m);
    wing(m, {5, 3, 0, 26, 9, 54.4}, glazed(0x3f9ca8));
    // Thin slabs closing the two ends of the tower: one fills x 4.2 to 5, the other begins at 5 +
    // 26 = 31. They are 1 taller than the glass between them.
    for (const double x : {4.2, 31.0})
        m.box({x, 2.8, 0, 0.8, 9.4, 55.4}, panels(white));
    // The points are x and z, and the shape is drawn out along y from 15 to 28. Its roof line sags
    // to 7 at x 19, which is where the dome is set, and the entrance uses the front face at y 28.
    m.extrudeY({{4, 0}, {34, 0}, {34, 10}, {26, 7.6}, {19, 7}, {12, 7.4}, {4, 9}}, 15, 28, concrete(white));
    m.dome({19, 21.5, 7}, 4.6, 2.8, metal(sky));
    entrance(m, {19, 28, 0}, sky, 10);
    // Sets a pole every 3.6 along the line through the three corners, so moving a corner changes
    // how many there are.
    for (const Place pole : along({{4, 35, 0}, {35, 35, 0}, {36, 14, 0}}, 3.6))
        flagpole(m, {pole.x, pole.y, 0}, 6.4, m.random.pick({red, blue, green, yellow, orange}));
}

} // namespace

void addCivic(Recipes& recipes) {
    recipes.addAll({{"g23", postOffice},
                    {"g25", townHall},
                    {"g26", courthouse},
                    {"g27", embassy},
                    {"g51", cityHall},
                    {"g121", taxOffice},
                    {"g24", capitol},
                    {"g35", nationalCapitol},
                    {"s27", supremeCourt},
                    {"s28", presidentialPalace},
                    {"s26", parliament},
                    {"s29", worldAssembly}});
}

} // namespace art
