#pragma once

#include "city/storage/account_link.hpp"
#include "city/storage/city_loader.hpp"
#include "city/storage/city_reset.hpp"
#include "city/storage/map_saver.hpp"
#include "support/headless_state.hpp"

namespace support {

/// Notes down what the player would be shown, and takes a frame over the statistics.
struct FakeStage final : plotmere::CityStage, plotmere::FullRecalculation {
    explicit FakeStage(engine::Scheduler& scheduler) : scope(scheduler) {}

    void reCalculateStatsFull(std::function<void()> done) override { scope.after(0ms, std::move(done)); }

    void showLoadingStatus(const std::string& text) override { shown.push_back(text); }
    void showNoCityWarning() override { shown.emplace_back("no city"); }
    void showOutdatedMapWarning() override { shown.emplace_back("outdated"); }
    void playGameNow(bool afterSync) override { shown.emplace_back(afterSync ? "play after sync" : "play"); }
    void disableAllAnimations() override {}
    void offerCity(const std::string&, const std::string& question, const std::string& cityId) override {
        shown.push_back(question);
        offered = cityId;
    }
    void fadeOutWorld() override {}
    void showError(const std::string& title, const std::string&) override { shown.push_back(title); }
    void showResetCover(const std::string& text) override { shown.push_back(text); }
    void replaceResetCoverText(const std::string&) override {}
    void forgetCity() override {}

    std::vector<std::string> shown;
    std::string offered;
    engine::Scope scope;
};

/// One run of the game on a device, as far as loading and saving cities goes.
class StorageRun : public StateLayer {
public:
    StorageRun(Headless& device, engine::HttpClient& http, plotmere::Catalogue& catalogue)
        : StateLayer(device, http, catalogue), device(device), city(catalogue) {
        device.run.deviceID = device.device.info().id;
        device.run.customerDebug = false;
    }

    /// From start-up until play has had time to begin.
    void start() {
        recordLoader.getTime();
        recordLoader.getData();
        device.scheduler.run(100ms);
        if (gameStats.gotData)
            loadOwnCity();
    }

    void loadOwnCity() {
        cityLoader.getMyMap([this] { stage.playGameNow(false); });
        device.scheduler.run(500ms);
    }

    /// Saves and uploads, as closing the game does.
    void save() {
        mapSaver.saveMap({.upload = true, .force = true});
        // The upload is encoded on the writing thread, and sent in the frame after.
        fileWriter.finish();
        device.scheduler.step();
    }

    /// Tests tell maps apart by the ground of one tile. A new island has 0.
    int mark() const { return city.buildings[{1, 1}].groundType; }

    static plotmere::SavedMap markedMap(int mark) {
        plotmere::SavedMap map(200, std::vector<std::string>(200, "53"));
        map[0][0] = "53,,,,,,," + std::to_string(mark);
        return map;
    }

    Headless& device;
    plotmere::City city;
    FakeStage stage{device.scheduler};
    plotmere::PlayerNotices notices;
    const plotmere::CityServices services{
        city,       gameStats,       recordKeeper, saveFiles,    dataServer,    stage,     stage,
        device.run, device.language, device.files, device.clock, device.random, device.log};
    plotmere::MapSaver mapSaver{
        device.scheduler,
        {city, gameStats, recordKeeper, saveFiles, dataServer, device.run, notices, device.log}};
    plotmere::OwnMapLink mapLink{saveFiles, mapSaver};
    plotmere::CityLoader cityLoader{device.scheduler, services};
    plotmere::AccountLink accountLink{device.scheduler, services};
    plotmere::CityReset cityReset{device.scheduler, services};
};

} // namespace support
