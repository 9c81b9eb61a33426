/*
 * Shows the city as one picture, with a transport layer menu, and closes with the tile the player
 * taps. Opening goes in steps: build asks the renderer for a full render, its callback measures
 * the drawn world, and showMap then makes the picture, the interface and the fade from the old
 * view. The fit, picture and menu stay empty until their step has run, so code that can run
 * earlier has to check for them.
 */
#include "screens/city_map/city_map_screen.hpp"

#include "engine/input/input.hpp"
#include "render/world/renderer.hpp"
#include "render/world/world_layers.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr double margin = 20;

} // namespace

CityMapScreen::CityMapScreen(const Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityMap), use(needs) {}

void CityMapScreen::build() {
    use.stopwatch.startTimer();
    // The renderer outlives the screen, and the handle tells whether this opening is still there.
    use.renderer.fullRender([this, opening = popup] {
        if (!opening)
            return;
        // Fitted to all that the world now draws, whole map and all.
        fit.emplace(kit.screen.size(), use.layers.masterDisplayGroup.localBounds().size());
        // Puts showMap off until after the render callback has returned; the scope drops the call
        // if the screen goes first.
        scope.after(1ms, [this] { showMap(); });
    });
}

void CityMapScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    if (const auto* shown = dynamic_cast<const CityMapScreen*>(&previous)) {
        // If the earlier map was replaced before its menu existed, what it had itself taken over
        // is passed on, so several quick resizes lose nothing.
        takenOverLayers = shown->menu ? shown->menu->layers() : shown->takenOverLayers;
        isMenuTakenOver = shown->menu ? shown->menu->isOpen() : shown->isMenuTakenOver;
    }
}

void CityMapScreen::onClose() {
    // A result without a tile: the player closed the map without picking a place.
    overlays.close(result::CityMap{});
}

void CityMapScreen::showMap() {
    const Group map = view.addGroup(kit.screen.centre());
    // Must come before addInterface, whose menu is bound to this object's address.
    picture.emplace(use, *fit, map);
    cards::addHitArea(map, Bounds::around({}, fit->mapSize())).onTouch([this, map](const TouchEvent& event) {
        // Acts on release. The map group's origin is the centre of the screen, so the position is
        // made local to it before the tile is looked up.
        if (event.phase == TouchPhase::ended)
            goTo(map.contentToLocal(event.position));
        return true;
    });
    addInterface();
    if (takenOverLayers.any())
        picture->showLayers(takenOverLayers);
    fadeOutStill();
    use.stopwatch.stopTimer("city map generated");

    scope.after(500ms, [this] { picture->addFires(); });
    kit.input.resumed.connect(scope, [this] { picture->reload(); });
}

void CityMapScreen::addInterface() {
    // The map was added to the view after the popup, and would otherwise cover the heading and
    // menu.
    popup.toFront();
    // Swallowing touches keeps a tap on the band from picking a tile beneath it.
    popup.addRect({kit.screen.centre().x, MapFit::bandHeight / 2}, {kit.screen.W, MapFit::bandHeight})
        .setFill(Colour::grey(0.2, 0.8))
        .swallowTouches();
    setHeading(kit.translate("city map"));
    addCloseIcon();

    double y = 50;
    // The figures are shown for the player's own city alone. They push the menu down from 50 to
    // 105.
    if (const GameStats& city = use.gameStats; city.myMap) {
        addFigure(y + 10, kit.translate("residential"), city.residential);
        addFigure(y + 35, kit.translate("employment"), city.commercial + city.industrial);
        y += 55;
    }
    menu.emplace(kit, popup, Point{kit.screen.originX + margin, y}, takenOverLayers,
                 std::bind_front(&MapPicture::showLayers, &*picture));
    if (isMenuTakenOver)
        menu->open();
}

void CityMapScreen::addFigure(double y, std::string_view label, double value) const {
    const double left = kit.screen.originX + margin;
    cards::addLabel(kit, popup, {left, y}, label, {.size = 17, .room = 130});
    // A value under 1, such as 0.4 or a negative one, is written as 0.
    cards::addLabel(kit, popup, {left + 220, y}, value < 1 ? "0" : kit.commaValue(value),
                    {.size = 17, .align = Align::right, .room = 85});
}

/// The city scene has covered the wait with a still of the last view.
void CityMapScreen::fadeOutStill() const {
    // Moving each still into the view lays it over the new map, and it removes itself after the
    // fade.
    for (const Node& still : use.layers.screenCaptureDisplayGroup.children()) {
        view.insert(still);
        still.to(500ms).alpha(0).delay(250ms).removeAtEnd();
    }
}

void CityMapScreen::goTo(Point onMap) {
    // A tap beside the map gives no tile, and the tap that has just closed the menu must not also
    // leave the map.
    if (const std::optional<TilePos> tile = fit->tileAt(onMap); tile && !menu->hasJustClosed())
        overlays.close(result::CityMap{tile});
}

} // namespace plotmere
