/*
 * Plays two hours of game time from a fresh tutorial and checks how fast levels, money and
 * buildings come. Each turn closes pop-ups, turns the advice into a need, picks the affordable
 * building that gives most for its price and places it beside a road; when no site is left, it
 * lengthens a road instead. After the turn, `record` adds to `figures`, which the test judges at
 * the end. `start` has to run before any turn, since it sets `centre`, from which both the
 * building sites and the road grid are measured.
 */
#include "city/grid/placement.hpp"
#include "city/simulation/advice.hpp"
#include "drive/icons.hpp"
#include "frame/core/numbers.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "scene/editing/rules/purchase.hpp"

namespace journeys {
namespace {

using namespace plotmere;

/// What a new player wants next, as the advisor puts it.
enum class Need { residents, jobs, power, water, trash, greenery, happiness };

/// A new player who does what the advisor says, and otherwise builds homes and jobs by turns.
class Newcomer : public Journey {
protected:
    struct Figures {
        // The minute at which each level was first seen at the end of a turn. A level passed
        // within a single turn has no entry.
        std::map<int, double> minuteOfLevel;
        // Indexed by whole minutes of play, so entry 3 is the money first seen at or after 3:00.
        std::vector<double> moneyByMinute;
        /// The longest time, in seconds of game time, that the money stayed below a build.
        double longestBroke = 0;
        // Turns that built something; a road laid counts as well as a building.
        int built = 0;
    };

    /// Until the game has been played this long, from the first step of the tutorial.
    void playUntil(engine::Millis time) {
        // In seconds, as `timePlayed` is: 120 minutes become 7200. The limit is tested between
        // turns, so the last turn may run a little past it.
        const double end = std::chrono::duration<double>(time).count();
        double brokeSince = -1;
        while (gameStats().timePlayed < end) {
            closePopUps();
            const bool built = buildWhatIsNeeded();
            figures.built += built;
            player->wait(built ? 8s : 10s);
            record(brokeSince, built);
        }
    }

    // `brokeSince` is the time at which the present spell without money was first seen, or -1
    // outside such a spell. The caller keeps it from turn to turn.
    void record(double& brokeSince, bool built) {
        const double now = gameStats().timePlayed;
        const double minute = std::floor(now / 60);
        // A turn that skips a minute fills the gap with the present money: with two entries and
        // 190 seconds played, entries 2 and 3 are both added now.
        while (static_cast<double>(figures.moneyByMinute.size()) <= minute)
            figures.moneyByMinute.push_back(gameStats().getMoney());
        // `try_emplace` leaves an existing entry alone, so later turns at the same level do not
        // move its minute.
        figures.minuteOfLevel.try_emplace(gameStats().level, now / 60);
        if (built || gameStats().getMoney() >= cheapest()) {
            brokeSince = -1;
            return;
        }
        if (brokeSince < 0)
            brokeSince = now;
        // Updated while the spell lasts, so one that is still going on when play ends counts too.
        // Spells seen at 100, 110 and 120 seconds give 20.
        figures.longestBroke = std::max(figures.longestBroke, now - brokeSince);
    }

    void closePopUps() {
        // Three tries at most, so that a text which stays on the screen cannot hold up the run for
        // ever.
        for (int tries = 0; tries < 3 && (player->shows("CLOSE") || player->shows("OK")); ++tries) {
            player->tapText(player->shows("CLOSE") ? "CLOSE" : "OK");
            player->wait(1500ms);
        }
    }

    /// As the advisor takes its turns: a word on happiness on every tenth, the most pressing problem on
    /// others.
    std::optional<Need> advice() {
        const std::optional<Announcement> said =
            giveAdvice(gameStats(), turn % 10 == 0 ? 0 : 1, player->game.base.kit.language, player->random);
        // Praise asks for nothing, and the caller then falls back on homes and jobs by turns.
        if (said && said->warning == WarningKind::happiness)
            return said->text.starts_with("well done!") ? std::nullopt : std::optional(Need::happiness);
        if (!said)
            return std::nullopt;
        if (said->warning == WarningKind::nopower)
            return Need::power;
        if (said->warning == WarningKind::nowater)
            return Need::water;
        if (said->warning == WarningKind::notrash)
            return Need::trash;
        if (said->building == "c178")
            return Need::jobs;
        if (said->building == "r186")
            return Need::residents;
        if (said->building == "d202")
            return Need::greenery;
        return std::nullopt;
    }

    // How much of the need one copy meets; a building of another type counts as 0, which `bestBuy`
    // passes over.
    static double amountFor(const BuildingSpec& row, Need need) {
        switch (need) {
        case Need::residents: return row.type == BuildingType::residential ? row.residential : 0;
        case Need::jobs:
            return row.type == BuildingType::commercial || row.type == BuildingType::industrial
                       ? divideOr(row.yield, row.timeToYield)
                       : 0;
        case Need::power: return row.type == BuildingType::utilities ? row.power : 0;
        case Need::water: return row.type == BuildingType::utilities ? row.water : 0;
        case Need::trash: return row.type == BuildingType::utilities ? row.trash : 0;
        // Greenery takes pollution away, so the sign is turned: a pollution of -3 is worth 3, and
        // a decoration that pollutes falls below 0 and is passed over.
        case Need::greenery: return row.type == BuildingType::decorations ? -row.pollution : 0;
        case Need::happiness: return row.type == BuildingType::decorations ? row.happiness : 0;
        }
        return 0;
    }

