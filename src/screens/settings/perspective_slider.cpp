#include "frame/core/numbers.hpp"
#include "frame/ui/slider.hpp"
#include "frame/ui/texts.hpp"
#include "render/world/renderer.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
#include "scene/play/screen_capture.hpp"
#include "screens/settings/pages.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

class PerspectiveSlider {
public:
    PerspectiveSlider(const SettingsPage& page, const Group& panel)
        : use(page.use),
          popup(page.popup),
          above(page.above),
          row(panel.parent()),
          panel(panel),
          placeInRow(panel.position()),
          centreTile(use.camera.centreTile()) {
        const ui::Kit& kit = use.kit;
        panel.addRoundedRect({}, {780, 96}, 10)
            .setFill(theme::UIColour3.withAlpha(0.8))
            .setStroke(1, theme::UIColour4);
        for (const auto& [x, label] : {std::pair{-320.0, "minimum"}, {0, "normal"}, {320, "maximum"}})
            ui::addText(kit, panel, {x, -24}, kit.translate(label),
                        {.colour = theme::UIColour2, .width = 130});
        ui::newSlider(kit, {.group = panel,
                            .centre = {0, 14},
                            .width = 670,
                            .value = (1 - use.gameStats.yScaleOffset) * 500,
                            .listener = [this](const ui::SliderEvent& event) { slide(event); }});
        // The screen is made afresh for the new shape, with a slider of its own that the finger does not
        // hold: the drag ends here as a lift of the finger would end it, before the city is taken again.
        kit.display.resized.connect(panel.scope(), [this] {
            if (!isCityShown)
                return;
            if (std::exchange(isHeld, false))
                squash(lastValue, 100);
            popup.cancelTweens();
            popup.setAlpha(1);
            freezeCity();
        });
    }

private:
    void slide(const ui::SliderEvent& event) {
        if (event.phase == TouchPhase::began) {
            isHeld = true;
            use.layers.masterDisplayGroup.setPosition(use.kit.screen.centre());
        } else if (isHeld && event.phase == TouchPhase::moved) {
            lastValue = event.value;
            showCity();
            squash(event.value, 1000);
            const bool isFar = std::abs(event.value - lastRendered) > 10;
            lastRendered = isFar ? event.value : lastRendered;
            use.renderer.preRender(isFar);
        } else if (std::exchange(isHeld, false)) {
            squash(event.value, 100);
            popup.cancelTweens();
            popup.to(panel.scope(), 150ms).alpha(1).onComplete([this] { freezeCity(); });
        }
    }

    void squash(double value, double precision) const {
        use.gameStats.yScaleOffset = mclamp(std::floor((1 - value / 500) * precision) / precision, 0.8, 1);
        use.camera.setZoom(use.camera.zoom());
    }

    void showCity() {
        if (panel.parent() != above) {
            const Point onScreen = panel.localToContent();
            above.insert(panel.setPosition(onScreen));
            use.screenCapture.removeScreenCapture();
            isCityShown = true;
        } else if (popup.alpha() < 1) {
            return;
        }
        popup.cancelTweens();
        popup.to(150ms).alpha(0);
    }

    void freezeCity() {
        isCityShown = false;
        use.camera.centreOn(centreTile);
        row.insert(panel.setPosition(placeInRow));
        use.screenCapture.setScreenCapture();
    }

    const SettingsNeeds& use;
    Group popup;
    Group above;
    Group row;
    Group panel;
    Point placeInRow;
    TilePos centreTile;
    double lastRendered = 50;
    /// Of the slider, as the finger last moved it.
    double lastValue = 0;
    bool isHeld = false;
    /// From the first move of a drag until the city has been taken again.
    bool isCityShown = false;
};

} // namespace

void addPerspectiveSlider(const SettingsPage& page) {
    const Group row = page.writer.addRow(110);
    const Group panel = row.addGroup({page.writer.width / 2, 0});
    // It leaves the page during a drag, but must not outlive it.
    panel.endWith(row.scope());
    panel.attach<PerspectiveSlider>(page, panel);
}

} // namespace plotmere
