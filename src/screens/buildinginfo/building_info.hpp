#pragma once

#include "screens/buildinginfo/building_report.hpp"
#include "screens/buildinginfo/info_pages.hpp"
#include "screens/buildinginfo/upgrades.hpp"
#include "screens/common/overlay_screen.hpp"

namespace plotmere {

class BuildingTitles;
class Camera;
class MapSaver;
class ScreenCapture;
class Statistics;
class WorldRendering;

/// One placed building: its figures, its warnings and its upgrades.
class BuildingInfoScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        City& city;
        GameStats& gameStats;
        Statistics& statistics;
        MapSaver& mapSaver;
        WorldRendering& world;
        Camera& camera;
        ScreenCapture& capture;
        const BuildingTitles& titles;
    };

    BuildingInfoScreen(const Needs& needs, const request::BuildingInfo& request);

    /// Made afresh for a new window shape, it shows the copy that was shown, on the page that was shown, with
    /// the upgrade pop-over that was up, and keeps what was upgraded.
    void takeOver(const Scene& previous) override;

private:
    /// An upgrade pop-over, as it is to come up again.
    struct Offer {
        InfoButton button;
        std::size_t tab = 0;
    };

    void build() override;
    void addCopiesStrip();
    void showCopy(std::optional<TilePos> copy);

    void drawPages();
    void drawPicture(const BuildingWarnings& warnings);
    void addButtons(const BuildingReport& report);
    void press(InfoButton button, Point position);

    void offerUpgrade(InfoButton button, Point position, std::size_t tab = 0);
    void upgrade(const UpgradeQuote& quote);
    void playUpgradeEffect() const;

    /// Closes with a result other than "upgrade", perhaps for another screen.
    void leave(OverlayResult result, std::optional<OverlayRequest> next = {});

    const Needs needs;
    TilePos shown;
    /// Null if the building went before the screen could open.
    const BuildingSpec* const row;
    /// Once, as the buttons first come up.
    std::optional<Offer> offerToOpen;
    int firstPage = 1;
    /// All that have been raised since the screen opened.
    std::vector<TilePos> upgradedTiles;

    Group panel;
    InfoPages* pages = nullptr;
    Group upgradePopup;
    InfoButton offered = InfoButton::upgrade;
    Group effectLayer;
    Group pictureLayer;
    Group pageLayer;
    Group warehouseLink;
};

} // namespace plotmere
