#pragma once

#include "server/database.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct Upload {
    std::string_view id, name, email, version;
    double level = 0, xp = 0;
    double residential = 0, commercial = 0, industrial = 0;
    double happiness = 0, netWorth = 0, ecology = 0;
    std::optional<std::array<double, 6>> ranking;

    struct Save {
        std::string_view record, map; ///< JSON texts.
    };
    std::optional<Save> save; ///< Without one, the stored record and map stay.
};

/// The figure of the "pm" leaderboards: the residents, marked down for a lopsided or monotonous city.
double pmRank(const Upload& upload);

enum class Contact { view, like };

/// Everything the server remembers. Lists come back as the JSON arrays that go on the wire.
class CityStore {
public:
    explicit CityStore(const std::string& file);

    void store(const Upload& upload);
    /// Follows the links, so that a device which has been linked finds its new city after a reinstall.
    std::optional<std::string> record(std::string_view id);
    std::optional<std::string> map(std::string_view id);
    void setScore(std::string_view id, double score);

    void setEmail(std::string_view id, std::string_view email);
    /// The highest level first.
    nlohmann::json citiesWithEmail(std::string_view email);
    /// Retires `from` in favour of the city that plays for `to`, until `from` uploads again; no other link
    /// changes. False when that city has no save, or is `from` itself, or leads back to it.
    bool link(std::string_view from, std::string_view to);

    /// Every view counts, a like only once; a city's contacts with itself never do.
    void logContact(Contact kind, std::string_view visitor, std::string_view host);
    /// The latest first. `action` is 1 where the host has done the same in return.
    nlohmann::json contacts(Contact kind, std::string_view host);
    nlohmann::json likeOf(std::string_view visitor, std::string_view host);
    nlohmann::json viewsAndLikes(std::string_view id);
    /// A later vote replaces the voter's earlier one.
    void rate(std::string_view voter, std::string_view id, int stars);
    nlohmann::json ratingCounts(std::string_view id);

    /// Nothing for an unknown sort key.
    std::optional<nlohmann::json> leaderboard(std::string_view sortKey);
    nlohmann::json search(std::string_view name);
    nlohmann::json cities(const std::vector<std::string>& ids);

    void logBuilding(std::string_view id, std::string_view building, double money, double gold,
                     double diamonds);
    /// The latest first.
    nlohmann::json buildingHistory(std::string_view id);
    /// `kind` tells events from errors; `origin` is the device's description or the build.
    void logReport(std::string_view id, std::string_view kind, std::string_view origin,
                   std::string_view text);

private:
    /// The end of the links from `id`: the city that plays in its place, or `id` itself. The links of
    /// `unlinked`, if any, are taken as gone.
    std::string cityThatPlays(std::string_view id, std::string_view unlinked = {});

    Database database;
};

} // namespace server
