/*
 * Runs the two-tap dialogue shared by the span tools, while derived classes decide what may be
 * built and write the tiles. Whether a start is set tells the stages apart: without one a tap
 * selects or starts a span, with one it chooses the end. Previews are written into the map itself,
 * so the cache must put them back before another is laid.
 */
#include "city/networks/span_tool.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/construction.hpp"
#include "city/networks/redraw.hpp"

#include <cstdlib>

namespace plotmere {
namespace {

// Ends need a landing beyond them, so the outermost rows and columns are left out.
std::vector<TilePos> walkFrom(TilePos start, Direction heading) {
    // Only the coordinate along the heading is checked. With a highest coordinate of 10, a walk
    // east from 7 holds 8 and 9; from 10 it is empty.
    const auto isInside = [axis = axisOf(heading)](TilePos at) {
        return coordinateOn(axis, at) > 1 && coordinateOn(axis, at) < coordinateOn(axis, wholeMap.high);
    };
    std::vector<TilePos> walk;
    if (isInside(start))
        for (TilePos at = step(start, heading); isInside(at); at = step(at, heading))
            walk.push_back(at);
    return walk;
}

TilePos inLineWith(TilePos start, TilePos tapped) {
    // The larger distance wins and a tie keeps the column: from (5,5), a tap on (9,6) gives (9,5)
    // and one on (8,8) gives (5,8).
    const bool isNearerToRow = std::abs(tapped.x - start.x) > std::abs(tapped.y - start.y);
    return isNearerToRow ? TilePos{tapped.x, start.y} : TilePos{start.x, tapped.y};
}

} // namespace

SpanTool::SpanTool(City& city, EditCache& cache, PlayerNotices& notices, NetworkKind network,
                   std::string_view refusal)
    : city(city), cache(cache), notices(notices), network(network), refusal(refusal) {
    cache.begin({.network = network});
}

void SpanTool::tap(TilePos tile) {
    assert(map::contains(tile));
    if (start == tile) {
        cancel();
        redrawRoads(city, tile);
        return;
    }
    // With a start set, the marks must survive, because chooseEnd checks the tapped end against
    // them.
    if (!start)
        shown = {};
    const bool isAccepted = start                              ? chooseEnd(tile)
                            : isSpanTile(city.buildings[tile]) ? select(tile)
                                                               : chooseStart(tile);
    if (!isAccepted)
        notices.showRefusal(refusal, tile);
}

void SpanTool::confirm() {
    if (!shown.canConfirm)
        return;
    // Without a start, what can be confirmed is a selected span, whose line must be read before
    // the preview is reset.
    if (start)
        keep();
    else
        remove(*shown.line);
    cache.clear();
    start.reset();
    shown = {};
    city.observer().refreshWholeView();
}

void SpanTool::cancel() {
    cache.redrawFromCache();
    start.reset();
    shown = {};
}

bool SpanTool::isTileHighlighted(TilePos tile) const {
    return std::ranges::find(shown.marks, tile, &SpanMark::tile) != shown.marks.end();
}

bool SpanTool::mayEndBefore(const Tile& overpass, Direction heading) {
    // Heading east, these are pieces 5, 1 and 7: a middle along y, a ramp open to the west and a
    // branch leaving east.
    return isOneOf(overpass.indexOverpass, {spanMiddle(across(axisOf(heading))), spanEnd(opposite(heading)),
                                            overpassBranch(heading)});
}

void SpanTool::layLanding(TilePos at) {
    removeTree(city, at);
    city.buildings[at].*fieldsOf(network).flag = true;
}

void SpanTool::settleLanding(TilePos at) {
    // The redraw comes first, since only the newly chosen piece shows whether the landing joins
    // anything. The tile is recorded before its network goes.
    redrawNetwork(city, network, at, &cache);
    if (!isLonePiece(city.buildings[at], network))
        return;
    cache.recordOnce(at);
    removeLonePiece(city, network, at);
    notices.playPlaceSound();
}

bool SpanTool::select(TilePos tile) {
    const std::optional<TileArea> run = runThrough(tile);
    if (!run)
        return false;
    show(*run, isSelectionRed());
    shown.popUp = tile;
    shown.canConfirm = true;
    return true;
}

bool SpanTool::chooseStart(TilePos tile) {
    if (!canStart(tile))
        return false;
    start = tile;
    layLine({tile, tile}, true);
    show({tile, tile}, false);
    shown.marks.push_back({tile});
    for (Direction heading : {Direction::east, Direction::west, Direction::south, Direction::north})
        markEnds(walkFrom(tile, heading), heading, shown.marks);
    return true;
}

bool SpanTool::chooseEnd(TilePos tapped) {
    const TilePos end = inLineWith(*start, tapped);
    const bool isValid = isTileHighlighted(end);
    // Takes back the previous preview, the start tile included, so that spans from earlier taps do
    // not pile up. An invalid line is laid too, but cannot be confirmed, and the start stays for
    // another try.
    cache.redrawFromCache();
    layLine(areaBetween(*start, end), isValid);
    show(areaBetween(*start, end), !isValid);
    shown.popUp = tapped;
    shown.canConfirm = isValid;
    return isValid;
}

void SpanTool::show(TileArea line, bool isRed) {
    shown.line = line;
    shown.isRed = isRed;
    // One sound for each tile of the line.
    for ([[maybe_unused]] TilePos tile : line)
        notices.playPlaceSound();
}

} // namespace plotmere