    static bool isOnOffer(const BuildingSpec& row) {
        return row.display && !row.isPremium && !row.isSpecial && !row.isSeasonal && row.price > 0 &&
               row.gold <= 0 && row.diamonds <= 0 && !row.onWater && !row.nextToWater && !row.onRoad &&
               !row.needsRailway && !row.needsTrack && !row.onShore;
    }

    /// The row that gives most of what is needed for its price, of those that can be paid.
    const BuildingSpec* bestBuy(Need need) {
        const BuildingSpec* best = nullptr;
        double bestValue = 0;
        for (const BuildingSpec& row : city().city.catalogue.getBuildings()) {
            const double amount = amountFor(row, need);
            // The roads of the grid leave plots four tiles wide, which buildings of up to two
            // tiles a side fill without gaps.
            if (!isOnOffer(row) || amount <= 0 || row.size > 2)
                continue;
            const BuildPrice price = priceOfNextCopy(city().city, gameStats(), row);
            if (!canAfford(gameStats(), price))
                continue;
            // For example, 40 residents for 1000 (0.04 each) beat 60 for 2000 (0.03). On a tie the
            // earlier row of the catalogue stays.
            if (const double value = amount / price.amount; value > bestValue) {
                best = &row;
                bestValue = value;
            }
        }
        return best;
    }

    // The price of the cheapest home on offer, below which `record` calls the player broke. With
    // no home on offer it is infinite, so no sum of money is enough.
    double cheapest() {
        double least = std::numeric_limits<double>::infinity();
        for (const BuildingSpec& row : city().city.catalogue.getBuildings())
            if (isOnOffer(row) && row.type == BuildingType::residential)
                least = std::min(least, priceOfNextCopy(city().city, gameStats(), row).amount);
        return least;
    }

    bool buildWhatIsNeeded() {
        ++turn;
        // `turn` has been raised already, so the first turn without advice looks for jobs and the
        // second for residents.
        const Need need = advice().value_or(turn % 2 == 0 ? Need::residents : Need::jobs);
        const BuildingSpec* row = bestBuy(need);
        if (!row)
            return false;
        const std::optional<TilePos> site = siteBesideARoad(*row);
        if (!site)
            return layRoad();
        city().editing.beginPlacing({.building = row->name, .charge = true, .beside = *site});
        player->wait(400ms);
        // The count is compared across the confirming tap, so a placement that the game refuses is
        // reported as no build.
        const double before = gameStats().totalBuildingsBuilt;
        drive::tapIcon(*player, Icon::yes);
        player->wait(600ms);
        return gameStats().totalBuildingsBuilt > before;
    }

    /// Trees give way to what is built.
    static bool isBare(const City& town, TilePos tile) {
        return !town.tileStats[tile].building || town.tileStats[tile].isTree;
    }

    std::optional<TilePos> siteBesideARoad(const BuildingSpec& row) {
        const City& town = city().city;
        // Looks at the footprint and the ring of tiles around it, corners included, cut off at the
        // edge of the map.
        const auto touchesRoad = [&](TilePos base) {
            return footprint(base, row.size).grown(1).clipped().any([&](TilePos tile) {
                return town.tileStats[tile].isRoad;
            });
        };
        const auto fits = [&](TilePos base) {
            return tilesAround(centre, 30).contains(base) && touchesRoad(base) &&
                   footprint(base, row.size).all([&](TilePos tile) {
                       return isBare(town, tile) && !isKeptForRoads(tile);
                   }) &&
                   canPlace(town, {row}, base);
        };
        return findAround(centre, fits);
    }

    static constexpr std::array<TilePos, 4> axes{TilePos{1, 0}, TilePos{-1, 0}, TilePos{0, 1},
                                                 TilePos{0, -1}};

    // The bounds are tested first, because callers step off the map when they look at neighbours
    // and ahead of a road.
    bool isRoad(TilePos tile) { return map::contains(tile) && city().city.tileStats[tile].isRoad; }
    bool isOpen(TilePos tile) {
        return map::contains(tile) && isBare(city().city, tile) && !city().city.buildings[tile].isWater &&
               !isRoad(tile);
    }

    /// The town grows on a grid of roads every few tiles; no building stands where a road is to go.
    static constexpr int block = 5;
    // With `centre` at (40, 40), the tile (35, 47) is kept, as -5 % 5 is 0, while (43, 47) is
    // free, its remainders being 3 and 2. A negative remainder does no harm, since it is only
    // compared with 0.
    bool isKeptForRoads(TilePos tile) const {
        return (tile.x - centre.x) % block == 0 || (tile.y - centre.y) % block == 0;
    }

