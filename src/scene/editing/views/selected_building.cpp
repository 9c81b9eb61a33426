/*
 * Builds the pop-up of one building: an outline and a name panel in any city, buttons in the
 * player's own, and coverage bars with a pollution map in advanced mode. The constructor draws it
 * all once into the world's overlay layers, which Workbench::hideOverlays empties. From there a
 * button hands over to another tool, or closes this one before a screen, mini-game or animation
 * starts.
 */
#include "scene/editing/views/selected_building.hpp"

#include "city/grid/building_kinds.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "scene/editing/tools/move_tool.hpp"
#include "scene/editing/tools/placing_tool.hpp"
#include "scene/editing/tools/removal_tools.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// The length is in bytes, so a letter that takes several bytes counts several times. A name of 15
// bytes gets size 21 in English and 20 in other languages.
double nameSize(std::string_view name, const Language& language) {
    const double size = name.size() >= 23 ? 19 : name.size() >= 18 ? 20 : name.size() >= 13 ? 21 : 22;
    return language.isEnglish() ? size : size - 1;
}

// Figures of 0 are left out. With none above 0 the text is empty, and addNamePanel then adds no
// second text.
std::string figuresText(const ui::Kit& kit, const Tile& tile) {
    std::string text;
    const auto addLine = [&](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
    if (tile.rt_residential > 0)
        addLine(kit.translate("residents") + " " + kit.commaValue(tile.rt_residential));
    if (tile.rt_jobs > 0)
        addLine(kit.translate("employs") + " " + kit.commaValue(tile.rt_jobs));
    if (tile.upgrade > 0)
        addLine(kit.translate("level <>", tile.upgrade));
    return text;
}

// Rounds to the nearest whole number: 0.456 gives "46%".
std::string percentText(double share) {
    return engine::numberText(roundHalfUp(share * 100)) + "%";
}

} // namespace

// `base` must hold a building, as its spec is dereferenced here without a test. The tile and the
// spec are kept by reference and have to outlive the tool.
SelectedBuilding::SelectedBuilding(Workbench& use, TilePos base)
    : Tool(use, UiMode::none), base(base), tile(use.city.buildings[base]), row(*tile.building) {
    const GameStats& gameStats = use.gameStats;
    const WorldLayers& layers = use.world.layers;
    const Group uiOverlay = layers.overlayUIDisplayGroup.addGroup(tileCentre(base));
    if (gameStats.myMap) {
        getMoveArrows(use.kit, uiOverlay, row.size);
        if (gameStats.showAoE && isCityService(&row))
            showServiceCircles(use, row.cityService, std::nullopt, true);
    }
    outlineBuilding(use, uiOverlay, base);

    const Group below = addUprightGroup(layers, uiOverlay, {0, map::tileH / 2});
    addNamePanel(below);
    // The buttons hang 34 below the lower edge of what is in the group, so the name panel has to
    // be there already.
    if (gameStats.myMap)
        addButtons(below.addGroup({0, below.localBounds().yMax + 34}));
    if (gameStats.advancedMode) {
        addCoverageBars(addUprightGroup(layers, uiOverlay, {0, map::tileH / 2 - row.height}));
        showPollutionMap(use, base);
    }
    if (row.isRunway || row.isTaxiway)
        showRunwayHighlight(use);
    use.camera.resetTouch();
}

bool SelectedBuilding::buildingOnTouch(TilePos touched, const TouchEvent& event) {
    if (touched != base)
        return false;
    if (event.phase == TouchPhase::began && use.gameStats.myMap) {
        // Opening the move tool cancels this one in the middle of its own handler; the workbench
        // keeps it alive until the handler has returned. The touch id lets the same finger go on
        // to drag the building.
        use.open<MoveTool>(base).follow(event.id);
        return true;
    }
    if (event.phase != TouchPhase::ended)
        return false;
    use.camera.resetTouch();
    return true;
}

void SelectedBuilding::onClose() {
    showMovingParts(use, base, true);
}

void SelectedBuilding::addNamePanel(const Group& group) const {
    const ui::Kit& kit = use.kit;
    constexpr double top = 4;
    const std::string name = kit.language.translateIfKnown(row.displayName);
    const Group texts = group.addGroup();
    addFittedText(kit, texts, {}, name, nameSize(name, kit.language), {420, 40});
    if (const std::string figures = figuresText(kit, tile); !figures.empty())
        texts.addText({.text = figures, .font = kit.textFont(), .size = 15, .colour = theme::UIColour4})
            .setAnchor(0.5, 0)
            .setY(13);

    // The picture's pointer takes the top sixth of it.
    const Bounds room = texts.localBounds();
    // The factor 1.2 adds the pointer's sixth to the padded text height. Texts of 100 by 40 give a
    // panel 140 wide, the minimum, and 52 * 1.2 = 62.4 high.
    const Size panel{std::max(room.width() + 36, 140.0), (room.height() + 12) * 1.2};
    // The panel's size depends on the texts, so it is added after them and then sent behind them.
    group.addImage("images/buildingpopup.png", panel).setAnchor(0.5, 0).setY(top).toBack();
    // The middle of the room under the pointer is at 0.583 of the height; 0.56 sets the texts
    // slightly above it. Their own centre is subtracted because the figures extend the group
    // downwards from its origin.
    texts.setY(top + panel.height * 0.56 - room.centre().y);
}

