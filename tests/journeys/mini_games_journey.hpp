#pragma once

#include "city/grid/construction.hpp"
#include "city/grid/placement.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "scene/hud/icon_sheet.hpp"

namespace journeys {

/// The town with a mini-game's building of its own, played from that building.
class MiniGamesJourney : public Journey {
protected:
    /// Places the building, and opens its game from the building's pop-up.
    drive::Driver& startFrom(std::string_view building) {
        using namespace plotmere;
        TilePos site;
        drive::Driver& game = playSample(bench::SampleCity::town, [&](bench::SampleGame& sample) {
            const BuildingSpec& row = *sample.catalogue.getBuilding(building);
            site = getFreeTile(sample.city, {row}, {30, 100}).value();
            placeBuilding(sample.city, site, row, false, sample.gameStats.gameTime);
        });
        game.look(site, 2);
        game.wait(100ms);
        game.tapTile(site);
        game.wait(500ms);
        tapPicture(game, iconPicture(game.game.base.kit, Icon::play));
        return game;
    }

    void expectTheCityBack() {
        player->wait(500ms);
        EXPECT_EQ(player->game.base.vistrel.overlayName(), "");
        EXPECT_FALSE(gameStats().minigameRunning);
    }
};

} // namespace journeys
