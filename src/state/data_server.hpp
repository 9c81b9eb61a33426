#pragma once

#include "state/saved_map.hpp"
#include "state/saved_record.hpp"
#include "state/server_channel.hpp"
#include "state/server_records.hpp"

namespace engine {
class Clock;
struct DeviceInfo;
class Workers;
} // namespace engine

namespace plotmere {

class Language;
struct GameStats;

enum class VisitKind { view, likes };

enum class SortKey {
    pm,
    pm250,
    pm500,
    pm750,
    rating,
    residential,
    happiness,
    views,
    likes,
    net,
    ecology,
    score,
    random
};

/// The client of the data server. Every method returns at once.
///
/// An answer comes in a later frame, unless the caller's scope has ended by then; it is empty when the
/// request failed or the reply was unreadable. Offline nothing is sent and, unless a method says so, no
/// answer comes.
class DataServer {
public:
    template <typename Value>
    using Answer = std::function<void(std::optional<Value>)>;
    using CityRows = Answer<std::vector<CityRow>>;

    /// The writer encodes the uploads, and the reply reader parses the long replies; both must outlive this
    /// object.
    DataServer(ServerChannel& channel, engine::Workers& writer, engine::Workers& replyReader,
               GameStats& gameStats, const Language& language, const engine::Clock& clock,
               const engine::DeviceInfo& device, const engine::Log& log);

    bool isOnline() const { return channel.isOnline(); }

    // Reports, whose replies are ignored.
    void logEvent(std::string_view text);
    /// The one request that is sent offline too.
    void logError(std::string_view text);
    /// `building` is an id, "-" and an id for a removal, or "forest".
    void logBuilding(std::string_view building, double money, double gold, double diamonds);
    void updateScore();

    // The stored cities.
    void getServerTime(engine::Scope& scope, Answer<double> answer);
    void downloadRecord(engine::Scope& scope, const std::string& cityId, Answer<SavedRecord> answer);
    /// `reached` tells a sound answer, be it "no map", from a request that failed or a garbled reply.
    void downloadMap(engine::Scope& scope, const std::string& cityId,
                     std::function<void(std::optional<SavedMap>, bool reached)> answer);
    /// Sends the city's summary, and the record and map too when the city is one that the server keeps.
    /// For a city that the server keeps, the map is taken and encoded on the writer's thread, so `take` may
    /// use nothing but what it holds, and the request goes in a later frame; for the others only the summary
    /// goes, at once. The reply sets `lastOnlineSaveTime`, and on success `hasInternetSave`; then `done`
    /// runs.
    void upload(engine::Scope& scope, std::string savedGameStats, std::function<SavedMap()> take,
                std::function<void()> done);
    /// Gives this device's own values when offline (at once) or when the server has no record.
    /// After a network error no answer comes.
    void getLastDevice(engine::Scope& scope, std::function<void(const LastDevice&)> answer);

    // Securing the city by e-mail.
    void emailCode(std::string_view email, std::string_view code);
    /// Registers the city under an address, or under none; the answer is whether the server took it.
    void emailSync(engine::Scope& scope, const std::string& email, std::function<void(bool)> answer);
    /// The cities saved under an address, the best first.
    void checkForExistingGameEmail(engine::Scope& scope, const std::string& email, CityRows answer);
    /// Tells the server that this device goes on with another city.
    void linkGames(const std::string& cityId);

    // Visits, likes and ratings.
    void visitMap(const std::string& cityId);
    /// Counts in `citiesLiked` even offline.
    void likeMap(const std::string& cityId);
    void rateMap(const std::string& cityId, int rating);
    /// An unreadable reply gives no votes; only a network error gives nothing.
    void getRatings(engine::Scope& scope, const std::string& cityId, Answer<Ratings> answer);
    /// An unreadable reply gives false; only a network error gives nothing.
    void hasLikedCity(engine::Scope& scope, const std::string& cityId, Answer<bool> answer);
    /// An unreadable reply gives no counts; only a network error gives nothing.
    void getMyRank(engine::Scope& scope, Answer<ViewsAndLikes> answer);
    /// Sets the record's `cityRating`.
    void getMyRating(engine::Scope& scope);
    /// Offline it answers at once, with nothing.
    void getVisitsAndLikes(engine::Scope& scope, VisitKind kind, CityRows answer);

    // Lists.
    void getLeaderboard(engine::Scope& scope, SortKey sortKey, CityRows answer);
    void getFriends(engine::Scope& scope, CityRows answer);
    void searchLeaderboard(engine::Scope& scope, std::string_view name, CityRows answer);
    /// Offline it answers at once, with nothing.
    void getSystemNotifications(engine::Scope& scope, Answer<std::vector<SystemNotification>> answer);
    void getBuildingHistory(engine::Scope& scope, Answer<std::vector<BuildingHistoryEntry>> answer);
    void getGames(engine::Scope& scope, Answer<std::vector<GameListing>> answer);

private:
    ServerCall wholeCityCall(std::string_view endpoint, const std::string& cityId) const;
    void logVisitOrLike(std::string_view action, const std::string& cityId);
    void sendUpload(engine::Scope& scope, std::string body, std::function<void()> done);
    void uploadAnswered(const engine::HttpResponse& response, const std::function<void()>& done);

    ServerChannel& channel;
    engine::Workers& writer;
    engine::Workers& replyReader;
    GameStats& gameStats;
    const Language& language;
    const engine::Clock& clock;
    const engine::Log& log;
    const std::string deviceModel;
    const std::string_view storeName;
};

} // namespace plotmere
