/*
 * Puts up a card for one building, with a portrait, a title, lines of facts and a button that
 * leads to the building. The card carries what it was opened with as attached state, and shownIn()
 * reads that back so that the same card can be put up again. Touching the screen lock fades the
 * card out and marks it as going, after which shownIn() passes it over.
 */
#include "screens/common/show_me_card.hpp"

#include "frame/core/building_spec.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "render/pictures/building_pictures.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "screens/common/title_text.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

double pictureScale(const BuildingSpec& row) {
    return row.size == 1 ? 2.5 : row.size == 2 ? 1.5 : 285 / row.width;
}

} // namespace

std::vector<Fact> showMeFacts(const BuildingSpec& row, std::string price, const Language& language) {
    FactSheet sheet(language);
    sheet.add("price", std::move(price));
    sheet.add("type", language.translate(nameOf(row.type)));
    if (row.residential > 0)
        sheet.add("residents", sheet.number(row.residential));
    if (row.jobs > 0) {
        sheet.add("employs", sheet.number(row.jobs));
        if (row.type == BuildingType::arcology)
            sheet.continueWith(language.translate(row.employment));
    }
    sheet.add("size", fmt::format("{0} x {0}", row.size));
    return sheet.facts;
}

namespace {

/// Attached to the card.
struct CardState {
    // Holds a pointer to the building's row, not a copy, so the row has to outlive the card and
    // whatever shownIn() returned.
    ShowMeCard::Shown shown;
    bool isGoing = false;
};

} // namespace

void ShowMeCard::showBuildingCard(const Group& parent, const BuildingSpec& row, Target target,
                                  const std::optional<std::string>& cost) const {
    const Group card = parent.addGroup(parent.contentToLocal(kit.screen.centre()));
    card.attach<CardState>(Shown{&row, target, cost});
    card.setAlpha(0).to(150ms).alpha(1);
    ui::createScreenLock(kit, card, 0.4, [card](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended)
            return;
        // The card is still a child of its parent during the 100 ms fade, so this flag is what
        // tells shownIn() that it no longer counts.
        card.attached<CardState>()->isGoing = true;
        card.to(100ms).alpha(0).removeAtEnd();
    });
    card.addRoundedRect({0, 20}, {670, 290}, 10).setFill(theme::UIColour3).setStroke(2, theme::UIColour4);
    kit.getImage(card, "close", {310, -100}, Size{40, 40});
    // The portrait keeps a margin of 10 inside its box: the picture is at most 285 wide and 280 high.
    cards::addPortrait(pictures, card, Bounds::around({-180, 20}, {305, 300}), row, pictureScale(row), {});

    addTitle(kit, card, {0, -100}, engine::asciiLower(shownName(kit.language, row)),
             {30, theme::UIColour1, 500});
    const std::vector<Fact> facts = showMeFacts(
        row, cost.value_or(priceText(kit.language, priceOfNextCopy(city, gameStats, row))), kit.language);
    // Lines are 28 apart and centred on y = 25, whatever their number: three facts start at 25 -
    // 14 * 2 = -3 and stand at -3, 25 and 53.
    double y = 25 - 14 * (static_cast<double>(facts.size()) - 1);
    for (const Fact& fact : facts) {
        cards::addLabel(kit, card, {0, y}, fact.label, {.colour = theme::UIColour2, .room = 140});
        cards::addLabel(kit, card, {150, y}, fact.value, {.room = 175});
        y += 28;
    }

    // Captures the overlays and the row by reference but not `this`, so the button does not need
    // the ShowMeCard object to live as long as the card.
    const auto leave = [&overlays = overlays, &row, target] {
        if (target == Target::nearestCopy)
            overlays.close(result::GotoBuilding{.building = row.name});
        else
            overlays.handOver(request::AddBuilding{.building = row.name});
    };
    ui::addButton(kit, card, {0, 165}, "SHOW ME", leave, {180, 40});
}

std::optional<ShowMeCard::Shown> ShowMeCard::shownIn(const Group& parent) {
    // Looks at direct children only, and the first card that is not going wins.
    for (const Node& child : parent.children())
        if (const auto* state = child.attached<CardState>(); state && !state->isGoing)
            return state->shown;
    return {};
}

} // namespace plotmere
