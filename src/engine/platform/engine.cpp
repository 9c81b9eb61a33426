#include "engine/platform/engine.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/core/ending_signals.hpp"
#include "engine/graphics/gpu.hpp"

#include <thread>
#include <utility>

namespace engine {
namespace {

/// After a stall the game makes up at most this much, and lets the rest go.
constexpr Millis maxCatchUp = stepTime * 5;
/// A 60 Hz screen never ticks exactly with the clock; without this its frames would get 0 or 2 steps.
constexpr Millis jitter = 2ms;

} // namespace

Engine::Engine(const WindowOptions& options, Size contentSize, const Files& files, const Log& log)
    : window(options),
      gpu(std::make_unique<Gpu>(window, files, log)),
      display(*gpu, scheduler, workers, files, log, contentSize),
      input(display) {
    window.fit(display);
}

Engine::~Engine() {
    // Callbacks may hold pictures and objects, which must go before the display does.
    scheduler.abandonAll();
}

void Engine::run(Device& device, SystemClock& clock, Pace pace) {
    Millis owed = stepTime;
    Millis lastTurn = clock.workTime();
    Millis lastDrawn = lastTurn;
    // One that came while the game was being made counts too.
    int endingsSeen = 0;
    while (!device.isExitRequested()) {
        const std::optional<Millis> rest = pace == Pace::steady ? Millis{} : restBefore(owed);
        const WindowEvents events = pace == Pace::steady ? window.pumpEvents(display, input)
                                                         : window.waitEvents(display, input, rest);
        const int endings = endingSignalsReceived();
        const bool isEndAsked = endings != std::exchange(endingsSeen, endings);
        if (events.isClosing || isEndAsked)
            requestClose(device, isEndAsked ? CloseCause::signal : CloseCause::window);
        const Millis now = clock.workTime();
        // A wait for nothing in particular is no engine time; one for a timer is, and is no stall to give up.
        const Millis elapsed = rest ? now - lastTurn : Millis{};
        owed = std::min(owed + elapsed, maxCatchUp + rest.value_or(Millis{}));
        lastTurn = now;
        if (input.isSuspended()) {
            if (pace == Pace::steady)
                std::this_thread::sleep_for(50ms);
            owed = {};
            lastDrawn = now;
            continue;
        }
        // What the user did is shown at once.
        if (pace == Pace::idle && events.isRedrawNeeded)
            owed = std::max(owed, stepTime);
        if (owed < stepTime - jitter) {
            if (pace == Pace::steady)
                std::this_thread::sleep_for(1ms);
            continue;
        }
        for (; owed >= stepTime - jitter; owed -= stepTime)
            scheduler.step();
        display.drawFrame();
        window.present();
        clock.setFrameTime(now - std::exchange(lastDrawn, now));
    }
}

std::optional<Millis> Engine::restBefore(Millis owed) const {
    // Such as the first frame.
    if (owed >= stepTime - jitter)
        return Millis{};
    if (input.isSuspended())
        return std::nullopt;
    const std::optional<Millis> work = scheduler.timeToWork();
    if (!work)
        return std::nullopt;
    return std::max(Millis{}, std::max(*work, stepTime - jitter) - owed);
}

void Engine::requestClose(Device& device, CloseCause cause) {
    // The game saves on its way out, which takes frames.
    input.resume();
    if (!input.closeRequested.emit(cause))
        device.requestExit();
}

void Engine::setIcon(std::string_view file) {
    if (const auto icon = display.textures().pixels(file))
        window.setIcon(*icon);
}

double Engine::captureSeconds() const {
    return gpu->captureSeconds();
}

int Engine::maxTextureSize() const {
    return gpu->maxTextureSize();
}

MemoryUse Engine::memoryUse() const {
    const std::size_t heap = heapBytesInUse();
    const std::size_t textures = gpu->textureBytes();
    // Without a graphics processor the textures lie in the heap.
    return {gpu->isSoftware() ? heap - std::min(heap, textures) : heap, textures};
}

} // namespace engine
