/*
 * Plays the game's own advert as if it came from a network: a full-screen poster, a tip and a
 * countdown of ten seconds. `start` must come first, since it stores the listener that loading and
 * closing report to. `show` builds everything within the group `advert`, so removing that group
 * ends the advert, and `secondsLeft` decides at closing whether the reward was earned.
 */
#include "screens/adverts/house_adverts.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr int advertSeconds = 10;

constexpr auto tips = std::to_array<std::string_view>({
    "parks and trees clean the air and make your residents happier",
    "sell spare power and water on the trading page of your statistics",
    "visit other cities from the leaderboards for new ideas",
    "upgrade a building to get more from the same land",
});

} // namespace

void HouseAdverts::start(AdListener& newListener) {
    // The listener is stored before it is told, because its answer may be a `load`, which uses the
    // pointer.
    listener = &newListener;
    listener->started();
}

void HouseAdverts::show(int, bool) {
    advert.remove();
    advert = kit.display.systemLayer().addGroup(kit.screen.centre());
    ui::createScreenLock(kit, advert, 1);
    addPoster();

    // In the corners of the window, whatever its shape.
    const Group closer = advert.addGroup();
    closer.addCircle({}, 24).setFill(Colour::grey(0, 0.6)).onTouchEnded([this] { close(); });
    kit.getImage(closer, "close", {}, Size{40, 40});
    const Group pill = advert.addGroup();
    pill.addRoundedRect({}, {300, 44}, 22).setFill(Colour::grey(0, 0.6));
    countdown = ui::addText(kit, pill, {}, "", {.size = 18, .width = 0});
    ui::followScreen(kit, advert, [&kit = kit, closer, pill] {
        // Positions count from the screen's centre. At 1024 by 768 the cross is at (476, -348) and
        // the pill at (-346, -348), so that its 300 width starts 16 from the left edge.
        const Point corner{kit.screen.W / 2 - 36, 36 - kit.screen.H / 2};
        closer.setPosition(corner);
        pill.setPosition({-corner.x + 130, corner.y});
    });
    ui::onBackKey(kit, advert, [this] { close(); });

    countDown(advertSeconds);
    // The first call shows 10, and ten ticks then lead down to 0. The timer belongs to the
    // advert's scope, not to the object, as it must not count on after closing.
    advert.scope().every(
        1s, [this] { countDown(secondsLeft - 1); }, advertSeconds);
    advert.from(200ms).alpha(0);
}

void HouseAdverts::addPoster() {
    // The picture covers the window, whatever its shape, and slowly grows within its group.
    const Group poster = advert.addGroup();
    const Image town = poster.addImage("images/loading.jpg");
    ui::followScreen(kit, poster, [&kit = kit, poster, town] {
        const Size screen = kit.screen.size();
        // The larger ratio makes the picture cover both sides: one of 1200 by 800 on a 1024 by 768
        // screen gets 0.96 and spills over in width. The lower bound of 1.0 prevents a division by
        // zero. Scaling the group leaves the picture's own scale to the slow growth.
        poster.setScale(std::max(screen.width / std::max(town.width(), 1.0),
                                 screen.height / std::max(town.height(), 1.0)));
    });
    town.setFill(Colour::grey(0.55)).to(1s * advertSeconds).scale(1.15).easing(ease::outSine);
    advert.addImage("images/logo.png")
        .setY(-50)
        .setScale(0.5)
        .from(700ms)
        .scale(0.3)
        .alpha(0)
        .easing(ease::outBack);
    ui::addFadedBar(advert, {0, 140}, {900, 56}, theme::UIColour3, 0.85);
    // The tips take turns, one for each advert shown, and the fifth advert starts again with the
    // first.
    ui::addText(kit, advert, {0, 140}, kit.translate(tips[shownCount++ % tips.size()]),
                {.size = 21, .width = 800});
}

void HouseAdverts::countDown(int seconds) {
    secondsLeft = seconds;
    countdown
        .setText(seconds > 0 ? kit.translate("your reward in <> seconds", seconds)
                             : kit.translate("reward earned!"))
        .shrinkToFit({280, 40});
    // Zero is reached just once, at the last tick, so a single button is added.
    if (seconds == 0)
        ui::newButton(kit, {.group = advert,
                            .position = {0, 215},
                            .text = kit.translate("COLLECT"),
                            .font = kit.textFont(),
                            .size = 14,
                            .isPurchase = true,
                            .onRelease = [this] { close(); }});
}

void HouseAdverts::close() {
    advert.remove();
    // Closing by cross, back key or button ends here; the reward is earned only if the countdown
    // has reached 0.
    listener->closed(secondsLeft == 0);
}

} // namespace plotmere
