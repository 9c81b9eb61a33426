/*
 * Builds the game on an off-screen engine and a virtual clock, and turns scripted actions into
 * input events followed by frames. Game time passes through `step`, which lets web replies finish
 * and then advances the scheduler, so waiting, dragging and measuring come down to counting
 * frames. Taps on texts and tiles, keys and typed text are checked first and throw before any
 * input has been sent. Real time is spent only where work outside the scheduler, such as a
 * transfer or a file being written, has to end before the next frame.
 */
#include "drive/driver.hpp"

#include "app/city_game.hpp"
#include "engine/audio/device_mixer.hpp"
#include "engine/audio/silent_mixer.hpp"
#include "engine/core/installation.hpp"
#include "frame/core/build.hpp"

#include <stdexcept>

namespace drive {
namespace {

using engine::TouchPhase;

/// Just over the game's own time-out, so that a hanging server ends as it would for a player.
constexpr Millis longestRequest = 16s;

// Rounds up to whole frames, after taking off a slack so that a time a rounding error above a
// whole number of steps does not cost one more. Zero and negative times give no frames, and the
// upper bound limits what is cast to int.
int framesIn(Millis time) {
    return static_cast<int>(
        std::ceil(std::clamp<Millis>(time - engine::timeSlack, 0ms, 2400h) / engine::stepTime));
}

} // namespace

// Gives zeros for no samples. With 101 sorted samples the median is element 50 and p99 element 100
// * 99 / 100 = 99, one below the largest. With 10 they are element 5, the upper of the middle two,
// and 9 * 99 / 100 = 8.
Spread spreadOf(std::vector<double> samples) {
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[(samples.size() - 1) * 99 / 100], samples.back()};
}

// Members are built in the order of their declaration in the class, which this list has to
// respect: the hold uses the log and comes before the files, the clock and the web client use the
// machine's scheduler, and the game comes after everything that `describe` passes to it.
Driver::Driver(const Options& options)
    : log(options.print ? engine::Log(options.print) : engine::Log()),
      hold(options.launch.documentsFolder(), log),
      files(options.resources.empty() ? engine::findResourceFolder(plotmere::build::folderName)
                                      : options.resources,
            options.launch.documentsFolder()),
      machine({.width = options.launch.width, .height = options.launch.height, .isOffScreen = true},
              plotmere::contentSize, files, log),
      clock(machine.scheduler, options.time),
      random(options.seed),
      http(machine.scheduler),
      mixer(options.hasSound ? engine::openMixer(machine.scheduler, files, log)
                             : std::make_unique<engine::SilentMixer>()),
      game(describe(options), plotmere::loadSettings(files, options.launch.settingsFiles)) {}

// Runs while `game` is being initialised, so it may use only members declared before it. The
// device is filled in here so that the game finds it complete from the start.
plotmere::Host Driver::describe(const Options& options) {
    device.description = options.device;
    device.hasBrowser = options.hasBrowser;
    device.measureMemory = [this] { return machine.memoryUse(); };
    if (options.workPerReading)
        clock.setWorkPerReading(*options.workPerReading);
    return {
        machine.scheduler, machine.display, machine.input, *mixer, http, device, files, clock, random, log};
}

void Driver::step() {
    // Callers do not have to check for this: after an exit or during a suspension their loops
    // still count frames, but the game stands still.
    if (hasExited() || machine.input.isSuspended())
        return;
    // Done ahead of the frame, so that the frame can already act on what has come in.
    finishReplies();
    machine.scheduler.step();
}

// A reply is parsed on a thread of its own once it has come, in real time as it travelled.
void Driver::finishReplies() {
    // The transfers come first, since a reply has to arrive before its parsing can be finished.
    http.finishTransfers(longestRequest);
    game.base.replyReader.finish();
}

void Driver::wait(Millis time) {
    // A suspended game runs no frames, so the clock is moved on instead, in whole seconds: 2500 ms
    // skips 2 s.
    if (machine.input.isSuspended())
        return clock.skip(std::chrono::duration_cast<std::chrono::seconds>(time));
    for (int frame = framesIn(time); frame > 0; --frame)
        step();
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first frame and again after the last one, so a condition
    // that already holds costs no game time, and a limit of 0 ms still gets one test.
    for (int frame = framesIn(limit); !condition(); --frame) {
        if (frame == 0)
            throw std::runtime_error(
                fmt::format("waited {} s of game time in vain for {}", limit.count() / 1000, what));
        // What is waited for may be a save or an upload that the writing thread is making, which takes real
        // time that a busy machine may stretch far beyond the frames run meanwhile.
        game.base.fileWriter.finish();
        step();
    }
}

