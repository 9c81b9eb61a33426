#pragma once

#include "city/simulation/displays.hpp"
#include "frame/core/map_constants.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plotmere {

/// What a building lacks, and so where the player is sent to put it right.
enum class Fixit { transport, power, water, trash };

/// The overlay screens, each with what it can be opened with.
namespace request {

struct AddBuilding {
    static constexpr std::string_view sceneName = "addbuilding";
    /// Opens on the buildings that provide this utility.
    std::optional<Fixit> fixit;
    /// Opens on this building's tab, and shows it.
    std::string building;
};

struct AddRoad {
    static constexpr std::string_view sceneName = "addroad";
};

struct BuildingInfo {
    static constexpr std::string_view sceneName = "buildinginfo";
    enum class Mode { info, upgrade };
    TilePos tile;
    Mode mode = Mode::info;
};

struct CityWarehouse {
    static constexpr std::string_view sceneName = "citywarehouse";
    /// Scrolls to this building.
    std::string building;
};

struct CityStats {
    static constexpr std::string_view sceneName = "citystats";
    enum class Page { overview, happiness, trading };
    Page showWhat = Page::overview;
};

struct CityAdvisor {
    static constexpr std::string_view sceneName = "cityadvisor";
};

struct CityAchievements {
    static constexpr std::string_view sceneName = "cityachievements";
};

struct CityMap {
    static constexpr std::string_view sceneName = "citymap";
};

struct CityExchange {
    static constexpr std::string_view sceneName = "cityexchange";
    /// Opens on the trading page of this currency.
    std::optional<Currency> buyWhat;
};

struct CityInfo {
    static constexpr std::string_view sceneName = "cityinfo";
};

struct CityLeaderboard {
    static constexpr std::string_view sceneName = "cityleaderboard";
};

struct SystemNotifications {
    static constexpr std::string_view sceneName = "systemnotifications";
};

struct Settings {
    static constexpr std::string_view sceneName = "settings";
    enum class Page { menu, account, gameplay, visual, language, reset, help, welcomeBack };
    Page showWhat = Page::menu;
};

struct Chess {
    static constexpr std::string_view sceneName = "minigame.chess";
};

struct BallGame {
    static constexpr std::string_view sceneName = "minigame.play";
};

} // namespace request

using OverlayRequest =
    std::variant<request::AddBuilding, request::AddRoad, request::BuildingInfo, request::CityWarehouse,
                 request::CityStats, request::CityAdvisor, request::CityAchievements, request::CityMap,
                 request::CityExchange, request::CityInfo, request::CityLeaderboard,
                 request::SystemNotifications, request::Settings, request::Chess, request::BallGame>;

} // namespace plotmere
