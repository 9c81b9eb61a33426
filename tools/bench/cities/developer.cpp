/*
 * Fills a city with buildings and keeps supply and jobs in step with its growth. The constructor
 * sorts the allowed rows into decks and counts what already stands. After that, one pass can place
 * each missing row once, and another fills the street blocks from the middle outwards by drawing
 * from the decks. Whatever is built passes through one method that also books it, and those
 * running totals decide which deck is drawn from next.
 */
#include "bench/cities/developer.hpp"

#include "bench/cities/infrastructure.hpp"
#include "city/grid/building_kinds.hpp"
#include "city/grid/surroundings.hpp"

#include <set>

namespace bench {

using namespace plotmere;

namespace {

constexpr TilePos middle{100, 100};
// The order sets the index shared by plants, supply and demand, so 0 is power, 1 is water and 2 is
// trash in all of them.
constexpr std::array outputs{&BuildingSpec::power, &BuildingSpec::water, &BuildingSpec::trash};

// Supply is kept this far ahead of demand, so that the last buildings cannot tip the balance.
constexpr double reserve = 1.15;

// Rows that match are kept out of the decks, because the filling of lots does not look for such
// sites. They can still be placed by buildOneOfEach.
bool needsSpecialSite(const BuildingSpec& row) {
    return row.onWater || row.nextToWater || row.onRoad || row.needsTrack || row.needsRailway ||
           row.canPlaceOnPath || row.canPlaceOnRoadRail || row.isRunway || row.isTaxiway;
}

// Plots by the water are few, so the buildings that need one choose first, and the largest of them before
// all.
std::vector<const BuildingSpec*> inOrderOfChoice(std::span<const BuildingSpec> rows) {
    std::vector<const BuildingSpec*> order;
    for (const BuildingSpec& row : rows)
        if (row.type != BuildingType::admin)
            order.push_back(&row);
    // Rows that need no shore count as size 0 and come last. The sort is stable, so rows of equal
    // rank keep the order of the catalogue.
    std::ranges::stable_sort(order, std::greater{},
                             [](const BuildingSpec* row) { return row->nextToWater ? row->size : 0; });
    return order;
}

std::vector<TileArea> blocksFromTheMiddle(TileArea streets) {
    std::vector<TileArea> blocks;
    for (int x = streets.low.x; x < streets.high.x; x += blockPitch)
        for (int y = streets.low.y; y < streets.high.y; y += blockPitch)
            if (const TileArea block{{x + 1, y + 1}, {x + blockPitch - 1, y + blockPitch - 1}};
                !airport.contains(block.low))
                blocks.push_back(block);
    std::ranges::stable_sort(blocks, {}, [](TileArea block) {
        // Adding both corners doubles the centre, which avoids halves. A block from 101 to 109 on
        // both axes gives 10 and 10, and so ranks at 200.
        const int dx = block.low.x + block.high.x - 2 * middle.x,
                  dy = block.low.y + block.high.y - 2 * middle.y;
        return dx * dx + dy * dy;
    });
    return blocks;
}

} // namespace

Developer::Developer(Builder& builder, engine::Random& random, int level) : builder(builder), random(random) {
    for (const BuildingSpec& row : builder.city.catalogue.getBuildings())
        if (row.display && row.unlock <= level && !needsSpecialSite(row) && !row.isSpecial && !row.isPremium)
            offer(row);
    // Only the larger plants are built, or a big city would be little else.
    for (std::size_t i = 0; i < utilityCount; ++i) {
        std::ranges::stable_sort(plants[i], std::greater{}, outputs[i]);
        // The stronger half is kept, rounded up, so five plants leave three and a single one
        // stays.
        plants[i].resize((plants[i].size() + 1) / 2);
    }
    // Buildings that stand already are counted first, so supply and demand start from the city as
    // it is.
    for (TilePos at : wholeMap)
        if (const Tile& tile = builder.city.buildings[at]; tile.building)
            book(tile);
}

void Developer::offer(const BuildingSpec& row) {
    using enum BuildingType;
    // Small buildings are favoured, or the map would hold too few.
    const auto addTo = [&row](Deck& deck) { deck.insert(deck.end(), row.size == 1 ? 3 : 2, &row); };
    // A plant joins the list of each output it has, so one row can serve in several. Consumers
    // have negative values and are passed over.
    for (std::size_t i = 0; i < utilityCount; ++i)
        if (row.type == utilities && row.*outputs[i] > 0)
            plants[i].push_back(&row);
    // The name is tested before the type, so a tree goes to the trees whatever its type says.
    if (isBuildingATree(row.name))
        addTo(trees);
    else if (row.type == residential)
        addTo(homes);
    else if (isOneOf(row.type, {commercial, industrial}))
        addTo(workplaces);
    else if (isOneOf(row.type, {community, sports, farming}))
        addTo(amenities);
    else if (row.type == decorations && !row.isCountryFlag && !isBuildingALandscape(row.name))
        addTo(gardens);
}

void Developer::buildOneOfEach() {
    std::set<const BuildingSpec*> standing;
    for (TilePos at : wholeMap)
        standing.insert(builder.city.buildings[at].building);
    // The set is not updated in this loop, which is enough because a row comes up once in the
    // order.
    for (const BuildingSpec* next : inOrderOfChoice(builder.city.catalogue.getBuildings())) {
        if (standing.contains(next))
            continue;
        const BuildingSpec& row = *next;
        const bool isAirside = row.isRunway || row.isTaxiway || row.isStaticPlane;
        // The place is checked before the rules of the game. Airside pieces must lie on the
        // airport beyond y = 74, ships in the harbour shrunk by 3 and outside x 101 to 109, and
        // the rest on dry land away from the airport.
        const auto isSite = [&](TilePos base) {
            // Loose pieces of runway keep clear of the strips, and the river is left to the ships.
            const bool isInItsPlace = isAirside ? airport.contains(base) && base.y > 74
                                      : row.onWater
                                          ? harbour.grown(-3).contains(base) && (base.x < 101 || base.x > 109)
                                          : !airport.contains(base) && !builder.city.buildings[base].isWater;
            return isInItsPlace && builder.suits(row, base) && isVacant(row, base);
        };
        // A row for which no site is found is skipped without an error.
        if (const std::optional<TilePos> site = findAround(middle, isSite))
            build(row, *site, false);
    }
}

void Developer::fillBlocks(TileArea streets, int buildings) {
    for (TileArea block : blocksFromTheMiddle(streets)) {
        // The target is checked between blocks, so a block once begun is finished and the count
        // may pass the number asked for. Filling also goes on beyond it while a utility is short.
        if (built >= buildings && !plantsNeeded())
            return;
        // Earlier lots may already cover this tile, so it is tested just before it is used.
        for (TilePos at : block)
            if (!isTileABuilding(builder.city, at) && !builder.city.buildings[at].isWater)
                fillLot(at);
    }
}

// `corner` is the lot's tile with the lowest x and y.
void Developer::fillLot(TilePos corner) {
    const bool isOnStreet = isNextToRoad(builder.city, corner, 1);
    const Deck* urgent = plantsNeeded();
    // A shortage claims the first two tries, and the others fall back on the usual choice, so a
    // plant that is too large does not waste the lot. After four failures the lot stays empty.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Deck& deck = urgent && attempt < 2       ? *urgent
                           : isOnStreet                ? nextUse()
                           : random.between(1, 3) == 1 ? trees
                                                       : gardens;
        const BuildingSpec& row = *random.pick(deck);
        // The base is the tile with the highest x and y of the footprint. A building of size 3 in
        // the corner 40, 60 has its base at 42, 62.
        const TilePos base = corner.moved(row.size - 1, row.size - 1);
        const bool mirrored = random.between(0, 1) == 1;
        if (builder.suits(row, base, mirrored) && isVacant(row, base) && !airport.contains(base)) {
            build(row, base, mirrored);
            return;
        }
    }
}

