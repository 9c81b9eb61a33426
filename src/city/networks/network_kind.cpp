/*
 * Reads and writes a tile's network through the member pointers that fieldsOf gives for its kind,
 * so one body serves several networks. The names cross over there: railway lives in the isTrack
 * fields, monorail in the isRailway ones.
 */
#include "city/networks/network_kind.hpp"

namespace plotmere {

Piece pieceOrNone(NetworkKind kind, int number) {
    const auto within = [number](int first, int last) { return number >= first && number <= last; };
    const bool exists = [&] {
        switch (kind) {
        case NetworkKind::road: return within(1, road::lone) || within(road::southMouth, road::eastMouth);
        case NetworkKind::railway:
            return within(1, road::lone) || within(road::southMouth, road::lastTrackVariant);
        case NetworkKind::path: return within(1, line::northWest) || number == line::pathSouthWest;
        case NetworkKind::monorail:
            return within(1, line::northWest) ||
                   within(line::firstMonorailVariant, line::lastMonorailVariant);
        default: return within(1, line::northWest);
        }
    }();
    // Zero, negative numbers and numbers outside the kind's ranges give 0, so only a listed number
    // is narrowed to Piece.
    return exists ? static_cast<Piece>(number) : 0;
}

void setPiece(Tile& tile, NetworkKind kind, Joint joint) {
    const NetworkFields& fields = fieldsOf(kind);
    tile.*fields.flag = true;
    tile.*fields.index = joint.piece;
    if (fields.mirror)
        tile.*fields.mirror = joint.mirror;
}

void clearNetwork(Tile& tile, NetworkKind kind) {
    const NetworkFields& fields = fieldsOf(kind);
    // setPiece raises the flag while it zeroes piece and mirror, so the flag must be lowered after
    // this call.
    setPiece(tile, kind, {});
    tile.*fields.flag = false;
    if (fields.level)
        tile.*fields.level = 0;
    if (kind == NetworkKind::road)
        tile.isDirtRoad = tile.isAvenue = false;
}

bool isLonePiece(const Tile& tile, NetworkKind kind) {
    const NetworkFields& fields = fieldsOf(kind);
    return tile.*fields.flag && tile.*fields.index == fields.lonePiece;
}

Axis runAxis(const Tile& tile, NetworkKind kind) {
    // Track has no mirror field, so its piece has to tell the axis, and anything but straightX
    // counts as along y.
    if (kind == NetworkKind::railway)
        return tile.indexTrack == road::straightX ? Axis::alongX : Axis::alongY;
    return axisOfMirror(tile.*fieldsOf(kind).mirror);
}

} // namespace plotmere
