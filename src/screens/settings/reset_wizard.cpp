/*
 * Runs the dialog that leads to a reset, as up to three steps stacked in one group, each covering
 * the one before. The handlers write into a single ResetChoices, which shownResetWizard copies out
 * so that a later wizard can be opened at the same point. Next builds a step on top, and back
 * fades the top one away and uncovers the one below. The terrain is generated when the preview is
 * first built, then drawn, kept and handed over on confirming as one shared object. A busy flag
 * shared by the steps holds back their buttons while one step gives way to another.
 */
#include "screens/settings/reset_wizard.hpp"

#include "engine/core/files.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/slider.hpp"
#include "frame/ui/texts.hpp"
#include "render/caches/ground_buffer.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/settings/terrain_preview.hpp"
#include "state/game_stats.hpp"

#include <fmt/core.h>

namespace plotmere {
namespace {

// Also the number of the preview step. addStep compares against it to drop the terrain and to
// shorten the fade, while addPreviewStep passes 3 itself, so the two must agree.
constexpr int stepCount = 3;
constexpr Size panelSize{800, 400};
// Counted down from the middle of the panel. At a panel height of 400 this is its lower edge, so
// half of a button stands out below, where the panel of the next step does not cover it.
constexpr double buttonsY = 200;
/// The city map keeps its picture in the same file.
constexpr std::string_view previewFile = "render.jpg";
constexpr std::string_view warningKey =
    "this will remove your current city and generate a new landscape.\nare you sure you want to continue?";

// In the order of the strip. The swatches are laid out 90 apart, so these 61 entries make a strip
// 5490 long, with the last centre at 45 + 60 * 90 = 5445.
constexpr auto groundSwatches =
    std::to_array({0,  38, 35, 52, 53, 54, 13, 24, 51, 56, 55, 32, 58, 57, 27, 33, 34, 14, 23, 12, 25,
                   30, 37, 17, 1,  2,  10, 11, 42, 20, 59, 22, 36, 4,  29, 16, 15, 21, 31, 46, 47, 36,
                   44, 3,  9,  28, 5,  40, 7,  43, 44, 41, 26, 19, 18, 45, 48, 49, 50, 6,  8});

// Attached to its own group, which is how shownResetWizard finds it. The handlers hold `this`, and
// the sliders hold references into `choices`, so the object must stay in place while its steps are
// up.
class ResetWizard {
public:
    /// Past the first step it opens at once, as the wizard that it stands for was.
    ResetWizard(const SettingsNeeds& use, const Group& wizard, ResetChoices choices)
        : use(use), kit(use.kit), wizard(wizard), choices(std::move(choices)) {
        ui::createScreenLock(kit, wizard, 0.3);
        // Read before any step is built, because addStep overwrites the step as it goes. With 3,
        // all three steps are stacked again and the step ends at 3; the lower ones are needed
        // because back only uncovers what lies beneath. `this->` matters here: the parameter of
        // the same name hides the member and has been moved from.
        const int reached = std::exchange(this->choices.step, 1);
        addLandscapeStep();
        if (reached >= 2) {
            landscapeNext.setVisible(false);
            addGroundStep();
        }
        if (reached >= 3)
            addPreviewStep();
        if (reached == 1)
            wizard.from(200ms).alpha(0).easing(ease::inQuad);
    }

    /// Empty once it is going.
    std::optional<ResetChoices> shown() const {
        // The step turns 0 as soon as step 1 is left, while the group is still fading, so a
        // closing wizard is not opened again. The copy shares the terrain, so a wizard made from
        // it shows the same map.
        return choices.step > 0 ? std::optional(choices) : std::nullopt;
    }

private:
    /// Covers the step before it.
    Group addStep(int number) {
        choices.step = number;
        const Group step = wizard.addGroup();
        ui::createScreenLock(kit, step, 0);
        step.addRoundedRect({}, panelSize, 10).setFill(theme::UIColour3).setStroke(2, theme::UIColour4);
        ui::addTextNoWidth(kit, step, {0, -170},
                           kit.translate(nameOf(choices.mode)) + "  -  " +
                               kit.translate("<> of <>", number, stepCount),
                           32, theme::UIColour5);

        // Leaving step 1 closes the whole wizard; the others take only their own panel away.
        const Group leaving = number == 1 ? wizard : step;
        // Serves both the cross and the previous arrow. The exchange lets one tap through and
        // drops further ones until the fade has ended, so a step cannot be left twice.
        const auto back = [this, leaving, number, time = number == stepCount ? 100ms : 200ms] {
            if (std::exchange(isBusy, true))
                return;
            if (number == 2)
                landscapeNext.setVisible(true);
            // Water, trees, ground and landscape may change before the preview is opened again. If
            // the terrain stayed, addPreviewStep would show it in place of a map made from the new
            // choices. The wait before confirming starts over as well.
            if (number == stepCount) {
                choices.terrain.reset();
                choices.canConfirm = false;
            }
            // Set at the start of the fade, so that a wizard copied meanwhile opens on the step
            // being uncovered.
            choices.step = number - 1;
            leaving.to(time).alpha(0).removeAtEnd().onComplete([this] { isBusy = false; });
        };
        kit.getImage(step, "close", {368, -170}, Size{50, 50}).onTouchEnded(back);
        if (number > 1)
            addArrowButton(step, -200, "previous", back);
        return step;
    }

