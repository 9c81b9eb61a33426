#pragma once

#include "city/simulation/displays.hpp"

#include <array>
#include <stdexcept>
#include <vector>

namespace engine {
class Files;
}

// The authored tables of the game's balance.
namespace plotmere {

/// The experience total that ends each level.
class ExperienceLevels {
public:
    explicit ExperienceLevels(std::vector<double> totals) : totals(std::move(totals)) {}

    /// 0 for level 0, so that a level always runs from `endOf(level - 1)`.
    double endOf(int level) const;
    /// How far `xp` lies into a level, from 0 to 1.
    double fractionOf(int level, double xp) const;

private:
    std::vector<double> totals;
};

/// Weights from 0 to 1 for a square of tiles: a footprint and a margin around it.
class Kernel {
public:
    /// `weights` runs column by column.
    Kernel(int size, int margin, std::vector<double> weights);

    /// The tiles covered when the footprint has this base tile. They may lie off the map.
    TileArea window(TilePos base) const { return footprint(base, size).grown(margin); }
    /// `tile` must lie in the window.
    double weight(TilePos base, TilePos tile) const { return weights[offsetOf(base, tile)]; }

    /// Calls `visit(tile, weight)` for the map tiles of the window, in the order of a sweep.
    template <class Visitor>
    void forEachTile(TilePos base, Visitor visit) const {
        const TileArea area = window(base).clipped();
        for (int x = area.low.x; x <= area.high.x; ++x) {
            const double* next = &weights[offsetOf(base, {x, area.low.y})];
            for (int y = area.low.y; y <= area.high.y; ++y)
                visit(TilePos{x, y}, *next++);
        }
    }

private:
    std::size_t offsetOf(TilePos base, TilePos tile) const {
        const TilePos corner = window(base).low;
        return static_cast<std::size_t>((tile.x - corner.x) * edge() + tile.y - corner.y);
    }
    int edge() const { return size + 2 * margin; }

    int size;
    int margin;
    std::vector<double> weights;
};

/// How pollution and greenery fall off around a building of each size.
struct PollutionKernels {
    std::vector<Kernel> bySize;

    /// Null for a size that has none.
    const Kernel* forSize(int size) const {
        return size >= 1 && size <= std::ssize(bySize) ? &bySize[static_cast<std::size_t>(size - 1)]
                                                       : nullptr;
    }
};

/// The first of the three that is above 0 is paid.
struct Reward {
    double money = 0, gold = 0, diamonds = 0;
};

inline constexpr int starsPerAchievement = 5;

struct Achievement {
    struct Star {
        double target = 0;
        Reward reward;
    };

    std::string name;    ///< also the translation key of its title
    std::string message; ///< a translation key whose "<>" takes a target
    std::array<Star, starsPerAchievement> stars;
};

struct Challenge {
    /// Asks for `count` copies from among `ids`. An id listed twice counts double.
    struct Part {
        int count = 1;
        std::vector<std::string> ids;
        bool placeholdersInOrder = false; ///< missing copies are shown by the list, not by its first id
    };
    /// One piece of the description in languages other than English.
    struct Label {
        int count = 1;
        std::string key;
    };

    std::string name;
    std::string message;
    Reward reward;
    std::vector<Part> parts;
    std::vector<Label> text;

    /// The progress at which every part is met.
    int target() const;
};

/// A table of the installation is missing or malformed: the game has nothing to play by.
class UnreadableTable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GameTables {
    /// Throws `UnreadableTable`, naming the file and what is wrong with it.
    static GameTables load(const engine::Files& files);

    ExperienceLevels xpLevels;
    PollutionKernels radiation;
    /// How much shows of the buildings within eight tiles of one that is being moved.
    Kernel buildingAlpha;
    /// Saves hold progress by position in these two, so rows may only be appended.
    std::vector<Achievement> achievements;
    std::vector<Challenge> challenges;
};

} // namespace plotmere
