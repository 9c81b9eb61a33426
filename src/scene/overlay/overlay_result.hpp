#pragma once

#include "city/storage/city_reset.hpp"
#include "engine/core/geometry.hpp"
#include "render/world/view_state.hpp"
#include "scene/editing/placement_order.hpp"
#include "scene/overlay/overlay_request.hpp"
#include "state/server_records.hpp"

#include <cstdint>
#include <vector>

namespace plotmere {

/// What an overlay screen asks the city scene to do once it has closed. Buildings are named by their ids.
namespace result {

/// Back to normal play.
struct None {};
/// Another overlay follows, so the bars stay hidden.
struct NoUI {};
struct CloseBuilding {};
struct CloseWarehouse {};
struct LeaderboardClosed {};

/// Place a building from the build menu, at its price.
struct Building {
    std::string building;
    std::optional<DragOut> drag;
};

/// Try a building out on the map, without being able to confirm it.
struct Preview {
    std::string building;
};

struct AddFromWarehouse {
    std::string building;
    int upgrade = 0;
    /// Of the copy within its slot, and of the slot; both from 1.
    int index = 1;
    int slot = 1;
    std::optional<DragOut> drag;
};

/// Place a gift. The notice counts as collected when the placement is confirmed.
struct BuildingFromNotification {
    std::string building;
    std::int64_t notificationID = 0;
};

/// Open a transport tool.
struct AddRoad {
    UiMode tool = UiMode::road;
};

/// These buildings have been upgraded.
struct Upgrade {
    std::vector<TilePos> tiles;
};

struct Delete {
    TilePos tile;
};

/// Open the transport menu, or the build menu on a utility.
struct FixIt {
    Fixit what = Fixit::transport;
};

/// Centre on a building and select it: the one on `tile`, or else the nearest copy.
struct GotoBuilding {
    std::string building;
    std::optional<TilePos> tile;
};

/// The player is short of money, gold or diamonds: open the exchange.
struct GetCurrency {
    Currency currency = Currency::money;
};

/// This much has been received, and is already in the purse.
struct Exchange {
    Currency kind = Currency::money;
    double amount = 0;
};

/// Pay a gift. The scene marks its notice as collected, and saves, once it has been paid.
struct Credit {
    Currency whichOne = Currency::money;
    double amount = 0;
    std::optional<std::int64_t> notificationID;
};

struct ShowVideoAd {};

/// The city map has closed, perhaps on a tile to go to.
struct CityMap {
    std::optional<TilePos> tile;
};

/// Another player's city has been loaded for a visit; without a row, the load failed.
struct Map {
    std::optional<CityRow> city;
};

struct Reset {
    ResetChoice choice;
};

/// Switch to the city that was found under the player's e-mail address.
struct ConnectEmail {
    std::string cityId;
};

struct SecuredCity {};

struct PlayMiniGame {
    std::string building;
};

struct EndMiniGame {};

} // namespace result

using OverlayResult =
    std::variant<result::None, result::NoUI, result::CloseBuilding, result::CloseWarehouse,
                 result::LeaderboardClosed, result::Building, result::Preview, result::AddFromWarehouse,
                 result::BuildingFromNotification, result::AddRoad, result::Upgrade, result::Delete,
                 result::FixIt, result::GotoBuilding, result::GetCurrency, result::Exchange, result::Credit,
                 result::ShowVideoAd, result::CityMap, result::Map, result::Reset, result::ConnectEmail,
                 result::SecuredCity, result::PlayMiniGame, result::EndMiniGame>;

} // namespace plotmere
