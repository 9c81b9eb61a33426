/*
 * Supplies what the shared rail code asks for: where trains start, which pictures make them up and
 * where they may stop. The railway looks from track tiles to stations beside them and sends trains
 * out in pairs, while the monorail looks from stations to the track on their own tiles and leaves
 * the direction open.
 */
#include "vehicles/rail/trains.hpp"

#include "city/grid/building_kinds.hpp"
#include "vehicles/routes/tables.hpp"
#include "vehicles/site_claims.hpp"

namespace plotmere {

namespace {

constexpr std::string_view largePassengerStation = "m164";
constexpr std::string_view freightStation = "m175";
constexpr std::string_view largeMonorailStation = "m4";

constexpr int passengerCarriages = 10;
constexpr int freightCarriages = 14;
constexpr int monorailCarriages = 5;

// Tests a range of piece values, so it depends on their order from teeEast to straightX.
bool isOnOpenLine(const City& city, TilePos tile) {
    const Piece piece = withoutTrackVariant(city.buildings[tile].indexTrack);
    return piece >= road::teeEast && piece <= road::straightX &&
           liesBetween(tile, [&](TilePos at) { return city.buildings[at].isTrack; });
}

} // namespace

Trains::Trains(const TrafficStage& stage)
    : RailTraffic(stage, trainRouteTable(), stage.layers.trainDisplayGroup,
                  {.kind = &TileTraffic::railwayTile,
                   .pace = {.smoothZoom = 1.2, .tunnelPoints = 20},
                   .firstRouteOdds = 3,
                   .collisionFrameRate = 30,
                   .startHoliday = 30}) {}

auto Trains::planTrains() const -> std::vector<Spawn> {
    std::vector<Spawn> spawns;
    SiteClaims claims(stage.city);
    for (TilePos at : wholeMap) {
        const auto entries = table.entryPoints(stage.city.tileStats[at].railwayTile);
        if (entries.empty() || !isOnOpenLine(stage.city, at))
            continue;
        // A tile that claims stations of both kinds sends out four trains, two for each. They
        // share their first tile, which the startHoliday of 30 steps allows for.
        for (const bool isPassenger : {true, false})
            if (!claims.claimBeside(at, isPassenger ? isPassengerStation : isFreightStation).empty())
                for (Direction entry : {entries.front(), entries.back()})
                    spawns.push_back({at, entry, isPassenger});
    }
    return spawns;
}

std::vector<std::string> Trains::formation(const Spawn& spawn) const {
    if (spawn.isPassenger) {
        // One number serves the whole train: 2 gives "train2" and ten times "traincarriage2".
        const std::string livery = std::to_string(stage.random.between(1, 3));
        std::vector<std::string> cars(1 + passengerCarriages, "traincarriage" + livery);
        cars.front() = "train" + livery;
        return cars;
    }
    std::vector<std::string> cars(1 + freightCarriages, "freighttraincarriage6");
    cars.front() = "freighttrain";
    const bool isMixed = stage.random.between(1, 10) > 3;
    // With 14 carriages this reaches places 1, 3, 5, 7, 9 and 11; the other eight keep picture 6.
    // Seven in ten freight trains are mixed.
    for (int car = 1; isMixed && car < freightCarriages - 2; car += 2)
        cars[car] = "freighttraincarriage" + std::to_string(stage.random.between(1, 5));
    return cars;
}

// At a long platform a train pulls up past the first tile.
bool Trains::isPlatform(const Train& train, const Way& way) const {
    const Grid<TileStats>& stats = stage.city.tileStats;
    if (!(train.isPassenger ? stats[way.tile].isPassengerStation : stats[way.tile].isFreightStation))
        return false;
    const auto isLargeStation = [&](TilePos at) {
        return stats[at].buildingId() == (train.isPassenger ? largePassengerStation : freightStation);
    };
    if (sidesWhere([&](Direction side) { return isLargeStation(step(way.tile, side)); }) == 0)
        return true;
    // The entry is the direction of travel. Going up in x past a large station beside tiles 5 and
    // 6, a train on 5 finds none beside 4 and runs on; on 6 it finds one beside 5 and may stop.
    const TilePos behind = step(way.tile, opposite(way.entry));
    return std::ranges::any_of(bothWays(across(axisOf(way.entry))),
                               [&](Direction side) { return isLargeStation(step(behind, side)); });
}

Monorail::Monorail(const TrafficStage& stage)
    : RailTraffic(stage, monorailRouteTable(), stage.layers.monorailDisplayGroup,
                  {.kind = &TileTraffic::monorailTile,
                   .pace = {.smoothZoom = 1.2},
                   .firstRouteOdds = 4,
                   .collisionFrameRate = 21}) {}

auto Monorail::planTrains() const -> std::vector<Spawn> {
    const Grid<Tile>& buildings = stage.city.buildings;
    std::vector<Spawn> spawns;
    for (TilePos base : wholeMap) {
        const std::string_view id = buildings[base].buildingId();
        if (!isMonorailStation(id))
            continue;
        // Only a large station is searched beyond its base tile, and the break keeps it to one
        // train however many of its tiles carry track.
        for (TilePos at : {base, base.moved(0, -1), base.moved(-1, 0), base.moved(-1, -1)}) {
            if (buildings[at].isRailway && (at == base || id == largeMonorailStation)) {
                spawns.push_back({at});
                break;
            }
        }
    }
    return spawns;
}

std::vector<std::string> Monorail::formation(const Spawn&) const {
    std::vector<std::string> cars(1 + monorailCarriages, "monorailcarriage1");
    cars.front() = "monorail1";
    return cars;
}

bool Monorail::isPlatform(const Train&, const Way& way) const {
    const Grid<TileStats>& stats = stage.city.tileStats;
    // A large station must also cover the tile behind, so its first tile is passed; a smaller one
    // has no such condition.
    return stats[way.tile].isMonorailStation &&
           (stats[way.tile].buildingId() != largeMonorailStation ||
            stats[step(way.tile, opposite(way.entry))].buildingId() == largeMonorailStation);
}

} // namespace plotmere
