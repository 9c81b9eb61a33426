#pragma once

#include "bench/cities/builder.hpp"
#include "engine/core/random.hpp"

#include <array>

namespace bench {

/// Fills the blocks between the streets, and keeps the city supplied and its residents in work as it grows.
class Developer {
public:
    /// It keeps to the buildings that are announced by the given player level.
    Developer(Builder& builder, engine::Random& random, int level);

    /// One copy of every building that the city lacks, each on the suitable site nearest to the middle.
    void buildOneOfEach();

    /// From the middle outwards, until the blocks run out or the city has this many buildings, trees aside.
    void fillBlocks(TileArea streets, int buildings);

private:
    using Deck = std::vector<const BuildingSpec*>;
    /// Power, water and trash.
    static constexpr std::size_t utilityCount = 3;

    void offer(const BuildingSpec& row);
    void fillLot(TilePos corner);
    const Deck* plantsNeeded() const;
    const Deck& nextUse();
    bool isVacant(const BuildingSpec& row, TilePos base) const;
    void build(const BuildingSpec& row, TilePos base, bool mirrored);
    void book(const plotmere::Tile& tile);

    Builder& builder;
    engine::Random& random;

    Deck homes, workplaces, amenities, gardens, trees;
    std::array<Deck, utilityCount> plants;

    int built = 0;
    double residents = 0;
    double jobs = 0;
    std::array<double, utilityCount> supply{};
    std::array<double, utilityCount> demand{};
};

} // namespace bench
