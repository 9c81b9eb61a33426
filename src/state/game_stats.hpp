#pragma once

#include "frame/core/map_constants.hpp"
#include "state/daily_series.hpp"
#include "state/warehouse.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game-state record. Its groups are base classes, so that every field reads as `gameStats.field`.
// The initialisers are the values of a new install; times are seconds of Unix time on the game clock.
// The city's id is `RunState::deviceID`, and the language is held by `Language`.
namespace plotmere {

/// Who the city belongs to and where it came from. Saved; survives every reset.
struct Identity {
    std::optional<std::string> startdeviceID; ///< The id under which the city was first installed.
    std::string cityName;
    std::string email; ///< Empty until the player secures the city.
    std::string fbId = "0", gpId = "0", appleId = "0";
    /// Local date and time, as text. A record without it has the number 0 instead, and keeps it.
    std::optional<std::string> firstInstall;
    double startVersion = 0;   ///< The build of the first install.
    double currentVersion = 0; ///< The build that wrote the loaded record.
};

/// Money, gold and diamonds: whole amounts that never fall below 0. Saved.
class Purse {
public:
    static constexpr double startMoney = 2'000'000, startGold = 50, startDiamonds = 25;

    double getMoney() const { return money; }
    double getGold() const { return gold; }
    double getDiamonds() const { return diamonds; }

    /// The amount is floored first: a fractional cost takes a whole unit, a fractional yield is lost.
    void addMoney(double amount) { money = sum(money, amount); }
    void addGold(double amount) { gold = sum(gold, amount); }
    void addDiamonds(double amount) { diamonds = sum(diamonds, amount); }

    void setMoney(double amount) { money = sum(0, amount); }
    void setGold(double amount) { gold = sum(0, amount); }
    void setDiamonds(double amount) { diamonds = sum(0, amount); }

private:
    static double sum(double held, double amount);

    double money = startMoney, gold = startGold, diamonds = startDiamonds;
};

/// Lifetime totals, read by achievements and reports. Saved; a hard reset zeroes them.
struct Counters {
    double totalMoneySpent = 0, totalGoldSpent = 0, totalDiamondsSpent = 0;
    double totalGoldCollected = 0, totalDiamondsCollected = 0;
    double totalFoodCollected = 0; ///< The food store: harvests add to it, the exchange takes from it.
    double foodExchangedForDiamonds = 0;

    double totalBuildingsBuilt = 0, totalBuildingsMoved = 0, totalBuildingSpedUp = 0;
    double totalBuildingsDestroyed = 0, totalBuildingsUpgraded = 0, totalUpgradesToLevelTen = 0;
    double totalRoadsPlaced = 0, totalWaterPlaced = 0, totalRailwayPlaced = 0, totalSubwayPlaced = 0;
    double totalTexturesChanged = 0;

    // By building type: money spent, buildings placed, collections made and money collected.
    double totalSpentOnResidential = 0, totalSpentOnCommercial = 0, totalSpentOnIndustrial = 0,
           totalSpentOnCommunity = 0, totalSpentOnUtilities = 0, totalSpentOnDecorations = 0,
           totalSpentOnTransport = 0, totalSpentOnSpecial = 0, totalSpentOnMilitary = 0,
           totalSpentOnFarming = 0, totalSpentOnSports = 0, totalSpentOnArcology = 0;
    double totalBuildingsResidential = 0, totalBuildingsCommercial = 0, totalBuildingsIndustrial = 0,
           totalBuildingsCommunity = 0, totalBuildingsUtilities = 0, totalBuildingsDecorations = 0,
           totalBuildingsTransport = 0, totalBuildingsSpecial = 0, totalBuildingsMilitary = 0,
           totalBuildingsFarming = 0, totalBuildingsSports = 0, totalBuildingsArcology = 0;
    double totalCollectFromResidential = 0, totalCollectFromCommercial = 0, totalCollectFromIndustrial = 0,
           totalCollectFromTransport = 0, totalCollectFromSpecial = 0, totalCollectFromMilitary = 0,
           totalCollectFromArcology = 0, totalCollectFromSports = 0;
    double totalValueCollectFromResidential = 0, totalValueCollectFromCommercial = 0,
           totalValueCollectFromIndustrial = 0, totalValueCollectFromTransport = 0,
           totalValueCollectFromSpecial = 0, totalValueCollectFromMilitary = 0,
           totalValueCollectFromArcology = 0, totalValueCollectFromSports = 0,
           totalValueCollectFromUtilities = 0, totalValueCollectFromFarming = 0;

    double totalPowerSold = 0, totalWaterSold = 0, totalFoodSold = 0, totalTrashSold = 0;
    double totalPowerPurchased = 0, totalWaterPurchased = 0, totalFoodPurchased = 0, totalTrashPurchased = 0;

