/*
 * Draws shops and eating places into a Lot and registers each drawing as a recipe under a string
 * key. A plain flat-topped shop is described by data: addShops hands an emblem, a Feature and a
 * Shop plan to shopUnder, which returns a closure that calls shop, places the emblem, adds the
 * feature and then sets out tables or bushes. The others have a function of their own, and several
 * of those begin with shop too. Ground is laid first, then the body, whose Box gives the anchor
 * points for signs, awnings and roof pieces.
 */
#include "art/buildings/parts/parts.hpp"

// Shops and eating places on one tile.
namespace art {
namespace {

using namespace paint;

/// What breaks the outline of a flat-roofed shop.
enum class Feature { None, CurvedFront, SteppedFront, CornerDrum, CornerTurret, LeanTo, Mansard, Fin };

// Plans fill this by position, so a new field belongs at the end, and a plan that turns the awning
// off must still give a sign, if only an empty one.
struct Shop {
    Box body;
    Style style;
    Hex colour; ///< Of the fascia, the awning and the sign.
    // Not owned: shopUnder's closure keeps a copy of this view, so the text must outlive the
    // recipe, as a string literal does. Empty means no signboard.
    std::string_view sign = {};
    bool hasAwning = true;
};

// Several cases take box.h as the roof height and 0 as the ground, so the body must start at z 0,
// as the plans in addShops do. Leaving out a default case lets a compiler warn about a Feature
// that is not handled.
void addFeature(Model& m, const Shop& plan, Feature feature) {
    const Box& box = plan.body;
    // Ground point 0.8 inside the front right corner; subtracting box.h brings it down from the
    // roof. A body of {4, 3, 0, 10, 11, 6} gives (13.2, 13.2, 0).
    const Vec3 corner = box.onTop(1, 1) - Vec3(0.8, 0.8, box.h);
    switch (feature) {
    case Feature::None: return;
    case Feature::CurvedFront:
        // Half an ellipse standing on the roof line, 80% of the front's width and 2.6 high: a
        // front 13 wide gets a gable 10.4 wide.
        m.extrudeY(arc({box.x + box.w / 2, box.top()}, {box.w * 0.4, 2.6}, 0, 180), box.y + box.d - 0.5,
                   box.y + box.d + 0.15, plan.style.roof);
        return archPanel(m, box.south().at(0.5, box.h + 0.3), 2, 1.6, plan.colour, 0.2);
    case Feature::SteppedFront:
        // The blocks share one base and overlap, and the narrower ones rise higher. On a front
        // 11.5 wide they measure 8.9, 6.3 and 3.7 across and 1.1, 1.8 and 2.5 high.
        for (const double step : {1, 2, 3})
            cornice(m,
                    m.box({box.x + step * 1.3, box.y + box.d - 0.6, box.top(), box.w - step * 2.6, 0.7,
                           0.4 + step * 0.7},
                          plan.style.walls),
                    plan.style.roof, 0.12, 0.25);
        return;
    case Feature::CornerDrum:
        // The shaft is built while the arguments are evaluated, and its result places the cap,
        // which overhangs the radius of 3 by 0.5.
        m.cylinder(shaft(m, corner, box.h + 1, Skin{0x68a8c8, plan.colour, 0.2, 0.14, 0, false},
                         regular({0, 0}, 3, 10)),
                   3.5, 0.6, plan.colour);
        return;
    case Feature::CornerTurret:
        prismBlock(m, regular(corner, 2, 8), 0, box.h + 1, plan.style.walls);
        m.cone(corner + Vec3(0, 0, box.h + 1), 2.6, 3.4, tiles(plan.colour), 0, 8);
        return;
    case Feature::LeanTo:
        // The width is whatever remains up to x = 18, so the body must end short of that: one at x
        // 3 and 11 wide leaves 4.
        wing(m, {box.x + box.w, box.y + 0.5, 0, 18 - box.x - box.w, box.d - 2, 3},
             {plan.style.walls, Roof::Shed, corrugated(plan.colour), wideWindows, 1.2});
        return;
    case Feature::Mansard:
        // Starts 0.8 below the roof line and is 1.7 high, so it ends 0.9 above it. shopUnder
        // raises the emblem by that same 0.9; change the two together.
        m.taper({box.x - 1, box.y - 1, box.h - 0.8, box.w + 2, box.d + 2, 1.7}, Vec2(1.7),
                tiles(plan.style.roof.colour));
        return;
    case Feature::Fin:
        // The outline is in y and z: it stands 1.4 out from the front and reaches box.h + 4, which
        // is 10 for a shop 6 high.
        m.extrudeX(rounded({box.y + box.d - 3, 3, 4.4, box.h + 1}, 1.2), box.x + 0.6, box.x + 1.5,
                   neon(plan.colour, 0.9));
        return;
    }
}

// Returns the planned body so that callers can fix more parts to its walls and roof.
Box shop(Lot& m, const Shop& plan) {
    pavement(m);
    store(m, plan.body, plan.style, plan.colour);
    if (plan.hasAwning)
        awning(m, plan.body.south().at(0.5, 3.3), plan.body.w - 1, plan.colour);
    if (!plan.sign.empty()) {
        // The signboard's coordinates are relative to this frame, so {0, 1} means one unit out
        // from the middle of the front wall.
        const auto frame = m.at(plan.body.south().at(0.5, 3.4));
        signboard(m, {0, 1}, plan.sign, 1.9, darker(plan.colour, 0.15));
    }
    return plan.body;
}

/// A shop with its goods on the roof, and tables outside when it serves food.
Recipe shopUnder(Emblem goods, Feature feature, const Shop& plan, bool tables = false) {
    // Captures by value because plan refers to a temporary that is gone by the time the recipe
    // runs.
    return [=](Lot& m) {
        // The call to shop is nested here, so pavement and body exist before the emblem goes on
        // the roof.
        emblem(m, shop(m, plan).onTop(0.45, 0.4) + Vec3(0, 0, feature == Feature::Mansard ? 0.9 : 0), goods,
               1.3);
        addFeature(m, plan, feature);
        if (tables)
            parasols(m, {{5, 16.8}, {10.5, 16.8}, {16.8, 14}}, plan.colour);
        else
            bushes(m, {{3.4, 16.8}, {17.6, 17.2}}, plan.colour);
    };
}

// The parapet colour fills the style's roof slot, which addFeature reads again for curved and
// stepped fronts and for the mansard's tiles.
Style flatTop(const Material& walls, Hex parapet = white, const Windows& windows = {}) {
    return {walls, Roof::Terrace, parapet, windows};
}

// Calls store directly, since shop would pave the lot instead of leaving grass and gravel.
void farmShop(Lot& m) {
    m.ground(grass());
    m.patch({2, 10, 17, 10}, gravel(0xd6c4a0));
    const Box barn =
        store(m, {3, 2, 0, 10, 10.5, 4}, {planks(0xb5483a), Roof::Gambrel, corrugated(silver)}, forest);
    signboard(m, barn.south().at(0.5, 4), "FARM", 1.5, forest);
    stall(m, {5.5, 16, 0}, green, orange);
    stall(m, {11.5, 16, 0}, green, red);
    tractor(m, {16.6, 9, 0, 90});
    clutter(m, {15, 14, 4, 4}, 2);
}

void cornerShop(Lot& m) {
    const Box box = shop(m, {{2.5, 2.5, 0, 12, 11.5, 7}, {brick(), Roof::Hip, slate(), sashWindows}, green});
    awning(m, box.east().at(0.5, 3.3), 10, green);
    chimney(m, box.onTop(0.3, 0.4), 4.4);
    flowerBed(m, {3.5, 14.4, 5, 1.2}, orange, 0.5);
    // The cylinder call yields the point on which the dome sits, so the nesting builds the pillar
    // first.
    m.dome(m.cylinder({17.5, 16, 0}, 0.55, 1.5, red), 0.6, 0.4, red);
}

void newsagent(Lot& m) {
    shop(m, {{3, 3, 0, 9.5, 10, 6.6}, {plaster(0xdfe6ec), Roof::Gable, slate()}, blue, "NEWS"});
    for (const double x : {4.0, 8.4})
        m.taper({x, 14.6, 0, 3.4, 1.2, 1.8}, {0, 0.4}, checks(white, 0xe08a6a, 0.6));
    prismBlock(m, regular({16, 9}, 2.2, 6), 0, 3, forest, wideWindows);
    onionDome(m, {16, 9, 3}, 2, metal(forest));
}

void florist(Lot& m) {
    shop(m,
         {{2.5, 2.5, 0, 8.5, 10, 6.6}, {plaster(0xe6f0dc), Roof::Gable, tiles(0x7f8f6a), sashWindows}, pink});
    // Starts at x = 11, exactly where the shop's east wall stands (2.5 + 8.5), so the two join.
    glasshouse(m, {11, 3.5, 0, 6.6, 9, 3});
    // The first entry spells out std::pair to fix the element type for the braced ones. Beds 3.4
    // wide at a pitch of 4 leave gaps of 0.6.
    for (const auto& [x, colour] : {std::pair(2.5, red), {6.5, yellow}, {10.5, purple}, {14.5, pink}})
        flowerBed(m, {x, 14.6, 3.4, 2.2}, colour, 0.3);
}

void pharmacy(Lot& m) {
    const Box box =
        shop(m, {{2.5, 3, 0, 13, 11, 8}, {panels(white), Roof::Flat, green, noWindows}, green, {}, false});
    crossSign(m, box.south().at(0.5, 5.8), 3.8, 0x2fd070);
    crossSign(m, box.east().at(0.5, 5.8), 3.8, 0x2fd070);
    entrance(m, box.south().at(), green);
}

void diner(Lot& m) {
    pavement(m);
    carPark(m, {2, 11.5, 15, 5.6});
    prismBlock(m, rounded({2, 2.5, 16, 7.5}, 2.4), 0, 3.8, metal(0xdde2e6),
               {.width = 0.86, .height = 0.42, .border = 0, .lit = 1});
    // Both bands repeat the body's outline, grown by 0.2 and then 0.4 on each side, so they stand
    // proud of the wall. The neon one spans 3.4 to 3.9 and hides the joint between wall and roof.
    m.prism(rounded({1.8, 2.3, 16.4, 7.9}, 2.5), 0.4, 0.7, checks(white, charcoal, 0.7));
    m.prism(rounded({1.6, 2.1, 16.8, 8.3}, 2.6), 3.4, 0.5, neon(red));
    m.loft({raised(rounded({2, 2.5, 16, 7.5}, 2.4), 3.9), raised(rounded({3.4, 3.9, 13.2, 4.7}, 1.6), 5)},
           metal(0x8fd8d0));
    signboard(m, {10, 6.4, 5}, "DINER", 2.2, red, 0xfff0b0);
}

void noodleHouse(Lot& m) {
    const Style style{planks(0xb8382e), Roof::Pagoda, tiles(0x3d6b62), sashWindows, 3};
    const Box box = shop(m, {{3.5, 3.5, 0, 12, 10, 4.2}, style, yellow, {}, false});
    wing(m, {6, 5.5, 5, 7, 6, 4}, style);
    // inset with a negative amount grows the box, here to the corners (2.2, 14.8), (16.8, 14.8)
    // and (16.8, 2.2), so the lanterns hang clear of the front and east walls. Their height is set
    // to 3.4 whatever the path's own.
    for (const Place lantern :
         along({box.inset(-1.3).onTop(0, 1), box.inset(-1.3).onTop(1, 1), box.inset(-1.3).onTop(1, 0)}, 3))
        m.sphere({lantern.x, lantern.y, 3.4}, 0.55, neon(0xff4a30, 2.5));
    trees(m, {{3, 17}}, 6, Tree::Bamboo);
}

void bank(Lot& m) {
    pavement(m);
    const Box hall = wing(m, {2.5, 2, 0, 14.5, 11.5, 9},
                          {stone(limestone), Roof::Hip, metal(verdigris), tallWindows, 2.2});
    // Raised 0.7 to stand on the stone platform added next, which begins at the hall's front, y =
    // 13.5.
    portico(m, hall.south().at(0.5, 0.7), 11, 6.2, 3, 4, limestone, metal(verdigris));
    m.box({4, 13.5, 0, 11.5, 3.2, 0.7}, stone());
    // The coin, the figure and the bar share this turned frame. The last two lie on the coin's
    // face at y = 0.4, where the bar through the 5 makes it read as a dollar sign.
    const auto frame = m.at({9.8, 8, 13.8, -35});
    m.rod({0, -0.4, 0}, {0, 0.4, 0}, 2.8, gold().floodlit(0.9));
    lettering(m, {0, 0.4, -1.6}, "5", 3.2, 0x8a5a14);
    m.box({-0.15, 0.4, -2.2, 0.3, 0.12, 4.4}, 0x8a5a14);
}

// Lights the first lit letters from the top down: zero or less leaves the word dark, four or more
// lights it whole.
void bookshopSign(Lot& m, int lit) {
    const Vec3 middle = m.pointAt({23, -28}, 8);
    m.box({middle.x - 1.3, middle.y, 3, 2.6, 0.4, 10.6}, navy);
    for (int i = 0; i < 4; ++i)
        lettering(m, {middle.x, middle.y + 0.4, 11 - 2.5 * i}, std::string_view("BOOK").substr(i, 1), 2.1,
                  i < lit ? glowing(0xffe070, 2) : Material(0x8a94b0));
}

void bookStore(Lot& m) {
    const Box box =
        shop(m, {{3.5, 2, 0, 14, 12, 10.4}, {brick(0x9c5a44), Roof::Terrace, cream, sashWindows}, navy});
    Vec3 top = box.onTop(0.45);
    for (const auto& [cover, turn] : {std::pair(red, 0.0), {blue, 20.0}, {green, -14.0}}) {
        const auto frame = m.at({top.x, top.y, top.z, turn});
        // A C-shaped cover in x and z with its spine at x = -3; the white box below fills the
        // hollow from 0.25 to 1.15 as pages.
        m.extrudeY({{3, 0}, {-3, 0}, {-3, 1.4}, {3, 1.4}, {3, 1.15}, {-2.7, 1.15}, {-2.7, 0.25}, {3, 0.25}},
                   -2.2, 2.2, cover);
        m.box({-2.7, -2, 0.25, 5.5, 4, 0.9}, white);
        // One book is 1.4 thick, so the three stand at 10.4, 11.8 and 13.2. The next frame is
        // taken from top, so this comes last in the loop.
        top.z += 1.4;
    }
    bookshopSign(m, m.full ? 4 : 0);
}

void veterinaryCentre(Lot& m) {
    lawns(m, Tree::Birch);
    const Box surgery =
        wing(m, {2, 2.5, 0, 15, 8, 4}, {plaster(white), Roof::Hip, tiles(0x3f8f9c), wideWindows});
    // Overlaps the surgery from y 7 to 10.5 and projects 3 beyond it, leaving no gap between the
    // two.
    const Box porch =
        wing(m, {6.8, 7, 0, 6.4, 6.5, 5.6}, {plaster(0xd9efe8), Roof::Gable, tiles(0x3f8f9c), noWindows});
    crossSign(m, porch.south().at(0.5, 5), 2.8, teal);
    door(m, porch.south().at(), teal, 2);
    signboard(m, surgery.east().at(0.5, 3.6), "VET", 1.6, teal);
    animal(m, {4.6, 13.4, 0, 30, 1.1}, white, brown);
    animal(m, {15.4, 13.4, 0, 120, 0.7}, 0xc98f44, brown);
}

void nightClub(Lot& m) {
    pavement(m, 0x9a98a4);
    const Box club =
        wing(m, {2.5, 2.5, 0, 14, 12, 8}, {panels(0x3a2f5c), Roof::Terrace, neon(0xff4fd0), noWindows});
    for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9})
        panel(m, club.east().at(share, 1), 0.5, 6, neon(0x4fd8ff, 2));
    signboard(m, club.south().at(0.5, 4.2), "CLUB", 2.2, 0x1c1630, 0xff6fe0);
    entrance(m, club.south().at(), purple);
    m.patch({8, 14.5, 3, 5.5}, red);
    // A half circle turned about the vertical axis makes a full ball. With radius 2.8 and its
    // centre 3 above the roof, it clears the roof by 0.2.
    m.lathe(club.onTop() + Vec3(0, 0, 3), arc({0, 0}, {2.8, 2.8}, -90, 90, 6),
            checks(white, silver, 0.7).lit(0xd8b0ff, 0.8), 12);
    m.lamp({14, 17, 3}, 10, 0xff50d0);
    crowd(m, {11.5, 15.5, 6, 1.4}, 6);
}

