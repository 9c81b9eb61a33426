#pragma once

#include "city/networks/edit_cache.hpp"

namespace engine {
class Random;
}

namespace plotmere {

inline constexpr int forestTreeSetCount = 9;

/// The numbers of the trees that a forest is drawn from. The first four of the low list are the edge trees,
/// which fit a corner; no list's first four are drawn at random.
struct ForestTrees {
    using List = std::vector<int>;

    List forestTreesLow;
    List forestTreesMedium;
    List forestTreesHigh;
    List forestTreesRandom;

    /// Before the player has chosen a set.
    static ForestTrees starting();
    /// Sets count from 1.
    static ForestTrees ofSet(int set);
    /// The id of the tree that stands for a set in the chooser.
    static std::string sampleOf(int set);

    /// `forestMode` runs from 1 (low) to 4 (random).
    const List& forDensity(int forestMode) const;
};

/// Plants through the undo cache, which must hold nothing but its trees.
struct Forester {
    City& city;
    EditCache& cache;
    engine::Random& random;
    const ForestTrees& trees;
    int forestMode = 1;

    /// A tree on every free tile, and an edge tree on the corners of shores, monorails, railways and paths.
    void plantForest(TileArea area) const;
    /// Draws every tree planted so far anew.
    void regenerate() const;

private:
    const BuildingSpec* pick(std::optional<int> edgeTree) const;
    void put(TilePos tile, const BuildingSpec& tree) const;
};

/// In money, of all that has been planted.
double forestCost(const City& city, const EditCache& cache);

} // namespace plotmere
