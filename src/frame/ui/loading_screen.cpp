/*
 * Builds the loading picture with its two text bars in a modal group, and later fades that group
 * out. `loadingImage` tells whether the screen is up, so `show` and `dismiss` both replace it.
 */
#include "frame/ui/loading_screen.hpp"

#include "frame/core/build.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

#include <fmt/core.h>

namespace plotmere::ui {

void LoadingScreen::show() {
    const Size screen = kit.display.visibleArea().size();
    // Without this, a second `show` would leave the earlier picture behind.
    loadingImage.remove();
    loadingImage = addModalGroup(kit);
    const Image picture = loadingImage.addImage("images/loading.jpg");
    // The larger ratio makes the picture cover the screen both ways, with a small margin: 1000 by
    // 600 over a 500 by 400 picture gives max(2, 1.5) + 0.05 = 2.05.
    picture.setScale(
        std::max(divideOr(screen.width, picture.width()), divideOr(screen.height, picture.height())) + 0.05);
    engine::blockInput(picture);

    const double bottom = screen.height / 2;
    for (const double height : {20, 130})
        addFadedBar(loadingImage, {0, bottom - height}, {screen.width, 40}, theme::UIColour3, 0.75);
    const TextStyle style{.size = 28, .width = 800, .font = theme::headingFont};
    addText(kit, loadingImage, {0, bottom - 20},
            fmt::format("v{}   -   {}", build::buildNumber, build::buildCode), style);
    status = addText(kit, loadingImage, {0, bottom - 132}, kit.translate("downloading data, please wait..."),
                     style);
    loadingImage.setAlpha(0).to(500ms).alpha(1);
}

bool LoadingScreen::dismiss() {
    // Emptying the member first makes `isShown` false as soon as the fade begins, and a second
    // call return false.
    const Group leaving = std::exchange(loadingImage, {});
    // A fade-in that is still running would otherwise work against the fade-out.
    leaving.cancelTweens();
    leaving.to(500ms).alpha(0).removeAtEnd();
    return leaving.isLive();
}

} // namespace plotmere::ui
