#include "scene/editing/rules/forest.hpp"

#include "city/grid/surroundings.hpp"
#include "city/terrain/shore.hpp"
#include "engine/core/random.hpp"

namespace plotmere {
namespace {

using List = ForestTrees::List;

constexpr int edgeTreeCount = 4;

List run(int first, int last) {
    List list;
    for (int number = first; number <= last; ++number)
        list.push_back(number);
    return list;
}

List join(std::initializer_list<List> parts) {
    List list;
    for (const List& part : parts)
        list.insert(list.end(), part.begin(), part.end());
    return list;
}

List withoutEdgeTrees(const List& list) {
    return {list.begin() + edgeTreeCount, list.end()};
}

/// The four sets that number their trees alike, from a hundred of their own.
ForestTrees regularSet(int set) {
    const int b = 100 * set;
    const List edges = run(b + 5, b + 8);
    const List sparse = run(b + 9, b + 14);
    const List middling = join({run(b + 15, b + 23), {b + 23, b + 25}});
    ForestTrees trees{
        join({edges, sparse, sparse, sparse, run(b + 15, b + 18)}),
        join({edges, middling, middling}),
        join({edges, {b + 23, b + 23}, run(b + 25, b + 34), run(b + 27, b + 34), run(b + 31, b + 34)}),
        {}};
    if (set == 3)
        trees.forestTreesMedium.back() = trees.forestTreesHigh[5] = 324;
    return trees;
}

ForestTrees withEdges(const List& edges, const List& low, const List& medium, const List& high) {
    return {join({edges, low}), join({edges, medium}), join({edges, high}), {}};
}

ForestTrees densitiesOf(int set) {
    switch (set) {
    case 5: return withEdges(run(145, 148), run(135, 138), run(138, 141), run(141, 144));
    case 6: return withEdges(run(445, 448), run(435, 438), run(438, 441), run(441, 444));
    case 7:
        return withEdges({101, 104, 103, 102}, {1, 2, 3, 37, 38, 93, 94, 95, 96, 153, 154, 153, 154},
                         {3, 4, 38, 39, 40, 97, 98, 155, 156, 155, 156},
                         {40, 41, 42, 20, 98, 99, 100, 156, 157, 156, 157});
    case 8: return withEdges(run(450, 453), run(60, 62), run(62, 64), run(63, 65));
    case 9: return withEdges(run(454, 457), run(69, 71), run(71, 73), run(72, 74));
    default: return regularSet(set);
    }
}

/// The place, from 1, of a piece among the four corners.
std::optional<int> cornerNumber(int piece, std::array<int, edgeTreeCount> corners) {
    const auto found = std::ranges::find(corners, piece);
    return found == corners.end() ? std::nullopt : std::optional<int>(found - corners.begin() + 1);
}

std::optional<int> edgeTreeFor(const City& city, TilePos at) {
    const Tile& tile = city.buildings[at];
    if (tile.isRoad || tile.isOverpass || (tile.isWater && tile.hasGroundNetwork()))
        return std::nullopt;
    if (tile.isWater) {
        const int frame = shoreFrame(city.buildings, at);
        const auto corner = cornerNumber(frame, {7, 10, 9, 8});
        return corner ? corner : cornerNumber(frame, {16, 19, 18, 17});
    }
    if (tile.isTrack && !tile.isRailway)
        return cornerNumber(tile.indexTrack,
                            {road::southEast, road::northEast, road::northWest, road::southWest});
    if (tile.isRailway && !tile.isTrack && !tile.isPath)
        return cornerNumber(tile.indexRailway,
                            {line::southEast, line::northEast, line::northWest, line::southWest});
    if (tile.isPath && !tile.isRailway)
        return cornerNumber(tile.indexPath,
                            {line::southEast, line::northEast, line::northWest, line::pathSouthWest});
    return std::nullopt;
}

bool isOpenLand(const Tile& tile) {
    return !tile.isWater && !tile.hasGroundNetwork() && !tile.isOverpass;
}

} // namespace

ForestTrees ForestTrees::starting() {
    const ForestTrees first = regularSet(1);
    const List low = withoutEdgeTrees(first.forestTreesLow);
    const List medium = withoutEdgeTrees(first.forestTreesMedium);
    const List high = withoutEdgeTrees(first.forestTreesHigh);
    return {first.forestTreesLow, medium, high, join({List(edgeTreeCount), high, medium, medium, low, low})};
}

ForestTrees ForestTrees::ofSet(int set) {
    ForestTrees trees = densitiesOf(set);
    trees.forestTreesRandom = join({trees.forestTreesLow, trees.forestTreesMedium, trees.forestTreesHigh});
    return trees;
}

std::string ForestTrees::sampleOf(int set) {
    constexpr std::array<const char*, forestTreeSetCount> samples{"t123", "t223", "t323", "t423", "t137",
                                                                  "t437", "t3",   "t62",  "t71"};
    return samples.at(set - 1);
}

const List& ForestTrees::forDensity(int forestMode) const {
    return forestMode == 2   ? forestTreesMedium
           : forestMode == 3 ? forestTreesHigh
           : forestMode == 4 ? forestTreesRandom
                             : forestTreesLow;
}

void Forester::plantForest(TileArea area) const {
    for (TilePos at : area) {
        if (cache.isInCache(at) || isTileABuilding(city, at))
            continue;
        const std::optional<int> edgeTree = edgeTreeFor(city, at);
        if (!edgeTree && !isOpenLand(city.buildings[at]))
            continue;
        if (const BuildingSpec* tree = pick(edgeTree)) {
            cache.addMoveToCache(at, true, edgeTree);
            put(at, *tree);
        }
    }
}

void Forester::regenerate() const {
    for (const TileEdit& planted : cache.uiMoves())
        if (const BuildingSpec* tree = pick(planted.treeIndex))
            put(planted.tile, *tree);
}

const BuildingSpec* Forester::pick(std::optional<int> edgeTree) const {
    const List& pool = trees.forDensity(forestMode);
    const int number = edgeTree ? trees.forestTreesLow[*edgeTree - 1]
                                : pool[random.between(edgeTreeCount, static_cast<int>(pool.size()) - 1)];
    return city.catalogue.getBuilding("t" + std::to_string(number));
}

void Forester::put(TilePos tile, const BuildingSpec& tree) const {
    city.buildings[tile].occupant() = {.building = &tree};
    city.observer().buildingChanged(tile);
}

double forestCost(const City& city, const EditCache& cache) {
    double cost = 0;
    for (const TileEdit& planted : cache.uiMoves())
        cost += city.buildings[planted.tile].building->price;
    return cost;
}

} // namespace plotmere
