/*
 * Builds the settings page that offers the two kinds of reset, and the box of details that an info
 * icon opens. A tap on a card starts the reset wizard and a tap on its icon opens the box, both in
 * the group above the page, so they do not go when the page is cleared. The box carries its
 * translation key as an attachment. That lets shownResetDetails find an open box among the
 * children of a group, so that a screen made afresh can open it again.
 */
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "screens/settings/pages.hpp"
#include "screens/settings/reset_wizard.hpp"

namespace plotmere {
namespace {

struct ResetOffer {
    ResetMode mode;
    std::string_view description;
    std::string_view details;
};

// The tap handlers keep references to these entries, and an open box keeps a view of its key, so
// the table has to last as long as the program.
constexpr ResetOffer offers[] = {
    {ResetMode::easy,
     "choose this option to remove only your current city and generate a new landscape. this is most likely "
     "the option you want",
     "keeps your player level, resources, unlocked buildings, warehouse contents, and unlocked land. you'll "
     "start fresh on a new landscape but retain all of these"},
    {ResetMode::hard,
     "choose this option to reset the whole game. all your progress and city data are erased and you return "
     "to day one",
     "the game restarts at player level 1, with all resources and progress back where they began"},
};

/// Attached to the box of details.
struct DetailsShown {
    std::string_view details;
    bool isGoing = false;
};

} // namespace

void showResetDetails(const ui::Kit& kit, const Group& parent, std::string_view details) {
    const Group box = parent.addGroup(kit.screen.centre());
    box.attach<DetailsShown>(details);
    // The mark is set before the fade starts. For the next 150 ms the box is still a child of
    // `parent`, and without the mark a screen made in that time would bring back a box that the
    // player has just closed.
    ui::createScreenLock(kit, box, 0.2).setFill(engine::black).onTouchEnded([box] {
        box.attached<DetailsShown>()->isGoing = true;
        box.to(150ms).alpha(0).removeAtEnd();
    });
    box.addRoundedRect({}, {600, 130}, 10).setFill(theme::UIFill);
    kit.getImage(box, "close", {275, -42}, Size{40, 40}).setFill(Colour::grey(0.3));
    ui::addText(kit, box, {}, kit.translate(details), {.size = 15, .colour = theme::UIColour3, .width = 500});
    box.from(150ms).alpha(0).delay(200ms);
}

std::optional<std::string_view> shownResetDetails(const Group& parent) {
    for (const Node& child : parent.children())
        if (const auto* shown = child.attached<DetailsShown>(); shown && !shown->isGoing)
            return shown->details;
    return {};
}

void addResetPage(const SettingsPage& page) {
    PageWriter& writer = page.writer;
    const SettingsNeeds& use = page.use;
    writer.addHeading("reset your game?");
    writer.addNote("this will remove your current city and generate a new landscape. the game will guide you "
                   "through the options",
                   16);
    for (const ResetOffer& offer : offers) {
        // The handlers copy `above` and refer to `use`, which belongs to the screen. They must not
        // hold `page` or `writer`, which last only while the page is being built.
        const Group card = writer.addCard(
            {"reset", nameOf(offer.mode), offer.description, 130, 30, theme::UIColour2},
            [&use, &offer, above = page.above] { showResetWizard(use, above, {.mode = offer.mode}); });
        use.kit.getImage(card, "info", {writer.width - 32, -42}, Size{35, 35})
            .onTap([&use, &offer, above = page.above](const engine::TapEvent&) {
                showResetDetails(use.kit, above, offer.details);
                return true;
            });
    }
}

} // namespace plotmere
