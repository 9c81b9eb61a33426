#include "art/kit/kit.hpp"
#include "art/world/networks/networks.hpp"
#include "art/world/scenery/scenery.hpp"
#include "art/world/traffic/traffic.hpp"

#include <memory>

namespace art {
namespace {

/// The town lies on both banks of a river that runs along x.
constexpr int firstTile = -14, lastTile = 14;
constexpr int riverFrom = 1, riverTiles = 5;
constexpr int blockTiles = 4; ///< From one street to the next.
constexpr int bridgeColumn = 0;

bool isRiver(int y) {
    return y >= riverFrom && y < riverFrom + riverTiles;
}

bool isRoad(int x, int y) {
    if (isRiver(y))
        return x == bridgeColumn;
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

class Town {
public:
    Town(const Catalogue& catalogue, const Recipes& recipes) : catalogue(catalogue), recipes(recipes) {
        river();
        for (int y = firstTile; y <= lastTile; ++y)
            for (int x = firstTile; x <= lastTile; ++x)
                if (!isRiver(y) && isInView(x, y))
                    isRoad(x, y) ? street(x, y) : plot(x, y);
        hotAirBalloon(m, {-20, 130, 62}, 3);
    }

    static View view() {
        return {.width = 1920, .height = 1080, .origin = {1020, 520}, .zoom = 1.5, .samplesAcross = 3};
    }

    Model m{"town"};

private:
    static bool isInView(int x, int y) {
        const Vec2 p = project({x * tileSize, y * tileSize, 0}) * view().zoom + view().origin;
        return p.x > -300 && p.x < view().width + 300 && p.y > -300 && p.y < view().height + 200;
    }

    void river() {
        constexpr double reach = 500;
        const double northBank = riverFrom * tileSize - halfTile,
                     southBank = northBank + riverTiles * tileSize;
        m.patch({-reach, northBank, 2 * reach, southBank - northBank},
                {Pattern::Water, 0x2f8cc2, 0x63b9e0, 1.7, 0.4}, -1.6);
        for (const double y : {northBank - reach, southBank}) {
            m.box({-reach, y, -2, 2 * reach, reach, 1.9}, stone());
            m.patch({-reach, y, 2 * reach, reach}, grass(), -0.1);
        }
        for (int tile = 0; tile < riverTiles; ++tile) {
            const auto frame = m.at({bridgeColumn * tileSize, (riverFrom + tile) * tileSize});
            const int part = tile == 0 ? 3 : tile + 1 == riverTiles ? 1 : 2;
            m.include(cutToTile([&](Model& piece) { roadDeck(piece, bridgeLine(part)); }));
            car(m, {tile % 2 == 0 ? 3.0 : -3.0, 0, part == 2 ? bridgeHeight : bridgeHeight / 2,
                    tile % 2 == 0 ? -90.0 : 90.0});
            if (tile == 0)
                roadBridge(m, riverTiles);
        }
        const auto moor = [&](Place place, const std::function<void()>& build) {
            const auto frame = m.at({place.x, northBank + place.y, -1.6, place.turn, place.scale});
            build();
        };
        moor({75, 32, 0, 180, 1.5}, [&] { cruiseShip(m); });
        for (int kind = 1; kind <= 5; ++kind)
            moor({-150.0 + kind * (kind < 4 ? 38 : 50), 55.0 + kind * 37 % 35, 0, kind * 170.0},
                 [&] { yacht(m, kind); });
    }

    void street(int x, int y) {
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
            if (m.random.chance(0.06))
                bus(m, lane, 0xd8382e);
            else if (m.random.chance(0.5))
                car(m, lane);
            crowd(m, {-9, side * 8.3 - 0.7, 18, 1.4}, m.random.whole(0, 2), 0.2);
        }
    }

    /// Towers stand back from the north bank, shops line it, and houses fill the rest.
    bool suits(const Row& row, int x, int y) const {
        const bool downtown = y < -3 && x > -9 && x < 4;
        if (downtown)
            return (row.type == "commercial" || row.type == "residential") && row.height > row.width * 1.1 &&
                   row.height < 240;
        if (y < riverFrom && x > -9 && x < 8)
            return (row.type == "commercial" || row.type == "community") && row.height < row.width * 1.1;
        return row.type == "residential" && row.height < row.width * 0.9;
    }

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
        const int tiles = isFree(x, y, 2) && m.random.chance(y < riverFrom ? 0.6 : 0.1) ? 2 : 1;
        const bool wooded = tiles == 1 && m.random.chance(0.2);
        std::vector<const Row*> choice;
        for (const Row& row : catalogue)
            if (row.tiles() == tiles &&
                (wooded ? row.displayName.ends_with("mixed grove") || row.displayName == "cherry copse"
                        : recipes.find(row.id) && suits(row, x, y)))
                choice.push_back(&row);
        if (choice.empty())
            return;
        Lot lot(*choice[m.random.whole(0, int(choice.size()) - 1)], true);
        wooded ? forest(lot) : (*recipes.find(lot.row.id))(lot);
        const auto frame = m.at({x * tileSize - halfTile, y * tileSize - halfTile, 0.12});
        m.include(lot.mesh());
        for (int i = 0; i < tiles * tiles; ++i)
            taken.emplace_back(x + i % tiles, y + i / tiles);
    }

    const Catalogue& catalogue;
    const Recipes& recipes;
    std::vector<glm::ivec2> taken;
};

} // namespace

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
