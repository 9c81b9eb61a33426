#pragma once

namespace engine {
class Clock;
class Device;
class Display;
class Files;
class HttpClient;
class Input;
class Log;
class Mixer;
class Random;
class Scheduler;
} // namespace engine

namespace plotmere {

/// What a game runs on: the real machine for a player, a virtual one for scripts and tests.
struct Host {
    engine::Scheduler& scheduler;
    engine::Display& display;
    engine::Input& input;
    engine::Mixer& mixer;
    engine::HttpClient& http;
    engine::Device& device;
    const engine::Files& files;
    const engine::Clock& clock;
    engine::Random& random;
    engine::Log& log;
};

} // namespace plotmere
