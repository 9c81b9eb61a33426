#pragma once

#include "city/storage/city_stage.hpp"

namespace engine {
class Clock;
class Files;
class Log;
class Random;
} // namespace engine

namespace plotmere {

class City;
class DataServer;
class Language;
class RecordKeeper;
class SaveFiles;
struct GameStats;
struct RunState;

/// What it takes to put one city in the place of another, whether by loading, linking or resetting.
struct CityServices {
    City& city;
    GameStats& gameStats;
    RecordKeeper& recordKeeper;
    SaveFiles& saveFiles;
    DataServer& dataServer;
    FullRecalculation& statistics;
    CityStage& stage;
    RunState& run;
    const Language& language;
    const engine::Files& files;
    const engine::Clock& clock;
    engine::Random& random;
    const engine::Log& log;
};

} // namespace plotmere
