/*
 * Owns the bank and the advert manager, lends the latter to the rest of the game, and registers
 * makers for the exchange and settings screens. The settings screen receives this object as its
 * preference follower, and `follow` then brings sound, map and traffic into line with the record.
 */
#include "app/player_services.hpp"

#include "app/city_game.hpp"
#include "app/foundation.hpp"
#include "frame/core/build.hpp"
#include "frame/ui/dialogs.hpp"
#include "screens/exchange/exchange_screen.hpp"
#include "screens/settings/settings_screen.hpp"

namespace plotmere {

// `houseAdverts` is declared above `adManager`, which takes its address.
PlayerServices::PlayerServices(Foundation& base, CityGame& game)
    : base(base),
      game(game),
      bank(base.host.scheduler, {base.gameStats, game.city, base.language, game.messages, base.dataServer,
                                 game.simulation.achievements, game.mapSaver}),
      houseAdverts(base.kit),
      adManager(base.host.scheduler, {base.gameStats,
                                      base.run,
                                      {&houseAdverts},
                                      [this] {
                                          // `this->base` is needed because plain `base` would name
                                          // the constructor's parameter, which is not captured.
                                          // `scope` is made after `adManager`, so this callback
                                          // may run only once construction is over.
                                          ui::msgbox(this->base.kit, scope, "free gold",
                                                     "sorry an ad is not available at this time");
                                      },
                                      build::isSim}),
      scope(base.host.scheduler) {
    game.adManager.attach(&adManager);

    game.overlays.provide<request::CityExchange>([this, &base, &game](const request::CityExchange& request) {
        return std::make_unique<ExchangeScreen>(
            ExchangeScreen::Needs{{base.kit, game.overlays, bank, game.world.pictures},
                                  base.gameStats,
                                  adManager,
                                  base.run.gameOnline},
            request);
    });
    game.overlays.provide<request::Settings>([this, &base, &game](const request::Settings& request) {
        return std::make_unique<SettingsScreen>(
            SettingsNeeds{base.kit, game.overlays, base.gameStats, base.recordKeeper, *this, base.language,
                          base.connection, base.dataServer, game.accountLink, base.contactSupport,
                          base.settings, base.host.device, game.world.layers, game.camera,
                          game.world.renderer, game.capture, game.world.groundBuffer, base.host.random,
                          base.host.files},
            request);
    });
}

PlayerServices::~PlayerServices() {
    // The attachment belongs to `game` and outlasts this object, so it must let go of `adManager`
    // before that is destroyed.
    game.adManager.attach(nullptr);
}

// Expects the record to hold the new value already: the cases read the setting from it and take
// only the kind of change from the argument.
void PlayerServices::follow(Preference changed) {
    const GameStats& gameStats = base.gameStats;
    switch (changed) {
    case Preference::none: break;
    case Preference::sound:
        // Only switching off needs work here, to silence what is already playing.
        if (!gameStats.sound)
            base.sfx.stopSounds();
        break;
    case Preference::music: gameStats.music ? base.sfx.startMusic() : base.sfx.stopMusic(); break;
    case Preference::eyeTool: game.commands.setEyeTool(); break;
    case Preference::grid: game.world.layers.gridDisplayGroup.setAlpha(gameStats.gridTool ? 0.15 : 0); break;
    case Preference::weather: followWeather(); break;
    case Preference::detail:
        // Stopped and started again, so that animations already running are also set up anew after
        // the change.
        game.traffic.disableAllAnimations();
        game.traffic.enableAllAnimations();
        break;
    case Preference::language:
        game.simulation.achievements.recalculateAchievements();
        game.commands.updateUIOnLanguageChange();
        break;
    }
}

// Turning weather on starts just the clouds. Turning it off stops the clouds in any case, and when
// it is raining also the rain, its picture and its sound.
void PlayerServices::followWeather() {
    if (base.gameStats.weather)
        return game.world.cloudSystem.start();
    if (base.gameStats.raining) {
        game.world.weather.stop();
        game.world.layers.weatherDisplayGroup.setAlpha(0);
        base.sfx.stopRain();
    }
    game.world.cloudSystem.stop();
}

} // namespace plotmere
