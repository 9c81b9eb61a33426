/*
 * Draws one building's card as layers on a group that the caller gives: frame and pointer,
 * preview, facts, statistics band, action button, title row and, above them, the bubble about
 * diamonds. `draw` runs the helpers in that order, so that later parts lie over earlier ones. The
 * class keeps nothing between draws. Whether the bubble is open is marked on the bubble's own
 * node, where `shownBubble` finds it, so that a caller can hand the answer to the next `draw`.
 */
#include "screens/addbuilding/building_card.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "frame/core/build.hpp"
#include "frame/ui/buttons.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/addbuilding/card_facts.hpp"
#include "screens/common/buildings/titles.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

using namespace cards;

constexpr Bounds previewBox{-388, -135, -62, 112};
constexpr Bounds sheetBox{-44, -135, 384, 114};
constexpr Bounds bandBox{-388, 118, 388, 156};
constexpr double noteHeight = 25;
// Centred on the card's middle, the button reaches 100 to either side. `pointerX`, 124, has to
// stay beyond that, or the button would cover the pointer.
constexpr Size actionButtonSize{200, 46};

/// Attached to the bubble that explains the diamond chance.
struct ChanceBubble {
    // Set as the closing fade begins. The node stays among the card's children for another 150 ms,
    // and without this mark `shownBubble` would still report it as open.
    bool isGoing = false;
};

} // namespace

void BuildingCard::draw(const Group& card, const BuildingSpec& row, Scope& popups,
                        const std::function<void()>& onRenamed, Bubble bubble) const {
    // The facts and the action button share this one price, so that the figure shown and the
    // button's offer agree.
    const BuildPrice price = priceOfNextCopy(needs.city, needs.gameStats, row);
    addCard(card, box);
    addPointer(card, {pointerX, box.yMax});
    needs.preview.addBuildingPreview(card, box, previewBox, row);
    if (row.type == BuildingType::utilities && isGreenEnergy(row))
        addGreenEnergyMark(kit, card, previewBox);

    // The notes take their room from the foot of the sheet. With two of them `addNotes` returns
    // 50, and the facts end at 114 - 50 = 64.
    Bounds factsBox = sheetBox;
    factsBox.yMax -= addNotes(card, row);
    addFacts(kit, card, factsBox, cardFacts(kit.language, row, price, needs.gameStats));
    if (row.diamondChance > 0)
        addDiamondPill(card, row.diamondChance);
    addStatisticsBand(card, row);
    addActionButton(card, row, price);
    // A player whose `startVersion` is this build sees no ribbon, and one placed copy is enough to
    // take it away.
    if (row.isNew && needs.gameStats.startVersion < build::version && needs.city.buildingsPlaced.of(row) == 0)
        addNewRibbon(card);
    needs.titles.addTitleRow(card, box, row, popups, onRenamed);
    if (bubble == Bubble::diamondChance && row.diamondChance > 0)
        explainDiamondChance(card, row.diamondChance);
}

BuildingCard::Bubble BuildingCard::shownBubble(const Group& card) {
    // The search goes one level deep, so the bubble has to remain a direct child of the card.
    for (const Node& child : card.children())
        if (const auto* bubble = child.attached<ChanceBubble>(); bubble && !bubble->isGoing)
            return Bubble::diamondChance;
    return Bubble::none;
}

double BuildingCard::addNotes(const Group& card, const BuildingSpec& row) const {
    double height = 0;
    const auto addNote = [&](std::string_view icon, std::string_view key, Colour colour) {
        // The height grows before the position is worked out, so the notes stack upwards from the
        // sheet's foot: the first is centred at 114 - 25 + 12.5 = 101.5, the second at 76.5.
        height += noteHeight;
        const Point left{sheetBox.xMin, sheetBox.yMax - height + noteHeight / 2};
        addLabel(kit, card, left + Point{28, 0}, kit.translate(key),
                 {.size = 15, .colour = colour, .room = sheetBox.width() - 28});
        // Handed back so that the caller can restyle the icon, as the note on free upgrades does.
        return kit.getImage(card, icon, left + Point{10, 0}, Size{21, 21});
    };
    if (isPrecious(row) && !isBuildingATree(row.name))
        addNote("filter", "this building has free upgrades", green).setRotation(180).setFill(green);
    if (const std::optional<std::string_view> requirement = siteRequirement(row))
        addNote("warning", *requirement, highlight);
    return height;
}

void BuildingCard::addDiamondPill(const Group& card, int chance) const {
    const Group pill = card.addGroup({sheetBox.xMax - 36, sheetBox.yMin + 12});
    addWell(pill, Bounds::around({}, {76, 26}));
    kit.getImage(pill, "diamond", {-19, 0}, Size{22, 22});
    addLabel(kit, pill, {-2, 0}, fmt::format("{}%", chance));
    onPressed(pill, [this, card, chance] { explainDiamondChance(card, chance); });
}

