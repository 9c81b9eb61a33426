#pragma once

#include "city/networks/pieces.hpp"

namespace plotmere {

enum class NetworkKind { road, path, monorail, railway, subway, water };

/// A piece with its mirror value.
struct Joint {
    Piece piece = 0;
    std::uint8_t mirror = 0;

    bool operator==(const Joint&) const = default;
};

/// Where a tile keeps one network. A field that the network lacks is null.
struct NetworkFields {
    bool Tile::*flag;
    Piece Tile::*index = nullptr;
    std::uint8_t Tile::*mirror = nullptr;
    std::uint8_t Tile::*level = nullptr;
    Piece lonePiece = 0; ///< the piece that joins no neighbour
};

inline constexpr auto networkFields = std::to_array<NetworkFields>({
    {&Tile::isRoad, &Tile::indexRoad, &Tile::mirrorRoad, &Tile::roadLevel, road::lone},
    {&Tile::isPath, &Tile::indexPath, &Tile::mirrorPath, &Tile::pathLevel, line::lone},
    {&Tile::isRailway, &Tile::indexRailway, &Tile::mirrorRailway, nullptr, line::lone},
    {&Tile::isTrack, &Tile::indexTrack, nullptr, nullptr, road::lone},
    {&Tile::isSubway, &Tile::indexSubway, &Tile::mirrorSubway, nullptr, line::lone},
    {&Tile::isWater},
});

constexpr const NetworkFields& fieldsOf(NetworkKind kind) {
    return networkFields[static_cast<std::size_t>(kind)];
}

constexpr bool carries(const Tile& tile, NetworkKind kind) {
    return tile.*fieldsOf(kind).flag;
}

// The rest is for every kind but water, whose pieces are not stored.

/// The number if the network has such a piece, else 0.
Piece pieceOrNone(NetworkKind kind, int number);

void setPiece(Tile& tile, NetworkKind kind, Joint joint);

/// Clears the network's flag, piece, mirror and decoration; a bridge piece stays.
void clearNetwork(Tile& tile, NetworkKind kind);

bool isLonePiece(const Tile& tile, NetworkKind kind);

/// The way that the network's bridge or straight on this tile runs.
Axis runAxis(const Tile& tile, NetworkKind kind);

} // namespace plotmere
