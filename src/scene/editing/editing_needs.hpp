#pragma once

namespace engine {
class Random;
}

namespace plotmere {

namespace ui {
struct Kit;
}
class City;
class DataServer;
class MapSaver;
class Sfx;
class Simulation;
class ToolCamera;
class ToolHud;
class ToolScreens;
class Traffic;
class WorldRendering;
struct GameStats;

/// None of these is called while `Editing` is being made or destroyed.
struct EditingNeeds {
    City& city;
    GameStats& gameStats;
    Simulation& simulation;
    MapSaver& mapSaver;
    DataServer& dataServer;
    engine::Random& random;
    WorldRendering& world;
    Traffic& traffic;
    const ui::Kit& kit;
    Sfx& sfx;
    ToolCamera& camera;
    ToolHud& hud;
    ToolScreens& screens;
};

} // namespace plotmere