    // The flag is only read here, not set: `back` takes it by its own exchange and would return at
    // once if it were already set.
    ui::Button addArrowButton(const Group& step, double x, std::string_view icon,
                              std::function<void()> action) {
        return ui::newButton(kit, {.group = step,
                                   .position = {x, buttonsY},
                                   .icon = icon,
                                   .onRelease = [this, action = std::move(action)] {
                                       if (!isBusy)
                                           action();
                                   }});
    }

    // `y` is the middle of the strip, measured from the middle of the panel. For y 62 and a size
    // of 796 by 60, the top left corner is at (-398, 32).
    engine::ScrollView addStrip(const Group& step, double y, Size size, double length) const {
        const engine::ScrollView strip(step, {.topLeft = {-size.width / 2, y - size.height / 2},
                                              .size = size,
                                              .scrolling = engine::Scrolling::horizontal});
        strip.setScrollSize({length, size.height});
        return strip.setMask(
            {kit.display.textures().picture("images/assets/addtransportmask.png"), {}, size});
    }

    void addLandscapeStep() {
        const Group step = addStep(1);
        ui::addText(kit, step, {0, -130}, kit.translate("select your landscape..."),
                    {.size = 20, .colour = theme::UIColour2});
        const Group strip = addStrip(step, -5, {800, 240}, 1905).content();
        // Landscapes count from 1, so the centres are 130, 365, 600 and so on. An eighth would
        // stand at 1775, which leaves the same margin of 130 at the end of a strip of 1905.
        const auto cardX = [](int type) { return 130 + 235.0 * (type - 1); };
        const Shape bar = strip.addRect({cardX(static_cast<int>(choices.landscape)), 212}, {200, 6})
                              .setFill(theme::UIColour2);
        for (int type = 1; type <= landscapeCount; ++type) {
            const Group card = strip.addGroup({cardX(type), 105}).setScale(0.9);
            card.addImage(fmt::format("images/assets/reset/{}.png", type),
                          Size{250, 125 * use.gameStats.yScaleOffset});
            ui::addText(kit, card, {0, 90}, kit.translate(nameOf(static_cast<Landscape>(type))),
                        {.size = 19, .width = 240});
            card.onTap([this, bar, card, type](const engine::TapEvent&) {
                choices.landscape = static_cast<Landscape>(type);
                bar.setX(card.x());
                return true;
            });
        }
        step.addRect({0, 140}, {800, 60}).setFill(Colour{0.6, 0.2, 0.2});
        ui::addText(kit, step, {0, 140}, kit.translate(warningKey), {.width = 780});
        landscapeNext = addArrowButton(step, 200, "next", [this] {
            landscapeNext.setVisible(false);
            addGroundStep();
        });
    }

    // The listener keeps the reference to `value` and writes the rounded number at each event,
    // 12.6 as 13. `value` must therefore outlive the step, as the members of `choices` do.
    void addSliderRow(const Group& step, double y, const std::string& name, int& value) const {
        ui::addText(kit, step, {0, y - 26}, name, {.size = 20, .width = 300});
        ui::addText(kit, step, {-310, y - 24}, kit.translate("minimum"),
                    {.size = 14, .colour = theme::UIColour2, .width = 150, .align = Align::left});
        ui::addText(kit, step, {310, y - 24}, kit.translate("maximum"),
                    {.size = 14, .colour = theme::UIColour2, .width = 150, .align = Align::right});
        ui::newSlider(kit, {.group = step,
                            .centre = {0, y},
                            .width = 640,
                            .value = static_cast<double>(value),
                            .listener = [&value](const ui::SliderEvent& event) {
                                value = static_cast<int>(std::lround(event.value));
                            }});
    }

    void addGroundStep() {
        const Group step = addStep(2);
        addSliderRow(step, -92, kit.translate("water"), choices.water);
        addSliderRow(step, -16, kit.translate("trees"), choices.trees);

        const engine::ScrollView strip = addStrip(step, 62, {796, 60}, 90.0 * groundSwatches.size());
        const Shape bar = strip.content().addRect({0, 56}, {80, 4}).setFill(theme::UIColour2);
        double x = 45;
        for (const int number : groundSwatches) {
            kit.getImage(strip.content(), fmt::format("texture{}", number), {x, 27},
                         Size{1.4 * map::tileW, 1.4 * map::tileH * use.gameStats.yScaleOffset})
                .setFill(Colour::grey(0.8))
                .onTap([this, bar, number, x](const engine::TapEvent&) {
                    choices.ground = number;
                    bar.setX(x);
                    return true;
                });
            // The loop does not stop at a match. 36 and 44 each stand twice in the strip, so when
            // the step is built the bar goes to the later of the two.
            if (number == choices.ground)
                bar.setX(x);
            x += 90;
        }
        strip.scrollToPosition(choices.groundStripPosition);

        ui::addText(kit, step, {0, 140}, kit.translate(warningKey),
                    {.size = 15, .colour = theme::UIColour2, .width = 780});
        // The strip's position is kept because a wizard opened at step 3 builds this step again
        // beneath it. The busy flag is set before the preview is built, since generating and
        // drawing the map come first, and addPreviewStep clears it once the panel is visible.
        addArrowButton(step, 200, "next", [this, strip] {
            choices.groundStripPosition = strip.getContentPosition();
            isBusy = true;
            addPreviewStep();
        });
    }

