#pragma once

#include "screens/citywarehouse/warehouse_contents.hpp"
#include "screens/common/buildings/strip.hpp"
#include "screens/common/overlay_screen.hpp"

namespace plotmere {

class Achievements;
class DataServer;

/// The stored buildings, as a strip of slots. A slot with several copies opens into a strip of its own.
class CityWarehouseScreen final : public OverlayScreen {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        const Catalogue& catalogue;
        GameStats& gameStats;
        const BuildingPictures& pictures;
        Achievements& achievements;
        DataServer& dataServer;
        /// The offset of the strip of slots, kept for the run.
        double& lastWarehouseX;
    };

    CityWarehouseScreen(const Needs& needs, request::CityWarehouse request);

    void exitScene() override;
    /// Made afresh for a new window shape, it shows the filter and its list, the stack and the card that were
    /// shown.
    void takeOver(const Scene& previous) override;

private:
    void build() override;
    void onClose() override { overlays.close(result::CloseWarehouse{}); }

    void showWarehouseSlots();
    void showSlotVariants(int slot);
    void showTakenOver();
    void showCells(std::vector<WarehouseCell> newCells);
    void rememberOffset() const;
    void drawBuilding(const WarehouseCell& cell, const Group& group);
    void drawPiece(WarehouseCell::Piece piece, const Group& group);
    void unlockSlot();

    void updateWarehouseHeader();
    void showFilterList();

    /// About the card's origin.
    static constexpr Bounds cardBox{-345, -190, 345, 190};

    void showWarehouseCard(const WarehouseCell& cell);
    void closeWarehouseCard();
    void takeOut(const WarehouseCell& cell, std::optional<DragOut> drag);
    void deleteCopy(const WarehouseCell& cell);

    const Needs needs;
    const request::CityWarehouse request;
    const WarehouseContents contents;
    TypeFilter filter;
    bool showsStack = false;
    /// Of the stack shown, and the card open over it or over the slots.
    int stackSlot = 0;
    std::optional<WarehouseCell> cardShown;
    /// While `cardShown` is there.
    Group openCard;
    bool isTakenOver = false;
    /// The screen that this one replaces had its list of filters open.
    bool hadFilterList = false;
    std::vector<WarehouseCell> cells;

    /// These have their origin at the screen's corner.
    Group root;
    Group header;
    /// Only while it stays: not as it fades away.
    Group filterList;
    std::optional<Strip> strip;
};

} // namespace plotmere
