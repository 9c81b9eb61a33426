/*
 * Builds a whole town as one model and traces it into the picture of the loading screen. Town does
 * its work in the constructor: first the river with its bridge and boats, then each tile in view
 * as a street or a plot, and last a balloon. isRoad is the single source of the street plan, and
 * street, plot and isFree all consult it. Plots take buildings in turn from the queues of their
 * district and record the tiles they cover. The job digests the finished mesh for its key and
 * traces only when the files are asked for.
 */
#include "art/kit/kit.hpp"
#include "art/world/networks/networks.hpp"
#include "art/world/scenery/scenery.hpp"
#include "art/world/traffic/traffic.hpp"

#include <memory>
#include <stdexcept>

namespace art {
namespace {

/// The town lies on both banks of a river that runs along x.
constexpr int firstTile = -20, lastTile = 16;
constexpr int riverFrom = 1, riverTiles = 5;
constexpr int blockTiles = 4; ///< From one street to the next.
constexpr int bridgeColumn = 0;

// The river takes the rows 1 to 5, so the banks start at rows 0 and 6.
bool isRiver(int y) {
    return y >= riverFrom && y < riverFrom + riverTiles;
}

bool isRoad(int x, int y) {
    if (isRiver(y))
        return x == bridgeColumn;
    // Counts rows away from the nearer bank, 0 at the water's edge, so each bank has a street
    // along it and another every four rows: 0, -4, -8 to the north and 6, 10, 14 to the south. The
    // bridge's column is a multiple of four, so it meets a street on both sides.
    const int fromBank = y < riverFrom ? riverFrom - 1 - y : y - riverFrom - riverTiles;
    return x % blockTiles == 0 || fromBank % blockTiles == 0;
}

/// A piece of a network without the ends that run on into its neighbours.
Mesh cutToTile(const std::function<void(Model&)>& build) {
    Model piece;
    build(piece);
    Mesh mesh = piece.mesh();
    for (Vertex& vertex : mesh.vertices)
        vertex.position =
            glm::clamp(Vec3(vertex.position), {-halfTile, -halfTile, -1e9}, {halfTile, halfTile, 1e9});
    return mesh;
}

/// The buildings of one and of two tiles that a part of the town takes in turn.
struct District {
    std::vector<std::string> small;
    std::vector<std::string> large;
    double largeShare;
};

class Town {
public:
    Town(const Catalogue& catalogue, const Recipes& recipes) : catalogue(catalogue), recipes(recipes) {
        river();
        // Tiles are visited by rising y, then x. A large lot spreads only to the next column and
        // row, so it claims tiles that are yet to be visited, and plot then skips them.
        for (int y = firstTile; y <= lastTile; ++y)
            for (int x = firstTile; x <= lastTile; ++x)
                if (!isRiver(y) && isInView(x, y))
                    isRoad(x, y) ? street(x, y) : plot(x, y);
        hotAirBalloon(m, {-75, 95, 50}, 3);
    }

    static View view() {
        return {.width = 1920, .height = 1080, .origin = {930, 640}, .zoom = 1.3, .samplesAcross = 3};
    }

    Model m{"town"};

private:
    static bool isInView(int x, int y) {
        // Tests only the tile's centre on the ground, hence the margins: a building that stands
        // just below the picture can still rise into it.
        const Vec2 p = project({x * tileSize, y * tileSize, 0}) * view().zoom + view().origin;
        return p.x > -200 && p.x < view().width + 200 && p.y > -160 && p.y < view().height + 200;
    }

    void river() {
        constexpr double reach = 500;
        const double northBank = riverFrom * tileSize - halfTile,
                     southBank = northBank + riverTiles * tileSize;
        m.patch({-reach, northBank, 2 * reach, southBank - northBank},
                {Pattern::Water, 0x2f8cc2, 0x63b9e0, 1.7, 0.4}, -1.6);
        // The stone reaches from -2 up to -0.1, where the grass lies, and so shows as a wall above
        // the water at -1.6.
        for (const double y : {northBank - reach, southBank}) {
            m.box({-reach, y, -2, 2 * reach, reach, 1.9}, stone());
            m.patch({-reach, y, 2 * reach, reach}, grass(), -0.1);
        }
        for (int tile = 0; tile < riverTiles; ++tile) {
            const auto frame = m.at({bridgeColumn * tileSize, (riverFrom + tile) * tileSize});
            // The first and last tiles are the ramps and the others the level deck, which is why
            // cars on the ramps sit at half the bridge's height.
            const int part = tile == 0 ? 3 : tile + 1 == riverTiles ? 1 : 2;
            m.include(cutToTile([&](Model& piece) { roadDeck(piece, bridgeLine(part)); }));
            car(m, {tile % 2 == 0 ? 3.0 : -3.0, 0, part == 2 ? bridgeHeight : bridgeHeight / 2,
                    tile % 2 == 0 ? -90.0 : 90.0});
            if (tile == 0)
                roadBridge(m, riverTiles);
        }
        const auto moor = [&](Place place, const std::function<void()>& build) {
            // Places are counted from the north bank, and the height is fixed at the water's
            // surface whatever the place says. The frame holds while `frame` is in scope, so the
            // boat must be built inside this function.
            const auto frame = m.at({place.x, northBank + place.y, -1.6, place.turn, place.scale});
            build();
        };
        moor({75, 32, 0, 180, 1.5}, [&] { cruiseShip(m); });
        for (int kind = 1; kind <= 5; ++kind)
            moor({-150.0 + kind * (kind < 4 ? 38 : 50), 55.0 + kind * 37 % 35, 0, kind * 170.0},
                 [&] { yacht(m, kind); });
    }

