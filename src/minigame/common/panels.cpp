/*
 * Builds the banners and question panels of the minigames. A `Panel` wraps its close icon and its
 * buttons in `answering`, so the first answer fades the panel out, removes it and only then runs
 * its action.
 */
#include "minigame/common/panels.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::minigame {
namespace {

// An empty tag: its presence on a panel's group says that an answer was given.
struct Answered {};

std::function<void()> answering(const Group& panel, std::function<void()> then) {
    return [panel, then = std::move(then)] {
        // The tag sits on the group that all the panel's buttons share, so a second press during
        // the 200 ms fade does nothing, whichever button it hits.
        if (panel.attached<Answered>())
            return;
        panel.attach<Answered>();
        // Stops a fade-in that may still be running, which would work against the fade-out.
        panel.cancelTweens();
        panel.to(200ms).alpha(0).easing(ease::inCubic).removeAtEnd().onComplete(then);
    };
}

} // namespace

Group addBanner(const ui::Kit& kit, const Group& parent, std::string_view key, Colour colour,
                Millis fadeTime) {
    const Group banner = parent.addGroup();
    // Has no size yet; the callback below sets it from the screen.
    const Shape strip = banner.addRect({}, {}).setFill(colour);
    ui::followScreen(kit, banner, [&kit, banner, strip] {
        banner.setPosition(kit.screen.centre());
        strip.setSize({2 * kit.screen.W, 40});
    });
    ui::addText(kit, banner, {}, kit.translate(key), {.size = 22, .width = 800});
    if (fadeTime > Millis{})
        banner.from(fadeTime).alpha(0);
    return banner;
}

void letPass(const Group& banner) {
    // The banner stays for 1.5 s, then takes 2 s to fade and is removed.
    banner.to(2s).alpha(0).delay(1500ms).removeAtEnd();
}

Panel::Panel(const ui::Kit& kit, const Group& parent, double width, std::string_view titleKey,
             std::function<void()> onClose)
    : group(ui::addCentredGroup(kit, parent)) {
    group.addRoundedRect({}, {width, 200}, 10).setFill(theme::UIFill).swallowTouches();
    ui::addText(kit, group, {0, -75}, kit.translate(titleKey),
                {.size = 32, .colour = theme::UIColour3, .width = 300, .font = theme::headingFont});
    kit.getImage(group, "close", {width / 2 - 30, -75}, Size{40, 40})
        .setFill(Colour::grey(0.3))
        .onTouchEnded(answering(group, std::move(onClose)));
}

void Panel::addButton(const ui::Kit& kit, double x, std::string_view key,
                      std::function<void()> onChosen) const {
    // The panel is 200 high around its centre, so y = 100 puts the button across the lower edge.
    ui::addButton(kit, group, {x, 100}, key, answering(group, std::move(onChosen)));
}

} // namespace plotmere::minigame
