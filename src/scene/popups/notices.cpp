/*
 * Puts up the notices with two shared helpers: whenPlaying holds a box back until the record is
 * loaded, and showAlarm lays out a box with a red title and a single button. checkVersion chooses
 * between the offer to read what is new, which has two buttons, and the alarm about an old
 * version. Where a notice tells of a newer record or save, run.customerDebug is set at once and
 * not with the box, so it already holds while the box is waiting. The timers belong to the
 * object's own scope, and their callbacks use its members.
 */
#include "scene/popups/notices.hpp"

#include "engine/core/device.hpp"
#include "frame/core/build.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/texts.hpp"
#include "scene/popups/save_description.hpp"
#include "state/game_stats.hpp"
#include "state/server_records.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

constexpr double buttonsY = 125;
constexpr double alarmWidth = 600, newerSaveWidth = 650;
/// The notices' headings are smaller than the titles of other boxes.
constexpr double updateTitle = 22, oldVersionTitle = 20, newerSaveTitle = 22, noDataTitle = 22;
// Used as a translation key, so its wording has to stay the same as in the translations.
constexpr std::string_view savingIsOff = "saving has been disabled to protect your city.";
/// A notice takes longer to go than a message box.
constexpr Millis fadeOut = 200ms;

// Hands on the result of close, by which the YES button decides whether to go on.
bool closeNotice(const ui::DialogBox& box) {
    return box.close({}, fadeOut);
}

// The platform is tested before the store, so iOS gets the Apple text whatever its store says, and
// everything that is neither iOS nor Amazon gets the Google text.
std::string updateAdvice(const ui::Kit& kit, const engine::DeviceInfo& device) {
    if (device.platform == engine::Platform::ios)
        return kit.translate("please update your game from the Apple app store.");
    if (device.store == engine::Store::amazon)
        return kit.translate("please update your game from the Amazon store.");
    return kit.translate("please update your game from the Google play store.");
}

} // namespace

void Notices::checkVersion() {
    // With build 12, a record from 11 leads to the update notice, one from 13 to the alarm, and
    // one from 12 to nothing.
    if (gameStats.currentVersion < build::version) {
        whenPlaying([this] { showUpdateNotice(); });
    } else if (gameStats.currentVersion > build::version) {
        // Set before the wait: whenPlaying may put the box off for many half seconds, and saving
        // must not stay on until then.
        run.customerDebug = true;
        whenPlaying([this] { showOldVersionNotice(); });
    }
}

// Runs `show` within this call if the record is loaded, and otherwise tries again every 500 ms
// without limit. Each retry passes on a copy, as the captures of the lambda are const.
void Notices::whenPlaying(std::function<void()> show) {
    if (gameStats.loaded)
        show();
    else
        scope.after(500ms, [this, show = std::move(show)] { whenPlaying(show); });
}

void Notices::showUpdateNotice() {
    const auto decline = [](const ui::DialogBox& box) { closeNotice(box); };
    const ui::DialogBox box(kit, "GAME UPDATED", theme::UIColour3, decline, alarmWidth, updateTitle);
    const auto addLine = [&](double y, std::string_view text, double size) {
        ui::addText(kit, box.asGroup(), {0, y}, text,
                    {.size = size, .colour = theme::UIColour3, .width = 540});
    };
    addLine(-35, fmt::format("{}    v{}", kit.translate("new version"), build::buildNumber), 16);
    addLine(-8, fmt::format("{}: {}", kit.translate("build"), build::buildCode), 14);
    addLine(45, kit.translate("Would you like to see what's new?"), 16);
    ui::addButton(kit, box.asGroup(), {-120, buttonsY}, "NO", [decline, box] { decline(box); });
    // The page is opened only if closeNotice returns true, and after 500 ms, by when the fade of
    // 200 ms is over.
    ui::addButton(kit, box.asGroup(), {120, buttonsY}, "YES", [this, box] {
        if (closeNotice(box))
            scope.after(500ms, [this] { device.openOwnUrl(settings.changeLogUrl); });
    });
}

void Notices::showOldVersionNotice() {
    showAlarm("old version detected", alarmWidth, oldVersionTitle,
              {kit.translate("this version is not the latest version."), updateAdvice(kit, device.info()),
               kit.translate(savingIsOff)});
}

void Notices::showNewerSaveNotice(const LastDevice& last) {
    run.customerDebug = true;
    // The family, the level and the date fill the three <> in this order, so a translation has to
    // keep to it.
    showAlarm("newer save detected", newerSaveWidth, newerSaveTitle,
              {kit.translate("Last played on an <> at level <> on <>.", describeDeviceFamily(last.device),
                             last.level, formatSaveDate(last.currentGameTime, kit.language.getLanguage())),
               kit.translate("Please restart the game to load your latest progress."),
               kit.translate(savingIsOff)});
}

void Notices::showNoCityWarning() {
    // run.gameOnline is read when the box is made, not when the warning is asked for, so the text
    // fits the connection at that moment.
    whenPlaying([this] {
        showAlarm(
            "no data", alarmWidth, noDataTitle,
            {kit.translate("your city could not be loaded."),
             run.gameOnline
                 ? kit.translate(
                       "the game tried to repair but failed — this may be due to a mismatch or corruption.")
                 : kit.translate("the game tried to repair but failed, most likely because you're offline."),
             kit.translate("still seeing this? contact our support team!")});
    });
}

void Notices::showOutdatedMapWarning() {
    whenPlaying([this] {
        showAlarm("newer save detected", newerSaveWidth, newerSaveTitle,
                  {kit.translate("Please restart the game to load your latest progress."),
                   kit.translate(savingIsOff)});
    });
}

void Notices::showAlarm(std::string_view title, double width, double titleSize,
                        std::initializer_list<std::string> paragraphs) {
    // The paragraphs are joined here because the list they come in does not outlive the call,
    // while the timer fires later. The title is kept only as a view, so callers must pass text
    // that lasts, such as a literal.
    scope.after(500ms, [this, title, width, titleSize,
                        body = fmt::format("{}", fmt::join(paragraphs, "\n\n"))] {
        const ui::DialogBox box(
            kit, title, {0.8, 0.2, 0.2}, [](const ui::DialogBox& shown) { closeNotice(shown); }, width,
            titleSize);
        box.setAlarming();
        // A long translation is shrunk to 165 high, to keep it off the button below.
        ui::addText(kit, box.asGroup(), {0, 10}, body, {.size = 15, .colour = theme::UIColour3, .width = 560})
            .shrinkToFit({560, 165});
        ui::addButton(kit, box.asGroup(), {0, buttonsY}, "CLOSE", [box] { closeNotice(box); });
    });
}

} // namespace plotmere
