#pragma once

#include "city/networks/network_editor.hpp"

namespace bench {

using plotmere::BuildingSpec;
using plotmere::NetworkKind;
using plotmere::TileArea;
using plotmere::TilePos;

/// A player's hands: builds with the game's own tools and placement rules, and confirms each stroke.
/// What is asked for by name must succeed, or std::logic_error is thrown.
class Builder {
public:
    Builder(plotmere::City& city, double gameTime) : city(city), gameTime(gameTime) {}

    void dig(TileArea area);

    /// Lays a straight line, and bridges the narrow water in its way. It leaves out the tiles that cannot
    /// take it.
    void lay(NetworkKind kind, TilePos from, TilePos to,
             plotmere::Surface surface = plotmere::Surface::paved);
    void tunnel(NetworkKind kind, TilePos from, TilePos to);
    void overpass(TilePos from, TilePos to);
    /// Decorates the roads and paths of an area.
    void decorate(TileArea area, int level);

    const BuildingSpec& rowOf(std::string_view id) const;
    /// The building may stand there, and would be connected to all that it needs as of the last rebuild.
    bool suits(const BuildingSpec& row, TilePos base, bool mirrored = false) const;
    void build(const BuildingSpec& row, TilePos base, bool mirrored = false);
    void build(std::string_view id, TilePos base, bool mirrored = false) { build(rowOf(id), base, mirrored); }

    plotmere::City& city;

private:
    bool canLay(NetworkKind kind, TilePos at) const;

    double gameTime;
    plotmere::PlayerNotices silence;
    plotmere::EditCache cache{city};
    plotmere::NetworkEditor editor{city, cache, silence};
};

} // namespace bench