void SelectedBuilding::addButtons(const Group& group) {
    // Four slots, 66 apart, centred on the group: -99, -33, 33 and 99.
    const auto place = [](int slot) { return Point{(slot - 1.5) * 66, 0}; };
    addToolButton(use.kit, group, Icon::info, place(0), [this] { showInfo(false); });
    addMainButton(group, place(1));
    addToolButton(use.kit, group, Icon::build, place(2), [this] { copy(); });
    addToolButton(use.kit, group, Icon::remove, place(3), [this] { use.open<DeleteTool>(base); });
}

// The second slot gets the first that applies of mini-game, animation and upgrade. The choice is
// made once, when the pop-up is built, so a building with an animation offers its upgrade if the
// animation is already running or detail is off.
void SelectedBuilding::addMainButton(const Group& group, Point position) {
    if (isOneOf(tile.buildingId(), {"d0", "d35"})) {
        addToolButton(use.kit, group, Icon::play, position, [this] {
            close();
            use.screens.launchMiniGame(row.name);
        });
    } else if (hasSpecialAnimation(&row) && use.gameStats.detail != Detail::off &&
               !use.world.graphics[base].isAnimating) {
        const auto play = [this] {
            close();
            use.world.specialAnimations.runEmitter(base);
        };
        addToolButton(use.kit, group, Icon::play, position, play,
                      [this] { return !use.world.view.isInspecting(); });
    } else {
        // Worked out once and captured, so the button's look and what it does agree even if the
        // player's money changes meanwhile. A grey button still answers when the upgrade is too
        // dear, by way of the exchange; for other refusals a tap does nothing.
        const UpgradeOffer offer = upgradeOffer(tile, use.gameStats);
        const Image button = addToolButton(use.kit, group, Icon::upgrade, position, [this, offer] {
            if (offer == UpgradeOffer::available)
                showInfo(true);
            else if (offer == UpgradeOffer::tooDear)
                showExchange(Currency::money);
        });
        if (offer != UpgradeOffer::available)
            button.setEffect(effects::grayscale());
    }
}

void SelectedBuilding::addCoverageBars(const Group& group) const {
    const auto bar = [&](int column, int line, double value, const std::string& text) {
        return ui::BarOptions{.group = group,
                              .position = {column == 0 ? -93.0 : 3.0, -72.0 + 24 * line},
                              .dimensions = {90, 18},
                              .scale = value,
                              .time = 0ms,
                              .text = text};
    };
    // A factor of 0 shows as 100%. The clamp keeps the bar between 50% and 200%, so -0.7 shows as
    // 50%.
    const double happiness = mclamp(1 + tile.happinessFactor, 0.5, 2);
    ui::newHappinessBar(bar(0, 0, happiness, percentText(happiness)));

    const bool isPolluted = tile.pollutionFactor < 0;
    // A factor of 0.4 either way already fills the bar. The sign moves into the colour and the
    // text: -0.2 gives a red bar with "-50%".
    const double share = mclamp(std::abs(tile.pollutionFactor * 2.5), 0, 1);
    ui::BarOptions ecology = bar(0, 1, share, (isPolluted ? "-" : "") + percentText(share));
    ecology.fromColour = isPolluted ? Colour{0.2, 0, 0} : Colour{0, 0.2, 0};
    ecology.toColour = isPolluted ? Colour{0.5, 0, 0} : Colour{0, 0.4, 0};
    ui::newCoverageBar(ecology);

    const auto addService = [&](int column, int line, double coverage, Colour colour) {
        // The bar and its text use the same clamped value, so a coverage of 1.3 reads 100% and a
        // negative one 0%.
        ui::BarOptions options =
            bar(column, line, mclamp(coverage, 0, 1), percentText(mclamp(coverage, 0, 1)));
        options.color = colour;
        ui::newCoverageBar(options);
    };
    const TileCoverage& coverage = use.city.tileStats[base];
    addService(0, 2, coverage.police, {0, 0, 0.6});
    addService(1, 0, coverage.fire, {0.6, 0, 0});
    addService(1, 1, coverage.health, {0, 0.6, 0});
    addService(1, 2, coverage.education, {0.6, 0.6, 0});
}

void SelectedBuilding::showInfo(bool onUpgradePage) {
    close();
    // `base` can still be read after closing, as the workbench holds a closed tool until another
    // one is adopted.
    use.screens.showBuildingInfo(base, onUpgradePage);
}

void SelectedBuilding::showExchange(Currency lacking) {
    close();
    use.screens.showExchange(lacking);
}

void SelectedBuilding::copy() {
    // Asked for at the tap, so it reflects the city and the purse as they are now. If the player
    // can't pay, the kind of price decides which currency the exchange opens on.
    const BuildPrice price = priceOfNextCopy(use.city, use.gameStats, row);
    if (canAfford(use.gameStats, price))
        beginPlacing(use, {.building = row.name, .charge = true, .beside = base});
    else
        showExchange(price.isDiamonds() ? Currency::diamonds
                     : price.isGold()   ? Currency::gold
                                        : Currency::money);
}

} // namespace plotmere