    void street(int x, int y) {
        // A bridge tile counts as road, so the street on either bank opens towards it. Bends and
        // junctions get the road surface but no lights, traffic or people.
        const Sides sides = (isRoad(x, y - 1) ? north : 0) | (isRoad(x + 1, y) ? east : 0) |
                            (isRoad(x, y + 1) ? south : 0) | (isRoad(x - 1, y) ? west : 0);

        const bool straight = sides == alongX || sides == alongY;
        const auto frame = m.at({x * tileSize, y * tileSize, -0.05});
        m.include(cutToTile([&](Model& piece) { road(piece, sides); }));
        if (!straight)
            return;
        const auto turned = m.at({0, 0, 0, sides == alongX ? 0.0 : 90.0});
        roadsideLights(m, alongY);
        for (const double side : {-1, 1}) {
            const Place lane{m.random.spread(5), side * 3, 0.05, side > 0 ? 0.0 : 180.0};
            // Each lane has a bus in 6 cases of 100, a car in 47 and nothing in the other 47.
            if (m.random.chance(0.06))
                bus(m, lane, 0xd8382e);
            else if (m.random.chance(0.5))
                car(m, lane);
            crowd(m, {-9, side * 8.3 - 0.7, 18, 1.4}, m.random.whole(0, 2), 0.2);
        }
    }

    /// Towers stand back from the north bank, shops line it, and houses fill the rest.
    District& districtAt(int x, int y) {
        if (y >= riverFrom || x < -8 || x > 7)
            return suburb;
        return y < riverFrom - 1 - blockTiles ? downtown : waterfront;
    }

    // Checks a square of tiles with (x, y) as its lowest corner. The river needs no test of its
    // own, because the rows beside it are streets and stop a lot before the water.
    bool isFree(int x, int y, int tiles) const {
        for (int i = 0; i < tiles * tiles; ++i)
            if (const glm::ivec2 tile(x + i % tiles, y + i / tiles);
                isRoad(tile.x, tile.y) || std::ranges::count(taken, tile) > 0)
                return false;
        return true;
    }

    void plot(int x, int y) {
        if (!isFree(x, y, 1))
            return;
        District& district = districtAt(x, y);
        const int tiles = isFree(x, y, 2) && m.random.chance(district.largeShare) ? 2 : 1;
        std::vector<std::string>& queue = tiles == 2 ? district.large : district.small;
        // Moves the front id to the back and uses it, so a list is gone through once before an id
        // repeats. Neither list of a district may be empty. The list, not the row, decides how
        // many tiles are claimed, so an id must stand in the one that fits its size.
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        Lot lot(rowOf(catalogue, queue.back()), true);
        if (const Recipe* recipe = recipes.find(lot.row.id))
            (*recipe)(lot);
        else if (lot.row.isTree())
            forest(lot);
        else
            throw std::runtime_error(lot.row.id + " has no recipe");
        // A lot is built from its corner, while streets are built around the tile's centre, hence
        // the half tile.
        const auto frame = m.at({x * tileSize - halfTile, y * tileSize - halfTile, 0.12});
        m.include(lot.mesh());
        for (int i = 0; i < tiles * tiles; ++i)
            taken.emplace_back(x + i % tiles, y + i / tiles);
    }

    const Catalogue& catalogue;
    const Recipes& recipes;
    std::vector<glm::ivec2> taken;
    District downtown{{"c60", "r36", "c56", "r38", "t323", "c57", "r34", "r42", "r37", "c55", "r35"},
                      {"c79", "r342", "c182", "r142", "c58", "r249", "c180"},
                      0.55};
    District waterfront{{"r25", "c4", "h3", "c7", "t315", "c9", "r24", "c68", "c13", "c19", "r35", "c6",
                         "c178", "r32", "c20", "c16", "t40"},
                        {"s38", "c139", "c166", "c65", "c34", "r258"},
                        0.7};
    District suburb{{"r105", "r18", "t40", "r241", "r10", "r290", "r11", "t316", "r14", "r19", "r292", "t98",
                     "r186", "r6", "r20", "r4", "r7"},
                    {"r293", "r30", "r31"},
                    0.15};
};

} // namespace

// The catalogue and the recipes are held by reference until the job runs, so both must outlive it.
// The town itself is shared with the closure that traces it.
Job loadingScreenJob(const Catalogue& catalogue, const Recipes& recipes) {
    return {"loading", "scenery", [&] {
                const auto town = std::make_shared<Town>(catalogue, recipes);
                return Plan{digestOf(town->m.mesh(), Town::view()), [town] {
                                return Files{
                                    jpegFile("images/loading.jpg", trace(town->m.mesh(), Town::view()).day)};
                            }};
            }};
}

} // namespace art
