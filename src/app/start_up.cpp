/*
 * Takes the game from the first frame to the city by a chain of timed steps: splash,
 * `loadServices`, `handOver`, then the terms on a first run, and the loading screen. The steps
 * hang on `scope`, so the chain ends when the scope is cancelled. The city itself is made and
 * entered through the CityStarter. A machine that cannot run the game stays at the splash, and an
 * unreadable table ends the chain in an alert.
 */
#include "app/start_up.hpp"

#include "app/foundation.hpp"
#include "city/simulation/game_tables.hpp"
#include "engine/graphics/atlas.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/widgets/alert.hpp"
#include "frame/core/build.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

#include <charconv>

namespace plotmere {
namespace {

constexpr int smallestMaxTexture = 4096;
constexpr int oldestAndroid = 8;

// Reads only the digits at the front: "8.1.0" gives 8. Empty text, text that starts with something
// else, and a number too large for an int all give nullopt.
std::optional<int> leadingNumber(std::string_view text) {
    int number = 0;
    return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{}
               ? std::optional(number)
               : std::nullopt;
}

} // namespace

// `city` is only stored here. Game passes itself while it is still being constructed, so no method
// of it may be called before a later scheduler step.
StartUp::StartUp(Foundation& base, CityStarter& city)
    : base(base), city(city), faultWatch(base), scope(base.host.scheduler) {
    const Host& host = base.host;
    host.log.print("_deviceID = {}", base.run.deviceID);
    host.device.enterImmersiveMode();
    host.display.setBackground(Colour::grey(0.1));
    // Until the city scene lays the screen out by its own rules.
    host.display.resized.connect(
        scope, [&base] { base.screen = ScreenMetrics::atStartUp(base.host.display.visibleArea()); });

    const bool canRun = canRunHere();
    // Before the splash's pictures are packed, so that the pages are made once, with nothing to copy.
    if (canRun)
        host.display.textures().atlas().reserve(limits::atlasPages);
    // The text is a handle to what is on the stage, so its wording can still be changed after the
    // splash has been built.
    const Text makerName = showSplash();
    if (!canRun)
        makerName.setText("GAME CANNOT LOAD");
    // When the game cannot run, the next step is put off by a day, which leaves the splash and its
    // message standing.
    scope.after(canRun ? Millis(500ms) : 24h, [this] { loadServices(); });
}

Text StartUp::showSplash() {
    logoSplashScreen = ui::addModalGroup(base.kit);
    ui::createScreenLock(base.kit, logoSplashScreen, 1).setFill(engine::black);
    logoSplashScreen.addImage("images/logo.png").setScale(0.6).from(500ms).alpha(0);
    const Text makerName = logoSplashScreen.addText(
        {.text = build::makerName, .position = {0, 200}, .font = theme::lightFont, .size = 48, .width = 900});
    makerName.setScale(0.6, 0.5).from(500ms).alpha(0);
    return makerName;
}

// Needs at least one building and a texture limit of 4096 or more. On Android the version must be
// 8 or later: "7.1" gives 7 and fails. Other platforms, and versions that cannot be read, take the
// default of 8 and pass.
bool StartUp::canRunHere() const {
    const engine::DeviceInfo& device = base.host.device.info();
    const auto android =
        device.platform == engine::Platform::android ? leadingNumber(device.platformVersion) : std::nullopt;
    if (android)
        base.host.log.print("android version is {}", *android);
    const bool hasBuildings = !base.catalogue.getBuildings().empty();
    if (!hasBuildings)
        base.host.log.warn(fmt::format("the game cannot load: no building can be read from {}",
                                       base.host.files.path(engine::Folder::resources, Catalogue::fileName)));
    return hasBuildings && device.maxTextureSize >= smallestMaxTexture &&
           android.value_or(oldestAndroid) >= oldestAndroid;
}

void StartUp::loadServices() {
    const Host& host = base.host;
    faultWatch.startReporting();
    base.stopwatch.startTimer();
    base.connection.test();
    base.recordLoader.getTime();
    base.sfx.init();
    base.language.setLanguage(host.device.info());

    host.log.print("loading buildings");
    // The catalogue was read when Foundation was built; what it refused is logged only now.
    for (const std::string& refusal : base.catalogue.refusals())
        host.log.warn(refusal);
    base.catalogue.printTotals(host.log, base.language);

    base.assetsManager.init();
    base.recordLoader.getData();
    // The hand-over comes by timer, one second in a debug build and five otherwise, and not as an
    // answer to `getData`.
    scope.after(build::debug ? 1000ms : 5000ms, [this] { handOver(); });
}

void StartUp::handOver() {
    const Host& host = base.host;
    try {
        // Building the city may meet a table that cannot be read. Catching that here keeps the
        // splash up behind the alert and skips every later step.
        city.prepareCity();
    } catch (const UnreadableTable& error) {
        return giveUp(error.what());
    }
    host.log.print("deviceID = {}", base.run.deviceID);
    host.log.print("{}{}  {} running on {}",
                   build::debug ? "debug build = " : "production build = ", build::buildNumber,
                   build::buildCode, host.device.info().platformName);
    // Outside debug builds the log falls silent from here unless the device is listed as a
    // developer's. The lines above come first, so that every log names its device and build.
    const auto& developers = base.settings.developerDeviceIds;
    if (!build::debug &&
        std::find(developers.begin(), developers.end(), base.run.deviceID) == developers.end())
        host.log.silence();
    host.device.enterImmersiveMode();
    host.log.print("{}",
                   base.run.gameOnline && !base.run.customerDebug ? "playing online" : "playing offline");

    if (base.gameStats.firstLoad)
        showTermsDialog();
    else
        showLoadingScreen();
}

void StartUp::giveUp(std::string_view reason) {
    const Host& host = base.host;
    host.log.warn(fmt::format("the game cannot start: {}", reason));
    // `host` refers to the member of Foundation, not to a local copy, so the answer can still use
    // it long after this method has returned.
    engine::showAlert(
        host.display, host.input, scope,
        {.title = std::string(build::gameName),
         .message = base.kit.translate("the game's files are damaged, so it cannot start. please "
                                       "install it again."),
         .buttons = {base.kit.translate("CLOSE")},
         .onAnswer = [&host](int) { host.device.requestExit(); }});
}

void StartUp::showTermsDialog() {
    const ui::Kit& kit = base.kit;
    const Group dialog = ui::addModalGroup(kit);
    ui::createScreenLock(kit, dialog, 0);
    dialog.addRoundedRect({}, {500, 200}, 10).setFill(theme::UIFill);
    ui::TextStyle style{.size = 32, .colour = theme::UIColour3, .width = 400, .font = theme::headingFont};
    ui::addText(kit, dialog, {0, -65}, kit.translate("IMPORTANT"), style).setXScale(1.5);
    style.size = 26;
    const Text terms = ui::addText(
        kit, dialog, {0, 10},
        kit.translate("By choosing accept, I agree with the Terms of Use and Privacy Policy"), style);
    terms.setXScale(terms.xScale() * 0.8);

    const auto accept = [this, dialog] {
        // An invisible sheet over the whole screen takes the touches while the dialog fades, so a
        // second press cannot accept twice. At alpha 0 it has to be made hit-testable explicitly.
        dialog.addRect({}, base.screen.size()).setAlpha(0).setHitTestable(true).swallowTouches();
        dialog.to(200ms).alpha(0).removeAtEnd().onComplete(
            [this] { scope.after(100ms, [this] { showLoadingScreen(); }); });
    };
    ui::newButton(kit, {.group = dialog,
                        .position = {120, 100},
                        .text = kit.translate("ACCEPT"),
                        .font = kit.textFont(),
                        .size = 14,
                        .textColor = theme::UIColour1,
                        .isPurchase = true,
                        .onRelease = accept});
    // Opens the policy and leaves the dialog as it is, so the player still has to accept to go on.
    ui::addButton(kit, dialog, {-120, 100}, "SHOW ME", [this] {
        base.host.device.openOwnUrl(base.settings.privacyPolicyUrl);
    }).setGrayscale();
    dialog.from(200ms).alpha(0);
}

// The loading screen is shown first, and the splash then fades away: 100 ms of delay and 500 ms of
// fading, so the city is entered after about 600 ms.
void StartUp::showLoadingScreen() {
    base.host.device.enterImmersiveMode();
    base.loadingScreen.show();
    logoSplashScreen.to(500ms).alpha(0).delay(100ms).removeAtEnd().onComplete([this] {
        // Drops what start-up still has pending, the resize handler included, before the city
        // scene takes over the layout of the screen.
        scope.cancelAll();
        city.enterCity();
    });
}

} // namespace plotmere
