#include "city/networks/network_kind.hpp"

namespace plotmere {

void setPiece(Tile& tile, NetworkKind kind, Joint joint) {
    const NetworkFields& fields = fieldsOf(kind);
    tile.*fields.flag = true;
    tile.*fields.index = joint.piece;
    if (fields.mirror)
        tile.*fields.mirror = joint.mirror;
}

void clearNetwork(Tile& tile, NetworkKind kind) {
    const NetworkFields& fields = fieldsOf(kind);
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
    if (kind == NetworkKind::railway)
        return tile.indexTrack == road::straightX ? Axis::alongX : Axis::alongY;
    return axisOfMirror(tile.*fieldsOf(kind).mirror);
}

} // namespace plotmere
