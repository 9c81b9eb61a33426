/*
 * Builds a whole simulation over a test map and plays its frames by hand, with a recording scene
 * in place of the real one. A test puts buildings down with add, starts a run of the statistics,
 * and steps the scheduler either for a chosen number of frames or until the run ends. It then
 * reads the results from gameStats, from the tiles and from the scene. The parts share one
 * scheduler, so a run moves on only while the test drives it.
 */
#pragma once

#include "city/map_fixture.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "support/headless_state.hpp"

namespace plotmere {

/// Stands in for the city scene, and notes what it is asked to show.
struct FakeScene : PlayerAttention, Announcer, StatisticsDisplay, RewardDisplay, LoopDisplay {
    bool isOverlay() const override { return overlay; }
    // A shown reward sets popUp and nothing here clears it, so after showLevelUpReward this stays
    // false until the test resets popUp itself.
    bool canOverlay() const override { return !overlay && !popUp; }
    bool isToolOpen() const override { return tool; }

    void addMessage(const Announcement& message) override { messages.push_back(message.text); }
    void showLoadingBar() override { loadingBar = 0; }
    void setLoadingBar(int value) override { loadingBar = value; }
    void hideLoadingBar() override { loadingBar.reset(); }
    void updateGraphic(TilePos tile) override { redrawn.push_back(tile); }
    void showCityAdvisorWarning(bool on) override { badge = on; }
    void promptAppRating() override { ++ratingPrompts; }
    void showLevelUpReward() override { popUp = true; }

    bool overlay = false, popUp = false, tool = false, badge = false;
    // Empty while no bar is up, which tells a hidden bar from one that stands at 0.
    std::optional<int> loadingBar;
    int ratingPrompts = 0;
    std::vector<std::string> messages;
    std::vector<TilePos> redrawn;
};

/// The simulation of a player's own city on bare land, with its game loop not yet started.
class SimulationTest : public MapTest {
protected:
    SimulationTest() {
        sim.attention.attach(&scene);
        sim.announcer.attach(&scene);
        sim.statisticsDisplay.attach(&scene);
        sim.rewardDisplay.attach(&scene);
        sim.loopDisplay.attach(&scene);
        gameStats.loaded = gameStats.canOnFrame = gameStats.canCollectIncome = true;
        gameStats.firstLoad = gameStats.cityAdvisor = false;
        rebuildDerivedData(city);
    }

    Tile& add(BuildingSpec spec, TilePos base, int upgrade = 0) {
        spec.name = spec.name.empty() ? "x1" : spec.name;
        // Follows the sign of the power, whatever the spec said before: -5 makes a consumer that
        // needs supply, 100 a producer that does not. It has to be set before the spec is moved
        // from.
        spec.needsPower = spec.power < 0;
        put(invent(std::move(spec)), base);
        city.buildings[base].upgrade = upgrade;
        return city.buildings[base];
    }

    void stepFrames(int frames) { scheduler.run(engine::stepTime * frames); }

    /// Gives the frames that it took.
    int finishRun() {
        int frames = 0;
        // Gives 0 when no run is going. There is no upper limit, so a run that never ended would
        // hang the test.
        for (; sim.statistics.statsRunning(); ++frames)
            scheduler.step();
        return frames;
    }

    int recalculate() {
        sim.statistics.reCalculateStats();
        return finishRun();
    }

    support::FakeHttpClient http;
    // Members are built in this order and destroyed in reverse, and later ones are handed the
    // earlier ones. The scene has to stay above sim, which is attached to it.
    ServerChannel channel{http, scheduler, settings, run, log};
    engine::Workers fileWriter{1, engine::Workers::AtClose::runWaiting};
    engine::Workers replyReader{1};
    DataServer dataServer{channel, fileWriter, replyReader, gameStats, language, clock, device.info(), log};
    SaveFiles saveFiles{files, fileWriter, scheduler, settings, run, dataServer, log};
    RecordKeeper recordKeeper{gameStats, saveFiles, dataServer, catalogue,
                              language,  run,       clock,      device.info()};
    MapSaver mapSaver{scheduler, {city, gameStats, recordKeeper, saveFiles, dataServer, run, notices, log}};
    FakeScene scene;
    Simulation sim{
        scheduler,
        {city, gameStats, mapSaver, recordKeeper, connection, notices, language, files, clock, random, log}};
};

} // namespace plotmere