void highStreetShops(Lot& m) {
    pavement(m);
    for (const auto& [x, height, walls, colour, shape] : {std::tuple(1.2, 10.2, 0xf2d394, red, Roof::Gable),
                                                          {7.0, 13.2, 0xc4664a, navy, Roof::Flat},
                                                          {12.8, 7.2, 0xb9dcd0, orange, Roof::Mansard}}) {
        // Units 5.75 wide at a pitch of 5.8 keep 0.05 apart, so neighbouring walls do not share a
        // plane.
        const Box unit = store(
            m, {x, 3, 0, 5.75, 11.5, height},
            {plaster(walls), shape, shape == Roof::Flat ? Material(white) : slate(), sashWindows}, colour);
        awning(m, unit.south().at(0.5, 3.3), 5, colour);
    }
}

void teapotCafe(Lot& m) {
    lawns(m, Tree::Cherry);
    const Material china = glossy(0x8fd0e0).floodlit();
    // The centre is at z 4 and the vertical radius is 5, so the pot sinks 1 into the ground and
    // rests on a broad base.
    m.ellipsoid({9.5, 8.5, 4}, {6, 6, 5}, china);
    // At z 6.4 the pot's radius is 6 * sqrt(1 - (2.4 / 5)^2), about 5.26, so a ring of 5.2 hugs
    // the china.
    ring(m, {9.5, 8.5, 6.4}, 5.2, 0.3, white);
    m.sphere(m.dome({9.5, 8.5, 8.4}, 3, 1.8, glossy(white)), 0.9, glossy(red));
    m.tube(curve({{13, 5, 3}, {15.6, 2.6, 4.6}, {16.2, 2, 8}, {17.4, 1, 9}}), 0.95, china);
    door(m, {9.5, 14.3, 0}, red, 1.8, 3);
    // The angles skip 90, where the door stands. Centred 5.3 out with radius 1.15, the windows
    // bulge 0.45 beyond the pot.
    for (const double angle : {10.0, 50.0, 130.0})
        m.sphere(Vec3(9.5, 8.5, 4) + Vec3(polar(5.3, angle), 0), 1.15, glass().lit(warmLight));
    const auto frame = m.at({4.6, 13.4, 5, -45});
    hoop(m, {0, 0, 0}, 2.5, 0.5, china);
}

} // namespace

