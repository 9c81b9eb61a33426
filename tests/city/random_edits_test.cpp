/*
 * Makes random edits in a small corner of the map and checks the grid's rules after each one, then
 * saves the result, restores it into a second city and compares the two. One seeded dice drives
 * the choices: edit picks a network stroke, a tunnel, an overpass or a building change, then
 * rebuilds the building data that faultAt and the next edit read. The derived data is rebuilt in
 * full only once, before saving.
 */
#include "city/grid/placement.hpp"
#include "city/grid/surroundings.hpp"
#include "city/map_fixture.hpp"
#include "city/networks/auto_extension.hpp"
#include "city/networks/overpass_tool.hpp"
#include "city/networks/tunnel_tool.hpp"
#include "city/storage/restore_map.hpp"
#include "city/storage/tile_record.hpp"

namespace plotmere {
namespace {

constexpr std::array networks{NetworkKind::road, NetworkKind::path, NetworkKind::monorail,
                              NetworkKind::railway, NetworkKind::subway};

// Plays in a corner of the map, so that edits crowd each other and meet the edge.
class RandomEdits : public MapTest, public testing::WithParamInterface<int> {
protected:
    // Tiles are numbered from 1, so growing this area by one also takes in the border at 0, which
    // faultAt checks too.
    static constexpr TileArea playground{{1, 1}, {28, 28}};

    TilePos anywhere() { return {dice.between(1, playground.high.x), dice.between(1, playground.high.y)}; }
    bool oneIn(int chances) { return dice.between(1, chances) == 1; }

    // As the tools decide it.
    bool mayTap(NetworkKind kind, TilePos at) {
        const Tile& each = city.buildings[at];
        // Subway is held only against other subway, so whatever stands on the surface does not
        // block it.
        if (kind == NetworkKind::subway)
            return !each.hasSubway();
        // A bridge accepts the network it already carries, and a road bridge accepts a monorail as
        // well. The reverse does not hold: a bridge with only a monorail refuses a road.
        const bool mayShareBridge = carries(each, kind) || (kind == NetworkKind::monorail && each.isRoad);
        return !isTileOccupied(city, at) && !isTunnelExit(each) && !isOverpassExit(each) &&
               (each.indexBridge == 0 || mayShareBridge);
    }

    void stroke() {
        const NetworkKind kind = dice.pick(networks);
        const Direction heading = dice.pick(directions);
        const Surface surface = oneIn(4) ? Surface::dirt : Surface::paved;
        cache.begin({.network = kind, .givesTreesBack = kind != NetworkKind::subway});
        TilePos at = anywhere();
        // Drawn once per stroke, so that a stroke either adds or removes. Tiles in the wrong state
        // are skipped but still use up its length.
        const bool removes = oneIn(2);
        for (int left = dice.between(1, 8); left > 0 && playground.contains(at);
             --left, at = step(at, heading))
            if (carries(city.buildings[at], kind) == removes && mayTap(kind, at))
                editor.toggle(kind, at, surface);
        // A quarter of the strokes are taken back or redrawn through the cache instead of being
        // checked; a subway stroke outside that quarter gets neither.
        if (oneIn(4))
            cache.redrawFromCache();
        else if (kind != NetworkKind::subway)
            checkNetwork(city, cache, kind);
    }

    // Takes a temporary tool only: for a named one, Tool would be deduced as a reference and clash
    // with the type in the member pointer.
    template <class Tool>
    void span(Tool&& tool, void (Tool::*tap)(TilePos)) {
        for (int taps = dice.between(1, 3); taps > 0; --taps)
            (tool.*tap)(anywhere());
        // One span in four is abandoned without confirming. The cancel below runs after a confirm
        // as well, so it must leave confirmed work standing.
        if (!oneIn(4))
            tool.confirm();
        tool.cancel();
    }

    void buildMoveOrDelete() {
        const TilePos at = anywhere();
        const TileStats& cover = city.tileStats[at];
        // Leaves out the first row of the catalogue, so that it is never placed.
        const auto rows = catalogue.getBuildings().subspan(1);
        if (!cover.isBuilding()) {
            const Placement building{dice.pick(rows), oneIn(2)};
            if (canPlace(city, building, at))
                put(building.row, at, building.mirrored);
        } else if (const TilePos to = anywhere();
                   oneIn(3) && canPlace(city, {*cover.building, false, cover.base}, to)) {
            // When a building moves by less than its own size, the new footprint can include its
            // old base. That tile is passed over because moveBuildingFrom still has to find the
            // building there.
            for (TilePos felled : footprint(to, cover.building->size))
                if (felled != cover.base)
                    removeTree(city, felled);
            moveBuildingFrom(city, cover.base, to);
        } else {
            // Reached two times in three by the dice, and also when a wanted move does not fit.
            removeBuilding(city, cover.base);
        }
    }

