#pragma once

#include "engine/platform/window.hpp"
#include "engine/widgets/alert.hpp"

namespace engine {

class Files;
class Log;

/// Tells the user something when a game cannot start: the engine's alert, under the window's title and with
/// one button, in a window of its own at one point a pixel, which closes with it. Returns once the alert is
/// answered or the window closed; at once where no window can be opened, as without a display. It waits for
/// the user, drawing only when something changes.
void showAlertWindow(const WindowOptions& options, std::string message, std::string button,
                     const Files& files, const Log& log);

} // namespace engine
