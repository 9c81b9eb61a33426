#pragma once

#include "frame/core/map_constants.hpp"

#include <algorithm>
#include <optional>

namespace plotmere {

/// A rectangle of tiles, both corners included. It is walked column by column, x and y rising: many rules
/// read what they wrote earlier in the same walk, so that order is part of their result.
struct TileArea {
    TilePos low;
    TilePos high;

    class Iterator {
    public:
        constexpr Iterator(TilePos tile, int firstY, int lastY) : tile(tile), firstY(firstY), lastY(lastY) {}

        constexpr TilePos operator*() const { return tile; }
        constexpr bool operator!=(const Iterator& other) const { return tile.x != other.tile.x; }
        constexpr Iterator& operator++() {
            tile = tile.y < lastY ? TilePos{tile.x, tile.y + 1} : TilePos{tile.x + 1, firstY};
            return *this;
        }

    private:
        TilePos tile;
        int firstY;
        int lastY;
    };

    constexpr Iterator begin() const { return {low, low.y, high.y}; }
    constexpr Iterator end() const { return {{empty() ? low.x : high.x + 1, low.y}, low.y, high.y}; }

    constexpr bool empty() const { return low.x > high.x || low.y > high.y; }

    constexpr bool contains(TilePos tile) const {
        return tile.x >= low.x && tile.x <= high.x && tile.y >= low.y && tile.y <= high.y;
    }

    constexpr TileArea grown(int tiles) const {
        return {{low.x - tiles, low.y - tiles}, {high.x + tiles, high.y + tiles}};
    }

    /// The part that lies on the map.
    constexpr TileArea clipped() const {
        return {{std::max(low.x, 1), std::max(low.y, 1)},
                {std::min(high.x, map::maxTilesX), std::min(high.y, map::maxTilesY)}};
    }

    template <class Test>
    constexpr bool any(Test holds) const {
        for (TilePos tile : *this)
            if (holds(tile))
                return true;
        return false;
    }

    template <class Test>
    constexpr bool all(Test holds) const {
        return !any([&](TilePos tile) { return !holds(tile); });
    }
};

inline constexpr TileArea wholeMap{{1, 1}, {map::maxTilesX, map::maxTilesY}};

/// The map with the ring of border tiles, which gives every map tile eight neighbours.
inline constexpr TileArea mapAndBorder = wholeMap.grown(1);

/// On the map and not in its outermost rows and columns.
constexpr bool isInland(TilePos tile) {
    return wholeMap.grown(-1).contains(tile);
}

/// The base tile of a building is the one of its footprint with the highest x and y.
constexpr TileArea footprint(TilePos base, int size) {
    return {{base.x - size + 1, base.y - size + 1}, base};
}

/// The map tiles at most `reach` away along both axes.
constexpr TileArea tilesAround(TilePos centre, int reach) {
    return TileArea{centre, centre}.grown(reach).clipped();
}

constexpr TileArea areaBetween(TilePos a, TilePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// The first map tile that passes the test in square rings of growing size. The centre is not tried.
template <class Test>
std::optional<TilePos> findAround(TilePos centre, Test holds) {
    for (int radius = 1; radius <= map::maxTilesX; ++radius) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int stride = dx == -radius || dx == radius ? 1 : 2 * radius;
            for (int dy = -radius; dy <= radius; dy += stride)
                if (const TilePos tile{centre.x + dx, centre.y + dy}; map::contains(tile) && holds(tile))
                    return tile;
        }
    }
    return std::nullopt;
}

} // namespace plotmere
