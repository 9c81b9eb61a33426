/*
 * Tables that tie keys of the saved record to members of `GameStats` by member pointer, each row
 * with what a missing key stands for. `restorePlainFields` walks the first four tables and writes
 * through `stats.*row.field`, so a new row there is restored without further code. The series
 * table is walked by `readDailySeries` instead, and the caps at the end bound the figures that
 * `restoreFigures` reads one by one. A key is part of the saved format: renaming a member is
 * harmless, but changing its key makes older records fall back to the missing value.
 */
#pragma once

#include "state/game_stats.hpp"

#include <array>

// The record's plain fields, one row for both saving and restoring. Files and servers rely on these keys.
namespace plotmere {

// How a number is put into the record. Restoring does not look at it: `restorePlainFields` takes
// the number as it reads it, so a fraction in a record is not rounded on the way in, whichever
// form its row names.
enum class Saved { asIs, rounded };

// Rows are filled by position, so the order of these members is the order inside each pair of
// braces. A row that needs its own `whenMissing` has to name its form first, as happiness does
// with `Saved::asIs, 100`.
struct SavedNumber {
    const char* key;
    // A pointer to a member, not to a value: it belongs to no one object, and the same constant
    // row serves any `GameStats`. Members of another type, such as a bool or a text, need a table
    // of their own.
    double GameStats::*field;
    Saved form = Saved::asIs;
    // Used when the reader gives no number for the key. A saved 0 is a number and stays 0: a
    // happiness of 0 comes back as 0, and only a missing one becomes 100.
    double whenMissing = 0;
};

// Missing numbers become 0 except in three rows: happiness, lastNotificationID and yScaleOffset.
// No range is checked through this table, so figures with limits, such as money and level, are
// left to `restoreFigures`. A yScaleOffset of 0 or -2 is taken over here too, and replaced by the
// default only later, in `restoreIdentityAndSettings`. The size is deduced, so adding a row needs
// no count to be changed.
inline constexpr auto savedNumbers = std::to_array<SavedNumber>({
    {"startVersion", &GameStats::startVersion},
    {"score", &GameStats::score, Saved::rounded},
    {"residential", &GameStats::residential, Saved::rounded},
    {"commercial", &GameStats::commercial, Saved::rounded},
    {"industrial", &GameStats::industrial, Saved::rounded},
    {"happiness", &GameStats::happiness, Saved::asIs, 100},
    {"pollution", &GameStats::pollution},
    {"ecology", &GameStats::ecology},
    {"citySize", &GameStats::citySize},
    {"food", &GameStats::food, Saved::rounded},

    {"powerSelling", &GameStats::powerSelling},
    {"waterSelling", &GameStats::waterSelling},
    {"foodSelling", &GameStats::foodSelling},
    {"trashSelling", &GameStats::trashSelling},
    {"powerBuying", &GameStats::powerBuying},
    {"waterBuying", &GameStats::waterBuying},
    {"foodBuying", &GameStats::foodBuying},
    {"trashBuying", &GameStats::trashBuying},
    {"totalPowerSold", &GameStats::totalPowerSold, Saved::rounded},
    {"totalWaterSold", &GameStats::totalWaterSold, Saved::rounded},
    {"totalFoodSold", &GameStats::totalFoodSold, Saved::rounded},
    {"totalTrashSold", &GameStats::totalTrashSold, Saved::rounded},
    {"totalPowerPurchased", &GameStats::totalPowerPurchased, Saved::rounded},
    {"totalWaterPurchased", &GameStats::totalWaterPurchased, Saved::rounded},
    {"totalFoodPurchased", &GameStats::totalFoodPurchased, Saved::rounded},
    {"totalTrashPurchased", &GameStats::totalTrashPurchased, Saved::rounded},

    {"totalMoneySpent", &GameStats::totalMoneySpent},
    {"totalGoldSpent", &GameStats::totalGoldSpent},
    {"totalDiamondsSpent", &GameStats::totalDiamondsSpent},
    {"totalSpentOnResidential", &GameStats::totalSpentOnResidential, Saved::rounded},
    {"totalSpentOnCommercial", &GameStats::totalSpentOnCommercial, Saved::rounded},
    {"totalSpentOnIndustrial", &GameStats::totalSpentOnIndustrial, Saved::rounded},
    {"totalSpentOnCommunity", &GameStats::totalSpentOnCommunity, Saved::rounded},
    {"totalSpentOnUtilities", &GameStats::totalSpentOnUtilities, Saved::rounded},
    {"totalSpentOnDecorations", &GameStats::totalSpentOnDecorations, Saved::rounded},
    {"totalSpentOnTransport", &GameStats::totalSpentOnTransport, Saved::rounded},
    {"totalSpentOnSpecial", &GameStats::totalSpentOnSpecial, Saved::rounded},
    {"totalSpentOnMilitary", &GameStats::totalSpentOnMilitary, Saved::rounded},
    {"totalSpentOnFarming", &GameStats::totalSpentOnFarming, Saved::rounded},
    {"totalSpentOnSports", &GameStats::totalSpentOnSports, Saved::rounded},
    {"totalSpentOnArcology", &GameStats::totalSpentOnArcology, Saved::rounded},

    {"totalBuildingsBuilt", &GameStats::totalBuildingsBuilt},
    {"totalBuildingsMoved", &GameStats::totalBuildingsMoved},
    {"totalBuildingSpedUp", &GameStats::totalBuildingSpedUp},
    {"totalBuildingsDestroyed", &GameStats::totalBuildingsDestroyed},
    {"totalBuildingsUpgraded", &GameStats::totalBuildingsUpgraded},
    {"totalUpgradesToLevelTen", &GameStats::totalUpgradesToLevelTen},
    {"totalBuildingsResidential", &GameStats::totalBuildingsResidential},
    {"totalBuildingsCommercial", &GameStats::totalBuildingsCommercial},
    {"totalBuildingsIndustrial", &GameStats::totalBuildingsIndustrial},
    {"totalBuildingsCommunity", &GameStats::totalBuildingsCommunity},
    {"totalBuildingsUtilities", &GameStats::totalBuildingsUtilities},
    {"totalBuildingsDecorations", &GameStats::totalBuildingsDecorations},
    {"totalBuildingsTransport", &GameStats::totalBuildingsTransport},
    {"totalBuildingsSpecial", &GameStats::totalBuildingsSpecial},
    {"totalBuildingsMilitary", &GameStats::totalBuildingsMilitary},
    {"totalBuildingsFarming", &GameStats::totalBuildingsFarming},
    {"totalBuildingsSports", &GameStats::totalBuildingsSports},
    {"totalBuildingsArcology", &GameStats::totalBuildingsArcology},
    {"totalRoadsPlaced", &GameStats::totalRoadsPlaced},
    {"totalWaterPlaced", &GameStats::totalWaterPlaced},
    {"totalRailwayPlaced", &GameStats::totalRailwayPlaced},
    {"totalSubwayPlaced", &GameStats::totalSubwayPlaced},
    {"totalTexturesChanged", &GameStats::totalTexturesChanged},

    {"totalCollectFromResidential", &GameStats::totalCollectFromResidential, Saved::rounded},
    {"totalCollectFromCommercial", &GameStats::totalCollectFromCommercial, Saved::rounded},
    {"totalCollectFromIndustrial", &GameStats::totalCollectFromIndustrial, Saved::rounded},
    {"totalCollectFromTransport", &GameStats::totalCollectFromTransport, Saved::rounded},
    {"totalCollectFromSpecial", &GameStats::totalCollectFromSpecial, Saved::rounded},
    {"totalCollectFromMilitary", &GameStats::totalCollectFromMilitary, Saved::rounded},
    {"totalCollectFromArcology", &GameStats::totalCollectFromArcology, Saved::rounded},
    {"totalCollectFromSports", &GameStats::totalCollectFromSports, Saved::rounded},
    {"totalValueCollectFromResidential", &GameStats::totalValueCollectFromResidential, Saved::rounded},
    {"totalValueCollectFromCommercial", &GameStats::totalValueCollectFromCommercial, Saved::rounded},
    {"totalValueCollectFromIndustrial", &GameStats::totalValueCollectFromIndustrial, Saved::rounded},
    {"totalValueCollectFromTransport", &GameStats::totalValueCollectFromTransport, Saved::rounded},
    {"totalValueCollectFromSpecial", &GameStats::totalValueCollectFromSpecial, Saved::rounded},
    {"totalValueCollectFromArcology", &GameStats::totalValueCollectFromArcology, Saved::rounded},
    {"totalValueCollectFromSports", &GameStats::totalValueCollectFromSports, Saved::rounded},
    {"totalValueCollectFromUtilities", &GameStats::totalValueCollectFromUtilities, Saved::rounded},
    {"totalValueCollectFromFarming", &GameStats::totalValueCollectFromFarming, Saved::rounded},
    {"totalValueCollectFromMilitary", &GameStats::totalValueCollectFromMilitary},
    {"totalGoldCollected", &GameStats::totalGoldCollected},
    {"totalDiamondsCollected", &GameStats::totalDiamondsCollected},
    {"totalFoodCollected", &GameStats::totalFoodCollected, Saved::rounded},

    {"goldExchangedForMoney", &GameStats::goldExchangedForMoney},
    {"moneyExchangedForGold", &GameStats::moneyExchangedForGold},
    {"foodExchangedForDiamonds", &GameStats::foodExchangedForDiamonds},
    {"adsShown", &GameStats::adsShown},
    {"adsShown_Today", &GameStats::adsShown_Today},
    {"rewardGold", &GameStats::rewardGold},
    {"citiesVisited", &GameStats::citiesVisited},
    {"citiesLiked", &GameStats::citiesLiked},
    {"otherCityFires", &GameStats::otherCityFires},
    {"otherCityFires_Today", &GameStats::otherCityFires_Today},
    {"collectFromBalloon", &GameStats::collectFromBalloon},
    {"timePlayed", &GameStats::timePlayed},
    {"daysPlayed", &GameStats::daysPlayed},
    {"resetCount", &GameStats::resetCount},
    {"myViews", &GameStats::myViews},
    {"myLikes", &GameStats::myLikes},
    {"unlockedBuildingsCount", &GameStats::unlockedBuildingsCount},
    {"appRatedValue", &GameStats::appRatedValue},
    {"lastNotificationID", &GameStats::lastNotificationID, Saved::asIs, 1000},
    {"yScaleOffset", &GameStats::yScaleOffset, Saved::asIs, map::defaultYScaleOffset},
});

/// Saved as the numbers 1 and 0.
struct SavedSwitch {
    // Read as a number and compared with 0, so 1 turns the switch on, and so does a stray 2 or -1.
    const char* key;
    bool GameStats::*field;
    // Turned into 1 or 0 before the comparison. A row that left it out would still compile and
    // mean false.
    bool whenMissing;
};

// firstLoad does more than fill its member: `restoreIdentityAndSettings` reads it afterwards and,
// when it is true, starts the tutorial at step 1. Since it is true when missing, a record without
// the key starts the tutorial over even if it holds a tutorialStep.
inline constexpr auto savedSwitches = std::to_array<SavedSwitch>({
    {"firstLoad", &GameStats::firstLoad, true},
    {"sound", &GameStats::sound, true},
    {"music", &GameStats::music, true},
    {"cityAdvisor", &GameStats::cityAdvisor, true},
    {"weather", &GameStats::weather, true},
    {"eyeToolLegend", &GameStats::eyeToolLegend, true},
    {"showAoE", &GameStats::showAoE, false},
    {"rapidBuild", &GameStats::rapidBuild, false},
    {"enhancedEyeTool", &GameStats::enhancedEyeTool, false},
    {"advancedMode", &GameStats::advancedMode, false},
    {"gridTool", &GameStats::gridTool, false},
    {"texturingMode", &GameStats::texturingMode, false},
    {"upgradeRoadsMode", &GameStats::upgradeRoadsMode, false},
    {"appRated", &GameStats::appRated, false},
});

// For texts taken over without being cut. The city name is not among them, since it has to pass
// `limits::cutToEntry`.
struct SavedText {
    const char* key;
    std::string GameStats::*field;
    // Each row has to give one: left out, it would be a null pointer, from which no `std::string`
    // may be built.
    const char* whenMissing;
};

// The three ids fall back to the text "0", not to an empty text, so a test for emptiness does not
// find a missing one.
inline constexpr auto savedTexts = std::to_array<SavedText>({
    {"email", &GameStats::email, ""},
    {"fbId", &GameStats::fbId, "0"},
    {"gpId", &GameStats::gpId, "0"},
    {"appleId", &GameStats::appleId, "0"},
    {"resetLog", &GameStats::resetLog, ""},
});

/// When one of these is missing, its bonus is due at once.
struct SavedBonusTime {
    const char* key;
    double GameStats::*field;
    // In the unit of the device time, from which it is subtracted when the key is missing. With a
    // device time of 5000 and an interval of 600 the last bonus is put at 4400, a full interval
    // ago. It plays no part when a time was saved.
    double interval;
};

// timeLastDailyBonus is not a row here because its missing value differs: it becomes the current
// game time, which puts that bonus off instead of making it due.
inline constexpr auto savedBonusTimes = std::to_array<SavedBonusTime>({
    {"timeLastGhostBonus", &GameStats::timeLastGhostBonus, GameStats::dailyBonusInterval},
    {"timeLastPresentBonus", &GameStats::timeLastPresentBonus, GameStats::dailyBonusInterval},
    {"timeLastBonusBuilding", &GameStats::timeLastBonusBuilding, GameStats::bonusBuildingInterval},
});

// One list of daily figures. It has no missing value of its own: a day that is not a number is
// read as 0, and only the balance is worked out afterwards where it was not saved.
struct SavedSeries {
    const char* key;
    Series series;
};

// These keys are looked up inside the record's lastThirtyDays, not beside the plain fields, so
// happiness or food can stand in both tables without a clash. Mind that the key rt_happiness
// belongs to `Series::happinessRatio`, while happiness is a series of its own.
inline constexpr auto savedSeries = std::to_array<SavedSeries>({
    {"residential", Series::residential},
    {"commercial", Series::commercial},
    {"industrial", Series::industrial},
    {"community", Series::community},
    {"sports", Series::sports},
    {"utilities", Series::utilities},
    {"transport", Series::transport},
    {"netWorth", Series::netWorth},
    {"ecology", Series::ecology},
    {"pollution", Series::pollution},
    {"happiness", Series::happiness},
    {"food", Series::food},
    {"balance", Series::balance},
    {"rt_happiness", Series::happinessRatio},
    {"income", Series::income},
});
// Stops the build when a series is added without a row, which would otherwise never be restored.
// It compares counts only, so it does not notice a series named twice in place of another.
static_assert(savedSeries.size() == seriesCount);

// The most that a save holds of each.
inline constexpr double maxSavedMoney = 1e15;
// Like the other three caps this is far below 2^53, up to which a double holds every whole number
// exactly.
inline constexpr double maxSavedGold = 1e7;
inline constexpr double maxSavedDiamonds = 1e6;
// Bounds the xp alone. The level is read from its own key with its own limit, and `restoreFigures`
// does not derive one from the other.
inline constexpr double maxSavedXp = 1e10;

} // namespace plotmere
