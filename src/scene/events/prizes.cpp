/*
 * Works out level rewards, the prizes on a wheel and how far a swipe turns it. A wheel is made by
 * drawing the winning segment by its odds, shuffling the segments around the rim, and scaling each
 * stake by the days played. Nothing is kept between calls except in the generator that the caller
 * passes in, which each wheel moves on.
 */
#include "scene/events/prizes.hpp"

#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "frame/core/shuffle.hpp"

#include <fmt/format.h>

#include <numeric>

namespace plotmere {
namespace {

using enum Currency;

struct Stake {
    Currency kind;
    /// Of the currency's base, give or take 20.
    int percent;
};

struct Segment {
    Stake normalDay;
    /// Every sixth and every seventh day.
    Stake richDay;
    /// Its share of the chances to win.
    int odds;
};

// The odds add up to 45, so a segment of 5 wins one time in nine. No rich-day stake pays money.
constexpr auto segments = std::to_array<Segment>({
    {{money, 100}, {gold, 50}, 5},
    {{money, 100}, {gold, 50}, 5},
    {{money, 150}, {gold, 100}, 5},
    {{money, 200}, {gold, 150}, 4},
    {{money, 300}, {gold, 150}, 4},
    {{money, 400}, {gold, 200}, 4},
    {{gold, 50}, {gold, 200}, 4},
    {{gold, 50}, {diamonds, 100}, 4},
    {{gold, 100}, {diamonds, 100}, 3},
    {{gold, 100}, {diamonds, 100}, 3},
    {{diamonds, 100}, {diamonds, 150}, 2},
    {{diamonds, 150}, {diamonds, 200}, 2},
});

// Money grows without limit, while the others are held in range: day 1 gives 50,000 money, 2 gold
// or 1 diamond, and day 600 gives 600 gold or 250 diamonds.
double baseOf(Currency kind, double daysPlayed) {
    return kind == money  ? daysPlayed * 50'000
           : kind == gold ? mclamp(daysPlayed, 2, 1000)
                          : mclamp(daysPlayed / 2, 1, 250);
}

std::size_t drawWinner(engine::Random& random) {
    constexpr int prizeOdds = std::accumulate(segments.begin(), segments.end(), 0,
                                              [](int sum, const Segment& one) { return sum + one.odds; });
    std::size_t index = 0;
    // Takes off each segment's odds in turn: a lot of 12 passes 5 and 5, and the 2 left over falls
    // to index 2. A lot within the sum cannot run past the table.
    for (int lot = random.between(1, prizeOdds); lot > segments[index].odds; ++index)
        lot -= segments[index].odds;
    return index;
}

} // namespace

LevelReward rewardOfLevel(int level) {
    // Whole divisions: level 57 gives 300,000 money, 2 gold and 1 diamond.
    const int tens = level / 10, fifties = level / 50;
    return {(tens + 1) * 50'000.0, fifties + 1.0, fifties * 1.0};
}

std::string describe(const LevelReward& reward, const Language& language) {
    std::string text = fmt::format(
        "{}, {} {}", language.translate("as a reward you've gained $<>", commaValue(language, reward.money)),
        reward.gold, language.translate("gold"));
    if (reward.diamonds > 0)
        text += fmt::format(", {} {}", reward.diamonds,
                            reward.diamonds == 1 ? language.translate("diamond")
                                                 : language.translate("diamonds"));
    return text;
}

double prizeAmount(double base, int percent) {
    const double amount = std::ceil(base * (percent / 100.0));
    // 1,249 becomes 1,000, and 1,250 becomes 1,500.
    return amount > 1000 ? std::floor((amount + 250) / 500) * 500 : amount;
}

WheelPrizes drawWheelPrizes(double daysPlayed, engine::Random& random) {
    // Day 0 counts as rich, which keeps its money base of 0 off the wheel.
    const bool isRichDay = std::fmod(daysPlayed, 6) == 0 || std::fmod(daysPlayed, 7) == 0;
    const std::size_t winner = drawWinner(random);
    std::array<std::size_t, segments.size()> order{};
    std::iota(order.begin(), order.end(), 0);
    shuffleArray(order, random);

    WheelPrizes wheel;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const Segment& segment = segments[order[place]];
        const auto [kind, percent] = isRichDay ? segment.richDay : segment.normalDay;
        wheel.prizes[place] = {
            kind, prizeAmount(baseOf(kind, daysPlayed), random.between(percent - 20, percent + 20))};
        // The winner is an index into the table, so its place after the shuffle has to be looked
        // up.
        if (order[place] == winner)
            wheel.winner = static_cast<int>(place) + 1;
    }
    return wheel;
}

int turnsOfSwipe(double distance) {
    // A distance of 100 gives 7 turns, up to 60 gives 4, and beyond 135 gives 10.
    return floorToInt(mclamp(std::ceil(distance / 15), 4, 10));
}

} // namespace plotmere
