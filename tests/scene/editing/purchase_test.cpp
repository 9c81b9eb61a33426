/*
 * Checks the rules for paying: what the purse can bear, how a purchase is booked, what the receipt
 * says, how sales of utilities shrink, when bonus offers end and whether an upgrade is on offer.
 * The rules are free functions, most of them working on the game's statistics, so a test sets a
 * few figures, calls a rule and reads the answer or the figures it changed.
 */
#include "city/map_fixture.hpp"
#include "frame/core/language.hpp"
#include "scene/editing/rules/purchase.hpp"

namespace plotmere {
namespace {

using enum BuildPrice::PaidIn;
using Purchases = MapTest;

TEST_F(Purchases, AreTakenInTheirCurrencyAndCountedUnderOneType) {
    gameStats.setGold(5);
    EXPECT_TRUE(canAfford(gameStats, {5, gold}));
    EXPECT_FALSE(canAfford(gameStats, {6, gold}));

    bookPurchase(gameStats, {.type = BuildingType::commercial, .xp = 7, .isSpecial = true}, {5, gold});
    bookPurchase(gameStats, {.type = BuildingType::arcology, .isPremium = true}, {2, diamonds});
    bookPurchase(gameStats, {.type = BuildingType::farming}, {300, money});
    EXPECT_EQ(gameStats.getGold(), 0);
    EXPECT_EQ(gameStats.getMoney(), Purse::startMoney - 300);
    // Gold and diamonds are booked at their worth in money: 5 gold make 500,000 and 2 diamonds
    // 2,000,000. The special building is commercial too, yet it is missing from the commercial
    // count.
    EXPECT_EQ(gameStats.totalSpentOnSpecial, 500'000);
    EXPECT_EQ(gameStats.totalBuildingsCommercial, 0);
    EXPECT_EQ(gameStats.totalSpentOnArcology, 2'000'000);
    EXPECT_EQ(gameStats.totalBuildingsFarming, 1);
    EXPECT_EQ(gameStats.xp, 7);
}

TEST_F(Purchases, TheReceiptNamesWhatChangedHands) {
    const Language language{files, log};
    EXPECT_EQ(receiptText(language, {1200, money}, 5), "-$1,200  +5xp");
    EXPECT_EQ(receiptText(language, {3, gold}, -2), "-3 gold  -2xp");
    EXPECT_EQ(receiptText(language, {0, nothing}, 0), "");
}

TEST_F(Purchases, SalesShrinkByWhatAnUpgradedBuildingReallyConsumes) {
    gameStats.powerSelling = gameStats.waterSelling = 100;
    gameStats.trashSelling = 5;
    gameStats.waterRemainging = 13;
    // A use of 10 comes to 13 at level 3. Power sales drop from 100 to 87; water has 13 to spare
    // and keeps its sales; trash would fall to 5 - 13 = -8 and stops at 0.
    trimUtilitySales(gameStats, {.power = -10, .water = -10, .trash = -10}, 3);
    EXPECT_EQ(gameStats.powerSelling, 87);
    EXPECT_EQ(gameStats.waterSelling, 100);
    EXPECT_EQ(gameStats.trashSelling, 0);
}

TEST_F(Purchases, OnlyTheTenthBonusBuildingEndsTheOffers) {
    // Eight offers that are already built. With none left open, the first call finds nothing to
    // mark.
    gameStats.bonusBuildingsCollected.assign(8, {"r1", 0, true});
    EXPECT_FALSE(markBonusBuildingBuilt(gameStats, row("r1")));
    for (bool isLast : {false, true}) {
        // The ninth offer, then the tenth: both are marked, and the second of them ends the
        // offers.
        gameStats.bonusBuildingsCollected.push_back({"r1"});
        EXPECT_TRUE(markBonusBuildingBuilt(gameStats, row("r1")));
        EXPECT_EQ(gameStats.showBonusBuildings, !isLast);
    }
}

TEST_F(Purchases, OnlyAnUpgradeThatLacksNothingButMoneyLeadsToTheExchange) {
    Tile house;
    house.building = &invent({.price = 1000, .needsRoad = true});
    // The upgrade of a building priced at 1000 costs 1300, so this is one short. The missing road
    // still counts first.
    gameStats.setMoney(1299);
    EXPECT_EQ(upgradeOffer(house, gameStats), UpgradeOffer::blocked);
    house.hasRoad = true;
    EXPECT_EQ(upgradeOffer(house, gameStats), UpgradeOffer::tooDear);
    gameStats.setMoney(1300);
    EXPECT_EQ(upgradeOffer(house, gameStats), UpgradeOffer::available);
    // Money and road are in order here, so the level alone blocks the upgrade.
    house.upgrade = maxUpgrade;
    EXPECT_EQ(upgradeOffer(house, gameStats), UpgradeOffer::blocked);
}

} // namespace
} // namespace plotmere
