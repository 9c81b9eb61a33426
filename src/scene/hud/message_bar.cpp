#include "scene/hud/message_bar.hpp"

#include "city/grid/city.hpp"
#include "engine/core/clock.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
#include "scene/hud/side_icons.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {
namespace {

struct WarningLook {
    WarningKind kind;
    std::string_view picture;
    /// Whether a tile's building has the problem; null for a warning that is about no building.
    bool (*afflicts)(const Tile&, const BuildingSpec&) = nullptr;
};

using Row = const BuildingSpec&;

constexpr auto warningLooks = std::to_array<WarningLook>({
    {WarningKind::happiness, "happiness"},
    {WarningKind::income, "getgold"},
    {WarningKind::noroad, "popupnoroad",
     [](const Tile& tile, Row row) {
         return (row.needsRoad && !tile.hasRoad) || (row.onRoad && !tile.isOnRoad);
     }},
    {WarningKind::norail, "popupnorail",
     [](const Tile& tile, Row row) { return row.needsTrack && !tile.hasTrack; }},
    {WarningKind::nomonorail, "popupnorail",
     [](const Tile& tile, Row row) { return row.needsRailway && !tile.hasRailway; }},
    {WarningKind::nopower, "popupnopower",
     [](const Tile& tile, Row row) { return row.needsPower && !tile.hasPower; }},
    {WarningKind::nowater, "popupnowater",
     [](const Tile& tile, Row row) {
         return ((row.nextToWater || row.needsWater) && !tile.hasWater) || (row.onWater && !tile.isOnWater);
     }},
    {WarningKind::notrash, "popupnotrash",
     [](const Tile& tile, Row row) { return row.needsTrash && !tile.hasTrash; }},
});

const WarningLook& lookOf(WarningKind kind) {
    return *std::find_if(warningLooks.begin(), warningLooks.end(),
                         [&](const auto& look) { return look.kind == kind; });
}

std::optional<TilePos> findFirstAfflicted(const City& city, const WarningLook& look) {
    for (const TilePos at : wholeMap)
        if (const Tile& tile = city.buildings[at]; tile.building && look.afflicts(tile, *tile.building))
            return at;
    return {};
}

} // namespace

void MessageBar::addMessage(const Announcement& message) {
    if (message.text.empty())
        return;
    const ui::Kit& kit = use.kit;
    const std::string text = kit.language.translateIfKnown(message.text);
    removeMessage();
    currentMessage = use.layers.uiDisplayGroup.addGroup();
    // Beneath the bars, so that it never covers a side icon or an open column.
    currentMessage.toBack();
    const auto place = [&screen = kit.screen, group = currentMessage] {
        group.setPosition({screen.centre().x, screen.originY + screen.H - 100});
    };
    place();
    kit.display.resized.connect(currentMessage.scope(), place);

    ui::addFadedBar(currentMessage, {}, {kit.screen.W, 40}, theme::UIColour3, 0.7);
    const Text line =
        ui::addText(kit, currentMessage, {0, -2}, text,
                    {.size = 24, .colour = theme::UIColour1, .width = 800, .font = theme::headingFont});
    // One line, and clear of what stands at the bar's left end; the right end mirrors it, since the text is
    // centred.
    const double leftEnd = kit.screen.originX;
    const double taken = std::max(addPicture(message), use.sideIcons.lowestLeftIconEdge().value_or(leftEnd));
    line.shrinkToFit({(kit.screen.W - 2 * (taken - leftEnd)) / line.xScale(), 40});
    if (message.warning && lookOf(*message.warning).afflicts)
        armTap(*message.warning);

    currentMessage.to(1000ms).delay(message.duration).alpha(0).removeAtEnd();
    if (message.isLogged)
        use.gameStats.logMessage(text, static_cast<double>(use.clock.unixTime()));
}

double MessageBar::addPicture(const Announcement& message) const {
    const double left = -use.kit.screen.W / 2;
    const Group picture = currentMessage.addGroup();
    // Where the picture begins, from the group's origin.
    double inkLeft = 0;
    if (const BuildingSpec* row = use.city.catalogue.getBuilding(message.building)) {
        constexpr double width = 90;
        const double scale = width / row->width;
        const Point at{left + 70, -10};
        use.pictures.addImage(*row, picture)
            .setScale(scale, scale * use.gameStats.yScaleOffset)
            .setPosition(at);
        const Text plus = picture.addText({.text = "+",
                                           .position = at - Point{30, 22},
                                           .size = 60,
                                           .width = 44,
                                           .colour = theme::UIColour1});
        inkLeft = std::min(at.x - width / 2, plus.x() - plus.textWidth() / 2);
    } else if (message.warning) {
        constexpr double size = 60;
        use.kit.getImage(picture, lookOf(*message.warning).picture, {left + 50, 0}, Size{size, size});
        inkLeft = left + 50 - size / 2;
    } else {
        picture.remove();
        return use.kit.screen.originX;
    }
    // The bar lies beneath the bars, so a side icon over its left end would hide the picture; it moves
    // right only as far as clears that icon.
    if (const std::optional<double> iconEdge = use.sideIcons.lowestLeftIconEdge())
        picture.setX(std::max(0.0, *iconEdge - currentMessage.localToContent({inkLeft, 0}).x));
    return picture.contentBounds().xMax;
}

void MessageBar::armTap(WarningKind kind) {
    const Shape area = currentMessage.addRect({}, {use.kit.screen.W, 60}).setAlpha(0).setHitTestable(true);
    area.onTouch([this, kind](const TouchEvent& event) {
        const auto tile =
            event.phase == TouchPhase::ended ? findFirstAfflicted(use.city, lookOf(kind)) : std::nullopt;
        if (!tile)
            return false;
        use.camera.setZoom(Camera::defaultZoom);
        use.camera.centreOn(*tile);
        use.camera.resetTouch();
        removeMessage();
        return true;
    });
}

} // namespace plotmere
