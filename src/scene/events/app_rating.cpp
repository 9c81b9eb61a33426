/*
 * Tries again every second until the game is idle, then opens the rating box and records the
 * outcome. The box reports back through RatingListener; choosing stars and closing the box both
 * set appRated, which ends all further prompting.
 */
#include "scene/events/app_rating.hpp"

#include "frame/ui/scene_manager.hpp"
#include "render/world/view_state.hpp"
#include "scene/camera/camera.hpp"
#include "state/contact_support.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

void AppRating::promptAppRating() {
    // Drops a retry already waiting, so repeated calls don't leave several running.
    scope.cancelAll();
    if (use.gameStats.appRated || prompt)
        return;
    if (use.view.uiMode == UiMode::none && use.kit.vistrel.canOverlay)
        prompt = ui::rateAppBox(use.kit, use.device, use.settings, *this);
    else
        scope.after(1000ms, [this] { promptAppRating(); });
}

void AppRating::starsChosen(int stars) {
    // The touch on the star may have begun a gesture on the map beneath.
    use.camera.resetTouch();
    use.gameStats.appRatedValue = stars;
    use.gameStats.appRated = true;
}

void AppRating::feedbackWanted() {
    use.contactSupport.show();
}

void AppRating::promptClosed() {
    use.gameStats.appRated = true;
    use.recordKeeper.saveData();
}

} // namespace plotmere