    void edit() {
        // Out of ten edits, on average one is a tunnel, one an overpass, three concern buildings
        // and five are strokes.
        switch (dice.between(1, 10)) {
        case 1:
            span(TunnelTool(city, cache, notices, oneIn(2) ? NetworkKind::road : NetworkKind::railway),
                 &TunnelTool::addTunnel);
            break;
        case 2: span(OverpassTool(city, cache, notices), &OverpassTool::addOverpass); break;
        case 3:
        case 4:
        case 5: buildMoveOrDelete(); break;
        default: stroke();
        }
        // Brings tileStats up to date; otherwise the overlap check and the next building edit
        // would go by the old bases.
        rebuildBuildings(city);
    }

    // The first rule that the tile breaks, if any.
    std::string_view faultAt(TilePos at) {
        const Tile& each = city.buildings[at];
        if (!map::contains(at))
            return each == borderTile() ? "" : "the border has changed";
        for (NetworkKind kind : networks) {
            const Piece piece = each.*fieldsOf(kind).index;
            // A road on a bridge is drawn by indexBridge, so its own road piece must be empty
            // there. In the other cases a network and its piece must be present or absent
            // together.
            const bool needsPiece =
                carries(each, kind) && !(kind == NetworkKind::road && each.indexBridge != 0);
            if (needsPiece != (pieceOrNone(kind, piece) != 0))
                return "a network and its piece disagree";
        }
        if (each.indexBridge != 0 && !(each.isWater && each.hasGroundNetwork()))
            return "a bridge piece carries nothing, or spans land";
        if (each.isTunnel != (each.indexTunnel != 0) || each.isOverpass != (each.indexOverpass != 0))
            return "a span and its piece disagree";
        if (isTunnelExit(each) != (isMouthRoad(each.indexRoad) || isMouthRoad(each.indexTrack)))
            return "a mouth and its network disagree";
        // A middle piece needs tunnel on both sides along its axis, which the loop covers because
        // both headings of an axis give the same spanMiddle.
        for (Direction side : directions)
            if (each.indexTunnel == spanMiddle(axisOf(side)) && !city.buildings[step(at, side)].isTunnel)
                return "a tunnel ends underground";
        // A tile of the footprint is lost to another building when its base points elsewhere;
        // landscape is exempt.
        const auto isOverlapped = [&](TilePos part) {
            return city.tileStats[part].base != at && !city.tileStats[part].isLandscape;
        };
        if (each.building && !city.tileStats[at].isLandscape && footprint(at, each.size()).any(isOverlapped))
            return "buildings overlap";
        return "";
    }

    // Seeded by the test parameter, so a failing seed replays the same edits.
    engine::Random dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomEdits, KeepTheGridSoundAndItsFileStable) {
    gameStats.gameTime = 5000;
    // The two floods cross, leaving land on several sides, so strokes and spans often meet water.
    flood({{8, 1}, {10, 28}});
    flood({{1, 18}, {28, 22}});
    for (int count = 0; count < 1000; ++count) {
        edit();
        for (TilePos at : playground.grown(1))
            ASSERT_EQ(faultAt(at), "") << "edit " << count << " at " << testing::PrintToString(at);
    }

    rebuildDerivedData(city);
    const SavedMap saved = writeTiles(city);
    City loaded(catalogue);
    restoreMap(loaded, gameStats, decodeMap(encodeMap(saved)).value(), random, log);
    // Clipping drops the border, which has no record: saved counts from 0, so tile (1, 1) is
    // saved[0][0].
    for (TilePos at : playground.grown(1).clipped()) {
        ASSERT_EQ(writeTileRecord(loaded.buildings[at]), saved[at.x - 1][at.y - 1]);
        ASSERT_EQ(loaded.buildings[at].networks(), city.buildings[at].networks());
        ASSERT_EQ(loaded.tileStats[at].traffic(), city.tileStats[at].traffic());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Values(1, 2, 3));

} // namespace
} // namespace plotmere
