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

void Engine::run(Device& device, SystemClock& clock) {
    Millis owed = stepTime;
    Millis lastTurn = clock.workTime();
    Millis lastDrawn = lastTurn;
    // One that came while the game was being made counts too.
    int endingsSeen = 0;
    while (!device.isExitRequested()) {
        const int endings = endingSignalsReceived();
        const bool isEndAsked = endings != std::exchange(endingsSeen, endings);
        const bool isCloseClicked = window.pumpEvents(display, input);
        if (isEndAsked || isCloseClicked)
            requestClose(device, isEndAsked ? CloseCause::signal : CloseCause::window);
        const Millis now = clock.workTime();
        owed = std::min(owed + now - std::exchange(lastTurn, now), maxCatchUp);
        if (input.isSuspended()) {
            std::this_thread::sleep_for(50ms);
            owed = {};
            lastDrawn = now;
            continue;
        }
        if (owed < stepTime - jitter) {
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