    /// Lengthens a road of the grid over open land, through the road tool.
    bool layRoad() {
        constexpr int shortest = 2, longest = 10;
        // The radius widens step by step, so that roads near the centre are lengthened before
        // those further out.
        for (int radius = 0; radius < 30; ++radius)
            for (const TilePos end : tilesAround(centre, radius))
                for (const TilePos axis : axes) {
                    const auto ahead = [&](int steps) {
                        return TilePos{end.x + axis.x * steps, end.y + axis.y * steps};
                    };
                    // Two steps tell a run along a grid line from one that merely crosses it.
                    // Counted from `centre`, a road at (4, 3) heading for greater x meets (5, 3),
                    // which is kept, but then (6, 3), which is not.
                    if (!isRoad(end) || !isKeptForRoads(ahead(1)) || !isKeptForRoads(ahead(2)))
                        continue;
                    int length = 0;
                    // Stops at the first building, water, road or map edge: six open tiles before
                    // a lake give a road of six. Trees do not stop it.
                    while (length < longest && isOpen(ahead(length + 1)))
                        ++length;
                    if (length >= shortest)
                        return layRoad(ahead(1), ahead(length));
                }
        return false;
    }

    bool layRoad(TilePos from, TilePos to) {
        tap(HudControl::transport);
        tapPicture(*player, player->machine.display.textures().picture("images/assets/addroad/road.png"));
        // Looks at the middle of the stretch, so that both ends can be tapped without moving the
        // map in between.
        player->look({(from.x + to.x) / 2, (from.y + to.y) / 2});
        for (const TilePos at : {from, to}) {
            player->tapTile(at);
            player->wait(400ms);
        }
        drive::tapIcon(*player, Icon::yes);
        player->wait(1s);
        // The far end is the proof: it was open land before, so a road there comes from this call.
        return isRoad(to);
    }

    void start() {
        playThroughTutorial("Newtown");
        gameStats().appRated = true;
        // The grid of roads runs through a crossing of the town's own.
        const auto isCrossing = [&](TilePos tile) {
            // A road with road neighbours along both axes; a bend passes as well as a full
            // crossing.
            return isRoad(tile) && (isRoad({tile.x + 1, tile.y}) || isRoad({tile.x - 1, tile.y})) &&
                   (isRoad({tile.x, tile.y + 1}) || isRoad({tile.x, tile.y - 1}));
        };
        // Without any crossing `value` throws and the test fails here, rather than playing on
        // around an unset centre.
        centre = findAround(city().camera.centreTile(), isCrossing).value();
    }

    Figures figures;
    TilePos centre;
    int turn = 0;
};

TEST_F(Newcomer, GrowsACityByTheAdvisorAndRisesQuicklyAtFirst) {
    start();
    playUntil(std::chrono::minutes(120));
    // For whoever tunes the catalogue: the figures behind the verdicts below.
    if (std::getenv("PLOTMERE_BALANCE_REPORT")) {
        // Printed ahead of the checks, since a failed ASSERT ends the test and would keep the
        // figures back.
        for (const auto& [level, minute] : figures.minuteOfLevel)
            std::printf("level %d at minute %.1f\n", level, minute);
        for (std::size_t minute = 0; minute < figures.moneyByMinute.size(); ++minute)
            std::printf("minute %zu money %.0f\n", minute, figures.moneyByMinute[minute]);
        std::printf("%d built, %.0f residents, %.0f jobs, income multiplier %.2f\n", figures.built,
                    gameStats().residential, gameStats().commercial + gameStats().industrial,
                    gameStats().incomeMultiplier);
    }
    // The first levels come within minutes, and the later ones take longer and longer.
    ASSERT_TRUE(figures.minuteOfLevel.contains(10));
    EXPECT_LT(figures.minuteOfLevel.at(5), 5);
    EXPECT_GT(figures.minuteOfLevel.at(5), 0.5) << "the first minutes give levels away";
    EXPECT_LT(figures.minuteOfLevel.at(10), 30);
    ASSERT_TRUE(figures.minuteOfLevel.contains(20)) << "the city stops rising in its second hour";
    EXPECT_GT(figures.minuteOfLevel.at(20), 60) << "levels come too easily";
    // Five levels must take longer each time: levels 10, 15 and 20 at minutes 20, 45 and 80 pass,
    // with 35 minutes after 25.
    EXPECT_GT(figures.minuteOfLevel.at(20) - figures.minuteOfLevel.at(15),
              figures.minuteOfLevel.at(15) - figures.minuteOfLevel.at(10));
    // The starting money is spent, yet the city goes on paying for more.
    EXPECT_LT(std::ranges::min(figures.moneyByMinute), 100'000);
    EXPECT_LT(figures.longestBroke, 120);
    // With turns of roughly ten seconds, two hours hold about 700, so this asks for a build in
    // more than one turn out of five.
    EXPECT_GT(figures.built, 150);
    EXPECT_GT(gameStats().residential, 1000);
    EXPECT_GT(gameStats().incomeMultiplier, 0.8) << "the advice keeps homes and jobs in balance";
    // Read once, at the end: warnings that came and were dealt with along the way do not count.
    EXPECT_EQ(gameStats().buildingsWithWarnings, 0);
}

} // namespace
} // namespace journeys
