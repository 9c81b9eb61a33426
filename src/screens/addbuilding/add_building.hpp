#pragma once

#include "screens/addbuilding/building_card.hpp"
#include "screens/addbuilding/filter_popup.hpp"
#include "screens/addbuilding/tab_bar.hpp"
#include "screens/common/buildings/strip.hpp"
#include "screens/common/overlay_screen.hpp"

namespace engine {
class Log;
}

namespace plotmere {

class TextureBuffer;

/// The build menu: tabs of categories above a strip of buildings, each of which opens a card.
class AddBuildingScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        BuildingMenu& buildingMenu;
        const City& city;
        const GameStats& gameStats;
        const BuildingPictures& pictures;
        TextureBuffer& textureBuffer;
        const BuildingCard& card;
        const engine::Log& log;
    };

    AddBuildingScreen(const Needs& needs, request::AddBuilding request);

    void exitScene() override;
    /// Made afresh for a new window shape, the menu shows what it showed: the strip where it stood, the card
    /// that was open and the pop-ups that were up, and nothing that was not.
    void takeOver(const Scene& previous) override;

private:
    void build() override;
    void onClose() override { overlays.close(result::CloseBuilding{}); }

    void buildForTutorial();
    void buildForPlay();
    void startSearch();
    void refreshStrip();
    void buildStrip();
    void reportNothingFound();
    void addThumbnail(std::size_t index, const Group& cell);
    void openBuildingCard(std::size_t index);
    void openCardOf(std::string_view id);
    void closeBuildingCard();

    /// What a menu made afresh takes over from the one that it replaces.
    struct Shown {
        std::string card;
        BuildingCard::Bubble bubble = BuildingCard::Bubble::none;
        bool hasCategoryPopup = false;
        bool hasFilterPopup = false;
        /// Once up, the filters do not come up by themselves again during the visit.
        bool hasSeenFilterPopup = false;
        /// Its emptiness has been reported already.
        bool isStripEmpty = false;
    };

    const Needs needs;
    const request::AddBuilding request;
    BuildingMenu& menu;
    /// These have their origin at the screen's corner.
    Group root;
    /// The open building card, in the strip, the card as it is drawn in it, and its chevrons above the
    /// strip.
    Group card;
    Group cardFace;
    Group chevrons;
    std::optional<Strip> strip;
    /// These two are absent in the tutorial.
    std::optional<MenuTabBar> tabBar;
    std::optional<FilterPopup> filterPopup;
    Text countText;
    std::vector<const BuildingSpec*> entries;
    /// The building whose card is open, if any.
    std::string cardShown;
    /// While the menu is being built.
    std::optional<Shown> takenOver;
};

} // namespace plotmere
