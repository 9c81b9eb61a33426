#pragma once

#include "city/networks/span_tool.hpp"

namespace plotmere {

/// An overpass is a raised road with a ramp at each end. It passes over water and networks, which stay as
/// they are, and may join or cross another overpass.
class OverpassTool final : public SpanTool {
public:
    OverpassTool(City& city, EditCache& cache, PlayerNotices& notices)
        : SpanTool(city, cache, notices, NetworkKind::road, "can't build an overpass here") {}

    /// One tap on a map tile that is no tunnel mouth.
    void addOverpass(TilePos tile) { tap(tile); }

private:
    bool isSpanTile(const Tile& tile) const override { return tile.isOverpass; }
    std::optional<TileArea> runThrough(TilePos tile) const override;
    bool canStart(TilePos tile) const override;
    bool isSelectionRed() const override { return true; }
    void markEnds(const std::vector<TilePos>& walk, Direction heading,
                  std::vector<SpanMark>& marks) const override;
    void layLine(TileArea line, bool isValid) override;
    void keep() override;
    void remove(TileArea run) override;

    bool isObstacle(TilePos at) const;
    bool canEndOverpass(TilePos at, Direction heading) const;
    bool hasLandAhead(TilePos from, Direction heading) const;
    bool canLandOverpass(TilePos at) const;

    Piece pieceFor(TilePos at, TileArea line) const;
};

} // namespace plotmere
