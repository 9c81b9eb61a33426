/*
 * Finds runways by reading the building pieces on the map. A sweep looks for pieces that can start
 * a strip, and each one is traced both ways, with the role table deciding where the strip goes on
 * or ends. Accepted strips claim their tiles, which keeps the same strip from being recorded again
 * from its other pieces. Carriers and single aircraft are recorded straight from their tile,
 * without a strip.
 */
#include "city/networks/runways.hpp"

#include "city/grid/building_kinds.hpp"

namespace plotmere {
namespace {

constexpr int shortestStrip = 5; // tiles

// What a piece means to a strip that is traced onto it.
enum class Role {
    none,      // the strip ends before it
    through,   // the strip goes on
    last,      // the strip ends on it
    threshold, // the strip ends on it, and aircraft head away from it
};

// Mirroring a piece swaps x and y, so roles are given for a strip along y. Each pair is: plain, mirrored.
struct StripPiece {
    // The falling pair applies when the trace moves towards lower coordinates, the rising pair
    // towards higher ones. An unmirrored m18 thus ends a strip traced towards higher y and turns
    // its orientation back towards lower y.
    std::string_view id;
    RunwayKind kind;
    std::array<Role, 2> falling;
    std::array<Role, 2> rising;
};

using enum Role;
using enum RunwayKind;

constexpr auto stripPieces = std::to_array<StripPiece>({
    {"m18", civil, {none, none}, {threshold, none}},
    {"m19", civil, {through, none}, {through, none}},
    {"m20", civil, {through, last}, {through, none}},
    {"m21", civil, {through, through}, {through, through}},
    {"m22", civil, {last, none}, {none, none}},
    {"m23", civil, {none, through}, {last, through}},
    {"m58", civil, {none, threshold}, {none, none}},
    {"m59", civil, {none, none}, {none, last}},
    {"m64", civil, {none, last}, {last, none}},
    {"m65", civil, {none, none}, {last, last}},
    {"m66", civil, {last, last}, {none, none}},
    {"m209", civil, {none, through}, {none, through}},
    {"m54", military, {none, none}, {threshold, none}},
    {"m55", military, {through, none}, {through, none}},
    {"m56", military, {last, none}, {none, none}},
    {"m60", military, {none, threshold}, {none, none}},
    {"m61", military, {none, none}, {none, last}},
    {"m210", military, {none, through}, {none, through}},
});

Role roleOf(const Tile& tile, RunwayKind kind, Direction direction) {
    const auto piece = std::ranges::find(stripPieces, tile.buildingId(), &StripPiece::id);
    if (piece == stripPieces.end() || piece->kind != kind)
        return none;
    // Tracing along x swaps the axes once more, so the two swaps cancel out. A mirrored m19 traced
    // along x gives false and takes the plain role, through; an unmirrored one gives true and
    // takes the mirrored role, none.
    const bool mirroredAlongY = tile.mirrorBuilding != (axisOf(direction) == Axis::alongX);
    // Along x the curved piece does not close a strip at its low end.
    if (piece->id == "m64" && direction == Direction::west && mirroredAlongY)
        return through;
    return (isRising(direction) ? piece->rising : piece->falling)[mirroredAlongY];
}

// Serves for one search: find may only be called on a temporary, because it moves the result out.
// The claims made by earlier strips steer the tracing of later ones, so the sweep order matters.
class RunwayFinder {
public:
    explicit RunwayFinder(const Grid<Tile>& buildings) : buildings(buildings) {}

    std::vector<Runway> find() && {
        for (TilePos at : wholeMap)
            if (const Tile& tile = buildings[at]; tile.buildingId().starts_with('m'))
                visit(at, tile);
        return std::move(runways);
    }

private:
    void visit(TilePos at, const Tile& tile) {
        const std::string_view id = tile.buildingId();
        // The axis along which an m19 or m55 lies. The m209 and m210 pieces go on only in their
        // mirrored role, so an unmirrored one is traced along x, across this axis.
        const Axis turned = tile.mirrorBuilding ? Axis::alongX : Axis::alongY;
        if (isOneOf(id, {"m19", "m55"}))
            traceStrip(at, id == "m19" ? civil : military, turned);
        else if (isOneOf(id, {"m209", "m210"}))
            traceStrip(at, id == "m209" ? civil : military, across(turned));
        else if (id == "m99")
            runways.push_back({.tile = at,
                               .whichOne = aircraftCarrier,
                               .axis = turned,
                               .orientation = rising(turned),
                               .length = 2,
                               .offsetX = tile.mirrorBuilding ? -2 : -1,
                               .offsetY = tile.mirrorBuilding ? -1 : -2});
        else if (isOneOf(id, {"m122", "m123", "m124"}))
            runways.push_back(
                {.tile = at, .whichOne = aircraft, .axis = across(turned), .building = tile.building});
    }

