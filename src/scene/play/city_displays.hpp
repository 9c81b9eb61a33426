/*
 * Declares the two listeners through which the city reports to the player: MapNotices for the
 * rules of the map, and CityDisplays for the simulation, the visitors and the balloon. Both work
 * on borrowed objects and answer through virtual calls, so the reporting code needs no knowledge
 * of the bars or the sounds.
 */
#pragma once

#include "city/grid/player_notices.hpp"
#include "city/simulation/displays.hpp"
#include "frame/ui/bars.hpp"
#include "render/ambient/seasonal_visitors.hpp"
#include "scene/events/ad_service.hpp"
#include "vehicles/balloon_rewards.hpp"

namespace plotmere {

class AppRating;
class Camera;
class Hud;
class HudReadouts;
class LevelUpReward;
class MessageBar;
class Sfx;
class Simulation;
class Traffic;
class WorldRendering;

/// Lets the player hear and read what the rules of the map report.
class MapNotices final : public PlayerNotices {
public:
    // Keeps references only, so all four objects must outlive it.
    MapNotices(Sfx& sfx, FloatingTexts& floatingTexts, const Language& language, const Hud& hud)
        : sfx(sfx), floatingTexts(floatingTexts), language(language), hud(hud) {}

    void playPlaceSound() override;
    void playCollectSound() override;
    void animateText(std::string_view text, TilePos tile) override;
    void showRefusal(std::string_view key, TilePos tile) override;
    void showSaveIcon(bool show) override;

private:
    Sfx& sfx;
    FloatingTexts& floatingTexts;
    const Language& language;
    const Hud& hud;
};

/// Shows what the simulation, the seasonal visitors and the balloon report, for as long as it lives.
class CityDisplays final : PlayerAttention,
                           StatisticsDisplay,
                           RewardDisplay,
                           LoopDisplay,
                           VisitorRewards,
                           BalloonRewards {
public:
    // Borrowed for the whole life of CityDisplays. The destructor still uses the simulation, the
    // world and the traffic to detach, so these must be destroyed after it.
    struct Needs {
        const ui::Kit& kit;
        const GameStats& gameStats;
        Simulation& simulation;
        WorldRendering& world;
        Traffic& traffic;
        Camera& camera;
        Hud& hud;
        HudReadouts& readouts;
        MessageBar& messages;
        LevelUpReward& levelUp;
        AppRating& appRating;
        Attachment<AdService>& adManager;
        const engine::Log& log;
    };

    explicit CityDisplays(const Needs& needs);
    // Detaches from every source before the members go.
    ~CityDisplays() override;

private:
    // Null pointers detach. The interfaces are inherited privately, so the conversion from
    // CityDisplays to each of them is possible only inside the class, which is why this is a
    // member.
    void attach(CityDisplays* displays, Announcer* announcer) const;

    // These overrides are private: callers reach them through the attached interfaces, not through
    // a CityDisplays.
    bool isOverlay() const override;
    bool canOverlay() const override;
    bool isToolOpen() const override;

    void showLoadingBar() override;
    void setLoadingBar(int value) override;
    void hideLoadingBar() override;
    void drawNewTiles(TileArea area) override;
    void updateGraphic(TilePos tile) override;
    void showCityAdvisorWarning(bool on) override;

    void animateResourcesIcon(Currency kind, double count) override;
    void addFireworks(int rockets) override;
    void promptAppRating() override;

    void refreshBonusCountdown() override;
    void refreshFreeGoldIcon() override;
    void refreshWarehouseBadge() override;
    void refreshCounters() override;
    void refreshExperienceRing() override;
    void refreshDemandBars() override;
    void setLeaderboardIcon(bool online) override;
    void showLevelUpReward() override;
    void updateNewBuildingsBadge() override;

    void addMessage(const std::string& text, Millis time) override;
    void flyDiamonds(int count) override;
    void flyGold(int count) override;
    void resetTouch() override;

    Needs use;
    /// Holds the loading bar, which is made again for a window of another width.
    Group loadingHolder;
    // Also tested in drawNewTiles, where texture memory is logged only while there is a bar.
    ui::LoadingBar loadingBar;
    // The last progress set, from which a remade bar is drawn.
    int loadingValue = 0;
};

} // namespace plotmere
