#pragma once

#include "engine/audio/mixer.hpp"

#include <memory>

namespace engine {

class Files;
class Log;
class Scheduler;

/// The mixer of the sound device, of which a process has one; a silent one when there is no device.
std::unique_ptr<Mixer> openMixer(Scheduler& scheduler, const Files& files, const Log& log);

} // namespace engine
