/*
 * Makes the jobs for small scenes of networks on a slab of earth, and for two flat images drawn
 * with cairo. networkPictureJobs turns each Diorama into a job, and when that runs, dioramaPlan
 * builds the scene in a new model and frames it. The scenes begin with slab, lay a network on it
 * and add vehicles and greenery from shared helpers. Several of them serve both the menu and the
 * advice.
 */
#include "art/kit/kit.hpp"
#include "art/world/networks/networks.hpp"
#include "art/world/traffic/traffic.hpp"

namespace art {
namespace {

// The name goes into both the job's name and the file's name, so a change to it moves the picture.
struct Diorama {
    const char* name;
    void (*build)(Model&);
};

constexpr double slabReach = pieceReach;

/// A square of turf on a slice of earth, just long enough for one piece of a network.
void slab(Model& m, const Material& top = grass()) {
    // The earth ends at -0.6 and the turf on it at -0.02, just below the height of 0 at which the
    // scenes lay their surfaces, so that the two do not coincide.
    const Box earth = m.box(centred({0, 0, -2.6}, 2 * slabReach, 2 * slabReach, 2), soil(0x94704a));
    m.box(earth.above(0.58), top);
}

void verges(Model& m) {
    tree(m, {-12.5, -6, 0}, 9);
    tree(m, {-12.5, 8, 0}, 10, Tree::Fir);
    bush(m, {13, -9, 0}, 1.6);
    bush(m, {13, 6, 0}, 1.3, 0x4a8f3a, 0xf48fc0);
}

void street(Model& m) {
    slab(m);
    road(m, alongY);
    // The road runs along y, so the lights belong on the two sides across it.
    roadsideLights(m, alongX);
    car(m, {-3, 5, 0, 90, 1.2}, 0xdf3029, Body::Saloon, Motion::Driving);
    car(m, {3, -6, 0, -90, 1.2}, 0xf8c826, Body::Hatchback, Motion::Driving);
}

// `front` is the place of the leading car, and the others follow towards smaller y: from 9, four
// cars stand at 9, 2.9, -3.2 and -9.3. Any heading in `front` is ignored, as all cars face 90.
// `build` draws one car at the origin.
void train(Model& m, Place front, int cars, const std::function<void(bool leading)>& build) {
    for (int i = 0; i < cars; ++i) {
        // Lives for one turn of the loop, so that each car is placed from the slab and not from
        // the car before.
        const auto frame = m.at({front.x, front.y - 6.1 * i, front.z, 90});
        build(i == 0);
    }
}

void passengerTrain(Model& m, Place front, int cars) {
    train(m, front, cars, [&](bool leading) { leading ? locomotive(m, 2) : coach(m, 2); });
}

void railwayScene(Model& m) {
    slab(m);
    railway(m, alongY);
    passengerTrain(m, {-trackOffset, 9, 0.25}, 4);
    verges(m);
}

void monorailScene(Model& m) {
    slab(m);
    monorail(m, alongY);
    train(m, {0, 9, monorailHeight}, 4, [&](bool leading) { monorailCar(m, leading); });
    verges(m);
}

void portalAtTheBack(Model& m) {
    // Moves what lies on the tile's north edge to 0.3 inside the slab's north edge.
    const auto frame = m.at({0, halfTile - slabReach + 0.3});
    tunnelPortal(m, south);
}

void runwayScene(Model& m) {
    slab(m);
    m.patch({-9, -slabReach, 18, 2 * slabReach}, asphalt());
    for (const Vec2 bar : grid({-8, 10, 16, 0}, 6, 1))
        m.patch({bar.x - 0.7, bar.y, 1.4, 5}, 0xf0f0ea);
    // The lines mirror each other although the numbers differ, since x is their west edge: they
    // cover -8.6 to -8.2 and 8.2 to 8.6.
    for (const double x : {-8.6, 8.2})
        m.patch({x, -slabReach, 0.4, 2 * slabReach}, 0xf0f0ea);
    airliner(m, {0, -3, 0, 90}, 0x1f62c4);
}

constexpr auto tools = std::to_array<Diorama>({
    {"dirtroad",
     [](Model& m) {
         slab(m);
         dirtRoad(m, alongY);
         tractor(m, {-3, 3, 0, 90, 1.4}, 0xd8382e);
         verges(m);
     }},
    {"road",
     [](Model& m) {
         street(m);
         verges(m);
     }},
    {"overpass",
     [](Model& m) {
         street(m);
         // Stays in force to the end of the scene, so the truck is raised along with the deck and
         // still stands on it. The street is built before, and keeps its proportions.
         const auto higher = m.stretched({1, 0.8, 1.5});
         overpassSpan(m, alongX);
         truck(m, {2, 3, overpassHeight, 0, 0.9}, 0x2a6cc9, 0xf2f2ee, Load::Box, Motion::Driving);
     }},
    {"roadtunnel",
     [](Model& m) {
         slab(m);
         road(m, alongY);
         portalAtTheBack(m);
         car(m, {-3, 7, 0, 90, 1.2}, 0x2a72d8, Body::Saloon, Motion::Driving);
         verges(m);
     }},
    {"upgrade",
     [](Model& m) {
         street(m);
         for (const Vec2 spot : grid({-17, -15, 34, 30}, 2, 4))
             tree(m, {spot, 0}, 8, Tree::Cherry);
     }},
    {"path",
     [](Model& m) {
         slab(m);
         // The extra side gives the path a branch to the east, where the person at x = 8 stands.
         footpath(m, alongY | east);
         bench(m, {-4.4, 2, 0, -90, 1.4});
         lampPost(m, {-4.2, -5, 0}, 5);
         flowerBed(m, {6, 7, 5, 5});
         for (const Vec2 spot : {Vec2(-1, 9), {1, -7}, {8, 0}})
             person(m, {spot.x, spot.y, 0, 60, 1.6});
         verges(m);
     }},
    {"monorail", monorailScene},
    {"track", railwayScene},
    {"tracktunnel",
     [](Model& m) {
         slab(m);
         railway(m, alongY);
         portalAtTheBack(m);
         passengerTrain(m, {-trackOffset, 9, 0.25}, 3);
         verges(m);
     }},
    {"subway",
     [](Model& m) {
         slab(m, soil(0x6f5238));
         subway(m, alongY);
         train(m, {0, 9, 0}, 4, [&](bool leading) { leading ? locomotive(m, 1) : coach(m, 1); });
         // The bank on the west is as high as the tunnel and carries a strip of turf, which makes
         // the scene a cut through the ground. The east side has just the low platform, so the
         // train stays in view.
         m.box({-slabReach, -slabReach, 0, 10.5, 2 * slabReach, 5}, panels(0xe9e4d4, 1.5));
         m.box({-slabReach, -slabReach, 5, 10.5, 2 * slabReach, 0.6}, grass());
         m.box({5, -slabReach, 0, 5, 2 * slabReach, 0.9}, paving());
         crowd(m, {6, -12, 3, 24}, 6, 0.9);
     }},
});

// The zoom scales the frame, its origin and the drawing together, so the scene keeps its place in
// the picture: at 1.4 the frame is 280 by 196.
Plan dioramaPlan(const Diorama& diorama, const std::string& dayPath, const std::string& nightPath,
                 double zoom) {
    Model m(diorama.name);
    diorama.build(m);
    const View view{
        .width = int(200 * zoom), .height = int(140 * zoom), .origin = Vec2(100, 79) * zoom, .zoom = zoom};
    return gridPlan({{"", m.mesh(), view}}, 1, dayPath, nightPath);
}

/// White ways for the city map to tint: road pieces 1 to 16, and overpass pieces from frame 27.
Files cityMapPieces() {
    constexpr std::array<Sides, 11> overpasses{alongX,        alongX,         alongX,        alongY,
                                               alongY,        alongY,         alongY | east, alongX | south,
                                               alongY | west, alongX | north, allSides};
    // Frames count from 1. The loops below fill 1 to 16 and 27 to 37, and the others keep their
    // place in the sheet as default images.
    std::vector<Image> frames(40);
    const auto set = [&](int frame, Sides sides) {
        frames[frame - 1] = drawn(120, 80, 1, [&](cairo_t* cr) {
            // Takes the outline by value because it projects the points in place. The shift puts
            // the middle of the tile at the middle of the 120 by 80 frame.
            const auto trace = [&](Outline outline) {
                for (Vec2& p : outline)
                    p = project({p, 0}) + Vec2(60, 40);
                polygon(cr, outline);
            };
            // The ways run on past the tile, so they are clipped to it, with a margin of 1 that
            // lets neighbouring pieces overlap. The clip must be set before the fill.
            trace(Rect{-halfTile, -halfTile, tileSize, tileSize}.inset(-1).outline());
            cairo_clip(cr);
            trace(surfaceOf(sides, 7));
            setColour(cr, 0xffffff);
            cairo_fill(cr);
        });
    };
    for (int piece = 1; piece <= 16; ++piece)
        set(piece, roadPieces[piece - 1]);
    for (int piece = 1; piece <= 11; ++piece)
        set(26 + piece, overpasses[piece - 1]);
    return {pngFile("images/assets/citymaptransport.png", gridSheet(frames, 8))};
}

/// A band of sky that repeats sideways, behind the tools.
Files menuBand() {
    return {pngFile("images/assets/addroad/bg.png", drawn(64, 128, 1, [](cairo_t* cr) {
                        setGradient(cr, 0, 0x4f9fd8, 128, 0xa9d8f0);
                        cairo_paint(cr);
                    }))};
}

} // namespace

Jobs networkPictureJobs() {
    Jobs jobs{paintedJob("city-map-pieces", "menus", "world/networks", cityMapPieces),
              paintedJob("tool-band", "menus", "world/networks", menuBand)};
    for (const Diorama& tool : tools) {
        const std::string stem = std::string("images/assets/addroad/") + tool.name;
        jobs.push_back({std::string("tool-") + tool.name, "menus",
                        [=] { return dioramaPlan(tool, stem + ".png", stem + "night.png", 1.4); }});
    }
    // The prefix keeps these apart from the tools, as both lists have a "monorail".
    for (const Diorama& need :
         {Diorama{"railway", railwayScene}, {"monorail", monorailScene}, {"runway", runwayScene}})
        jobs.push_back(
            {std::string("need-") + need.name, "menus",
             [=] { return dioramaPlan(need, std::string("images/assets/") + need.name + ".png", "", 1.4); }});
    return jobs;
}

} // namespace art
