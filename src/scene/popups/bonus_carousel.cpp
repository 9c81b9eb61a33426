/*
 * Shows a drawn offer of bonus buildings turning on an ellipse, and lets a single spin bring the
 * winner to the front. Opening the pop-up fills the offer, the pop-up group and the items, which
 * all the later steps read, so it has to come first. One placing routine serves both the idle
 * turning and the spin. An offer that is still pending skips the spin and goes straight to the
 * build button, which closes the pop-up and starts placing the building.
 */
#include "scene/popups/bonus_carousel.hpp"

#include "frame/core/catalogue.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/editing.hpp"
#include "scene/hud/hud.hpp"
#include "scene/popups/reward_popups.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

#include <cmath>
#include <numbers>

namespace plotmere {
namespace {

constexpr Point ellipseCentre{0, 60};
constexpr Point buttonPlace{0, 228};
/// Low enough to stay clear of the top bar's figures on a screen 540 high.
constexpr double titleY = -195;
// Eight items, 45 degrees apart, fill the whole turn.
constexpr double itemAngle = 45;
constexpr int spinFrames = 150;

/// 1 at the front, 0.65 at the back.
double carouselScale(double degrees) {
    // The remainder lies between -180 and 180, so the size depends on the distance from the front,
    // whichever way round: 270 degrees becomes -90 and gives 1 - 0.35 * 90 / 180 = 0.825.
    return 1 - 0.35 * std::abs(std::remainder(degrees, 360)) / 180;
}

// Descends through the groups and sets the effect on the leaves only.
void greyAll(const Node& node) {
    if (const Group group = node.asGroup())
        for (const Node& child : group.children())
            greyAll(child);
    else
        node.setEffect(effects::grayscale());
}

} // namespace

void BonusCarousel::showBonusBuildingCarousel() {
    const ui::Kit& kit = use.kit;
    const GameStats& gameStats = use.gameStats;
    const auto drawn = drawBonusOffer(gameStats, use.random);
    // With nothing to offer, no pop-up opens and the members stay as they were.
    if (!drawn)
        return;
    offer = *drawn;
    isSpun = false;
    popup = use.popups.open(150ms);
    use.popups.addSunburst(ellipseCentre);
    addItems();
    use.popups.addTitle(popup, {0, titleY}, kit.translate("BONUS BUILDING"), 1.2);
    // The group on offer counts as remaining too: of ten groups, the tenth still reads 1.
    const int remaining = static_cast<int>(limits::bonusBuildings.size()) + 1 - offer.group;
    use.popups.addLine(popup, {0, 182}, kit.translate("<> remaining", remaining), 18);

    if (offer.isPending)
        greyLosers();
    else
        turning = popup.scope().everyFrame([this, turn = 0.0]() mutable { turnTo(turn += 0.5); });

    if (offer.isPending) {
        addBuildButton();
    } else {
        const Group holder = popup.addGroup(buttonPlace);
        ui::newButton(kit, {.group = holder, .isPurchase = true, .icon = "next", .onRelease = [this, holder] {
                                spin(holder);
                            }});
    }
    // Until it is ready, a CLOSE button lies over that one and takes every tap.
    if (gameStats.gameTime <= gameStats.timeLastBonusBuilding + GameStats::bonusBuildingInterval) {
        // Equal times still count as too early.
        addCountdown();
        ui::addButton(kit, popup, buttonPlace, "CLOSE",
                      [this] { use.popups.close([this] { use.hud.sideIcons.fadeBonusBuildingIconIn(); }); });
    }
    use.popups.showContents();
}

void BonusCarousel::addItems() {
    const Group ellipse = popup.addGroup(ellipseCentre).setDepthSorted();
    items.clear();
    for (const std::string_view id : offer.buildings) {
        // The group is added even when the catalogue lacks the building, so that `items` keeps one
        // entry for each offered id and the winner's index stays right.
        const Group item = items.emplace_back(ellipse.addGroup());
        if (const BuildingSpec* row = use.catalogue.getBuilding(id))
            use.world.pictures.getBuildingImage(
                *row, item.addGroup().setScale(scaleToShow(*row, {200, 250}, 2)), {.noEmitter = true});
    }
    // A flatter ellipse than the turning one, until the first turn.
    turnTo(0, 75);
}

void BonusCarousel::turnTo(double turn, double depth) const {
    // Places count from 1, like `offer.winner`: at turn 0 the first item stands at 45 degrees, not
    // at the front.
    for (int place = 1; const Group& item : items) {
        const double degrees = place++ * itemAngle + turn;
        const double angle = degrees * std::numbers::pi / 180;
        item.setPosition({std::sin(angle) * 300, std::cos(angle) * depth}).setScale(carouselScale(degrees));
        // The further down the screen, the nearer the front; the depth-sorted ellipse takes its
        // drawing order from this, so it must follow each move.
        item.setDepth(item.y());
    }
}

void BonusCarousel::greyLosers() const {
    for (const Group& item : items)
        if (item != items[offer.winner - 1])
            greyAll(item);
}

void BonusCarousel::addCountdown() const {
    const ui::Kit& kit = use.kit;
    popup.addRect({}, {3 * kit.screen.W, 60}).setFill(Colour::grey(0.2, 0.85));
    ui::TextStyle style{.size = 34, .width = 300, .align = Align::right, .font = theme::headingFont};
    ui::addText(kit, popup, {40, 0}, kit.translate("bonus building in"), style).shrinkToFit({300, 50});
    style.align = Align::left;
    style.colour = {0.9, 0.8, 0.35};
    const Text clock = ui::addText(kit, popup, {60, 0}, "", style);
    const auto write = [this, clock] { clock.setText(countdownText(secondsToBonusBuilding(use.gameStats))); };
    // Written once now, or the clock would stay blank until the first tick a second later.
    write();
    clock.scope().every(1000ms, write);
}

void BonusCarousel::spin(const Node& button) {
    // A second release while the button fades out does nothing.
    if (std::exchange(isSpun, true))
        return;
    button.to(150ms).alpha(0).removeAtEnd();
    // The idle turning has to stop first, or two callbacks would place the items in every frame.
    turning.cancel();
    popup.scope().everyFrameWhile([this, frame = 0]() mutable {
        // Five whole turns less the winner's own angle. Winner 3 stands at 135 degrees, so the
        // turn ends at 1665, and 1665 + 135 = 1800 puts it at the front. The frame is counted up
        // before it is used, so the last one eases from exactly 150 / 150 = 1 and lands on the
        // target.
        turnTo((1800 - offer.winner * itemAngle) * ease::outCubic(static_cast<double>(++frame) / spinFrames));
        if (frame < spinFrames)
            return true;
        greyLosers();
        addBuildButton().from(250ms).alpha(0);
        use.world.fireworks.addFireworks(10);
        return false;
    });
}

Node BonusCarousel::addBuildButton() {
    return ui::addButton(use.kit, popup, buttonPlace, "BUILD",
                         [this] { use.popups.close([this] { award(); }); });
}

void BonusCarousel::award() {
    const std::string building(offer.winningBuilding());
    // A pending win is not pushed again, which would list it twice. A new one is saved before
    // placing begins, so it is on record even if the building is never set down.
    if (!offer.isPending) {
        use.gameStats.bonusBuildingsCollected.push_back({building, use.gameStats.gameTime});
        use.recordKeeper.saveData();
    }
    use.editing.beginPlacing({.building = building});
    use.hud.sideIcons.fadeBonusBuildingIconIn();
}

} // namespace plotmere