    void addPreviewStep() {
        const Group step = addStep(3).setAlpha(0);
        step.scope().after(100ms, [this, step] {
            step.setAlpha(1);
            isBusy = false;
        });
        // A terrain is already there when the wizard is opened again at this step. Generating
        // draws on the random source, so a second call could give a map other than the one the
        // player has been looking at.
        if (!choices.terrain)
            choices.terrain =
                std::make_shared<const Terrain>(generateNewMap(use.random, choices.water, choices.landscape));
        // A share of its own for the confirm handler, since `back` empties `choices.terrain` while
        // this step is still fading out.
        const std::shared_ptr<const Terrain> terrain = choices.terrain;
        addPreview(step, *terrain);
        const ui::Button confirm = ui::newButton(
            kit, {.group = step,
                  .position = {200, buttonsY},
                  .text = kit.translate("CONFIRM"),
                  .font = kit.textFont(),
                  .size = 14,
                  .isPurchase = true,
                  .disabled = !choices.canConfirm,
                  .onRelease = [this, terrain] {
                      // Nothing is confirmed while the step appears or fades. Trees and ground had
                      // no part in generating the terrain, so they go along in the result.
                      if (!isBusy)
                          use.overlays.close(result::Reset{
                              {*terrain, choices.mode, choices.water, choices.trees, choices.ground}});
                  }});
        // Long enough that no double tap throws a city away.
        if (!choices.canConfirm)
            step.scope().after(3s, [this, confirm] {
                choices.canConfirm = true;
                confirm.setActive();
            });
    }

    /// The preview is also kept as a file, from which it comes back after a suspension, in which a device
    /// may have dropped the picture.
    void addPreview(const Group& step, const Terrain& terrain) const {
        const Group preview = step.addGroup({0, 15});
        const Image picture = addTerrainPreview(preview, terrain, use.groundBuffer.getTexture(choices.ground),
                                                use.gameStats.yScaleOffset);
        // Under the picture, so that the copy is saved on the panel's colour.
        preview.addRect({}, picture.size()).setFill(theme::UIColour3).toBack();
        // Waits the same 100 ms for which addPreviewStep keeps the step invisible. At half the
        // pixel scale the copy has about a quarter of the pixels.
        step.scope().after(100ms, [this, preview] {
            engine::Display& display = kit.display;
            const engine::Pixels copy = display.capture(
                preview, Bounds::around(preview.position(), preview.size()), display.pixelScale() / 2);
            // Without the file the preview is only not restored after a suspension.
            std::ignore = use.files.write(engine::Folder::temporary, previewFile, engine::encodeJpeg(copy));
        });
        // The step can outlive its picture, since an earlier resume may have removed it. If the
        // file cannot be loaded, the picture goes and the plain panel colour beneath it remains.
        kit.input.resumed.connect(step.scope(), [this, picture] {
            if (!picture.isLive())
                return;
            const Picture saved = kit.display.textures().picture(engine::Folder::temporary, previewFile);
            if (saved)
                picture.setPicture(saved);
            else
                picture.remove();
        });
    }

    const SettingsNeeds& use;
    const ui::Kit& kit;
    Group wizard;
    /// The step is 0 once the wizard is going.
    ResetChoices choices;
    /// Step 1's, hidden while step 2 is open.
    ui::Button landscapeNext;
    /// While a step fades out.
    bool isBusy = false;
};

} // namespace

std::string_view nameOf(ResetMode mode) {
    return mode == ResetMode::easy ? "easy reset" : "hard reset";
}

void showResetWizard(const SettingsNeeds& use, const Group& parent, ResetChoices choices) {
    const Group wizard = parent.addGroup(use.kit.screen.centre());
    wizard.attach<ResetWizard>(use, wizard, std::move(choices));
}

// A wizard that is fading out yields nothing and the search goes on, so a newer one beside it in
// `parent` is still found.
std::optional<ResetChoices> shownResetWizard(const Group& parent) {
    for (const Node& child : parent.children())
        if (const auto* wizard = child.attached<ResetWizard>())
            if (std::optional<ResetChoices> shown = wizard->shown())
                return shown;
    return {};
}

} // namespace plotmere
