#pragma once

#include "city/grid/tile_area.hpp"
#include "engine/core/time.hpp"

#include <string>

// What the simulation asks of whoever shows it. By themselves these show nothing. Texts come translated.
namespace plotmere {

enum class Currency { money, gold, diamonds };

/// Picks the message bar's icon. For a utility or a network a tap finds the first building that lacks it.
enum class WarningKind { nopower, nowater, notrash, noroad, nomonorail, norail, happiness, income };

struct Announcement {
    std::string text;
    engine::Millis duration = 5000ms;
    bool isLogged = true;      ///< the bar also enters it in the message log
    std::string_view building; ///< the id of a building to picture beside it, if any; a literal
    std::optional<WarningKind> warning;
};

class Announcer {
public:
    virtual ~Announcer() = default;

    virtual void addMessage(const Announcement&) {}
};

class StatisticsDisplay {
public:
    static constexpr int loadingBarMaximum = 110;

    virtual ~StatisticsDisplay() = default;

    /// The bar of a full run. It starts at 0, and fades in and out over 500 ms.
    virtual void showLoadingBar() {}
    virtual void setLoadingBar(int /*value*/) {}
    virtual void hideLoadingBar() {}

    /// Gives their ground and building pictures to those of these tiles that have never been drawn.
    virtual void drawNewTiles(TileArea) {}
    /// The building has a warning, or has lost one; its `warningDisplayed` already says which.
    virtual void updateGraphic(TilePos) {}

    virtual void showCityAdvisorWarning(bool /*on*/) {}
};

class RewardDisplay {
public:
    virtual ~RewardDisplay() = default;

    /// Flies icons to the top bar; the flight holds the count to what looks good.
    virtual void animateResourcesIcon(Currency, double /*count*/) {}
    virtual void addFireworks(int /*rockets*/) {}
    virtual void promptAppRating() {}
};

/// The bars and icons that the game loop keeps up to date, each at most once a second.
class LoopDisplay {
public:
    virtual ~LoopDisplay() = default;

    // In any city and under any overlay.
    virtual void refreshBonusCountdown() {}
    virtual void refreshFreeGoldIcon() {}

    // While the own city is ready.
    virtual void refreshWarehouseBadge() {}
    /// Money, gold, diamonds, population, happiness and the level number.
    virtual void refreshCounters() {}

    // In free play.
    virtual void refreshExperienceRing() {}
    virtual void refreshDemandBars() {}
    virtual void setLeaderboardIcon(bool /*online*/) {}
    /// `level` has just risen: the ring, the level number, the help button and the reward are to follow.
    virtual void showLevelUpReward() {}
    virtual void updateNewBuildingsBadge() {}
};

/// What the player is busy with; by itself, with nothing.
class PlayerAttention {
public:
    virtual ~PlayerAttention() = default;

    virtual bool isOverlay() const { return false; }
    /// False while an overlay or a pop-up is up.
    virtual bool canOverlay() const { return true; }
    /// The city scene's `uiMode` is not that of normal play.
    virtual bool isToolOpen() const { return false; }
};

/// A place for one of the above. The simulation outlives the scene, so it may stand empty.
template <class Interface>
class Attachment {
public:
    /// Null detaches.
    void attach(Interface* implementation) { attached = implementation; }
    Interface* operator->() { return attached ? attached : &standIn; }

private:
    Interface standIn;
    Interface* attached = nullptr;
};

} // namespace plotmere
