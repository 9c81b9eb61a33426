#pragma once

#include "screens/buildinginfo/building_report.hpp"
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

private:
    void build() override;
    void addCopiesStrip();
    void showCopy(std::optional<TilePos> copy);

    void drawPages();
    void drawPicture(const BuildingWarnings& warnings);
    void addButtons(const BuildingReport& report);
    void press(InfoButton button, Point position);

    void offerUpgrade(UpgradeScope copies, Point button);
    void upgrade(const UpgradeQuote& quote);
    void playUpgradeEffect() const;

    /// Closes with a result other than "upgrade", perhaps for another screen.
    void leave(OverlayResult result, std::optional<OverlayRequest> next = {});

    const Needs needs;
    TilePos shown;
    /// Null if the building went before the screen could open.
    const BuildingSpec* const row;
    bool opensOnUpgrade;
    /// All that have been raised since the screen opened.
    std::vector<TilePos> upgradedTiles;

    Group panel;
    Group effectLayer;
    Group pictureLayer;
    Group pageLayer;
    Group warehouseLink;
};

} // namespace plotmere
