#include "scene/hud/message_bar.hpp"

#include "city/grid/city.hpp"
#include "engine/core/clock.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/pictures/building_pictures.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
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

struct Backdrop {};

/// Whether anything that the node shows, its backdrops aside, meets the band.
bool covers(const Node& node, const Bounds& band) {
    if (!node.isVisible() || node.attached<Backdrop>())
        return false;
    if (const Group group = node.asGroup())
        return std::ranges::any_of(group.children(), [&](const Node& child) { return covers(child, band); });
    return node.contentBounds().overlaps(band);
}

// The bar's middle stands this far above the bottom edge of the screen.
constexpr double barRise = 100, barHeight = 40, tapHeight = 60;
constexpr double textSize = 24;
constexpr Millis fadeTime = 1000ms;

} // namespace

void MessageBar::addMessage(const Announcement& message) {
    if (message.text.empty())
        return;
    Announcement shown = message;
    shown.text = use.kit.language.translateIfKnown(message.text);
    shown.isLogged = false;
    if (message.isLogged)
        use.gameStats.logMessage(shown.text, static_cast<double>(use.clock.unixTime()));
    if (!isCovered()) {
        // As the newest replaces the one shown, it replaces one that waits for a pop-up's own message to end.
        if (holding.isActive())
            heldBack.reset();
        holding.cancel();
        return show(shown);
    }
    // Under a pop-up it would lie beneath the pop-up's texts; it is told once the bar is clear again.
    takeAway();
    heldBack = std::move(shown);
}

void MessageBar::removeMessage() {
    heldBack.reset();
    holding.cancel();
    takeAway();
}

bool MessageBar::isShowing(const Announcement& message) const {
    return currentMessage.isLive() && timeLeft() > 0ms &&
           onShow.text == use.kit.language.translateIfKnown(message.text);
}

bool MessageBar::isHolding(const Announcement& message) const {
    return heldBack && heldBack->text == use.kit.language.translateIfKnown(message.text);
}

bool MessageBar::isFree() const {
    return (!currentMessage.isLive() || timeLeft() == 0ms) && !heldBack && !isCovered();
}

void MessageBar::show(const Announcement& message) {
    const ui::Kit& kit = use.kit;
    takeAway();
    currentMessage = use.layers.uiDisplayGroup.addGroup();
    ui::addScreenWideBar(kit, currentMessage, {}, barHeight, theme::UIColour3, 0.7);
    messageText =
        ui::addText(kit, currentMessage, {0, -2}, message.text,
                    {.size = textSize, .colour = theme::UIColour1, .width = 800, .font = theme::headingFont});
    messagePicture = addPicture(message);
    if (message.warning && lookOf(*message.warning).afflicts)
        armTap(*message.warning);
    ui::followScreen(kit, currentMessage, [this] { layOut(); });
    onShow = message;
    shownAt = kit.scheduler().now();
    currentMessage.to(fadeTime).delay(message.duration).alpha(0).removeAtEnd();
}

Millis MessageBar::timeLeft() const {
    return std::max(Millis{}, onShow.duration - (use.kit.scheduler().now() - shownAt));
}

void MessageBar::layOut() const {
    const ScreenMetrics& screen = use.kit.screen;
    currentMessage.setPosition({screen.centre().x, screen.originY + screen.H - barRise});
    messagePicture.setX(-screen.W / 2);
    tapArea.setSize({screen.W, tapHeight});
    // Fitted afresh: a wider screen may have room for the whole size.
    messageText.setFontSize(textSize);
    fitLine();
}

Group MessageBar::addPicture(const Announcement& message) const {
    const Group picture = currentMessage.addGroup();
    if (const BuildingSpec* row = use.city.catalogue.getBuilding(message.building)) {
        constexpr double width = 90;
        const double scale = width / row->width;
        constexpr Point at{70, -10};
        use.pictures.addImage(*row, picture)
            .setScale(scale, scale * use.gameStats.yScaleOffset)
            .setPosition(at);
        picture.addText({.text = "+",
                         .position = at - Point{30, 22},
                         .size = 60,
                         .width = 44,
                         .colour = theme::UIColour1});
    } else if (message.warning) {
        use.kit.getImage(picture, lookOf(*message.warning).picture, {50, 0}, Size{60, 60});
    } else {
        picture.remove();
    }
    return picture;
}

void MessageBar::coverWith(Group popup) {
    const bool isLaidOutAgain = popup == popupCover;
    popupCover = popup;
    if (!isCovered()) {
        if (!holding.isActive())
            showHeldBack();
        return;
    }
    // What waited for an earlier pop-up's own message now waits for this one to go.
    holding.cancel();
    // One already fading has been told.
    if (isLaidOutAgain && currentMessage.isLive() && timeLeft() > 0ms) {
        heldBack = onShow;
        heldBack->duration = timeLeft();
    }
    takeAway();
}

void MessageBar::uncover() {
    popupCover = {};
    if (!heldBack || !currentMessage.isLive())
        return showHeldBack();
    holding = scope.after(timeLeft() + fadeTime, [this] {
        if (!isCovered())
            showHeldBack();
    });
}

void MessageBar::showHeldBack() {
    if (const std::optional<Announcement> held = std::exchange(heldBack, std::nullopt))
        show(*held);
}

Bounds MessageBar::barBounds() const {
    const ScreenMetrics& screen = use.kit.screen;
    const double y = screen.originY + screen.H - barRise;
    return {screen.originX, y - barHeight / 2, screen.originX + screen.W, y + barHeight / 2};
}

bool MessageBar::isCovered() const {
    return popupCover.isLive() && covers(popupCover, barBounds());
}

void MessageBar::keepClearOf(Node cover) {
    leftCover = cover;
    fitLine();
}

void MessageBar::fitLine() const {
    const Text& line = messageText;
    if (!line.isLive())
        return;
    const ScreenMetrics& screen = use.kit.screen;
    double leftEdge = screen.originX;
    for (const Node stand : {Node(messagePicture), leftCover})
        if (stand.isLive())
            leftEdge = std::max(leftEdge, stand.contentBounds().xMax);
    // Beside something, the text keeps this far from it and from the bar's right end.
    const double gap = leftEdge > screen.originX ? 10 : 0;
    const double textLeft = leftEdge + gap;
    // One line, in the bar, and no longer than the room beside what stands at its left end.
    line.shrinkToFit({(screen.originX + screen.W - gap - textLeft) / line.xScale(), 40});
    // Centred, unless that would run under what stands at the left end: then just clear of it.
    line.setX(std::max(0.0, textLeft + line.textWidth() * line.xScale() / 2 - screen.centre().x));
}

void MessageBar::armTap(WarningKind kind) {
    tapArea = currentMessage.addRect({}, {use.kit.screen.W, tapHeight}).setAlpha(0).setHitTestable(true);
    tapArea.onTouch([this, kind](const TouchEvent& event) {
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

void markBackdrop(const Node& node) {
    node.attach<Backdrop>();
}

} // namespace plotmere