void addShops(Recipes& recipes) {
    recipes.addAll({
        {"c1", farmShop},
        {"c2", cornerShop},
        {"c3", newsagent},
        {"c6", florist},
        {"c12", pharmacy},
        {"c13", diner},
        {"c17", noodleHouse},
        {"c20", bank},
        {"c29", bookStore},
        {"c31", veterinaryCentre},
        {"c48", nightClub},
        {"c178", highStreetShops},
        {"pr5", teapotCafe},
        {"c4", shopUnder(Emblem::Cup, Feature::LeanTo,
                         {{3, 2.5, 0, 11, 10, 5.6}, flatTop(planks(0x8a5a38), cream), forest, "CAFE"}, true)},
        {"c7", shopUnder(Emblem::Pizza, Feature::Mansard,
                         {{2.5, 3, 0, 12, 9.5, 5.6}, flatTop(brick(0xc9744c), green), red, "PIZZA"}, true)},
        {"c8", shopUnder(Emblem::Burger, Feature::Mansard,
                         {{2, 2, 0, 13, 11, 4.2}, {plaster(white), Roof::Terrace, red}, yellow}, true)},
        {"c9",
         shopUnder(
             Emblem::Loaf, Feature::CurvedFront,
             {{2.5, 3.5, 0, 13, 10, 7}, flatTop(plaster(0xf6dca8), brown, shuttered(brown)), 0xc9853c})},
        {"c167",
         shopUnder(Emblem::Cake, Feature::CornerTurret,
                   {{3.5, 2.5, 0, 10.5, 10, 7.4}, flatTop(plaster(0xd6ecdf), white, archedWindows), pink},
                   true)},
        {"c11",
         shopUnder(Emblem::Lollipop, Feature::CornerTurret,
                   {{4, 3, 0, 10, 11, 6}, flatTop(stripesZ(0xfbd0e0, white, 0.8), teal), 0xe8508c, "CANDY"})},
        {"c15",
         shopUnder(
             Emblem::Cocktail, Feature::SteppedFront,
             {{2.5, 2.5, 0, 11.5, 10, 7.2}, flatTop(brick(0x6f3a34), charcoal, sashWindows), navy, "BAR"},
             true)},
        {"c16", shopUnder(Emblem::Doughnut, Feature::CornerDrum,
                          {{3, 4, 0, 11, 8.5, 4}, flatTop(plaster(cream), pink), orange}, true)},
        {"c18", shopUnder(Emblem::Bone, Feature::CurvedFront,
                          {{2, 4, 0, 14, 10, 5.8}, flatTop(planks(0x8fc4e0), orange), orange, "PETS"})},
        {"c19", shopUnder(Emblem::Cone, Feature::None,
                          {{4.5, 3.5, 0, 9, 8.5, 3.9}, flatTop(plaster(0xc8f0e4), pink), 0x58c4b8}, true)},
        {"c22", shopUnder(Emblem::Hammer, Feature::SteppedFront,
                          {{2, 2, 0, 14, 13, 6}, flatTop(corrugated(0x8e9aa3), red), red, "TOOLS", false})},
        {"c23", shopUnder(Emblem::Scissors, Feature::LeanTo,
                          {{4.5, 3, 0, 9, 11, 7}, flatTop(plaster(0xe8e2f0), navy), blue, "HAIR"})},
        {"c27",
         shopUnder(Emblem::Lipstick, Feature::CornerDrum,
                   {{3, 3, 0, 12, 10, 7.4}, flatTop(plaster(0xf8d4dc), white, archedWindows), purple})},
        {"c28",
         shopUnder(Emblem::Boot, Feature::Fin,
                   {{2.5, 2.5, 0, 12.5, 12, 6}, flatTop(stone(sandstone), brown), teal, "SHOES", false})},
        {"c30",
         shopUnder(
             Emblem::Dress, Feature::CornerDrum,
             {{2.5, 2.5, 0, 13, 12, 11}, flatTop(panels(white), charcoal, curtainWall(0x9a7fb0)), charcoal})},
        {"c46", shopUnder(Emblem::Screen, Feature::Fin,
                          {{3, 3, 0, 11, 9.5, 7},
                           flatTop(panels(0x3d4c66), lime, ribbonWindows(teal)),
                           lime,
                           "WWW",
                           false},
                          true)},
        {"c10", shopUnder(Emblem::Dumbbell, Feature::None,
                          {{2, 2, 0, 14, 13, 8.4},
                           flatTop(concrete(0x6d7680), yellow, wideWindows),
                           orange,
                           "GYM",
                           false})},
        {"c85",
         shopUnder(
             Emblem::Teddy, Feature::CornerTurret,
             {{3, 2.5, 0, 12, 12, 6.2}, flatTop(checks(yellow, 0x58b0e8, 2), red, noWindows), red, "TOYS"})},
        {"c95", shopUnder(Emblem::Guitar, Feature::Fin,
                          {{3, 3.5, 0, 12, 10.5, 7.2},
                           flatTop(brick(0x4d4a52), purple, wideWindows),
                           purple,
                           "MUSIC",
                           false})},
        {"c162",
         shopUnder(Emblem::Gem, Feature::Mansard,
                   {{4, 3, 0, 10.5, 10.5, 9}, flatTop(stone(limestone), 0xe0b040, tallWindows), 0x1f6f78})},
    });
    // Animates the bookshop's sign under the building's own key. Frames 0 to 2 are dark, frame 3
    // lights the B, and each later one adds a letter. The pair {23, -28} also appears in
    // bookshopSign, so moving the sign means changing both.
    recipes.add(
        {"c29", "c29", 25, 60, 6, 6, {23, -28}, 0.5, [](Lot& m, int frame) { bookshopSign(m, frame - 2); }});
}

} // namespace art
