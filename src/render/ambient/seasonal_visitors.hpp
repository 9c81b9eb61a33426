#pragma once

#include "engine/graphics/group.hpp"
#include "frame/core/map_constants.hpp"

#include <chrono>
#include <string>

namespace engine {
class Clock;
class Random;
} // namespace engine

namespace plotmere {

class AssetsManager;
class City;
class FloatingTexts;
class Language;
class WorldLayers;
struct GameStats;

/// Whoever shows a visitor's reward, which has been credited already; by itself it shows nothing.
class VisitorRewards {
public:
    virtual ~VisitorRewards() = default;

    /// In the message bar; the text comes translated.
    virtual void addMessage(const std::string& /*text*/, engine::Millis /*time*/) {}
    /// That many icons fly to their counter.
    virtual void flyDiamonds(int /*count*/) {}
    virtual void flyGold(int /*count*/) {}
};

/// The ghost that walks the roads around Halloween and the present that lies about around Christmas. Each
/// pays once a day, and comes once a run: one that ends with its map, collected or not, does not come again.
class SeasonalVisitors {
public:
    SeasonalVisitors(const WorldLayers& layers, const City& city, FloatingTexts& floatingTexts,
                     const AssetsManager& assetsManager, GameStats& gameStats, const Language& language,
                     const engine::Clock& clock, engine::Random& random);

    /// Null shows nothing, as at the start.
    void setRewards(VisitorRewards* display) { rewards = display ? display : &noRewards; }

    /// These check the season, the day's wait, the own city and the tutorial themselves.
    void trySpawnGhost();
    void trySpawnPresent();

private:
    bool isDue(std::chrono::month_day seasonStart, double timeLastBonus) const;
    void collectGhost(TilePos at);
    void collectPresent(TilePos at);
    std::string announce(TilePos at, int amount, std::string_view currency);

    const WorldLayers& layers;
    const City& city;
    FloatingTexts& floatingTexts;
    const AssetsManager& assetsManager;
    GameStats& gameStats;
    const Language& language;
    const engine::Clock& clock;
    engine::Random& random;
    VisitorRewards noRewards;
    VisitorRewards* rewards = &noRewards;
    bool hasGhostCome = false;
    bool hasPresentCome = false;
};

} // namespace plotmere
