#pragma once

#include "city/networks/span_tool.hpp"

namespace plotmere {

/// A tunnel passes under buildings, water and networks; only its two mouths carry its road or railway.
class TunnelTool final : public SpanTool {
public:
    /// `network` is the road or the railway.
    TunnelTool(City& city, EditCache& cache, PlayerNotices& notices, NetworkKind network)
        : SpanTool(city, cache, notices, network, "can't build a tunnel here") {}

    /// One tap on a map tile.
    void addTunnel(TilePos tile) { tap(tile); }

private:
    bool isSpanTile(const Tile& tile) const override { return tile.isTunnel; }
    std::optional<TileArea> runThrough(TilePos tile) const override;
    bool canStart(TilePos tile) const override;
    bool isSelectionRed() const override { return false; }
    void markEnds(const std::vector<TilePos>& walk, Direction heading,
                  std::vector<SpanMark>& marks) const override;
    void layLine(TileArea line, bool isValid) override;
    void remove(TileArea run) override;

    bool hasRoomForMouth(TilePos at) const;
    bool canEndTunnel(TilePos at, Direction heading) const;
    std::optional<bool> meetsOwnNetwork(TilePos at, Direction heading) const;
    std::optional<bool> linesUpWithMouth(TilePos at, Direction heading) const;
    bool canLandTunnel(TilePos at) const;

    Direction openingOfStart(TilePos at) const;
    void layPiece(TilePos at, Piece piece);
    void layMouth(TilePos at, Direction opening);
};

} // namespace plotmere