const Developer::Deck* Developer::plantsNeeded() const {
    for (std::size_t i = 0; i < utilityCount; ++i)
        if (supply[i] < demand[i] * reserve)
            return &plants[i];
    return nullptr;
}

const Developer::Deck& Developer::nextUse() {
    if (random.between(1, 8) == 1)
        return amenities;
    // Homes follow when jobs are ahead, and workplaces otherwise, also when the two are equal.
    return residents < jobs ? homes : workplaces;
}

// The rules let a building take the place of trees, and landscape pieces overlap.
bool Developer::isVacant(const BuildingSpec& row, TilePos base) const {
    return !footprint(base, row.size).any([&](TilePos at) { return isTileABuilding(builder.city, at); });
}

void Developer::build(const BuildingSpec& row, TilePos base, bool mirrored) {
    builder.build(row, base, mirrored);
    Tile& tile = builder.city.buildings[base];
    // About one priced building in five that is not a decoration gets an upgrade. It is set before
    // the booking below, which reads it.
    if (row.price > 0 && row.type != BuildingType::decorations && random.between(1, 5) == 1)
        tile.upgrade = random.between(1, maxUpgrade);
    book(tile);
}

// Near enough to the simulation's figures to steer by: it never overrates supply or underrates demand.
void Developer::book(const Tile& tile) {
    const BuildingSpec& row = *tile.building;
    // Trees do not count towards the number of buildings, though their other figures are booked.
    built += !isBuildingATree(row.name);
    // A level of upgrade adds a fifth, so 100 residents at level 2 count as 140.
    residents += row.residential * (1 + 0.2 * tile.upgrade);
    jobs += row.jobs * (1 + 0.2 * tile.upgrade);
    for (std::size_t i = 0; i < utilityCount; ++i) {
        const double amount = row.*outputs[i];
        if (amount < 0)
            demand[i] += tile.upgrade - amount;
        else
            supply[i] += amount;
    }
}

} // namespace bench
