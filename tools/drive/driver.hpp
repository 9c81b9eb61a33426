#pragma once

#include "app/game.hpp"
#include "app/launch_options.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/curl_http_client.hpp"
#include "engine/core/random.hpp"
#include "engine/core/virtual_device.hpp"
#include "engine/platform/engine.hpp"
#include "state/city_hold.hpp"

namespace drive {

using engine::Millis;
using engine::Point;

struct Options {
    plotmere::LaunchOptions launch{.width = 960, .height = 540};
    /// The folder of the game's assets; beside the program when empty.
    std::string resources;
    std::uint64_t seed = 1;
    /// A summer's noon, when it is day in the game too.
    std::int64_t time = 1'781'524'800;
    engine::DeviceInfo device = engine::VirtualDevice().description;
    /// Plays on the sound device, which keeps real time.
    bool hasSound = false;
    /// Opens no page, as a desktop without a browser.
    bool hasBrowser = true;
    /// Work time that passes at each reading of it, in place of real time: what the game does in a frame by a
    /// budget of it is then the same in every run.
    std::optional<Millis> workPerReading;
    /// Where the game's printing goes; the standard error stream when empty.
    engine::Log::Sink print;
};

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> samples);

/// Times are the game's own processor time.
struct Measurement {
    int frames = 0;
    Spread logicMs;
    /// Logic and batching.
    Spread frameMs;
    /// The most in any frame.
    engine::FrameStats drawn;
};

/// The real game, off screen and on a virtual clock. Input enters where real input does, so a covered
/// button cannot be tapped. Positions are content points. What cannot be done throws; `CityInUse` when
/// another game holds the documents folder.
class Driver {
public:
    explicit Driver(const Options& options);

    /// Runs frames without drawing. A web request under way, and the reading of its reply, is given real time
    /// to end.
    void wait(Millis time);
    /// Waits until `condition` holds; throws, naming `what`, when it does not within `limit`. The writing
    /// thread, as a web request, is given real time to end its work before each frame.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, Millis limit = 30s);
    /// As `wait`, but builds each frame's draw batches, with `eachFrame` run before it.
    Measurement measure(Millis time, const std::function<void()>& eachFrame = {});

    void tap(Point where);
    /// The topmost visible text that equals `text`.
    void tapText(std::string_view text);
    /// The middle of the tile's diamond, which must be on the screen.
    void tapTile(plotmere::TilePos tile);
    void drag(Point from, Point to, Millis time = 300ms);
    /// At the last place touched; at first the centre of the screen.
    void wheel(double notches);
    void key(std::string_view name);
    void type(std::string_view text);
    /// Centres the camera on a tile.
    void look(plotmere::TilePos tile, double zoom = 1);
    void resize(int width, int height) { machine.display.resize(width, height); }

    void suspend() { machine.input.suspend(); }
    void resume() { machine.input.resume(); }
    /// Closes the window, or does what an ending signal does, and runs until the game has seen to its exit,
    /// or asks what to do about a final save that failed.
    void quit(engine::CloseCause cause = engine::CloseCause::window);
    bool hasExited() const { return device.isExitRequested(); }

    /// Throws until start-up has reached the city.
    plotmere::CityGame& city() const;

    /// Bottom to top, without the shadows of texts.
    std::vector<engine::VisibleText> texts() const;
    bool shows(std::string_view text) const;
    void shot(const std::string& file);

    engine::Log log;
    /// Taken first, so that a driver refused the city writes nothing.
    const plotmere::CityHold hold;
    const engine::Files files;
    engine::Engine machine;
    engine::VirtualDevice device;
    engine::VirtualClock clock;
    engine::Random random;
    engine::CurlHttpClient http;
    const std::unique_ptr<engine::Mixer> mixer;
    plotmere::Game game;

private:
    plotmere::Host describe(const Options& options);
    void step();
    void finishReplies();

    Point pointer{plotmere::contentSize.width / 2, plotmere::contentSize.height / 2};
};

} // namespace drive
