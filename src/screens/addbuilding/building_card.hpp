#pragma once

#include "city/grid/prices.hpp"
#include "screens/addbuilding/building_preview.hpp"

namespace plotmere {

class BuildingTitles;
class City;
class Overlays;

/// Draws the card that shows one building in full. Its button and its warehouse link end the build menu.
class BuildingCard {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        const City& city;
        const GameStats& gameStats;
        const BuildingTitles& titles;
        const BuildingPreview& preview;
    };

    /// About the card's origin.
    static constexpr Bounds box{-400, -185, 400, 185};
    /// Where along the bottom edge the pointer stands, about the card's origin: beside the action button,
    /// which would hide it at the middle.
    static constexpr double pointerX = 124;

    explicit BuildingCard(const Needs& needs) : needs(needs), kit(needs.kit) {}

    /// What the card has open over itself.
    enum class Bubble : std::uint8_t { none, diamondChance };

    /// Touches that none of its controls takes go on to what lies beneath. `popups` is the pop-up scope of
    /// the screen; `onRenamed` is called by the card shown when the building is renamed.
    void draw(const Group& card, const BuildingSpec& row, Scope& popups,
              const std::function<void()>& onRenamed, Bubble bubble = Bubble::none) const;
    /// That which the card drawn into `card` has open, unless it is going.
    static Bubble shownBubble(const Group& card);

private:
    /// Returns the height that they take.
    double addNotes(const Group& card, const BuildingSpec& row) const;
    void addDiamondPill(const Group& card, int chance) const;
    void explainDiamondChance(const Group& card, int chance) const;
    void addStatisticsBand(const Group& card, const BuildingSpec& row) const;
    void addActionButton(const Group& card, const BuildingSpec& row, BuildPrice price) const;
    void addNewRibbon(const Group& card) const;

    Needs needs;
    const ui::Kit& kit;
};

} // namespace plotmere