    bool isClaimed(TilePos at, Axis axis) const { return (claims[at] & bothSides(axis)) != 0; }

    // Moves the end forward while pieces say through, and onto a last or threshold piece before
    // stopping. The map's edge, a tile claimed along the same axis or a piece with no role stops
    // it one tile earlier. A strip claimed across the axis does not stop it.
    TilePos traceEnd(TilePos end, Direction direction, Runway& runway) const {
        for (Role role = through; role == through;) {
            const TilePos next = step(end, direction);
            if (!map::contains(next) || isClaimed(next, runway.axis))
                break;
            role = roleOf(buildings[next], runway.whichOne, direction);
            if (role != none)
                end = next;
            // The rising end is traced second, so if both ends have a threshold, its orientation
            // stands.
            if (role == threshold)
                runway.orientation = opposite(direction);
        }
        return end;
    }

    // Civil strips may cross, but never land on the tile that they share.
    std::optional<TilePos> landingNear(TilePos middle, const Runway& runway) const {
        // Tries the middle, then one tile on either side. With at least five tiles the middle is
        // two or more from each end, so all three lie on the strip.
        for (int offset : {0, 1, -1})
            if (const TilePos at = step(middle, rising(runway.axis), offset);
                runway.whichOne == military || !isClaimed(at, across(runway.axis)))
                return at;
        return std::nullopt;
    }

    // A start claimed along either axis is skipped, so a crossing strip has to be found from a
    // piece outside the shared tile. A strip that is rejected claims nothing, and its other
    // starting pieces trace it again.
    void traceStrip(TilePos start, RunwayKind kind, Axis axis) {
        if (claims[start] != 0)
            return;
        Runway runway{.whichOne = kind, .axis = axis};
        const TilePos first = traceEnd(start, falling(axis), runway);
        const TilePos last = traceEnd(start, rising(axis), runway);
        // The distance between the ends, one less than the number of tiles: five tiles give 4,
        // which just passes.
        const int span = coordinateOn(axis, last) - coordinateOn(axis, first);
        if (span + 1 < shortestStrip)
            return;
        const std::optional<TilePos> landing = landingNear(step(first, rising(axis), span / 2), runway);
        if (!landing)
            return;

        runway.tile = *landing;
        // Half the strip, counting the middle tile: seven tiles give a span of 6 and a length of
        // 4, six tiles a span of 5 and a length of 3.
        runway.length = span / 2 + 1;
        runway.strip = TileArea{first, last};
        for (TilePos at : *runway.strip)
            claims[at] |= bothSides(axis);
        runways.push_back(runway);
    }

    const Grid<Tile>& buildings;
    Grid<Sides> claims; // the ways that recorded strips run through each tile
    std::vector<Runway> runways;
};

} // namespace

std::vector<Runway> findRunways(const Grid<Tile>& buildings, const std::vector<Runway>& previous) {
    std::vector<Runway> runways = RunwayFinder(buildings).find();
    // Runways are matched by landing tile alone, and only inUse is carried over; everything else
    // comes from the new search. A previous runway without a match is dropped.
    for (const Runway& old : previous)
        if (const auto same = std::ranges::find(runways, old.tile, &Runway::tile); same != runways.end())
            same->inUse = old.inUse;
    return runways;
}

bool isRunwayTile(const City& city, TilePos tile) {
    // Looks at the runways recorded in the city, not at the pieces on the map, so validRunways
    // must be current.
    return std::ranges::any_of(city.validRunways, [tile](const Runway& runway) {
        return runway.strip && runway.strip->contains(tile);
    });
}

} // namespace plotmere
