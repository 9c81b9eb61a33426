/*
 * Draws schools, university buildings and places of science, each by a function that lays the
 * ground first and then sets blocks and fittings on it. Calls such as wing return the Box they
 * built, and its faces and top tell later calls where to put doors, clocks and domes. Other
 * positions are plain numbers in lot units, with larger y towards the south front and z up, so
 * moving a block means moving what was placed by number beside it. The collegiate style ties the
 * university buildings together. At the end addLearning enters each function under its code.
 */
#include "art/buildings/parts/parts.hpp"

// Schools, the university, and places of science.
namespace art {
namespace {

using namespace paint;

/// The honey-coloured stone of the university.
Style collegiate(Roof shape = Roof::Gable) {
    // Returned by value, so callers can swap the roof through the parameter or the windows through
    // `with` and leave the others unchanged.
    return {stone(0xe0c48e), shape, slate(0x66707c), archedWindows};
}

void kindergarten(Lot& m) {
    m.ground(grass());
    m.patchShape(blob(m, {10, 14.5}, {9, 5}), sand());
    // The houses are 5.6 apart and 5.5 wide, which leaves a gap of 0.1 so that their walls don't
    // coincide.
    for (const auto& [x, colour, roof] :
         {std::tuple(1.6, yellow, red), {7.2, sky, blue}, {12.8, pink, green}})
        wing(m, {x, 2, 0, 5.5, 7, 3.4}, {plaster(colour), Roof::Gable, tiles(roof), sashWindows});
    swingSet(m, {6, 15, 0});
    slide(m, {14.5, 12.5, 0});
    enclosure(m, m.area().inset(0.6), Fence::Picket, 3);
}

void villageSchool(Lot& m) {
    lawns(m);
    wing(m, {2, 3, 0, 16, 7, 4.6}, {brick(), Roof::Gable, slate(), tallWindows});
    // The porch overlaps the hall and juts out 3 in front of it, from y 10 to 13. Door and clock
    // hang on the porch's face, so they follow it if it moves.
    const Box porch = wing(m, {7, 6, 0, 6, 7, 4.8}, {brick(), Roof::Gable, slate(), noWindows});
    door(m, porch.south().at(), green, 1.8);
    clockFace(m, porch.south().at(0.5, 4.8), 1.1);
    // The turret is centred on x 10, the same as the porch: 8.8 + 1.2 and 7 + 3.
    wing(m, {8.8, 5.3, 7, 2.4, 2.4, 3}, {white, Roof::Hip, metal(verdigris), {.arched = true}, 2.6});
    bus(m, {15.6, 13.4, 0, 0, 0.65}, yellow);
}

void library(Lot& m) {
    forecourt(m);
    const Box hall =
        wing(m, {2.5, 2.5, 0, 14, 10.5, 8}, {brick(0xc07c56), Roof::Hip, metal(verdigris), archedWindows, 2});
    portico(m, hall.south().at(), 7, 5.6, 2.6, 4, limestone, metal(verdigris));
    // The two values are never read, but they need names: they hold the placing and the tilt for
    // as long as they live, and the book below is drawn in that frame.
    const auto frame = m.at({9.5, 8, 10.6, -25});
    const auto lean = m.turned(Axis::X, -35);
    // The sign mirrors one half of the open book into the other. The pages are a little smaller
    // than the cover, 3.1 against 3.4, so a maroon border shows.
    for (const double side : {-1, 1}) {
        m.extrudeY({{0, 0}, {side * 3.4, 0.3}, {side * 3.4, 0.6}, {0, 0.3}}, -2.2, 2.2, maroon);
        m.extrudeY({{0, 0.3}, {side * 3.1, 0.6}, {side * 3.1, 0.9}, {side * 0.8, 1.1}}, -2, 2,
                   Material(white).floodlit(0.8));
    }
}

void school(Lot& m) {
    lawns(m);
    const Style style{brick(0xc9704c), Roof::Hip, slate(0x4f7396), sashWindows};
    wing(m, {3, 3, 0, 33, 10, 7}, style);
    // Starts at y 12, inside the front range that ends at 13, so the two join without a gap. The x
    // of 3.2 instead of 3 keeps the side walls from lying in one plane.
    wing(m, {3.2, 12, 0, 9, 15, 7}, style);
    const Box tower =
        wing(m, {16.5, 10, 0, 7, 5, 12}, {plaster(cream), Roof::Hip, style.roof, noWindows, 3.4});
    clockFace(m, tower.south().at(0.5, 9), 1.8);
    entrance(m, tower.south().at(), red);
    basketballCourt(m, {24, 20, 13, 9});
    bus(m, {10, 32, 0}, yellow);
    flagpole(m, {15, 20, 0}, 9, blue);
}

void highSchool(Lot& m) {
    pavement(m);
    const Box block = wing(m, {2, 2, 0, 24, 11, 13.6}, {brick(0xd9a878), Roof::Flat, white, ribbonWindows()});
    signboard(m, block.south().at(0.5, 10.6), "SCHOOL", 2, maroon);
    entrance(m, block.south().at(), maroon, 7);
    wing(m, {26, 2, 0, 11, 14, 7}, {panels(maroon), Roof::Barrel, corrugated(white), clerestory});
    m.patch({2, 17.5, 35, 19}, grass());
    // The track stays within the grass laid before it, 1 in from the sides and 0.5 from the ends.
    runningTrack(m, {3, 18, 33, 18}, 3.7);
}

void college(Lot& m) {
    lawns(m, Tree::Maple);
    const Style style{brick(0xa84a38), Roof::Gable, slate(), tallWindows};
    const Box hall = wing(m, {4, 4, 0, 32, 11, 13.8}, style);
    // The wings mirror each other about x 20, the middle of the hall: 3 to 11.5 and 28.5 to 37.
    for (const double x : {3.0, 28.5})
        wing(m, {x, 12, 0, 8.5, 15, 9.2}, style);
    portico(m, hall.south().at(), 13, 10, 3.4, 6, white, slate());
    // Centred on the hall, at 4 + 32 / 2 and 4 + 11 / 2. These are plain numbers, so they must
    // change with the hall.
    cupola(m, m.box(centred({20, 9.5, 16}, 6, 6, 4), white).onTop(), 2.6, white, gold());
}

void university(Lot& m) {
    lawns(m);
    const Box hall = wing(m, {5, 5, 0, 50, 13, 15}, collegiate());
    for (const double x : {4.0, 45.0})
        pinnacles(m, wing(m, {x, 15, 0, 11, 28, 10}, collegiate()), 5);
    // The height builds on the hall's, so the tower keeps rising 15 above its walls if the hall
    // changes.
    const Box tower = wing(m, {24, 11, 0, 12, 11, hall.h + 15}, collegiate(Roof::Battlements));
    pinnacles(m, tower, 8);
    // Stands 0.3 in front of the tower's face at y 22. Unlike the arch below, it is placed by
    // number and won't follow the tower.
    clockFace(m, {30, 22.3, 22}, 2.6);
    archPanel(m, tower.south().at(), 5, 7, planks(brown), 0.4);
    m.stroke(arc({30, 36}, {7, 7}, 0, 360, 24), 3, paving(0xddd4c0));
    fountain(m, {30, 36, 0}, 4.4);
    trees(m, {{20, 48}, {40, 49}, {12, 50}}, 8, Tree::Cherry);
    crowd(m, {18, 24, 24, 4}, 9);
}

void universityLibrary(Lot& m) {
    lawns(m, Tree::Cypress);
    const Vec3 foot(19, 17, 0);
    prismBlock(m, regular(foot, 12, 16), 0, 6, stone(0xd6b880), archedWindows);
    prismBlock(m, regular(foot, 10.5, 16), 6, 9, stone(0xe8d0a0), tallWindows);
    // The columns stand at radius 11, on the ledge between the lower drum's 12 and the upper one's
    // 10.5. They start at 6 and are 9 high, ending with the upper drum at 15, where the slab of
    // the cupola rests.
    for (const Vec2 spot : regular(foot, 11, 16))
        column(m, {spot, 6}, 9, 0.6, limestone);
    cupola(m, m.cylinder(foot + Vec3(0, 0, 15), 11.8, 1, limestone, 32), 7.5, stone(0xe8d0a0),
           metal(0x7f8fa0));
}

void scienceFaculty(Lot& m) {
    lawns(m);
    const Box labs = wing(m, {3, 3, 0, 32, 14, 13.6}, {panels(white), Roof::Flat, teal, ribbonWindows(teal)});
    m.dome(m.cylinder(labs.onTop(0.2), 4.4, 2.4, white), 4.4, 4.4, metal());
    wing(m, {3.2, 17, 0, 12, 13, 6.8}, glazed(teal, Roof::Planted));
    // The centre is lifted by 4.4, the radius of the orbits, so that the tilted rings clear the
    // top of the pedestal.
    const Vec3 nucleus = m.cone({28, 26, 0}, 1.8, 3, concrete(), 0.5) + Vec3(0, 0, 4.4);
    m.sphere(nucleus, 1.3, neon(red));
    for (const double tilt : {0.0, 60.0, 120.0}) {
        // Made anew on each pass and dropped at its end, so the tilts don't add up.
        const auto orbit = m.turned(Axis::Y, tilt, nucleus);
        ring(m, nucleus, 4.4, 0.25, neon(0x4fa8f0));
    }
}

void artsFaculty(Lot& m) {
    lawns(m, Tree::Cherry);
    wing(m, {3, 3, 0, 22, 16, 9}, {brick(0xe2d0b4), Roof::Sawtooth, corrugated(steel), millWindows});
    // The boxes meet the studio's walls: the first starts at x 25, where it ends, and the last at
    // y 19.
    for (const auto& [box, colour] : {std::pair(Box{25, 4, 0, 11, 11, 13}, red),
                                      {Box{24, 14, 0, 9, 10, 7}, yellow},
                                      {Box{5, 19, 0, 11, 9, 5.4}, blue}})
        wing(m, box,
             {colour,
              Roof::Terrace,
              charcoal,
              {.storey = 5, .bay = 5, .width = 0.6, .frame = charcoal, .border = 0.3}});
    hoop(m, {28, 31, 3}, 2.4, 0.6, glossy(purple));
}

void lawFaculty(Lot& m) {
    lawns(m, Tree::Topiary);
    const Box hall = wing(m, {4, 4, 0, 31, 17, 13}, {stone(0xe0c48e), Roof::Mansard, slate(), tallWindows});
    m.box({4, 21, 0, 31, 4, 1}, stone());
    colonnade(m, {{5, 24, 1}, {34, 24, 1}}, 8, 3.6, limestone);
    // The slab starts 0.8 above the 1 + 8 reached by the column height. The lecture theatre leaves
    // the same 0.8 between 8.6 and 9.4, so raise slab and columns together.
    m.box({4, 21, 9.8, 31, 4, 0.6}, limestone);
    clockFace(m, hall.south().at(0.5, 12.6), 1.6);
    statue(m, {11, 31, 0, 0, 1.3});
}

void medicalSchool(Lot& m) {
    lawns(m);
    crossSign(m, wing(m, {3, 3, 0, 32, 12, 15}, collegiate(Roof::Hip)).east().at(0.5, 11), 4, green);
    // The outline is centred on 0, and the returned point gives the middle of the roof. The two
    // strips below are laid about it to form a cross.
    const Vec3 roof = shaft(m, {20, 19, 0}, 10.2, Skin{0x58b8a8, white}, regular({0, 0}, 8.5, 20));
    m.patch({roof.x - 5, roof.y - 1.6, 10, 3.2}, neon(green), roof.z);
    m.patch({roof.x - 1.6, roof.y - 5, 3.2, 10}, neon(green), roof.z);
    flowerBed(m, {4, 24, 7, 7});
}

void engineeringFaculty(Lot& m) {
    forecourt(m);
    const Box works = wing(m, {3, 6, 0, 29, 17, 13.6}, glazed(0x5a7fa0));
    // Each frame is a post 1 in front of the works and a beam at 16.5 that runs back to 1 behind
    // it, clear of the roof at 13.6.
    for (const double x : {4.0, 13.0, 22.0, 31.0}) {
        truss(m, {x, 24, 0}, {x, 24, 17}, 1.4, orange);
        truss(m, {x, 24, 16.5}, {x, 5, 16.5}, 1.4, orange);
    }
    entrance(m, works.south().at(), orange);
    // Each cog is given as x, height and radius, all in the upright plane at y 31.
    for (const Vec3 cog : {Vec3(25, 4, 3.4), Vec3(30.4, 6.4, 2)}) {
        wheel(m, {cog.x, 31, cog.y}, cog.z, 6, 0, gold());
        // The outline is read as x and height, so tooth.y goes into z, less half the tooth's 0.8
        // to centre it. The cogs get 13 and 8 teeth, since the product is rounded down.
        for (const Vec2 tooth : regular(cog, cog.z + 0.3, int(cog.z * 4)))
            m.box(centred({tooth.x, 31, tooth.y - 0.4}, 0.8, 0.6, 0.8), gold());
    }
}

void businessSchool(Lot& m) {
    lawns(m, Tree::Birch);
    wing(m, {3, 4, 0, 14, 24, 10}, collegiate(Roof::Hip));
    // The three bars climb to 13.6, 20.4 and 27.2, and bar / 2 takes the glass from blue through
    // the midpoint to green.
    for (double bar = 0; bar < 3; ++bar)
        wing(m, {17 + bar * 6.4, 5, 0, 6.3, 16, 13.6 + bar * 6.8},
             glazed(mix(0x4f8fbd, 0x3faa7c, bar / 2), Roof::Planted));
    entrance(m, {20, 21, 0}, navy);
}

void universityChapel(Lot& m) {
    lawns(m, Tree::Cypress);
    // A storey of 10 equals the height of the nave, which gives one row of tall windows.
    const Box nave = wing(m, {5.5, 1.8, 0, 8.6, 13, 10},
                          collegiate().with(Windows{.storey = 10,
                                                    .bay = 3.2,
                                                    .width = 0.55,
                                                    .height = 0.66,
                                                    .glass = 0x6a5fa8,
                                                    .lit = 1,
                                                    .arched = true}));
    pinnacles(m, nave, 7);
    door(m, nave.south().at(), brown, 2, 2.6);
}

void studentUnion(Lot& m) {
    pavement(m);
    const Box hall = store(m, {2, 2, 0, 14, 10, 7.4}, collegiate(Roof::Terrace).with(wideWindows), purple);
    // The 7.4 repeats the hall's height, so change both together; the parasols take theirs from
    // hall.top() and follow by themselves.
    wing(m, {3, 3, 7.4, 8, 7, 3.4}, {planks(orange), Roof::Shed, solarCells(), wideWindows});
    parasols(m, {{13.5, 9}}, purple, hall.top());
    parasols(m, {{5, 15.5}, {10.5, 15.5}}, purple);
    festoon(m, {2, 12.4, 7}, {16, 12.4, 7});
    crowd(m, {13, 13, 4, 4}, 6);
}

void lectureTheatre(Lot& m) {
    lawns(m);
    wing(m, {3, 3, 0, 32, 9, 13}, collegiate(Roof::Hip));
    // The centre lies on the wing's front at y 12, so the flat side of the half drum closes
    // against the wall.
    const Vec3 stage(19, 12, 0);
    const Outline drum = arc(stage, {14, 16}, 0, 180, 12);
    prismBlock(m, drum, 0, 9.2, stone(0xe8d0a0), tallWindows);
    // The arc stops 4 degrees short at both ends to keep the outer columns off the wing.
    colonnade(m, raised(arc(stage, {15.2, 17.2}, 4, 176, 24), 0), 8.6, 3.6, limestone);
    // Both outlines use 12 segments, so the loft can join them corner to corner. The small opening
    // left at the top is covered by the cupola.
    m.loft({raised(arc(stage, {16, 18}, 0, 180, 12), 9.4), raised(arc(stage, {5, 7}, 0, 180, 12), 12.6)},
           corrugated(verdigris));
    cupola(m, stage + Vec3(0, 4, 12), 3, white, metal(verdigris));
}

void clockTower(Lot& m) {
    lawns(m, Tree::Topiary);
    const Box tower{6.2, 5.5, 0, 7, 7, 28};
    steeple(m, tower, stone(0xe0c48e).floodlit(0.25), metal(verdigris), 10);
    pinnacles(m, tower, 5);
    door(m, tower.south().at(), brown, 2, 3);
}

void quadrangle(Lot& m) {
    lawns(m);
    m.patch({10, 10, 20, 20}, stripesX(0x6cb848, 0x5ca83c, 2));
    wing(m, {3, 3, 0, 32, 7, 10}, collegiate());
    wing(m, {3, 10, 0, 7, 23, 10}, collegiate());
    wing(m, {29, 10, 0, 6, 23, 5}, collegiate());
    // Spans from x 10 to 29, exactly between the two side ranges, and closes the court on the
    // south.
    arcade(m, {{10, 33, 0}, 0, 19, 4.4}, 6, 2.4, stone(0xe0c48e));
    const Box gate = wing(m, {16.6, 28.6, 0, 6.8, 5.4, 10}, collegiate(Roof::Battlements));
    pinnacles(m, gate, 4);
    statue(m, {19, 17, 0});
}

void planetarium(Lot& m) {
    forecourt(m, Tree::Cypress, 0xb8bcc8);
    const Vec3 deck =
        shaft(m, {18, 18, 0}, 4.4, Skin{0x35508c, white, 0.3, 0.2, 0.6}, regular({0, 0}, 14, 28));
    // The centre is only 4 above the deck for a radius of 10.5, so the lower part of the globe is
    // hidden in the building.
    m.sphere(deck + Vec3(0, 0, 4), 10.5, glossy(0x2f4a98).lit(0x2f4ad8, 0.35));
    // The stars use the globe's own centre and radius, so they sit half sunk in its surface.
    // Change these numbers in both places.
    for (int i = 0; i < 90; ++i)
        m.sphere(deck + Vec3(0, 0, 4) + m.random.direction() * 10.5, 0.25, neon(0xfff4c0, 3));
    const auto tilt = m.turned(Axis::Y, 15, deck + Vec3(0, 0, 7));
    // The profile is a flat ring from radius 12 to 15, outside the globe. The tilt above turns
    // about the ring's own centre, so it leans without shifting.
    m.lathe(deck + Vec3(0, 0, 7), {{12, 0}, {15, 0}}, gold().floodlit(), 48);
}

void observatory(Lot& m) {
    lawns(m, Tree::Pine);
    wing(m, {4, 12, 0, 31, 11, 5}, {plaster(white), Roof::Terrace, white, archedWindows});
    const Vec3 spring = m.cylinder({19, 16, 0}, 9, 11, plaster(white).floodlit(0.2));
    m.dome(spring, 8.6, 8.6, metal(0xd5dade));
    // The slit is drawn in y and z about the dome's centre at 16 and 11. Its radius of 8.8 against
    // 8.6 lets it stand slightly proud of the dome.
    m.extrudeX(arc({16, 11}, {8.8, 8.8}, 10, 110), 17.2, 20.8, Material(0x20283c).lit(0xff6040, 0.3));
    // The telescope points up at about 42 degrees, within the slit's 10 to 110, and is long enough
    // to stick out of the dome.
    m.rod(spring, spring + Vec3(0, 10.5, 9.5), 1.4, stripesZ(white, navy, 3));
    for (const double x : {7.0, 32.0})
        m.dome(m.cylinder({x, 18, 5}, 2.8, 1.6, white), 2.8, 2.8, metal(verdigris));
    steps(m, {20, 25, 0}, 6, 1.2, stone());
}

void displayRocket(Model& m, Vec3 foot, double height) {
    // The cone sits on the point returned by the cylinder, and 0.8 and 0.2 add up to the full
    // height. A rocket of 28 has a body of 22.4 and a nose of 5.6.
    m.cone(m.cylinder(foot, height / 15, height * 0.8, stripesZ(white, charcoal, height / 5).floodlit()),
           height / 15, height * 0.2, red);
    // The fins start at the axis and reach out to a sixth of the height, well past the body's
    // fifteenth.
    for (const Vec2 way : regular({0, 0}, height / 6, 4))
        m.face({foot, foot + Vec3(way, 0), foot + Vec3(0, 0, height * 0.3)}, red);
}

void spaceCentre(Lot& m) {
    forecourt(m, Tree::Palm);
    const Box hall = wing(m, {4, 4, 0, 27, 23, 30}, {corrugated(0xe2e6ea), Roof::Flat, steel, noWindows});
    panel(m, hall.south().at(0.7), 7, 27, planks(0x6f7a86));
    // A rod only 0.3 long and 4.4 in radius makes a round badge on the front at y 27; the star
    // hangs before it.
    m.rod({11, 27, 21}, {11, 27.3, 21}, 4.4, Material(blue).floodlit(0.8));
    star(m, {11, 28.4, 21}, 2.8, neon(white));
    // The wing is built inside the dish's position, so the dish stands on that roof whatever its
    // height.
    dish(m, {44, 12, wing(m, {31, 5, 0, 23, 15, 10.2}, glazed()).top()}, 4.4);
    latticeDome(m, {15, 42, 0}, 9, 8, sky, coolLight);
    m.patch({31, 27, 23, 26}, grass());
    for (const Vec3 rocket : {Vec3(48, 31, 28), Vec3(38, 38, 19), Vec3(48, 47, 13)})
        displayRocket(m, {rocket.x, rocket.y, 0}, rocket.z);
}

void deepSpaceCentre(Lot& m) {
    yard(m, grass(0xa0b060));
    m.disc({25, 24}, 13, concrete());
    truss(m, {25, 24, 0}, {25, 24, 15}, 13, white, 5);
    dish(m, {25, 24, 2, 25}, 19);
    {
        // The turn of 25 matches that of the dish, so the rings lie on it. The braces end both
        // frames here; without them the small dishes that follow would be tilted too.
        const auto frame = m.at({25, 24, 18.15, 25});
        const auto tilt = m.turned(Axis::X, -45);
        // The rings trace the bowl at four depths: the cosine gives the radius and the sine the
        // height. At -30 the radius is 18.9, about the dish's 19, so this one is the rim and is
        // drawn thicker and in red.
        for (const double angle : {-78.0, -64.0, -48.0, -30.0})
            ring(m, {0, 0, 13.4 + 13.3 * polar(1, angle).y}, 21.85 * polar(1, angle).x,
                 angle > -31 ? 0.4 : 0.16, angle > -31 ? red : steel);
    }
    for (const Vec2 spot : {Vec2(9, 49), Vec2(51, 12), Vec2(51, 29)})
        dish(m, {spot.x, spot.y, 0, 25}, 5.5);
    entrance(
        m, wing(m, {28, 44, 0, 27, 9, 6.8}, {panels(white), Roof::Flat, navy, ribbonWindows()}).south().at(),
        navy);
    m.lamp({34, 40, 24}, 34, coolLight);
}

void foldedGlassLibrary(Lot& m) {
    forecourt(m);
    // Only the plan and z of these boxes count; the height of 0 is not used. Six levels make five
    // storeys, each as high as the step to the next z: 7, 7, 6, 8 and 5.
    const std::array<Box, 6> floors{{{5, 5, 0, 29, 28, 0},
                                     {8, 8, 7, 22, 21, 0},
                                     {7, 4, 14, 28, 30, 0},
                                     {7, 4, 20, 28, 30, 0},
                                     {4, 8, 28, 22, 20, 0},
                                     {4, 8, 33, 22, 20, 0}}};
    for (std::size_t i = 0; i + 1 < floors.size(); ++i)
        shaft(m, {0, 0, floors[i].z}, floors[i + 1].z - floors[i].z,
              Skin{0x6fa8c4, 0xc9d6de, 0.1, 0.12, 0, false}, [&](double up) {
                  // The plan at a share `up` of the storey is blended corner by corner from this
                  // level to the next. Halfway up the first storey, the corner at (5, 5) heading
                  // for (8, 8) is at (6.5, 6.5). Equal plans, as from 14 to 20, give upright
                  // walls.
                  Outline plan = floors[i].plan().outline();
                  for (std::size_t corner = 0; corner < plan.size(); ++corner)
                      plan[corner] = glm::mix(plan[corner], floors[i + 1].plan().outline()[corner], up);
                  return plan;
              });
    rooftopPlant(m, {4, 8, 33, 22, 20, 0.3});
}

} // namespace

void addLearning(Recipes& recipes) {
    // The codes follow no order here, so check the whole list for a clash before adding one.
    recipes.addAll({{"g6", kindergarten},
                    {"g96", villageSchool},
                    {"g12", library},
                    {"g4", school},
                    {"g109", highSchool},
                    {"g11", college},
                    {"g21", university},
                    {"g78", universityLibrary},
                    {"g79", scienceFaculty},
                    {"g80", artsFaculty},
                    {"g81", lawFaculty},
                    {"g82", medicalSchool},
                    {"g83", engineeringFaculty},
                    {"g84", businessSchool},
                    {"g85", universityChapel},
                    {"g86", studentUnion},
                    {"g87", lectureTheatre},
                    {"g88", clockTower},
                    {"g89", quadrangle},
                    {"g28", planetarium},
                    {"pr6", observatory},
                    {"g29", spaceCentre},
                    {"s239", deepSpaceCentre},
                    {"s16", foldedGlassLibrary}});
}

} // namespace art
