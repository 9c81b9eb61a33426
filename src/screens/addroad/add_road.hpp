#pragma once

#include "screens/common/overlay_screen.hpp"

namespace plotmere {

struct GameStats;

/// The menu of the ten tools that lay networks.
class AddRoadScreen final : public OverlayScreen {
public:
    AddRoadScreen(const ui::Kit& kit, Overlays& overlays, const GameStats& gameStats);

private:
    void build() override;
    void addBand(const Group& panel, double y) const;
    void addTool(const Group& panel, std::size_t place) const;
    void addSpotlight() const;

    const GameStats& gameStats;
};

} // namespace plotmere
