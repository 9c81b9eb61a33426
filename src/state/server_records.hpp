#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the data server's replies become. A number that a reply lacks is 0, a text is empty.
namespace plotmere {

/// One city of a list. Rows without a valid id are dropped.
struct CityRow {
    std::string deviceID;
    std::optional<std::string> name;
    double level = 0;
    double value = 0; ///< The figure that the list is sorted by.
    double residential = 0;
    double likes = 0, views = 0;
    double version = 0;               ///< The build of the city's last upload.
    std::optional<double> cityRating; ///< Mean stars; absent when the reply gave none.
    bool action = false;              ///< In the lists of visits and likes: the row is ticked.
};

struct SystemNotification {
    std::int64_t id = 0;
    std::string header, text;
    std::string url, imageurl;
    std::string notificationdate, expirydate;
    double money = 0, gold = 0, diamonds = 0;
    std::string building; ///< The id of a building given as a gift.
};

struct BuildingHistoryEntry {
    std::string building; ///< An id, "-" and an id for a removal, or "forest".
    double money = 0, gold = 0, diamonds = 0;
    std::string lastUpdated; ///< The server's time, such as "2027-03-01 14:05:00".
};

struct RatingCount {
    int rating = 0; ///< Stars.
    double number = 0;
};
/// Five stars first.
using Ratings = std::array<RatingCount, 5>;
/// A city that nobody has rated.
inline constexpr Ratings noRatings{{{5}, {4}, {3}, {2}, {1}}};

/// One of the maker's other games.
struct GameListing {
    std::string name;
    std::string graphic; ///< The picture's file name without ".jpg"; never holds a path.
    std::string google, ios, amazon;
    bool block = false; ///< For recent devices only.
};

struct ViewsAndLikes {
    std::optional<double> views, likes;
};

/// Who saved the data server's copy of the city last.
struct LastDevice {
    std::string device;
    std::string currentGameTime;
    double level = 0;
};

// Each gives nothing for a reply that is not a list, and keeps the server's order.
/// The first `limits::longestCityList` cities, their names cut as the lists show them.
std::optional<std::vector<CityRow>> readCityRows(const nlohmann::json& reply);
/// The newest `limits::mostNotices`, in the server's order, their headers and texts cut.
std::optional<std::vector<SystemNotification>> readNotifications(const nlohmann::json& reply);
std::optional<std::vector<BuildingHistoryEntry>> readBuildingHistory(const nlohmann::json& reply);
/// Leaves this game itself out.
std::optional<std::vector<GameListing>> readGames(const nlohmann::json& reply);

Ratings readRatings(const nlohmann::json& reply);
/// The mean of the votes of two stars and more; 0 when there are none.
double meanRating(const Ratings& ratings);

} // namespace plotmere