Measurement Driver::measure(Millis time, const std::function<void()>& eachFrame) {
    Measurement result{.frames = framesIn(time)};
    std::vector<double> logic;
    std::vector<double> whole;
    for (int frame = 0; frame < result.frames; ++frame) {
        // Ahead of the first clock reading, so that finishing the replies already under way does
        // not count towards the frame.
        finishReplies();
        const double start = clock.processorSeconds();
        if (eachFrame)
            eachFrame();
        step();
        logic.push_back((clock.processorSeconds() - start) * 1000);
        const engine::FrameStats drawn = machine.display.prepareFrame();
        // Counted from the same start as the logic, so 3 ms of logic and 2 ms of batching are
        // recorded as 3 and 5.
        whole.push_back((clock.processorSeconds() - start) * 1000);
        // The two maxima are kept separately and may come from different frames.
        result.drawn = {std::max(result.drawn.drawCalls, drawn.drawCalls),
                        std::max(result.drawn.sprites, drawn.sprites)};
    }
    result.logicMs = spreadOf(logic);
    result.frameMs = spreadOf(whole);
    return result;
}

// A time of 0 ms gives no moves, which leaves a touch that begins and ends in the same place with
// a frame after each.
void Driver::tap(Point where) {
    drag(where, where, 0ms);
}

void Driver::tapText(std::string_view text) {
    const auto all = texts();
    // Searched from the back, because `texts` lists from bottom to top and the last match is the
    // topmost.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const auto& shown) { return shown.text == text; });
    if (found == all.rend())
        throw std::runtime_error(fmt::format("no visible text reads \"{}\"", text));
    tap(found->bounds.centre());
}

plotmere::CityGame& Driver::city() const {
    if (!game.city)
        throw std::runtime_error("there is no city yet");
    return *game.city;
}

void Driver::tapTile(plotmere::TilePos tile) {
    const Point where = city().world.layers.worldToScreen(gridToScreenXY(tile));
    if (!machine.display.visibleArea().contains(where))
        throw std::runtime_error(fmt::format("tile {} {} is not on the screen", tile.x, tile.y));
    tap(where);
}

void Driver::look(plotmere::TilePos tile, double zoom) {
    if (!plotmere::map::contains(tile))
        throw std::runtime_error(fmt::format("tile {} {} is not on the map", tile.x, tile.y));
    city().camera.look(tile, zoom);
    step();
}

// Sends one touch that goes down, moves in equal parts and lifts, with a frame after each event,
// so it takes two frames more than `time` holds. With three moves the touch is at one third, two
// thirds and the whole of the way.
void Driver::drag(Point from, Point to, Millis time) {
    machine.input.sendTouch(TouchPhase::began, 0, from);
    step();
    for (int move = 1, moves = framesIn(time); move <= moves; ++move) {
        // The cast avoids an integer division, which would give 0 for each move but the last.
        machine.input.sendTouch(TouchPhase::moved, 0,
                                from + (to - from) * (static_cast<double>(move) / moves));
        step();
    }
    machine.input.sendTouch(TouchPhase::ended, 0, to);
    // Kept for `wheel`, which is given no place of its own.
    pointer = to;
    step();
}

void Driver::wheel(double notches) {
    machine.input.sendWheel({pointer, {0, notches}});
    step();
}

void Driver::key(std::string_view name) {
    const auto pressed = engine::parseKey(name);
    if (!pressed)
        throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
    // The press and the release get a frame each, so the game can react to the key going down
    // before it comes up.
    for (const bool isDown : {true, false}) {
        machine.input.sendKey({*pressed, isDown});
        step();
    }
}

void Driver::type(std::string_view text) {
    if (!machine.input.wantsText())
        throw std::runtime_error("no text field has the keyboard");
    machine.input.sendText(text);
    step();
}

// Runs frames after the request, since the exit may have to wait for a final save. The city is
// tested first because the request may come before start-up has reached it.
void Driver::quit(engine::CloseCause cause) {
    machine.requestClose(device, cause);
    waitUntil("the game to exit, or to ask about a save that failed",
              [this] { return hasExited() || (game.city && game.city->lifecycle.isAskingToQuit()); });
}

std::vector<engine::VisibleText> Driver::texts() const {
    std::vector<engine::VisibleText> found;
    for (engine::VisibleText& text : machine.display.visibleTexts()) {
        // A text counts as the shadow of the next one when both read the same and their centres
        // are less than 4 points apart. The later one lies on top and is kept. Only neighbours in
        // the list are compared, so equal labels elsewhere on the screen stay.
        const bool hasShadow = !found.empty() && found.back().text == text.text &&
                               (found.back().bounds.centre() - text.bounds.centre()).length() < 4;
        if (hasShadow)
            found.pop_back();
        found.push_back(std::move(text));
    }
    return found;
}

// Leaves the shadows in, as they make no difference to whether a text is there.
bool Driver::shows(std::string_view text) const {
    const auto all = machine.display.visibleTexts();
    return std::any_of(all.begin(), all.end(), [&](const auto& shown) { return shown.text == text; });
}

void Driver::shot(const std::string& file) {
    // Texts are sharpened once they have been drawn at the same scale twice.
    machine.display.prepareFrame();
    if (const auto error = engine::replaceFile(file, engine::encodePng(machine.display.captureScreen())))
        throw std::system_error(error, "cannot write " + file);
}

} // namespace drive
