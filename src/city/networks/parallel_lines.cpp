/*
 * Chooses pieces for tiles where two lines of one network lie side by side. Each refine function
 * starts from the piece that the joined sides give and looks at the pieces already stored on the
 * eight tiles around. Lanes become straights, full crossings go through a junction function that
 * finds the neighbours that merely run past, and for track and monorail bendTee then picks a
 * curved variant. The rules in a junction function are tried in order and the first match wins, so
 * moving one changes the result. Nothing is written to the map here.
 */
#include "city/networks/parallel_lines.hpp"

#include "city/grid/building_kinds.hpp"

#include <span>

namespace plotmere {
namespace {

using enum Direction;

// Whether the centre and its neighbour on the `partner` side both have a line that goes on both ways.
// `goesOn` is given a tile and the side of the centre that it lies on.
template <class Test>
bool bothLinesGoOn(const Neighbourhood& around, Direction partner, Test goesOn) {
    // With the partner to the east this tests north and south of the centre, then north-east and
    // south-east. The centre and partner themselves are left to the caller.
    return std::ranges::all_of(bothWays(across(axisOf(partner))), [&](Direction side) {
        return goesOn(around[side], side) && goesOn(around.corner(partner, side), side);
    });
}

// A T piece whose branch leads straight into a parallel line bends towards it.
struct TeeVariants {
    Piece tee;
    Direction branch;
    Direction firstBend; // the variant that bends the other way is the second choice
    Piece first;
    Piece second;
};

template <class Test>
Piece bendTee(const Neighbourhood& around, Piece piece, std::span<const TeeVariants> table, Test goesOn) {
    const auto row = std::ranges::find(table, piece, &TeeVariants::tee);
    if (row == table.end())
        return piece;
    const Direction first = row->firstBend, second = opposite(first);
    // The line through the T must go on at both ends before it may bend.
    if (!goesOn(around[first], first) || !goesOn(around[second], second))
        return piece;
    // For a track teeEast, a track going on at the south-east gives 28, otherwise one at the
    // north-east gives 27, and with neither the plain T stays. If both go on, the first bend wins.
    if (goesOn(around.corner(row->branch, first), first))
        return row->first;
    return goesOn(around.corner(row->branch, second), second) ? row->second : piece;
}

// Roads

bool isRoadLike(const Tile& tile) {
    return tile.isRoad || tile.isOverpass;
}

bool laneGoesOn(const Tile& tile, Direction side) {
    // The end that opens towards the centre: for a tile to the north, a tunnel mouth or ramp
    // counts only if it faces south.
    const Piece facingEnd = spanEnd(opposite(side));
    const int part = getIndexBridge(tile.indexBridge);
    return isRoadLike(tile) && (!isSpanEnd(tile.indexTunnel) || tile.indexTunnel == facingEnd) &&
           (tile.isRoad || isOneOf(tile.indexOverpass, {0, facingEnd})) &&
           (part == bridge::none ||
            (isOneOf(part, {bridge::highEnd, bridge::lowEnd}) && tile.mirrorRoad == mirrorFor(axisOf(side))));
}

Piece avenueLane(const Neighbourhood& around, Piece plain) {
    for (Direction side : directions) {
        const Tile& partner = around[side];
        const Tile& outside = around[opposite(side)];
        if (!partner.isRoad || isTunnelExit(partner) || !bothLinesGoOn(around, side, laneGoesOn) ||
            (outside.isRoad && outside.indexTunnel == spanEnd(side)))
            continue;
        // A partner that is a crossing sends an arm into this lane, so the lane answers with a T
        // instead of running straight past.
        const bool partnerLeadsIn = isOneOf(partner.indexRoad, {road::crossing, mouthRoad(opposite(side))});
        return partnerLeadsIn ? roadTee(side) : straightRoad(across(axisOf(side)));
    }
    return plain;
}

Piece avenueJunction(const Neighbourhood& around) {
    const auto has = [&](auto... sides) { return (isRoadLike(around[sides]) && ...); };
    // True if the neighbour's road passes the centre without an arm to it, such as a straightY to
    // the east.
    const auto runsPast = [&](Direction side) {
        return around[side].indexRoad == straightRoad(across(axisOf(side)));
    };

    // The inner corner of a bend: both outer neighbours run past it.
    for (auto [a, b] : {std::pair{west, south}, {east, north}, {east, south}, {west, north}})
        if (has(a, b) && runsPast(opposite(a)) && runsPast(opposite(b)))
            return roadPieceFor(sideBit(a) | sideBit(b));

    // Comes after the bends, since a neighbour running past would satisfy this test too and turn a
    // corner into a T. With a straightY to the west, the centre becomes teeEast, or straightY if
    // the east neighbour runs past as well, as in the middle of three lanes.
    for (Direction branch : {east, west, south, north}) {
        const Axis lane = across(axisOf(branch));
        const Direction partner = opposite(branch);
        if (has(branch, falling(lane), rising(lane)) &&
            (runsPast(partner) || around[partner].indexRoad == roadTee(partner)))
            return runsPast(branch) ? straightRoad(lane) : roadTee(branch);
    }
    return road::crossing;
}

// Railways

bool isUnbrokenTrack(const Tile& tile, Direction side) {
    // Track inside a tunnel counts as going on; a mouth counts only if it opens towards the
    // centre.
    return tile.isTrack &&
           isOneOf(tile.indexTunnel, {0, span::middleX, span::middleY, spanEnd(opposite(side))});
}

bool trackGoesOn(const Tile& tile, Direction side) {
    const int part = getIndexBridge(tile.indexBridge);
    return isUnbrokenTrack(tile, side) && (part <= bridge::none || part == bridgeEnd(opposite(side)));
}

bool levelTrackGoesOn(const Tile& tile, Direction side) {
    return isUnbrokenTrack(tile, side) && tile.indexBridge == 0;
}

Piece doubleTrackLane(const Neighbourhood& around, Piece plain) {
    for (Direction side : directions) {
        const Tile& partner = around[side];
        const Tile& outside = around[opposite(side)];
        // The last condition keeps the joint to a tunnel mouth that opens onto this tile from the
        // outer side.
        if (partner.isTrack && partner.indexBridge == 0 && !isTunnelExit(partner) &&
            bothLinesGoOn(around, side, trackGoesOn) &&
            !(outside.isTrack && outside.indexTunnel == spanEnd(side)))
            return straightRoad(across(axisOf(side)));
    }
    return plain;
}

// All four neighbours carry track. The double-track variants 27 to 34 are told by their numbers.
std::optional<Piece> trackJunction(const Neighbourhood& around) {
    using namespace road;
    const Piece n = around[north].indexTrack, s = around[south].indexTrack;
    const Piece w = around[west].indexTrack, e = around[east].indexTrack;
    const auto isLevel = [&](auto... sides) { return (levelTrackGoesOn(around[sides], sides) && ...); };

    // The middle of three tracks abreast stays straight; if both axes qualify, y wins.
    if (isLevel(west, east) && w == straightY && e == straightY)
        return straightY;
    if (isLevel(north, south) && n == straightX && s == straightX)
        return straightX;

    // The inner corner of a double bend: with tracks passing on the east and north, only south and
    // west are left to join.
    if (isOneOf(e, {straightY, teeEast, 31, 32}) && n == straightX)
        return southWest;
    if (isOneOf(w, {straightY, teeWest, 27, 28}) && s == straightX)
        return northEast;
    if (w == straightY && isOneOf(n, {straightX, teeNorth, 33, 34}))
        return southEast;
    if (e == straightY && isOneOf(s, {straightX, teeSouth, 29, 30}))
        return northWest;

    // None of these western pieces has an arm to the east, so the centre drops its west side:
    // teeEast, or straightY if the east neighbour passes too.
    if (isOneOf(w, {straightY, southWest, northWest}))
        return e == straightY ? straightY : teeEast;
    if (isOneOf(e, {straightY, southEast, northEast}))
        return teeWest;
    if (isOneOf(s, {straightX, southEast, southWest}))
        return n == straightX ? straightX : teeNorth;
    if (isOneOf(n, {straightX, northWest, northEast}))
        return teeSouth;

    // Last resort: a neighbour whose T branches away from here does not reach the centre. A
    // teeWest to the west, bent or not, gives teeEast.
    for (Direction side : {west, east, north, south})
        if (withoutTrackVariant(around[side].indexTrack) == roadTee(side))
            return roadTee(opposite(side));
    return std::nullopt;
}

// A straight takes up a track that runs into its side.
Piece takeUpSiding(const Neighbourhood& around, Piece piece) {
    // A straightY with a straightX to its east and no track to its west becomes teeEast. Track on
    // the opposite side rules this out.
    for (Direction side : {east, west, south, north})
        if (piece == straightRoad(across(axisOf(side))) &&
            around[side].indexTrack == straightRoad(axisOf(side)) && !around[opposite(side)].isTrack)
            return roadTee(side);
    return piece;
}

constexpr auto trackTees = std::to_array<TeeVariants>({
    {road::teeEast, east, south, 28, 27},
    {road::teeWest, west, south, 32, 31},
    {road::teeSouth, south, east, 30, 29},
    {road::teeNorth, north, east, 33, 34},
});

// The monorail

bool monorailGoesOn(const Tile& tile, Direction) {
    // Any monorail tile will do; unlike roads and tracks, neither direction nor bridge or tunnel
    // is looked at.
    return tile.isRailway;
}

// All four neighbours carry monorail.
Joint monorailJunction(const Neighbourhood& around) {
    using namespace line;
    const auto runsPast = [&](Direction side) {
        return around[side].indexRailway == straight &&
               around[side].mirrorRailway == mirrorFor(across(axisOf(side)));
    };
    const bool n = runsPast(north), s = runsPast(south), w = runsPast(west), e = runsPast(east);

    if (w && e)
        return {straight, mirrorFor(Axis::alongY)};
    if (n && s)
        return {straight, mirrorFor(Axis::alongX)};
    // Opposite pairs are dealt with above, so here just one side of each axis runs past. With
    // north and east passing, the centre joins south and west.
    if ((n || s) && (w || e))
        return {n ? (e ? southWest : southEast) : (e ? northWest : northEast)};

    // A southWest to the west has no arm to the east, so the centre leaves that side out.
    if (w || isOneOf(around[west].indexRailway, {southWest, teeWest, northWest}))
        return {teeEast};
    if (e || isOneOf(around[east].indexRailway, {southEast, northEast}))
        return {teeWest};
    if (s || isOneOf(around[south].indexRailway, {southEast, southWest}))
        return {teeNorth};
    if (n || isOneOf(around[north].indexRailway, {northWest, northEast}))
        return {teeSouth};
    return {crossing};
}

constexpr auto monorailTees = std::to_array<TeeVariants>({
    {line::teeEast, east, south, 24, 23},
    {line::teeWest, west, south, 28, 27},
    {line::teeSouth, south, east, 26, 25},
    {line::teeNorth, north, east, 29, 30},
});

} // namespace

Piece refineAvenue(const Neighbourhood& around, Piece plain) {
    return plain == road::crossing ? avenueJunction(around) : avenueLane(around, plain);
}

Piece refineDoubleTrack(const Neighbourhood& around, Piece plain) {
    Piece piece = doubleTrackLane(around, plain);
    // If no junction rule fits, the result of the lane test stands.
    if (plain == road::crossing)
        piece = trackJunction(around).value_or(piece);
    // Sidings come last, so they also reach straights that the earlier steps made, and a T made
    // here is not bent.
    return takeUpSiding(around, bendTee(around, piece, trackTees, levelTrackGoesOn));
}

Joint refineDoubleMonorail(const Neighbourhood& around, Joint plain) {
    // The side away from the partner must be empty, so this settles only the outer edge of a pair.
    // It returns a straight at once, before any T could be bent.
    for (Direction side : directions)
        if (around[side].isRailway && !around[opposite(side)].isRailway &&
            bothLinesGoOn(around, side, monorailGoesOn))
            return {line::straight, mirrorFor(across(axisOf(side)))};
    const Joint joint = plain.piece == line::crossing ? monorailJunction(around) : plain;
    return {bendTee(around, joint.piece, monorailTees, monorailGoesOn), joint.mirror};
}

} // namespace plotmere