void BuildingCard::explainDiamondChance(const Group& card, int chance) const {
    // At 400 - 215 = 185 and 400 wide, the bubble spans -15 to 385 and stays within the card's
    // right edge.
    const Group bubble = card.addGroup({box.xMax - 215, -20});
    // The handler below reads this mark without a null check, so it has to be attached to the same
    // group that the handler captures.
    bubble.attach<ChanceBubble>();
    ui::createScreenLock(kit, bubble, 0, [bubble](const TouchEvent& event) {
        // Acting on the start of a touch alone keeps the later phases of that touch from starting
        // the fade again.
        if (event.phase != TouchPhase::began)
            return;
        bubble.attached<ChanceBubble>()->isGoing = true;
        bubble.to(150ms).alpha(0).removeAtEnd();
    });
    addCard(bubble, Bounds::around({}, {400, 160}));
    addMark(kit, bubble, "close", {176, -58});
    addParagraph(kit, bubble, {-175, -45, 175, 65},
                 kit.translate("when the building's contract is completed there is a <>% chance the building "
                               "will give you a diamond",
                               chance),
                 19);
    bubble.from(100ms).alpha(0);
}

void BuildingCard::addStatisticsBand(const Group& card, const BuildingSpec& row) const {
    const double y = bandBox.centre().y;
    addWell(card, bandBox);
    const Text xp = addLabel(kit, card, {bandBox.xMin + 12, y}, kit.translate("xp"), {.colour = highlight});
    // Placed by the measured width of the translated word, which differs between languages.
    addLabel(kit, card, {xp.x() + xp.width() + 6, y}, kit.commaValue(row.xp), {.room = 50});
    kit.getImage(card, "size", {bandBox.xMin + 22, 170}, Size{22, 22}).setFill(muted);
    addLabel(kit, card, {bandBox.xMin + 40, 170}, fmt::format("{0} x {0}", row.size),
             {.size = 15, .colour = muted});

    if (needs.city.buildingsPlaced.of(row) > 0)
        addCopiesCount(kit, card, {bandBox.xMin + 100, y}, row, needs.city.buildingsPlaced,
                       {.size = 15, .colour = muted, .room = 155});
    // The handler holds `row` by reference, so the row has to outlive the card. The link appears
    // only while at least one copy is stored.
    if (const int stored = needs.gameStats.warehouse.getCountOfBuilding(row.name); stored > 0)
        addWarehouseLink(kit, card, {previewBox.xMax - 34, y}, stored).onTouchEnded([this, &row] {
            needs.overlays.handOver(request::CityWarehouse{row.name});
        });
    addResourceEffects(kit, card, {bandBox.xMax - 12, y},
                       {row.trash, row.food, row.water, row.power, row.pollution, row.happiness}, true);
}

void BuildingCard::addActionButton(const Group& card, const BuildingSpec& row, BuildPrice price) const {
    using Action = std::pair<std::string_view, OverlayResult>;
    const bool isAffordable = canAfford(needs.gameStats, price);
    // The first match wins, with money as the fallback. The choice is made at drawing time and
    // copied into the handler, so the card has to be drawn again when the player's funds change.
    const Action action = isAffordable     ? Action{"BUILD", result::Building{row.name, {}}}
                          : price.isGold() ? Action{"GET GOLD", result::GetCurrency{Currency::gold}}
                          : price.isDiamonds()
                              ? Action{"GET DIAMONDS", result::GetCurrency{Currency::diamonds}}
                              : Action{"GET MONEY", result::GetCurrency{Currency::money}};
    ui::newButton(kit, {.group = card,
                        .position = {0, box.yMax},
                        .dimensions = actionButtonSize,
                        .text = kit.translate(action.first),
                        .font = kit.textFont(),
                        .size = 17,
                        .isPurchase = isAffordable,
                        .onRelease = [this, action] { needs.overlays.close(action.second); }});
}

void BuildingCard::addNewRibbon(const Group& card) const {
    // Picture and label are both placed from the upper left corner. The picture, 64 wide and
    // centred 31 inwards, reaches one unit past both edges.
    const Point corner{box.xMin, box.yMin};
    kit.getImage(card, "newbuilding", corner + Point{31, 31}, Size{64, 64}).setRotation(180);
    addLabel(kit, card, corner + Point{23, 23}, kit.translate("new"),
             {.size = kit.language.isEnglish() ? 12.0 : 11.0, .align = Align::centre, .room = 46})
        .setRotation(-45);
}

} // namespace plotmere
