#pragma once

#include "city/networks/network_editor.hpp"

// What the water, texture and upgrade tools do to tiles. All of it goes through the undo cache.
namespace plotmere {

/// A rectangle between two taps. The first tap has done its work on the anchor already.
struct Block {
    TilePos anchor;
    TileArea area;

    Block(TilePos anchor, TilePos corner) : anchor(anchor), area(areaBetween(anchor, corner)) {}

    /// The product of the differences, so that a strip one tile wide passes at any length.
    bool exceeds(int limit) const { return (area.high.x - area.low.x) * (area.high.y - area.low.y) > limit; }
};

/// Bound the work of one tap.
inline constexpr int maxBlockChanges = 1000;
inline constexpr int maxBulldozeChanges = 2000;

constexpr TilePos middleOf(TileArea area) {
    return {(area.low.x + area.high.x) / 2, (area.low.y + area.high.y) / 2};
}

/// Floods land and drains water, and says whether the tile is water now. Nothing where it may not.
std::optional<bool> toggleWater(City& city, NetworkEditor& editor, TilePos tile);
/// Goes around buildings, networks and, when flooding, trees.
void setWater(City& city, NetworkEditor& editor, const Block& block, bool addingWater);

/// On a tile that has this texture already, brings back the one that it replaced.
void toggleTexture(City& city, EditCache& cache, TilePos tile, int groundType);
void paintTexture(City& city, EditCache& cache, const Block& block, int groundType);

/// Puts one kind of roadside decoration on roads, paths or both. Kind 0 takes decoration off.
struct UpgradeBrush {
    City& city;
    NetworkEditor& editor;
    int kind = 0;
    bool roads = true;
    bool paths = true;

    /// Why a tile takes no upgrade, as a translation key.
    std::optional<std::string_view> refusal(TilePos tile) const;

    /// False when the tile has nothing to upgrade.
    bool applyTo(TilePos tile) const;
    bool applyTo(const Block& block) const;
    /// Along the straights that leave the tile. Takes the decoration off where the tile has this kind.
    void toggleRunsFrom(TilePos tile) const;
    void applyToAll(bool replacesOtherKinds) const;

private:
    bool worksOn(NetworkKind network, TilePos tile) const;
    void upgrade(NetworkKind network, TilePos tile, std::optional<bool> apply = {}) const;
};

} // namespace plotmere
