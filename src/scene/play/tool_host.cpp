/*
 * Passes each request of the edit tools on to the part of the play screen that can meet it: the
 * HUD, its readouts, the tutorial, the overlays or the mini-games. It keeps no state of its own;
 * at most it turns arguments into an overlay request.
 */
#include "scene/play/tool_host.hpp"

#include "scene/events/mini_games.hpp"
#include "scene/events/tutorial.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/overlay/overlays.hpp"

namespace plotmere {

Group ToolHost::uiTopButtons() const {
    return hud.uiTopButtons;
}

Group ToolHost::uiTopMarks() const {
    return hud.uiTopMarks;
}

Group ToolHost::uiBottomButtons() const {
    return hud.uiBottomButtons;
}

Group ToolHost::visitBar() const {
    return hud.visitBar;
}

std::optional<double> ToolHost::leftSideIconsEdge() const {
    return hud.sideIcons.leftStackEdge();
}

void ToolHost::showEyeToolLabel(std::optional<std::string_view> text) {
    // An absent text is passed on as an empty one.
    hud.bottomBar.setEyeToolLabel(text.value_or(""));
}

void ToolHost::updateNewBuildingsBadge() {
    readouts.updateNewBuildingsBadge();
}

void ToolHost::removeBonusBuildingButton() {
    hud.sideIcons.removeBonusBuildingIcon();
}

void ToolHost::showTutorialStep() {
    tutorial.showTutorialStep();
}

void ToolHost::showBuildingInfo(TilePos base, bool onUpgradePage) {
    using Mode = request::BuildingInfo::Mode;
    // The flag only chooses the page that opens first: true gives `Mode::upgrade`, false
    // `Mode::info`.
    overlays.show(request::BuildingInfo{base, onUpgradePage ? Mode::upgrade : Mode::info});
}

void ToolHost::showExchange(Currency lacking) {
    overlays.show(request::CityExchange{lacking});
}

void ToolHost::showWarehouse() {
    overlays.show(request::CityWarehouse{});
    // The other overlay requests made here leave the bars alone.
    hud.hideBars();
}

void ToolHost::launchMiniGame(std::string_view buildingId) {
    miniGames.launchMiniGame(buildingId);
}

} // namespace plotmere
