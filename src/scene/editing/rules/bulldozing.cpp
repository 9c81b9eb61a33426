#include "scene/editing/rules/bulldozing.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/networks/auto_extension.hpp"
#include "city/networks/redraw.hpp"

#include <utility>

namespace plotmere {
namespace {

using Type = BulldozeMark::Type;

constexpr std::array groundNetworks{NetworkKind::path, NetworkKind::road, NetworkKind::monorail,
                                    NetworkKind::railway};

/// Whether the deck of an overpass piece goes on to that side.
bool leadsOn(Piece piece, Direction side) {
    const Axis axis = axisOf(side);
    return isOneOf(piece,
                   {spanMiddle(axis), spanEnd(opposite(side)), span::overpassCrossing, overpassBranch(side),
                    overpassBranch(rising(across(axis))), overpassBranch(falling(across(axis)))});
}

class Marker {
public:
    Marker(const City& city, TileArea area) : city(city), area(area) {}

    std::vector<BulldozeMark> markAll() && {
        const bool isSingle = area.low == area.high;
        if (isSingle && isTunnelExit(city.buildings[area.low]))
            markTunnel(area.low);
        for (TilePos at : area) {
            const Tile& tile = city.buildings[at];
            if (isSingle && tile.isOverpass)
                mark({at, Type::overpass});
            else if (!isTunnelExit(tile))
                mark({at, Type::selected});
            if (tile.indexBridge != 0)
                markBridge(at);
            if (tile.isOverpass)
                markOverpass(at);
        }
        return std::move(marks);
    }

private:
    void mark(BulldozeMark added) {
        if (!std::exchange(isMarked[added.tile], true))
            marks.push_back(added);
    }

    void markTunnel(TilePos mouth) {
        const Direction outwards = *std::ranges::find(directions, city.buildings[mouth].indexTunnel, spanEnd);
        const Direction heading = opposite(outwards);
        for (TilePos at = mouth; city.buildings[at].isTunnel; at = step(at, heading)) {
            mark({at, Type::tunnel, axisOf(heading)});
            if (city.buildings[at].indexTunnel == spanEnd(heading))
                break;
        }
    }

    void markBridge(TilePos from) {
        const Tile& tile = city.buildings[from];
        const bool isAlongY = std::ranges::any_of(groundNetworks, [&](NetworkKind kind) {
            return carries(tile, kind) && runAxis(tile, kind) == Axis::alongY;
        });
        for (Direction heading : bothWays(isAlongY ? Axis::alongY : Axis::alongX))
            for (TilePos at = from; city.buildings[at].indexBridge != 0; at = step(at, heading))
                mark({at, Type::bridge});
    }

    void markOverpass(TilePos from) {
        for (Direction heading : directions) {
            TilePos at = from;
            while (leadsOn(city.buildings[at].indexOverpass, heading) &&
                   city.buildings[step(at, heading)].isOverpass) {
                at = step(at, heading);
                mark({at, area.contains(at) ? Type::selected : Type::overpassRun, axisOf(heading)});
            }
        }
    }

    const City& city;
    TileArea area;
    Grid<std::uint8_t> isMarked;
    std::vector<BulldozeMark> marks;
};

void clearOverpass(Tile& tile) {
    tile.isOverpass = false;
    tile.indexOverpass = 0;
}

void clearTunnel(Tile& tile, Axis axis) {
    if (isTunnelExit(tile)) {
        clearNetwork(tile, NetworkKind::road);
        clearNetwork(tile, NetworkKind::railway);
    }
    tile.isTunnel = tile.indexTunnel == span::tunnelCrossing;
    tile.indexTunnel = tile.isTunnel ? spanMiddle(across(axis)) : 0;
}

void clearOverpassRun(Tile& tile, Axis axis) {
    if (leadsOn(tile.indexOverpass, rising(across(axis))) &&
        leadsOn(tile.indexOverpass, falling(across(axis))))
        tile.indexOverpass = spanMiddle(across(axis));
    else
        clearOverpass(tile);
}

void clear(Tile& tile, const BulldozeMark& mark) {
    switch (mark.type) {
    case Type::tunnel: return clearTunnel(tile, mark.axis);
    case Type::overpassRun: return clearOverpassRun(tile, mark.axis);
    case Type::overpass: return clearOverpass(tile);
    case Type::selected:
    case Type::bridge:
        for (NetworkKind kind : groundNetworks)
            clearNetwork(tile, kind);
        clearOverpass(tile);
        tile.isDirtRoad = false;
        tile.indexBridge = 0;
    }
}

bool fellsTree(const Tile& tile, const BulldozeMark& mark) {
    return mark.type == Type::selected && holdsOrdinaryTree(tile);
}

} // namespace

std::vector<BulldozeMark> markForBulldozing(const City& city, TileArea area) {
    return Marker(city, area).markAll();
}

bool holdsOrdinaryTree(const Tile& tile) {
    return isBuildingATree(tile.buildingId()) && tile.building->gold == 0;
}

bool hasAnythingToClear(const City& city, const BulldozeMark& mark) {
    const Tile& tile = city.buildings[mark.tile];
    return tile.hasGroundNetwork() || tile.isOverpass || fellsTree(tile, mark);
}

int bulldoze(City& city, EditCache& cache, const std::vector<BulldozeMark>& marks, TileArea area) {
    int treesFelled = 0;
    std::vector<std::pair<NetworkKind, TilePos>> cuts;
    std::vector<TilePos> edges;
    for (const BulldozeMark& mark : marks) {
        Tile& tile = city.buildings[mark.tile];
        if (!area.grown(-1).contains(mark.tile))
            edges.push_back(mark.tile);
        if (!hasAnythingToClear(city, mark) && !tile.isTunnel)
            continue;
        for (NetworkKind kind : groundNetworks)
            if (carries(tile, kind) || (kind == NetworkKind::road && tile.isOverpass))
                cuts.emplace_back(kind, mark.tile);
        clear(tile, mark);
        if (fellsTree(tile, mark)) {
            removeBuilding(city, mark.tile);
            ++treesFelled;
        }
        city.tileStats[mark.tile].isToll = false;
        drawBackground(city, mark.tile);
    }

    // Inside the border nothing is left to mend.
    for (const auto& [kind, at] : cuts)
        if (std::ranges::count(edges, at) > 0)
            redrawNetwork(city, kind, at, &cache);
    for (TilePos edge : edges)
        for (TilePos near : tilesAround(edge, 1))
            for (NetworkKind kind : groundNetworks)
                removeLonePiece(city, kind, near);
    for (NetworkKind kind : groundNetworks)
        if (std::ranges::count(cuts, kind, &std::pair<NetworkKind, TilePos>::first) > 0)
            checkNetwork(city, cache, kind);
    return treesFelled;
}

} // namespace plotmere
