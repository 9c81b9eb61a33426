/*
 * Opens a whole engine for a single question: its own window, an alert on its display, and an idle
 * run that lasts until the device is asked to exit. The alert's answer asks for that, and so does
 * closing the window, since nothing here listens for the close request.
 */
#include "engine/platform/alert_window.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/platform/engine.hpp"

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

/// A window that only asks a question has nothing to show, save or reach.
class AlertOnly final : public Device {
public:
    const DeviceInfo& info() const override { return description; }
    bool canReachNetworks() const override { return false; }
    MemoryUse memoryUse() const override { return {}; }
    bool saveToPhotoAlbum(std::string_view, std::string_view) override { return false; }

private:
    bool launchBrowser(const std::string&) override { return false; }

    DeviceInfo description;
};

} // namespace

void showAlertWindow(const WindowOptions& options, std::string message, std::string button,
                     const Files& files, const Log& log) {
    std::optional<Engine> machine;
    try {
        machine.emplace(options,
                        Size{static_cast<double>(options.width), static_cast<double>(options.height)}, files,
                        log);
    } catch (const std::runtime_error&) {
        // With no window there is nobody to tell, so the call ends quietly.
        return;
    }
    AlertOnly device;
    SystemClock clock;
    // Declared after the engine, so that it ends while the scheduler it belongs to still exists.
    Scope scope(machine->scheduler);
    showAlert(machine->display, machine->input, scope,
              {.title = options.title,
               .message = std::move(message),
               .buttons = {std::move(button)},
               .onAnswer = [&device](int) { device.requestExit(); }});
    machine->run(device, clock, Pace::idle);
}

} // namespace engine
