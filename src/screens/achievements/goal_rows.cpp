/*
 * Draws one goal as a row: a bar, then a content group with the title, description, reward and
 * progress, and on top of that either stars or a tick. An unfinished challenge that names
 * buildings also gets a button, which hides the content and lays a strip over it with a picture of
 * each copy asked for. Closing the strip removes it and shows the same content again. Horizontal
 * positions mostly go through across(), so they stretch with the screen, while heights are fixed.
 */
#include "screens/achievements/goal_rows.hpp"

#include "engine/widgets/scroll_view.hpp"
#include "frame/core/building_spec.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/tiles/tile_graphics.hpp"
#include "screens/achievements/star_rating.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "screens/common/picture_list.hpp"
#include "screens/common/title_text.hpp"

namespace plotmere {
namespace {

/// The line of the reward, the progress bar and the button.
constexpr double footY = 115;
/// The height of a row's bar, whose middle is on y 71.
constexpr double barHeight = 140;
/// The pictures of the required buildings stand on y 110, under the title.
constexpr double shelfTop = 10;
constexpr double shelfHeight = 100;

} // namespace

void GoalRows::drawAchievement(const Goal& goal, const Group& row) const {
    newStarRating(kit, {across(750), 65}, addContent(goal, row)).setProgress(goal.stars, goal.fraction);
}

void GoalRows::drawChallenge(const Goal& goal, const Group& row) const {
    const Group content = addContent(goal, row);
    // A finished challenge gets the whole tick and returns early, so it has no wipe and no button
    // to its buildings.
    if (goal.isFinished) {
        kit.getImage(content, "yes1", {across(632), 75}).setScale(0.45).setFill(theme::UIColour6);
        return;
    }
    // The two pictures share one origin, so the coloured one covers the empty one exactly as far
    // as it is wiped in.
    const Group tick = content.addGroup({across(632), 50}).setScale(0.4);
    kit.getImage(tick, "yes0");
    wipeIn(kit.getImage(tick, "yes1").setFill(theme::UIColour6), goal.fraction);
    if (!goal.buildings.empty())
        addButton(content, "SHOW ME",
                  [this, &goal, row, content] { showRequiredBuildings(goal, row, content); });
}

void GoalRows::addTitle(const Goal& goal, const Group& parent) const {
    plotmere::addTitle(kit, parent, {across(50), 30}, kit.translate(goal.name),
                       {30, theme::UIColour5, 500, Align::left});
}

void GoalRows::addBar(const Group& parent) const {
    ui::addFadedBar(parent, {kit.screen.centreX, 71}, {kit.screen.W - 40, barHeight}, Colour::grey(0.15), 1);
}

Group GoalRows::addContent(const Goal& goal, const Group& row) const {
    addBar(row);
    // The bar goes into the row and not into this group, so a finished goal's texts fade to half
    // while the bar behind them keeps its strength.
    const Group content = row.addGroup().setAlpha(goal.isFinished ? 0.5 : 1);
    addTitle(goal, content);
    ui::addText(kit, content, {across(50), 60}, goal.description,
                {18, theme::UIColour1, 900, Align::left, ui::TextAnchor::top});
    // The foot of the row is left out for a finished goal, which has no next reward and no
    // progress to show.
    if (!goal.isFinished) {
        addReward(goal, content);
        addProgress(goal, content);
    }
    return content;
}

void GoalRows::addReward(const Goal& goal, const Group& content) const {
    cards::addLabel(kit, content, {across(50), footY}, kit.translate("reward"), {.room = 120});
    cards::addLabel(kit, content, {across(80) + 100, footY}, goal.reward,
                    {.size = 22, .colour = theme::UIColour2, .room = 200});
}

void GoalRows::addProgress(const Goal& goal, const Group& content) const {
    // The back spans 528 to 732 in content units and the full fill 530 to 730, which leaves a rim
    // of 2 at either end. The fill is anchored at its left edge, so scaling it in x makes it grow
    // to the right: at a fraction of 0.25 it ends at 580.
    const Point centre{across(630), footY};
    content.addRect(centre, {across(204), 30}).setFill(Colour::grey(0.25));
    // At a fraction of 0 there is no fill at all, as the animation would otherwise start from a
    // visible sliver.
    if (goal.fraction > 0)
        content.addRect({across(530), footY}, {across(200), 26})
            .setAnchor(0, 0.5)
            .setFill(getGradientFill(theme::UIColour5, engine::Towards::right, goal.fraction))
            .setXScale(0.01)
            .setAlpha(0)
            .to(500ms)
            .xScale(goal.fraction)
            .alpha(1);
    cards::addLabel(kit, content, {across(530) - 20, footY}, kit.translate("progress"),
                    {.size = 15, .align = Align::right, .room = 120});
    // Half the back's width past the fill's left edge, which is two points right of the back's centre.
    cards::addLabel(kit, content, {across(530 + 102), footY + 1}, " " + goal.progress,
                    {.align = Align::centre, .room = 200});
}

// SHOW ME and CLOSE both come through here, so they stand on the same spot of the row and one
// takes the other's place.
void GoalRows::addButton(const Group& parent, std::string_view key, std::function<void()> onRelease) const {
    ui::addButton(kit, parent, {kit.screen.W - 125, 115}, key, std::move(onRelease), {170, 40});
}

void GoalRows::showRequiredBuildings(const Goal& goal, const Group& row, const Group& content) const {
    // Hidden, as nothing of it would show through the panel that covers it.
    content.setVisible(false);
    const Group strip = row.addGroup();
    ui::addPanel(strip, {kit.screen.W - 44, barHeight}, {kit.screen.centreX, 71}, 1, 0)
        .setFill(theme::UIColour3);
    addBar(strip);

    // Some challenges ask for more buildings than the row has room for: they scroll rather than run off the
    // screen.
    const engine::ScrollView shelf(strip, {.topLeft = {40, shelfTop},
                                           .size = {kit.screen.W - 260, shelfHeight},
                                           .scrolling = engine::Scrolling::horizontal});
    // Each copy is given the width so far as its left edge, before its own width is added. The
    // delay is raised before the call, so the first copy appears after 100 ms, the second after
    // 200 ms and so on.
    double width = 0;
    Millis delay{};
    for (const RequiredCopy& copy : requiredCopies(goal.buildings, use.city))
        width += addRequiredCopy(copy, shelf.content(), width, delay += 100ms);
    // The scroll size is known only after the last copy, since the pictures differ in width.
    shelf.setScrollSize({width, shelfHeight});

    addTitle(goal, strip);
    // The content was only hidden, so it comes back as it was, with nothing to draw again. The
    // strip is drawn anew at each SHOW ME, and so reads what the city has at that moment.
    addButton(strip, "CLOSE", [strip, content] {
        strip.remove();
        content.setVisible(true);
    });
}

double GoalRows::addRequiredCopy(const RequiredCopy& copy, const Group& shelf, double left,
                                 Millis delay) const {
    // This refers to the spec behind the pointer and not to `copy`, which is gone when the
    // caller's loop ends. The tap handler keeps the reference, so the spec must outlive the strip.
    const BuildingSpec& building = *copy.building;
    const Group slot = shelf.addGroup();
    const BuildingPicture picture =
        addFittedPicture(use.pictures, slot, building, {}, {85, shelfHeight}, {.noEmitter = true});
    // The drawn width is held between 60 and 500, with a gap of 10 added. A building 200 wide at
    // scale 0.5 takes 110, so the first slot is centred on x 55 and the next one starts at 110.
    const double width = std::clamp(building.width * picture.group.xScale(), 60.0, 500.0) + 10;
    // The slot's origin is the middle of its lower edge, which is why the hit area below runs from
    // -shelfHeight up to 0.
    slot.setPosition({left + width / 2, shelfHeight});

    if (copy.isOwned) {
        setEffectWithin(picture.group, effects::grayscale());
        kit.getImage(slot, "yes1", {0, -30}).setScale(0.2).setFill(theme::UIColour6);
    } else {
        // Only a copy that the city lacks can be tapped, and its card opens at the build menu
        // target.
        cards::addHitArea(slot, {-width / 2, -shelfHeight, width / 2, 0})
            .onTap([this, &building](const engine::TapEvent&) {
                // The comma drops the result of the call and makes the handler return true.
                return use.showBuildingCard(screenGroup, building, ShowMeCard::Target::buildMenu), true;
            });
    }
    // The pop-up animates the slot and not the picture, whose own scale holds the fitted size.
    slot.setAlpha(0).setScale(0.01).to(500ms).alpha(1).scale(1).delay(delay).easing(ease::outBack);
    return width;
}

} // namespace plotmere
