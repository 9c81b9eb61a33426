#pragma once

#include "city/grid/prices.hpp"
#include "scene/editing/placement_order.hpp"
#include "scene/editing/tools/floating_building.hpp"
#include "scene/editing/upkeep.hpp"

namespace plotmere {

/// Opens the tool at the nearest site, or says that there is none. `chain` is what the earlier copies of a
/// rapid-build chain have left to be done when it ends.
void beginPlacing(Workbench& use, const PlacementOrder& order, std::optional<StaleData> chain = {});

/// Places a building that is bought, given or taken from the warehouse.
class PlacingTool final : public FloatingBuilding {
public:
    PlacingTool(Workbench& use, PlacementOrder order, const Placement& building, TilePos base,
                std::optional<StaleData> chain);

private:
    void addControls(const Group& group) override;
    void confirm() override;
    void cancel() override;
    void refuse() override;
    void pay();
    void offerNextCopy(StaleData stale);

    const PlacementOrder order;
    /// 0 for what is not charged.
    const BuildPrice price;
    const std::optional<StaleData> chain;
};

} // namespace plotmere
