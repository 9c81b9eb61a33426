#include "scene/popups/reward_popups.hpp"

#include "frame/core/building_spec.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/top_bar.hpp"
#include "scene/play/city_play.hpp"
#include "scene/play/screen_capture.hpp"
#include "state/game_stats.hpp"

#include <algorithm>
#include <cmath>

namespace plotmere {

RewardPopups::RewardPopups(const ui::Kit& kit, const WorldLayers& layers, GameStats& gameStats,
                           ScreenCapture& capture, Camera& camera, MessageBar& messages, const CityPlay& play)
    : kit(kit),
      layers(layers),
      gameStats(gameStats),
      capture(capture),
      camera(camera),
      messages(messages),
      play(play),
      scope(kit.scheduler()) {}

Group RewardPopups::open(Millis fadeTime, std::function<void()> onLockTapped) {
    pause.cancel();
    gameStats.canOnFrame = false;
    camera.resetTouch();
    capture.setScreenCapture();

    // Its lock takes touches from the first frame, while the fade still holds it transparent: a tap that
    // reached the bars would open a screen above the pop-up, and the back key is ignored while one is up.
    popup = ui::addCentredGroup(kit, layers.popupDisplayGroup).setHitTestable(true);
    const Shape lock = ui::createScreenLock(kit, popup, 0.5);
    lock.onTouchEnded(std::move(onLockTapped)).from(600ms).alpha(0);
    markBackdrop(lock);
    popup.from(fadeTime).alpha(0);
    return popup;
}

void RewardPopups::showContents(std::function<void()> layOut) {
    // On a screen 540 high the lower lines and buttons lie over the bar; on a taller one they may not.
    ui::followScreen(kit, popup, [this, shown = popup, layOut = std::move(layOut)] {
        if (layOut)
            layOut();
        messages.coverWith(shown);
    });
}

void RewardPopups::close(std::function<void()> onGone) {
    const Group leaving = std::exchange(popup, {});
    if (!leaving)
        return;
    capture.removeScreenCapture();
    leaving.cancelTweens();
    leaving.to(150ms).alpha(0).removeAtEnd().onComplete([this, onGone = std::move(onGone)] {
        // A city hidden meanwhile, for a visit say, waits for the start of play in the next one; until then
        // the back key is to leave alone the screen that is loading it.
        pause = scope.after(750ms, [this] {
            if (play.isPlaying())
                gameStats.canOnFrame = true;
        });
        messages.uncover();
        onGone();
    });
}

void RewardPopups::addSunburst(Point centre) const {
    const Image rays = kit.getImage(popup, "sunburstiap", centre);
    ui::followScreen(kit, rays, [this, rays] {
        const double reach = 1.2 * kit.screen.W;
        rays.setSize({reach, reach});
    });
    rays.setEffect(effects::grayscale()).setAlpha(0).to(600ms).alpha(0.5);
    markBackdrop(rays);
}

Group RewardPopups::addTitle(const Group& parent, Point position, std::string_view text, double xScale,
                             double yScale) const {
    const Group title = parent.addGroup(position).setScale(xScale, yScale);
    const ui::ShadowedText lines(title, {.text = text, .font = theme::blackFont, .size = 60}, {1.5, 3},
                                 Colour::grey(0.05, 0.8));
    lines.text.setFill(Gradient{engine::white, Colour{1, 0.82, 0.35}});
    return title;
}

double RewardPopups::clearOfTheFigures(double y, double yScale) const {
    return std::max(y, TopBar::figuresBottom - kit.screen.H / 2 + titleHalfHeight * yScale);
}

void RewardPopups::addLine(const Group& parent, Point position, std::string_view text, double size,
                           std::string_view font) const {
    const ui::ShadowedText lines(
        parent,
        {.text = text, .position = position, .font = font.empty() ? kit.textFont() : font, .size = size},
        {1, 1.5}, Colour::grey(0, 0.8));
    // A line beside the button has the room from there to the edge of the screen, which a scaled parent
    // measures in its own units.
    constexpr double margin = 10;
    const double scale = parent.localToContent({1, 0}).x - parent.localToContent({}).x;
    const double fromCentre = std::abs(parent.localToContent(position).x - kit.screen.centre().x);
    const double room = std::min(880.0, (kit.screen.W - 2 * (fromCentre + margin)) / scale);
    for (const Text& line : {lines.shadow, lines.text})
        line.shrinkToFit({room, 100});
}

double scaleToShow(const BuildingSpec& row, Size room, double singleTileScale) {
    return std::min(row.size == 1 ? singleTileScale : room.width / row.width, room.height / row.height);
}

} // namespace plotmere