    double collectFromBalloon = 0;
    double citiesVisited = 0, citiesLiked = 0;
    double otherCityFires = 0, otherCityFires_Today = 0; ///< Fires put out in visited cities.
    double timePlayed = 0;                               ///< Seconds.
    double daysPlayed = 0;                               ///< Spins of the daily-bonus wheel.
};

/// Only `star` is saved; the rest is worked out whenever achievements are evaluated.
struct AchievementProgress {
    int star = 0;                                                  ///< 0 to 5; never falls.
    double percent = 0;                                            ///< Towards the next star.
    std::string progress;                                          ///< `percent` as the player reads it.
    std::string message;                                           ///< What the next star asks for.
    double currentMoney = 0, currentGold = 0, currentDiamonds = 0; ///< The reward of the star reached.
    double rewardMoney = 0, rewardGold = 0, rewardDiamonds = 0;    ///< The reward of the next star.
    bool active = false;                                           ///< A reward waits to be paid.
};

/// Only `complete` is saved; the rest is worked out whenever challenges are evaluated.
struct ChallengeProgress {
    bool complete = false;
    double percent = 0;
    std::string progress;
    std::string message;     ///< The description in English.
    std::string translation; ///< The description in the other languages.
    double rewardMoney = 0, rewardGold = 0, rewardDiamonds = 0;
    std::vector<std::string> buildings; ///< The ids that the challenge's "show me" strip displays.
    bool active = false;                ///< A reward waits to be paid.
};

/// The player's own name for a catalogue building.
struct BuildingName {
    std::string building;
    std::string name;
};

struct BonusBuildingEntry {
    std::string building;
    double time = 0; ///< Of the award.
    bool built = false;
};

/// What the player has earned. Saved; a hard reset starts it afresh.
struct Progress {
    double xp = 0;
    int level = 1;
    double score = 0; ///< The best score in the ball game.
    double food = 0;  ///< What all farms yield in one harvest.

    /// In the order of the achievement and challenge tables, which is how they are saved. A new or loaded
    /// record may hold fewer or more than the tables; whoever evaluates them resizes these first.
    std::vector<AchievementProgress> achievements;
    std::vector<ChallengeProgress> challenges;
    int achievementsActive = 0; ///< Stars reached and not yet rewarded; not saved.

    Warehouse warehouse;
    std::vector<BuildingName> buildingNames; ///< The last entry of a building holds.
    std::vector<std::string> favouriteBuildings;
    std::vector<BonusBuildingEntry> bonusBuildingsCollected;
    std::vector<std::int64_t> notificationsCollected; ///< Ids of the notices whose gift was taken.
};

/// What the statistics found in the player's own city, and what it trades. Every reset starts it afresh.
struct CityFigures {
    // Saved.
    double residential = 0, commercial = 0, industrial = 0;
    double happiness = 100;
    std::optional<double> startHappiness = 100; ///< A new map clears it; the next statistics run sets it.
    double pollution = 0, ecology = 0, netWorth = 0;
    double powerSelling = 0, waterSelling = 0, foodSelling = 0, trashSelling = 0; ///< Units a trade.
    double powerBuying = 0, waterBuying = 0, foodBuying = 0, trashBuying = 0;
    double goldExchangedForMoney = 0, moneyExchangedForGold = 0;
    DailySeries lastThirtyDays;

    // Not saved.
    double power = 0, water = 0, trash = 0; ///< Production.
    double powerRequired = 0, waterRequired = 0, foodRequired = 0, trashRequired = 0;
    double powerRemainging = 0, waterRemainging = 0, trashRemainging = 0; ///< Left after the consumers.
    double foodPerHour = 0;
    double commercialJobs = 0, industrialJobs = 0, communityJobs = 0, transportJobs = 0, utilityJobs = 0,
           farmingJobs = 0, militaryJobs = 0, sportsJobs = 0;
    double residentialPercent = 0, commercialPercent = 0, industrialPercent = 0;
    double incomeMultiplier = 1; ///< The factor on money yields, 0 to 1.5.
    double rt_Happiness = 1;     ///< `happiness` over `startHappiness`, 0.5 to 1.5.
    std::optional<std::array<double, 6>> ranking;

    // Not saved, and counted in a visited city too.
    int busStations = 0, busStationUpgrades = 0, trainStations = 0, trainStationUpgrades = 0;
    int buildingsWithWarnings = 0;
    int buildingsWithoutRoads = 0, buildingsWithoutMonorail = 0, buildingsWithoutRailway = 0;
};

// The numbers of these three are their saved form.
enum class Detail { off = 0, maximum = 1, normal = 2 };
enum class DayNight { byClock = 1, alwaysDay = 2, alwaysNight = 3 };
enum class UpgradeMode { neither = 0, roads = 1, paths = 2, both = 3 };

/// The player's settings and the tools' remembered modes. Saved.
struct Preferences {
    bool sound = true, music = true;
    bool cityAdvisor = true;
    bool weather = true;
    Detail detail = Detail::normal;
    DayNight dayNight = DayNight::byClock;          ///< Takes effect at the next start.
    double yScaleOffset = map::defaultYScaleOffset; ///< The vertical squash of the isometric view.

