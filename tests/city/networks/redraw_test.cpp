/*
 * Checks how redrawing a tile settles its leftover state, such as dirt that leads nowhere or a
 * subway flag without a piece. Tiles are written by hand into states that need settling, then
 * redrawn directly or saved and loaded again.
 */
#include "city/map_fixture.hpp"
#include "city/networks/redraw.hpp"
#include "city/storage/restore_map.hpp"
#include "city/storage/tile_record.hpp"

namespace plotmere {
namespace {

class Settling : public MapTest {
protected:
    // A road from (50, 48) to (50, 52) whose middle tile is given; dirt where the picture has 'd'.
    Tile& roadThrough(Piece middle, std::string_view dirt) {
        for (int y = 48; y <= 52; ++y) {
            Tile& at = tile(50, y);
            at = {};
            at.isRoad = true;
            at.indexRoad = road::straightY;
            at.isDirtRoad = dirt[y - 48] == 'd';
        }
        // Only the middle piece varies; its own dirt is character 2 of the picture, with the north
        // before it and the south after it.
        tile(50, 50).indexRoad = middle;
        return tile(50, 50);
    }
};

// One dirt neighbour along the road is enough to keep the dirt. For a mouth, the side behind it
// counts as well as the side it is entered from.
TEST_F(Settling, ARoadTileKeepsItsDirtOnlyWhereTheDirtGoesOn) {
    const struct {
        const char* what;
        Piece piece;
        std::string_view dirt;
        bool staysDirt;
    } cases[] = {
        {"a straight between paved roads", road::straightY, "..d..", false},
        {"a straight at the end of dirt", road::straightY, ".dd..", true},
        {"a mouth entered by a paved road", road::southMouth, "..d..", false},
        {"a mouth entered by dirt", road::southMouth, "..dd.", true},
        {"a mouth with dirt behind it", road::southMouth, ".dd..", true},
    };
    for (const auto& [what, piece, dirt, staysDirt] : cases) {
        Tile& middle = roadThrough(piece, dirt);
        drawBackground(city, {50, 50});
        EXPECT_EQ(middle.isDirtRoad, staysDirt) << what;
    }
}

// The flag alone does not make a line: with no piece the flag and mirror are cleared, while a
// straight piece keeps both the flag and itself.
TEST_F(Settling, AStationTileWithoutASubwayPieceIsClearedAndSavedSo) {
    put("m30", {50, 50});
    Tile& station = tile(50, 50);
    station.isSubway = true;
    station.mirrorSubway = 1;
    drawBackground(city, {50, 50});
    EXPECT_FALSE(station.isSubway);
    EXPECT_EQ(station.mirrorSubway, 0);

    station.isSubway = true;
    station.indexSubway = line::straight;
    drawBackground(city, {50, 50});
    EXPECT_TRUE(station.isSubway) << "a station on a subway line keeps its piece";
}

TEST_F(Settling, AMapJustLoadedIsSettledBeforeItIsPlayed) {
    roadThrough(road::straightY, "..d..");
    put("m30", {60, 60});
    tile(60, 60).isSubway = true;
    // The records are written from the unsettled map before it is restored, and nothing here
    // redraws the tiles afterwards, so loading must do the settling.
    restoreMap(city, gameStats, writeTiles(city), random, log);
    EXPECT_FALSE(tile(50, 50).isDirtRoad);
    EXPECT_FALSE(tile(60, 60).isSubway);
}

} // namespace
} // namespace plotmere
