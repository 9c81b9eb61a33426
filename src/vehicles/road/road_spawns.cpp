/*
 * Plans which tiles the road traffic and the pedestrians start from, without creating any movers.
 * For the roads it lists the usable tiles, lets service vehicles and buses take theirs out of that
 * list, and then draws cars and trucks at random from the rest. That order matters, as the number
 * of ordinary vehicles is worked out from the tiles still left. Pedestrians are drawn in the same
 * way from a list of their own.
 */
#include "vehicles/road/road_spawns.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/pieces.hpp"
#include "engine/core/random.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"
#include "vehicles/site_claims.hpp"

namespace plotmere {
namespace {

using namespace carType;

struct Depot {
    std::array<std::string_view, 5> buildings;
    /// One is drawn.
    std::array<CarType, 3> vehicles;
};

// A kind that stands three times is certain to be drawn. The coaches are 3, 5 and 6, since 4 is
// the school bus.
constexpr auto depots = std::to_array<Depot>({
    {{"g1", "g44", "g93"}, {policeCar, policeCar, policeCar}},
    {{"g2", "g43", "g94"}, {fireEngine, fireEngine, fireEngine}},
    {{"g4", "g96", "g109"}, {schoolBus, schoolBus, schoolBus}},
    {{"m1", "m3", "m57"}, {firstCoach, lastCoach - 1, lastCoach}},
    {{"g3", "g10", "g95", "g110", "g111"}, {ambulance, ambulance, ambulance}},
    {{"g59"}, {policeCar, fireEngine, ambulance}},
});

const Depot* depotOf(std::string_view id) {
    // Shorter lists leave empty names at their end, which an empty id would match.
    for (const Depot& depot : depots)
        if (!id.empty() && std::ranges::find(depot.buildings, id) != depot.buildings.end())
            return &depot;
    return nullptr;
}

/// Of so many tiles, those that get a mover: half at night, and half of that at normal detail.
int busyTiles(std::size_t tiles, const GameStats& gameStats) {
    // Never more than there are tiles, so callers can take one for each without running out.
    // Division rounds down: 7 tiles at night and normal detail give 3, then 1.
    const int most = static_cast<int>(std::min<std::size_t>(tiles, limits::maxCars));
    return most / (gameStats.isNight ? 2 : 1) / (gameStats.detail == Detail::normal ? 2 : 1);
}

// Moves the drawn tile to the end before removing it, so no tile comes up twice but the order of
// the list is lost. The list must not be empty.
TilePos takeRandom(std::vector<TilePos>& tiles, engine::Random& random) {
    std::swap(random.pick(tiles), tiles.back());
    const TilePos taken = tiles.back();
    tiles.pop_back();
    return taken;
}

std::vector<TilePos> roadCandidates(const City& city) {
    const auto isRoad = [&](TilePos at) { return city.buildings[at].isRoad; };
    std::vector<TilePos> tiles;
    for (TilePos at : wholeMap)
        if (city.buildings[at].isOverpass || (isRoad(at) && liesBetween(at, isRoad)))
            tiles.push_back(at);
    return tiles;
}

/// Takes the tiles that it uses out of the candidates.
void addServiceVehicles(RoadSpawns& spawns, std::vector<TilePos>& candidates, const City& city,
                        const GameStats& gameStats, engine::Random& random) {
    const int mostSpecial = limits::maxCars / (gameStats.detail == Detail::normal ? 20 : 10);
    SiteClaims claims(city);
    // Buses do not count towards the limit, but the walk ends for them too once the special
    // vehicles pass it.
    for (std::size_t i = candidates.size(); i-- > 0 && spawns.counts.totalSpecialCars <= mostSpecial;) {
        const TilePos at = candidates[i];
        std::optional<CarType> type;
        if (const Depot* depot = depotOf(claims.claimBeside(at, depotOf))) {
            type = random.pick(depot->vehicles);
            ++(isBus(*type) ? spawns.counts.totalBuses : spawns.counts.totalSpecialCars);
        }
        if (city.tileStats[at].isBusStop &&
            isOneOf(city.buildings[at].indexRoad, {road::straightY, road::straightX})) {
            type = cityBus;
            ++spawns.counts.totalBuses;
        }
        if (type) {
            spawns.vehicles.push_back({at, *type});
            // The last tile fills the gap. Walking backwards, it has been looked at already, so
            // none is skipped or tried twice.
            candidates[i] = candidates.back();
            candidates.pop_back();
        }
    }
}

/// Per cent; nothing in a city with neither residents nor work.
std::optional<int> truckShare(const GameStats& gameStats) {
    constexpr int most = 10;
    const double work = gameStats.commercial + gameStats.industrial;
    if (gameStats.residential == 0)
        return work > 0 ? std::optional(most) : std::nullopt;
    // Work of 45 for 1000 residents is 4.5 per cent and gives 4; from 100 up it stays at 10.
    return floorToInt(mclamp(work / gameStats.residential * 100, 0, most));
}

} // namespace

RoadSpawns planRoadTraffic(const City& city, const GameStats& gameStats, engine::Random& random) {
    RoadSpawns spawns;
    std::vector<TilePos> candidates = roadCandidates(city);
    addServiceVehicles(spawns, candidates, city, gameStats, random);

    RoadCounts& counts = spawns.counts;
    counts.maxCars = busyTiles(candidates.size(), gameStats);
    // Public transport takes its share of the cars away: 200 cars, a capacity of 250 and 1000
    // residents leave 200 - 50 = 150. Below zero, the loop adds none.
    counts.maxCarsAdjusted =
        floorToInt(counts.maxCars -
                   divideOr(counts.maxCars * publicTransportCapacity(gameStats), gameStats.residential));

    const std::optional<int> trucks = truckShare(gameStats);
    for (int i = 0; i < counts.maxCarsAdjusted; ++i) {
        const TilePos tile = takeRandom(candidates, random);
        // A share of 0 would still let a draw of 0 through, so having no share is a case of its
        // own.
        const bool isLorry = trucks && random.between(0, 100) <= *trucks;
        spawns.vehicles.push_back(
            {tile, isLorry ? random.between(firstTruck, lastTruck) : random.between(firstCar, lastCar)});
        ++(isLorry ? counts.totalTrucks : counts.totalCars);
    }
    return spawns;
}

std::vector<TilePos> planPedestrians(const City& city, const GameStats& gameStats, engine::Random& random) {
    const auto isWalkable = [&](TilePos at) { return city.tileStats[at].isValidForPerson; };
    std::vector<TilePos> candidates;
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        // Footpaths need no walkable neighbours, unlike roads.
        if (!tile.isTunnel && tile.indexBridge == 0 &&
            (tile.isPath || (tile.isRoad && isWalkable(at) && liesBetween(at, isWalkable))))
            candidates.push_back(at);
    }

    std::vector<TilePos> people;
    for (int left = busyTiles(candidates.size(), gameStats); left > 0; --left) {
        const TilePos tile = takeRandom(candidates, random);
        // The limit counts tiles, and a road tile gets two people, so 10 road tiles give 20.
        people.insert(people.end(), city.buildings[tile].isRoad ? 2 : 1, tile);
    }
    return people;
}

} // namespace plotmere
