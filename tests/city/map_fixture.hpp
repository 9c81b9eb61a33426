/*
 * Provides the map, the catalogue and the tools that the city's tests share, with helpers that
 * shape the land directly or through the network editor. Notices are recorded instead of shown, so
 * tests can read back what a player would have been told.
 */
#pragma once

#include "city/grid/construction.hpp"
#include "city/grid/rebuild.hpp"
#include "city/networks/network_editor.hpp"
#include "state/game_stats.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>

#include <list>

namespace plotmere {

// GoogleTest finds this by argument lookup and prints tiles readably in failures.
inline void PrintTo(TilePos tile, std::ostream* out) {
    *out << '(' << tile.x << ", " << tile.y << ')';
}

struct RecordedNotices : PlayerNotices {
    int sounds = 0;
    std::vector<std::string> texts;

    void playPlaceSound() override { ++sounds; }
    void animateText(std::string_view text, TilePos) override { texts.emplace_back(text); }
    // Refusals are recorded by key, in the same list as the floating texts.
    void showRefusal(std::string_view key, TilePos) override { texts.emplace_back(key); }
};

/// Bare land, the shipped catalogue and the network tools.
class MapTest : public testing::Test, protected support::Headless {
protected:
    Tile& tile(int x, int y) { return city.buildings[{x, y}]; }
    TileStats& stats(int x, int y) { return city.tileStats[{x, y}]; }

    const BuildingSpec& row(std::string_view id) const {
        const BuildingSpec* found = catalogue.getBuilding(id);
        // An unknown id fails the test with its name instead of yielding a null building.
        return found ? *found : throw std::out_of_range(std::string(id));
    }

    /// A building with the figures that a test needs, whatever the catalogue says.
    const BuildingSpec& invent(BuildingSpec spec) { return invented.emplace_back(std::move(spec)); }

    // Places without asking whether the building may stand there, so tests can set up blocked or
    // unusual tiles.
    void put(const BuildingSpec& spec, TilePos base, bool mirrored = false) {
        placeBuilding(city, base, spec, mirrored, gameStats.gameTime);
    }
    void put(std::string_view id, TilePos base, bool mirrored = false) { put(row(id), base, mirrored); }

    void flood(TileArea area) {
        for (TilePos at : area)
            city.buildings[at].isWater = true;
    }

    /// Taps every tile of the area that lacks the network.
    void lay(NetworkKind kind, TileArea area, Surface surface = Surface::paved) {
        // A tap on a tile that has the network would remove it, so such tiles are skipped and
        // areas may overlap.
        for (TilePos at : area)
            if (!carries(city.buildings[at], kind))
                editor.toggle(kind, at, surface);
    }

    // Reads one member of each tile in the area's order; flags come out as 0 or 1.
    template <class Field>
    std::vector<int> along(TileArea area, Field field) const {
        std::vector<int> values;
        for (TilePos at : area)
            values.push_back(city.buildings[at].*field);
        return values;
    }

    Catalogue catalogue = Catalogue::load(files);
    // A list, because tiles keep pointers to these specs and a growing vector would move them.
    std::list<BuildingSpec> invented;
    GameStats gameStats;
    // The order of these members matters: the city is built on the catalogue, the cache on the
    // city, and the editor on both the cache and the notices.
    City city{catalogue};
    RecordedNotices notices;
    EditCache cache{city};
    NetworkEditor editor{city, cache, notices};
};

} // namespace plotmere