    bool showAoE = false, rapidBuild = false, advancedMode = false, gridTool = false;
    bool enhancedEyeTool = false, eyeToolLegend = true;
    bool texturingMode = false; ///< The texture tool paints blocks.
    int forestMode = 1;         ///< Density, 1 to 4.
    UpgradeMode upgradeMode = UpgradeMode::both;
    bool upgradeRoadsMode = false; ///< Upgrading all roads replaces existing upgrades too.
};

struct LoggedMessage {
    std::string message;
    std::optional<double> time; ///< By the device's clock; not saved.
};

/// What has happened to this player, whatever became of the city. Saved.
struct History {
    bool firstLoad = true; ///< The first-run introduction has not ended; nothing is saved until it has.
    int tutorialStep = 1;
    double citySize = 0; ///< Open land areas beyond the first 16.
    double unlockedBuildingsCount = 0;

    double timeLastDailyBonus = 0, timeLastBonusBuilding = 0;
    double timeLastGhostBonus = 0, timeLastPresentBonus = 0;
    bool showBonusBuildings = true;

    double adsShown = 0, adsShown_Today = 0;
    double rewardGold = 0;             ///< Credited for watched adverts.
    bool notRewardedForAdView = false; ///< The reward for a watched advert is still owed.
    bool appRated = false;
    double appRatedValue = 0; ///< Stars.

    /// City ids, each in single quotes, joined by commas. A removal may leave an empty entry, which the
    /// text keeps as it is saved and sent.
    std::string friends;
    double myViews = 0, myLikes = 0; ///< Received by this city.
    double lastNotificationID = 0;
    /// The data server has acknowledged an upload of level 10 or more. A new install has no answer yet, and
    /// keeps the key out of its record until a restore has read one.
    std::optional<bool> hasInternetSave;

    double resetCount = 0;
    std::string resetLog;
    std::optional<double> errorCount, lowMemoryCount; ///< Absent until first counted.
    double resumeCount = 0;                           ///< In this run: saved, but never restored.
    std::vector<LoggedMessage> messageLog;            ///< Oldest first; add to it with `logMessage`.
};

/// The flags through which the parts of the game keep in step. Never saved.
struct PlayState {
    double gameTime = 0;
    double lastOnlineSaveTime = 0; ///< The game time of the last upload's reply.

    bool gotData = false;           ///< The record has been loaded.
    bool loaded = false;            ///< A map stands and play has begun.
    bool myMap = true;              ///< The own city stands; false on a visit and between two maps.
    bool needsMyMapRefresh = false; ///< The own map is to come from the data server.
    bool mapFileIsForeign = false;  ///< The record is now another city's than the one in the map file.
    bool saving = false;            ///< A map save is running.

    bool canOnFrame = false;       ///< The game loop's economy may run.
    bool canCollectIncome = false; ///< Income, level-ups and rewards may be paid.
    bool canRecalculate = false;   ///< A quick statistics run may take its last step.
    bool canAnimate = false;
    bool minigameRunning = false;
    bool hasDoneFullCollection = false; ///< The income sweep has been over the whole map.

    bool isNight = false; ///< Chosen when the record is loaded.
    bool raining = false;
    bool noFill = true; ///< No rewarded advert has been loaded yet.
    std::optional<double> avgFPS;
    double cityRating = 0; ///< The own city's mean stars; 0 without votes.
};

struct GameStats : Identity, Purse, Counters, Progress, CityFigures, Preferences, History, PlayState {
    static constexpr double fullCitySize = 1584; ///< 40 by 40 land areas, less the first 16.
    static constexpr double uploadInterval = 60; ///< Seconds from one unforced upload to the next.
    static constexpr double dailyBonusInterval = 86'400, bonusBuildingInterval = 43'200; ///< Seconds.
    static constexpr int establishedLevel = 10; ///< From here on the data server keeps the whole city.

    /// "day" or "night": the folder that pictures are taken from.
    std::string_view dayOrNight() const { return isNight ? "night" : "day"; }
    int warehouseCapacity() const { return warehouse.capacity(); }
    /// Whether the record, as it stands, is one of those that are offered bonus buildings.
    bool qualifiesForBonusBuildings() const;

    /// Whether the data server is known to hold a city that is worth protecting from being overwritten.
    bool hasCityOnServer() const { return level >= establishedLevel && hasInternetSave.value_or(false); }

    /// Sets the game clock, and lets the next map save upload at once.
    void setGameTime(double time);
    /// Sizes the own city once its map stands. All land is open, so nothing is locked.
    void placePadlocks();
    /// Adds to the advisor's log. Empty texts and progress notes (those with "...") are left out.
    void logMessage(std::string_view text, double deviceTime);

    bool isFriend(std::string_view cityId) const;
    void addFriend(std::string_view cityId);
    void removeFriend(std::string_view cityId);
    bool hasCollectedNotification(std::int64_t id) const;
};

} // namespace plotmere
